/*
 * Builds the search list window from its TrovaScadenzarioDef definition; the global pointer starts
 * null.
 */
#include "appointments/TfrmTrovaScadenzario.h"

TfrmTrovaScadenzario* frmTrovaScadenzario = nullptr;

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* owner) : TListWindow(QStringLiteral("TfrmTrovaScadenzario"), TrovaScadenzarioDef(), owner) {}
