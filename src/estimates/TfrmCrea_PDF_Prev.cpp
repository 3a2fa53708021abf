#include "estimates/TfrmCrea_PDF_Prev.h"

TfrmCrea_PDF_Prev* frmCrea_PDF_Prev = nullptr;

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget* owner) : TForm(QStringLiteral("TfrmCrea_PDF_Prev"), owner)
{
    setWindowTitle(QStringLiteral("Esporta in PDF"));
}
