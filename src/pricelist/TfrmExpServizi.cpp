#include "pricelist/TfrmExpServizi.h"

TfrmExpServizi* frmExpServizi = nullptr;

TfrmExpServizi::TfrmExpServizi(QWidget* owner) : TForm(QStringLiteral("TfrmExpServizi"), owner)
{
    setWindowTitle(QStringLiteral(" Esporta tariffario prodotti e servizi in Microsoft Excel"));
}
