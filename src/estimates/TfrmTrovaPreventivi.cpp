#include "estimates/TfrmTrovaPreventivi.h"

TfrmTrovaPreventivi* frmTrovaPreventivi = nullptr;

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget* owner) : TForm(QStringLiteral("TfrmTrovaPreventivi"), owner)
{
    setWindowTitle(QStringLiteral(" Trova preventivi in archivio"));
}
