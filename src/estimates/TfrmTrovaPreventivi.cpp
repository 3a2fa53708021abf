/*
 * The estimate search window, its filters and lines taken from DocumentSearchDef for the estimate
 * list kind.
 */
#include "estimates/TfrmTrovaPreventivi.h"

#include "documents/DocumentLists.h"

using namespace varnholt::documents;

TfrmTrovaPreventivi* frmTrovaPreventivi = nullptr;

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget* owner) : TListWindow(QStringLiteral("TfrmTrovaPreventivi"), DocumentSearchDef(EstimateListKind()), owner) {}
