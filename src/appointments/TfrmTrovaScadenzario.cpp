#include "appointments/TfrmTrovaScadenzario.h"

TfrmTrovaScadenzario* frmTrovaScadenzario = nullptr;

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* owner) : TForm(QStringLiteral("TfrmTrovaScadenzario"), owner)
{
    setWindowTitle(QStringLiteral(" Trova appuntamenti in archivio"));
}
