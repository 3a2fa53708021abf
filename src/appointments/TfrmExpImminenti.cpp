#include "appointments/TfrmExpImminenti.h"

TfrmExpImminenti* frmExpImminenti = nullptr;

TfrmExpImminenti::TfrmExpImminenti(QWidget* owner) : TForm(QStringLiteral("TfrmExpImminenti"), owner)
{
    setWindowTitle(QStringLiteral(" Scadenze imminenti"));
}
