/*
 * Defines the yearly invoice summary as a SummaryWindowDef with period Year and hands it to
 * TSummaryWindow. Unlike the monthly and quarterly definitions, it sets no selection prompt.
 */
#include "invoices/TfrmRiepAnnuale.h"

using namespace varnholt::invoices;

TfrmRiepAnnuale* frmRiepAnnuale = nullptr;

namespace {

SummaryWindowDef def()
{
    SummaryWindowDef d;
    d.className = QStringLiteral("TfrmRiepAnnuale");
    d.caption = QStringLiteral(" Varnholt 3.0 - Riepilogo annuale fatture emesse");
    d.period = SummaryPeriod::Year;
    d.prompt = QStringLiteral("");
    d.designTitle = QStringLiteral("Fatture emesse nell'anno solare.");
    return d;
}

} // namespace

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget* owner) : TSummaryWindow(def(), owner) {}
