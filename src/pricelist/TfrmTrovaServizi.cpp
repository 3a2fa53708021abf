#include "pricelist/TfrmTrovaServizi.h"

TfrmTrovaServizi* frmTrovaServizi = nullptr;

TfrmTrovaServizi::TfrmTrovaServizi(QWidget* owner) : TForm(QStringLiteral("TfrmTrovaServizi"), owner)
{
    setWindowTitle(QStringLiteral(" Trova prodotto o servizio in tariffario"));
}
