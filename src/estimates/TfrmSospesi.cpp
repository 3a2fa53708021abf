/*
 * The list of estimates subject to VAT, its table from DocumentVatListDef for the estimate list
 * kind.
 */
#include "estimates/TfrmSospesi.h"

#include "documents/DocumentLists.h"

using namespace varnholt::documents;

TfrmSospesi* frmSospesi = nullptr;

TfrmSospesi::TfrmSospesi(QWidget* owner) : TListWindow(QStringLiteral("TfrmSospesi"), DocumentVatListDef(EstimateListKind()), owner) {}
