/*
 * The estimate export window, its table built by DocumentExportDef from the estimate list kind.
 */
#include "estimates/TfrmExpPreventivi.h"

#include "documents/DocumentLists.h"

using namespace varnholt::documents;

TfrmExpPreventivi* frmExpPreventivi = nullptr;

TfrmExpPreventivi::TfrmExpPreventivi(QWidget* owner) : TExportWindow(QStringLiteral("TfrmExpPreventivi"), DocumentExportDef(EstimateListKind()), owner) {}
