#include "drugs/TfrmTrovaFarmaci.h"

TfrmTrovaFarmaci* frmTrovaFarmaci = nullptr;

TfrmTrovaFarmaci::TfrmTrovaFarmaci(QWidget* owner) : TForm(QStringLiteral("TfrmTrovaFarmaci"), owner)
{
    setWindowTitle(QStringLiteral(" Trova farmaci in archivio"));
}
