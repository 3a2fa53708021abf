/*
 * Export grid of one day's appointments. The constructor starts from today, and each showing
 * switches to the date CalendarDate returns before the base showing runs.
 */
#include "appointments/TfrmExpGiornaliere.h"

#include "platform/Clock.h"

using namespace varnholt;

TfrmExpGiornaliere* frmExpGiornaliere = nullptr;

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* owner) : TExportWindow(QStringLiteral("TfrmExpGiornaliere"), GiornaliereDef(Today()), owner) {}

void TfrmExpGiornaliere::FormShow()
{
    m_def = GiornaliereDef(CalendarDate());
    TExportWindow::FormShow();
}
