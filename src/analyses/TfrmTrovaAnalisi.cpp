#include "analyses/TfrmTrovaAnalisi.h"

TfrmTrovaAnalisi* frmTrovaAnalisi = nullptr;

TfrmTrovaAnalisi::TfrmTrovaAnalisi(QWidget* owner) : TForm(QStringLiteral("TfrmTrovaAnalisi"), owner)
{
    setWindowTitle(QStringLiteral(" Trova analisi in archivio"));
}
