/*
 * The estimate preview window: the shared document report window with the preview design and the
 * estimate report kind.
 */
#include "estimates/TfrmAnteprimaPrev.h"

using namespace varnholt::documents;

TfrmAnteprimaPrev* frmAnteprimaPrev = nullptr;

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget* owner) : TDocumentReportWindow(QStringLiteral("TfrmAnteprimaPrev"), PreviewDesign(), EstimateReportKind(), owner) {}
