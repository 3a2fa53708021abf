/*
 * Opens the shared export window with the export definition of the invoice list kind.
 */
#include "invoices/TfrmExpFatture.h"

#include "documents/DocumentLists.h"

using namespace varnholt::documents;

TfrmExpFatture* frmExpFatture = nullptr;

TfrmExpFatture::TfrmExpFatture(QWidget* owner) : TExportWindow(QStringLiteral("TfrmExpFatture"), DocumentExportDef(InvoiceListKind()), owner) {}
