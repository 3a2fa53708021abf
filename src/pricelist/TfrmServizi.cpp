#include "pricelist/TfrmServizi.h"

#include "framework/RegisterWindow.h"
#include "framework/WindowAccess.h"

TfrmServizi* frmServizi = nullptr;

TfrmServizi::TfrmServizi(QWidget* owner) : TForm(QStringLiteral("TfrmServizi"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Tariffario Prodotti e Servizi"));
    SetMaximised(true);
    AddAttachmentLabels(this);
}

void TfrmServizi::FormClose()
{
    ShowMainMenu();
    hide();
}
