#include "drugs/TfrmExpFarmaci.h"

TfrmExpFarmaci* frmExpFarmaci = nullptr;

TfrmExpFarmaci::TfrmExpFarmaci(QWidget* owner) : TForm(QStringLiteral("TfrmExpFarmaci"), owner)
{
    setWindowTitle(QStringLiteral(" Esporta Archivio Farmaci in Microsoft Excel"));
}
