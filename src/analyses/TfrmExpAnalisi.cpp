#include "analyses/TfrmExpAnalisi.h"

TfrmExpAnalisi* frmExpAnalisi = nullptr;

TfrmExpAnalisi::TfrmExpAnalisi(QWidget* owner) : TForm(QStringLiteral("TfrmExpAnalisi"), owner)
{
    setWindowTitle(QStringLiteral(" Esporta archivio Analisi Cliniche in Microsoft Excel"));
}
