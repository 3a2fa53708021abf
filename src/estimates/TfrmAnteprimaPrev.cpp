#include "estimates/TfrmAnteprimaPrev.h"

TfrmAnteprimaPrev* frmAnteprimaPrev = nullptr;

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget* owner) : TForm(QStringLiteral("TfrmAnteprimaPrev"), owner)
{
    setWindowTitle(QStringLiteral(" Anteprima di stampa"));
}
