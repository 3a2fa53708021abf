#include "invoices/TfrmStatistiche.h"

#include "framework/WindowAccess.h"

TfrmStatistiche* frmStatistiche = nullptr;

TfrmStatistiche::TfrmStatistiche(QWidget* owner) : TForm(QStringLiteral("TfrmStatistiche"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Statistiche fatture emesse"));
    SetMaximised(true);
}

void TfrmStatistiche::FormClose()
{
    ShowMainMenu();
    hide();
}
