#include "invoices/TfrmTrovaFatture.h"

TfrmTrovaFatture* frmTrovaFatture = nullptr;

TfrmTrovaFatture::TfrmTrovaFatture(QWidget* owner) : TForm(QStringLiteral("TfrmTrovaFatture"), owner)
{
    setWindowTitle(QStringLiteral(" Trova fatture in archivio"));
}
