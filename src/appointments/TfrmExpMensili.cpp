/*
 * Export grid of one month's appointments, rebuilt on each showing from CalendarDate before the
 * base showing runs.
 */
#include "appointments/TfrmExpMensili.h"

#include "platform/Clock.h"

using namespace varnholt;

TfrmExpMensili* frmExpMensili = nullptr;

TfrmExpMensili::TfrmExpMensili(QWidget* owner) : TExportWindow(QStringLiteral("TfrmExpMensili"), MensiliDef(Today()), owner) {}

void TfrmExpMensili::FormShow()
{
    m_def = MensiliDef(CalendarDate());
    TExportWindow::FormShow();
}
