#include "estimates/TfrmSospesi.h"

TfrmSospesi* frmSospesi = nullptr;

TfrmSospesi::TfrmSospesi(QWidget* owner) : TForm(QStringLiteral("TfrmSospesi"), owner)
{
    setWindowTitle(QStringLiteral(" Riepilogo preventivi per prestazioni soggette a IVA"));
}
