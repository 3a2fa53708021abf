#include "analyses/TfrmAnalisi.h"

#include "framework/RegisterWindow.h"
#include "framework/WindowAccess.h"

TfrmAnalisi* frmAnalisi = nullptr;

TfrmAnalisi::TfrmAnalisi(QWidget* owner) : TForm(QStringLiteral("TfrmAnalisi"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Analisi Cliniche"));
    SetMaximised(true);
    AddAttachmentLabels(this);
}

void TfrmAnalisi::FormClose()
{
    ShowMainMenu();
    hide();
}
