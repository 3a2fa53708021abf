#include "reports/TfrmReferti.h"

TfrmReferti* frmReferti = nullptr;

TfrmReferti::TfrmReferti(QWidget* owner)
    : TRegisterWindow(QStringLiteral("TfrmReferti"), QStringLiteral(" Varnholt 3.0 - Archivio referti"), owner)
{
    AddPatientBlock({"txtPagamento", "Modalità di pagamento:"});
}
