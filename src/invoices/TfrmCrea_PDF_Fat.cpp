/*
 * Runs the invoice report with the PDF design in the shared document report window.
 */
#include "invoices/TfrmCrea_PDF_Fat.h"

using namespace varnholt::documents;

TfrmCrea_PDF_Fat* frmCrea_PDF_Fat = nullptr;

TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(QWidget* owner) : TDocumentReportWindow(QStringLiteral("TfrmCrea_PDF_Fat"), PdfDesign(), InvoiceReportKind(), owner) {}
