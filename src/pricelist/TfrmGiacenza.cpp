#include "pricelist/TfrmGiacenza.h"

TfrmGiacenza* frmGiacenza = nullptr;

TfrmGiacenza::TfrmGiacenza(QWidget* owner) : TForm(QStringLiteral("TfrmGiacenza"), owner)
{
    setWindowTitle(QStringLiteral(" Aggiornamento giacenza"));
}
