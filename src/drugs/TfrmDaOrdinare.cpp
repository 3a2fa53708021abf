#include "drugs/TfrmDaOrdinare.h"

TfrmDaOrdinare* frmDaOrdinare = nullptr;

TfrmDaOrdinare::TfrmDaOrdinare(QWidget* owner) : TForm(QStringLiteral("TfrmDaOrdinare"), owner)
{
    setWindowTitle(QStringLiteral(" Riepilogo farmaci da ordinare"));
}
