#include "drugs/TfrmFarmaci.h"

#include "app/Controls.h"
#include "app/Startup.h"

TfrmFarmaci* frmFarmaci = nullptr;

TfrmFarmaci::TfrmFarmaci(QWidget* owner) : TForm(QStringLiteral("TfrmFarmaci"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Archivio Farmaci"));
    SetMaximised(true);
    // Paths and descriptions of up to three attached files, stored with the card by its save.
    for (const char* name : {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"})
        MemoryLabel(QString::fromLatin1(name), this);
}

void TfrmFarmaci::FormClose()
{
    ShowMainMenu();
    hide();
}
