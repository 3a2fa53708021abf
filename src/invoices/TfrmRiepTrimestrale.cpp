/*
 * Defines the quarterly invoice summary as a SummaryWindowDef with period Quarter and hands it to
 * TSummaryWindow. Its prompt asks the user to pick a quarter and press Visualizza before anything
 * is listed.
 */
#include "invoices/TfrmRiepTrimestrale.h"

using namespace varnholt::invoices;

TfrmRiepTrimestrale* frmRiepTrimestrale = nullptr;

namespace {

SummaryWindowDef def()
{
    SummaryWindowDef d;
    d.className = QStringLiteral("TfrmRiepTrimestrale");
    d.caption = QStringLiteral(" Varnholt 3.0 - Riepilogo trimestrale fatture emesse");
    d.period = SummaryPeriod::Quarter;
    d.prompt = QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza.");
    d.designTitle = QStringLiteral("Fatture emesse nel trimestre.");
    return d;
}

} // namespace

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget* owner) : TSummaryWindow(def(), owner) {}
