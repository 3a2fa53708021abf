#include "appointments/TfrmExpGiornaliere.h"

TfrmExpGiornaliere* frmExpGiornaliere = nullptr;

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* owner) : TExportWindow(QStringLiteral("TfrmExpGiornaliere"), GiornaliereDef(CalendarDate()), owner) {}

void TfrmExpGiornaliere::FormShow()
{
    m_def = GiornaliereDef(CalendarDate());
    TExportWindow::FormShow();
}
