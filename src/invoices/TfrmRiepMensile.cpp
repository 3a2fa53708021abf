/*
 * Defines the monthly invoice summary as a SummaryWindowDef with period Month and hands it to
 * TSummaryWindow. Its prompt asks the user to pick a month and press Visualizza.
 */
#include "invoices/TfrmRiepMensile.h"

using namespace varnholt::invoices;

TfrmRiepMensile* frmRiepMensile = nullptr;

namespace {

SummaryWindowDef def()
{
    SummaryWindowDef d;
    d.className = QStringLiteral("TfrmRiepMensile");
    d.caption = QStringLiteral(" Varnholt 3.0 - Riepilogo mensile fatture emesse");
    d.period = SummaryPeriod::Month;
    d.prompt = QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.");
    d.designTitle = QStringLiteral("Fatture emesse nel mese.");
    return d;
}

} // namespace

TfrmRiepMensile::TfrmRiepMensile(QWidget* owner) : TSummaryWindow(def(), owner) {}
