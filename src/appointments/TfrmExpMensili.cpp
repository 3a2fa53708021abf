#include "appointments/TfrmExpMensili.h"

TfrmExpMensili* frmExpMensili = nullptr;

TfrmExpMensili::TfrmExpMensili(QWidget* owner) : TExportWindow(QStringLiteral("TfrmExpMensili"), MensiliDef(CalendarDate()), owner) {}

void TfrmExpMensili::FormShow()
{
    m_def = MensiliDef(CalendarDate());
    TExportWindow::FormShow();
}
