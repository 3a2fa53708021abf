/*
 * Export grid of today's imminent appointments; each showing rebuilds the definition with today's
 * date before the base showing.
 */
#include "appointments/TfrmExpImminenti.h"

#include "platform/Clock.h"

using namespace varnholt;

TfrmExpImminenti* frmExpImminenti = nullptr;

TfrmExpImminenti::TfrmExpImminenti(QWidget* owner) : TExportWindow(QStringLiteral("TfrmExpImminenti"), ImminentiDef(Today()), owner) {}

void TfrmExpImminenti::FormShow()
{
    m_def = ImminentiDef(Today());
    TExportWindow::FormShow();
}
