#include "invoices/TfrmRiepMensile.h"

TfrmRiepMensile* frmRiepMensile = nullptr;

TfrmRiepMensile::TfrmRiepMensile(QWidget* owner) : TForm(QStringLiteral("TfrmRiepMensile"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Riepilogo mensile fatture emesse"));
}
