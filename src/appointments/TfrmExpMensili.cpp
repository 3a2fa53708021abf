#include "appointments/TfrmExpMensili.h"

TfrmExpMensili* frmExpMensili = nullptr;

TfrmExpMensili::TfrmExpMensili(QWidget* owner) : TForm(QStringLiteral("TfrmExpMensili"), owner)
{
    setWindowTitle(QStringLiteral(" Scadenze del mese"));
}
