/*
 * The estimate report window with the PDF design, on the same estimate report kind as preview and
 * print.
 */
#include "estimates/TfrmCrea_PDF_Prev.h"

using namespace varnholt::documents;

TfrmCrea_PDF_Prev* frmCrea_PDF_Prev = nullptr;

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget* owner) : TDocumentReportWindow(QStringLiteral("TfrmCrea_PDF_Prev"), PdfDesign(), EstimateReportKind(), owner) {}
