#include "drugs/TfrmStampaFarmaco.h"

TfrmStampaFarmaco* frmStampaFarmaco = nullptr;

TfrmStampaFarmaco::TfrmStampaFarmaco(QWidget* owner) : TForm(QStringLiteral("TfrmStampaFarmaco"), owner)
{
    setWindowTitle(QStringLiteral(" Stampa scheda corrente"));
}
