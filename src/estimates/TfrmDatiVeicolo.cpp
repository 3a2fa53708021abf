/*
 * A plain form with nothing of its own beyond its class name and window title.
 */
#include "estimates/TfrmDatiVeicolo.h"

TfrmDatiVeicolo* frmDatiVeicolo = nullptr;

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget* owner) : TForm(QStringLiteral("TfrmDatiVeicolo"), owner)
{
    setWindowTitle(QStringLiteral(" Altre informazioni"));
}
