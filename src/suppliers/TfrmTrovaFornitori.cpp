#include "suppliers/TfrmTrovaFornitori.h"

TfrmTrovaFornitori* frmTrovaFornitori = nullptr;

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget* owner) : TForm(QStringLiteral("TfrmTrovaFornitori"), owner)
{
    setWindowTitle(QStringLiteral(" Trova Fornitori in archivio"));
}
