#include "suppliers/TfrmFornitori.h"

#include "framework/RegisterWindow.h"
#include "framework/WindowAccess.h"

TfrmFornitori* frmFornitori = nullptr;

TfrmFornitori::TfrmFornitori(QWidget* owner) : TForm(QStringLiteral("TfrmFornitori"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Anagrafica Fornitori"));
    SetMaximised(true);
    AddAttachmentLabels(this);
}

void TfrmFornitori::FormClose()
{
    ShowMainMenu();
    hide();
}
