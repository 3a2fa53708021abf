#include "analyses/TfrmStampaAnalisi.h"

TfrmStampaAnalisi* frmStampaAnalisi = nullptr;

TfrmStampaAnalisi::TfrmStampaAnalisi(QWidget* owner) : TForm(QStringLiteral("TfrmStampaAnalisi"), owner)
{
    setWindowTitle(QStringLiteral(" Stampa scheda corrente"));
}
