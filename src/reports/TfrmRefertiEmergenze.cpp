#include "reports/TfrmRefertiEmergenze.h"

TfrmRefertiEmergenze* frmRefertiEmergenze = nullptr;

TfrmRefertiEmergenze::TfrmRefertiEmergenze(QWidget* owner) : TForm(QStringLiteral("TfrmRefertiEmergenze"), owner)
{
    setWindowTitle(QStringLiteral(" Riepilogo referti per casi di emergenza"));
}
