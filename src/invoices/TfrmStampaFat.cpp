#include "invoices/TfrmStampaFat.h"

TfrmStampaFat* frmStampaFat = nullptr;

TfrmStampaFat::TfrmStampaFat(QWidget* owner) : TForm(QStringLiteral("TfrmStampaFat"), owner)
{
    setWindowTitle(QStringLiteral(" Stampa fattura"));
}
