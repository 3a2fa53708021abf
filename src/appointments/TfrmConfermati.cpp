#include "appointments/TfrmConfermati.h"

TfrmConfermati* frmConfermati = nullptr;

TfrmConfermati::TfrmConfermati(QWidget* owner) : TForm(QStringLiteral("TfrmConfermati"), owner)
{
    setWindowTitle(QStringLiteral(" Riepilogo prestazioni da effettuare"));
}
