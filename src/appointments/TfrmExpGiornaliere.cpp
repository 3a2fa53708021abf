#include "appointments/TfrmExpGiornaliere.h"

TfrmExpGiornaliere* frmExpGiornaliere = nullptr;

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* owner) : TForm(QStringLiteral("TfrmExpGiornaliere"), owner)
{
    setWindowTitle(QStringLiteral(" Scadenze del giorno"));
}
