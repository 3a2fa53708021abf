#include "pricelist/TfrmServizi.h"

#include "app/Controls.h"
#include "app/Startup.h"

TfrmServizi* frmServizi = nullptr;

TfrmServizi::TfrmServizi(QWidget* owner) : TForm(QStringLiteral("TfrmServizi"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Tariffario Prodotti e Servizi"));
    SetMaximised(true);
    // Paths and descriptions of up to three attached files, stored with the card by its save.
    for (const char* name : {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"})
        MemoryLabel(QString::fromLatin1(name), this);
}

void TfrmServizi::FormClose()
{
    ShowMainMenu();
    hide();
}
