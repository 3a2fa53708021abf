#include "invoices/TfrmAnteprimaFat.h"

TfrmAnteprimaFat* frmAnteprimaFat = nullptr;

TfrmAnteprimaFat::TfrmAnteprimaFat(QWidget* owner) : TForm(QStringLiteral("TfrmAnteprimaFat"), owner)
{
    setWindowTitle(QStringLiteral(" Anteprima di stampa"));
}
