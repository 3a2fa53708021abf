/*
 * Builds the VAT list window from the shared document list definition set for invoices.
 */
#include "invoices/TfrmSospese.h"

#include "documents/DocumentLists.h"

using namespace varnholt::documents;

TfrmSospese* frmSospese = nullptr;

TfrmSospese::TfrmSospese(QWidget* owner) : TListWindow(QStringLiteral("TfrmSospese"), DocumentVatListDef(InvoiceListKind()), owner) {}
