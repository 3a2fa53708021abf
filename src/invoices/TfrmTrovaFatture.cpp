/*
 * Builds the invoice search window from the shared document search definition, set for invoices.
 */
#include "invoices/TfrmTrovaFatture.h"

#include "documents/DocumentLists.h"

using namespace varnholt::documents;

TfrmTrovaFatture* frmTrovaFatture = nullptr;

TfrmTrovaFatture::TfrmTrovaFatture(QWidget* owner) : TListWindow(QStringLiteral("TfrmTrovaFatture"), DocumentSearchDef(InvoiceListKind()), owner) {}
