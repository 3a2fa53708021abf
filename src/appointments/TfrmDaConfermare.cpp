#include "appointments/TfrmDaConfermare.h"

TfrmDaConfermare* frmDaConfermare = nullptr;

TfrmDaConfermare::TfrmDaConfermare(QWidget* owner) : TForm(QStringLiteral("TfrmDaConfermare"), owner)
{
    setWindowTitle(QStringLiteral(" Riepilogo appuntamenti da confermare"));
}
