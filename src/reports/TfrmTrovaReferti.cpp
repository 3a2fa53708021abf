/*
 * Builds the list window under its own class name from TrovaRefertiDef().
 */
#include "reports/TfrmTrovaReferti.h"

#include "reports/ReportLists.h"

TfrmTrovaReferti* frmTrovaReferti = nullptr;

TfrmTrovaReferti::TfrmTrovaReferti(QWidget* owner) : TListWindow(QStringLiteral("TfrmTrovaReferti"), TrovaRefertiDef(), owner) {}
