#include "prescriptions/TfrmStampaPresc.h"

TfrmStampaPresc* frmStampaPresc = nullptr;

TfrmStampaPresc::TfrmStampaPresc(QWidget* owner) : TForm(QStringLiteral("TfrmStampaPresc"), owner)
{
    setWindowTitle(QStringLiteral(" Stampa prescrizione"));
}
