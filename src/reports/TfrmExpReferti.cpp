/*
 * Export window whose whole behaviour comes from the ExpRefertiDef table.
 */
#include "reports/TfrmExpReferti.h"

#include "reports/ReportLists.h"

TfrmExpReferti* frmExpReferti = nullptr;

TfrmExpReferti::TfrmExpReferti(QWidget* owner) : TExportWindow(QStringLiteral("TfrmExpReferti"), ExpRefertiDef(), owner) {}
