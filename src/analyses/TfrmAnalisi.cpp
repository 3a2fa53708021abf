#include "analyses/TfrmAnalisi.h"

#include "app/Controls.h"
#include "app/Startup.h"

TfrmAnalisi* frmAnalisi = nullptr;

TfrmAnalisi::TfrmAnalisi(QWidget* owner) : TForm(QStringLiteral("TfrmAnalisi"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Analisi Cliniche"));
    SetMaximised(true);
    // Paths and descriptions of up to three attached files, stored with the card by its save.
    for (const char* name : {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"})
        MemoryLabel(QString::fromLatin1(name), this);
}

void TfrmAnalisi::FormClose()
{
    ShowMainMenu();
    hide();
}
