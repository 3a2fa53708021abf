#include "invoices/TfrmImportaPreventivi.h"

TfrmImportaPreventivi* frmImportaPreventivi = nullptr;

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget* owner) : TForm(QStringLiteral("TfrmImportaPreventivi"), owner)
{
    setWindowTitle(QStringLiteral(" Importa dati da preventivo"));
}
