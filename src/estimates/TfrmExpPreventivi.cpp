#include "estimates/TfrmExpPreventivi.h"

TfrmExpPreventivi* frmExpPreventivi = nullptr;

TfrmExpPreventivi::TfrmExpPreventivi(QWidget* owner) : TForm(QStringLiteral("TfrmExpPreventivi"), owner)
{
    setWindowTitle(QStringLiteral(" Esporta archivio preventivi in Microsoft Excel"));
}
