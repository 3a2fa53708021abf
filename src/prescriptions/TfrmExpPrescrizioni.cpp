#include "prescriptions/TfrmExpPrescrizioni.h"

TfrmExpPrescrizioni* frmExpPrescrizioni = nullptr;

TfrmExpPrescrizioni::TfrmExpPrescrizioni(QWidget* owner) : TForm(QStringLiteral("TfrmExpPrescrizioni"), owner)
{
    setWindowTitle(QStringLiteral(" Esporta Archivio Prescrizioni in Microsoft Excel"));
}
