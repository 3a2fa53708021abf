#include "appointments/TfrmNonConfermati.h"

TfrmNonConfermati* frmNonConfermati = nullptr;

TfrmNonConfermati::TfrmNonConfermati(QWidget* owner) : TForm(QStringLiteral("TfrmNonConfermati"), owner)
{
    setWindowTitle(QStringLiteral(" Riepilogo prestazioni effettuate"));
}
