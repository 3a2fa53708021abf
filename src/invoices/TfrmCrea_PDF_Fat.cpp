#include "invoices/TfrmCrea_PDF_Fat.h"

TfrmCrea_PDF_Fat* frmCrea_PDF_Fat = nullptr;

TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(QWidget* owner) : TForm(QStringLiteral("TfrmCrea_PDF_Fat"), owner)
{
    setWindowTitle(QStringLiteral("Esporta in PDF"));
}
