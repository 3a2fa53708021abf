/*
 * Opens the invoice report with the preview design, showing the current invoice on screen.
 */
#include "invoices/TfrmAnteprimaFat.h"

using namespace varnholt::documents;

TfrmAnteprimaFat* frmAnteprimaFat = nullptr;

TfrmAnteprimaFat::TfrmAnteprimaFat(QWidget* owner) : TDocumentReportWindow(QStringLiteral("TfrmAnteprimaFat"), PreviewDesign(), InvoiceReportKind(), owner) {}
