#include "invoices/TfrmRiepTrimestrale.h"

TfrmRiepTrimestrale* frmRiepTrimestrale = nullptr;

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget* owner) : TForm(QStringLiteral("TfrmRiepTrimestrale"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Riepilogo trimestrale fatture emesse"));
}
