/*
 * The estimate print window: PrintDesign(false) on the estimate report kind.
 */
#include "estimates/TfrmStampaPrev.h"

using namespace varnholt::documents;

TfrmStampaPrev* frmStampaPrev = nullptr;

TfrmStampaPrev::TfrmStampaPrev(QWidget* owner) : TDocumentReportWindow(QStringLiteral("TfrmStampaPrev"), PrintDesign(false), EstimateReportKind(), owner) {}
