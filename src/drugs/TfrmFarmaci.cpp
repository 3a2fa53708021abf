#include "drugs/TfrmFarmaci.h"

#include "framework/RegisterWindow.h"
#include "framework/WindowAccess.h"

TfrmFarmaci* frmFarmaci = nullptr;

TfrmFarmaci::TfrmFarmaci(QWidget* owner) : TForm(QStringLiteral("TfrmFarmaci"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Archivio Farmaci"));
    SetMaximised(true);
    AddAttachmentLabels(this);
}

void TfrmFarmaci::FormClose()
{
    ShowMainMenu();
    hide();
}
