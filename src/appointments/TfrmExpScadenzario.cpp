/*
 * Export grid of every appointment of the year last opened, built from ScadenzarioExportDef.
 */
#include "appointments/TfrmExpScadenzario.h"

TfrmExpScadenzario* frmExpScadenzario = nullptr;

TfrmExpScadenzario::TfrmExpScadenzario(QWidget* owner) : TExportWindow(QStringLiteral("TfrmExpScadenzario"), ScadenzarioExportDef(), owner) {}
