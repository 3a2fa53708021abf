#include "pricelist/TfrmStampaServizi.h"

TfrmStampaServizi* frmStampaServizi = nullptr;

TfrmStampaServizi::TfrmStampaServizi(QWidget* owner) : TForm(QStringLiteral("TfrmStampaServizi"), owner)
{
    setWindowTitle(QStringLiteral(" Stampa scheda corrente"));
}
