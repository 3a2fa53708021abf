#include "invoices/TfrmRiepAnnuale.h"

TfrmRiepAnnuale* frmRiepAnnuale = nullptr;

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget* owner) : TForm(QStringLiteral("TfrmRiepAnnuale"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Riepilogo annuale fatture emesse"));
}
