#include "appointments/TfrmExpScadenzario.h"

TfrmExpScadenzario* frmExpScadenzario = nullptr;

TfrmExpScadenzario::TfrmExpScadenzario(QWidget* owner) : TForm(QStringLiteral("TfrmExpScadenzario"), owner)
{
    setWindowTitle(QStringLiteral(" Esporta archivio appuntamenti"));
}
