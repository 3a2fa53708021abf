#include "prescriptions/TfrmTrovaPrescrizioni.h"

TfrmTrovaPrescrizioni* frmTrovaPrescrizioni = nullptr;

TfrmTrovaPrescrizioni::TfrmTrovaPrescrizioni(QWidget* owner) : TForm(QStringLiteral("TfrmTrovaPrescrizioni"), owner)
{
    setWindowTitle(QStringLiteral(" Trova prescrizioni in archivio"));
}
