#include "suppliers/TfrmExpFornitori.h"

TfrmExpFornitori* frmExpFornitori = nullptr;

TfrmExpFornitori::TfrmExpFornitori(QWidget* owner) : TForm(QStringLiteral("TfrmExpFornitori"), owner)
{
    setWindowTitle(QStringLiteral(" Esporta archivio Fornitori in Microsoft Excel"));
}
