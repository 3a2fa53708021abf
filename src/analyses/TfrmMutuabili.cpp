#include "analyses/TfrmMutuabili.h"

TfrmMutuabili* frmMutuabili = nullptr;

TfrmMutuabili::TfrmMutuabili(QWidget* owner) : TForm(QStringLiteral("TfrmMutuabili"), owner)
{
    setWindowTitle(QStringLiteral(" Riepilogo analisi cliniche mutuabili"));
}
