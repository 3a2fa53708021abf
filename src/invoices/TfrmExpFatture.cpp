#include "invoices/TfrmExpFatture.h"

TfrmExpFatture* frmExpFatture = nullptr;

TfrmExpFatture::TfrmExpFatture(QWidget* owner) : TForm(QStringLiteral("TfrmExpFatture"), owner)
{
    setWindowTitle(QStringLiteral(" Esporta archivio fatture in Microsoft Excel"));
}
