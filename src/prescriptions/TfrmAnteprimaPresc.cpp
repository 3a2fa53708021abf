#include "prescriptions/TfrmAnteprimaPresc.h"

TfrmAnteprimaPresc* frmAnteprimaPresc = nullptr;

TfrmAnteprimaPresc::TfrmAnteprimaPresc(QWidget* owner) : TForm(QStringLiteral("TfrmAnteprimaPresc"), owner)
{
    setWindowTitle(QStringLiteral(" Anteprima di stampa"));
}
