#include "suppliers/TfrmFornitori.h"

#include "app/Controls.h"
#include "app/Startup.h"

TfrmFornitori* frmFornitori = nullptr;

TfrmFornitori::TfrmFornitori(QWidget* owner) : TForm(QStringLiteral("TfrmFornitori"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Anagrafica Fornitori"));
    SetMaximised(true);
    // Paths and descriptions of up to three attached files, stored with the card by its save.
    for (const char* name : {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"})
        MemoryLabel(QString::fromLatin1(name), this);
}

void TfrmFornitori::FormClose()
{
    ShowMainMenu();
    hide();
}
