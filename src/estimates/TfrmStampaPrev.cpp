#include "estimates/TfrmStampaPrev.h"

TfrmStampaPrev* frmStampaPrev = nullptr;

TfrmStampaPrev::TfrmStampaPrev(QWidget* owner) : TForm(QStringLiteral("TfrmStampaPrev"), owner)
{
    setWindowTitle(QStringLiteral(" Stampa preventivo"));
}
