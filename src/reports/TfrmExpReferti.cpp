#include "reports/TfrmExpReferti.h"

TfrmExpReferti* frmExpReferti = nullptr;

TfrmExpReferti::TfrmExpReferti(QWidget* owner) : TForm(QStringLiteral("TfrmExpReferti"), owner)
{
    setWindowTitle(QStringLiteral(" Esporta archivio referti in Microsoft Excel"));
}
