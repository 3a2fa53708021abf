#include "invoices/TfrmSospese.h"

TfrmSospese* frmSospese = nullptr;

TfrmSospese::TfrmSospese(QWidget* owner) : TForm(QStringLiteral("TfrmSospese"), owner)
{
    setWindowTitle(QStringLiteral(" Riepilogo fatture per prestazioni soggette a IVA"));
}
