/*
 * Builds the list window under its own class name, with its columns and contents from
 * RefertiEmergenzeDef().
 */
#include "reports/TfrmRefertiEmergenze.h"

#include "reports/ReportLists.h"

TfrmRefertiEmergenze* frmRefertiEmergenze = nullptr;

TfrmRefertiEmergenze::TfrmRefertiEmergenze(QWidget* owner) : TListWindow(QStringLiteral("TfrmRefertiEmergenze"), RefertiEmergenzeDef(), owner) {}
