#include "reports/TfrmTrovaReferti.h"

TfrmTrovaReferti* frmTrovaReferti = nullptr;

TfrmTrovaReferti::TfrmTrovaReferti(QWidget* owner) : TForm(QStringLiteral("TfrmTrovaReferti"), owner)
{
    setWindowTitle(QStringLiteral(" Trova referti in archivio"));
}
