#include "pricelist/TfrmSottoscorta.h"

TfrmSottoscorta* frmSottoscorta = nullptr;

TfrmSottoscorta::TfrmSottoscorta(QWidget* owner) : TForm(QStringLiteral("TfrmSottoscorta"), owner)
{
    setWindowTitle(QStringLiteral(" Materiali in esaurimento"));
}
