#include "prescriptions/TfrmPrescrizioni.h"

TfrmPrescrizioni* frmPrescrizioni = nullptr;

TfrmPrescrizioni::TfrmPrescrizioni(QWidget* owner)
    : TRegisterWindow(QStringLiteral("TfrmPrescrizioni"), QStringLiteral(" Varnholt 3.0 - Archivio prescrizioni"), owner)
{
    AddPatientBlock({"txtIndirizzo", "Indirizzo di residenza:"});
}
