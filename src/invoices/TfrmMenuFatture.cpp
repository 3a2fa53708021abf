/*
 * Builds the invoice year window by filling a YearWindowTable and passing it to TYearWindow. The
 * table gives the names and texts of the window's controls, the main route to the invoice archive
 * (tag "fatture", files ending ".fat") and one further route to the revenue charts.
 */
#include "invoices/TfrmMenuFatture.h"

#include "invoices/TfrmFatture.h"
#include "invoices/TfrmStatistiche.h"

TfrmMenuFatture* frmMenuFatture = nullptr;

namespace {

YearWindowTable MakeTable()
{
    YearWindowTable t;
    t.className = QStringLiteral("TfrmMenuFatture");
    t.caption = QStringLiteral(" Varnholt 3.0 - Emissione Fatture");
    t.yearEdit = QStringLiteral("txtAnnoFatture");
    t.yearLabel = QStringLiteral("titAnnoFatture");
    t.heading = QStringLiteral("intAnnoFatture");
    t.headingText = QStringLiteral("Archivio fatture:");
    t.infoLabel = QStringLiteral("lblInformazioni");
    t.infoText = QStringLiteral("In questo ambiente è possibile emettere fatture per i propri Pazienti e "
                                "visualizzare grafici statistici degli incassi mensili.");
    t.helpTitle = QStringLiteral("Emissione Preventivi e Fatture.");
    t.reg.tag = QStringLiteral("fatture");
    // The lambda reads frmFatture when it runs, not when the table is built, so the window may
    // still be null while this table is made.
    t.reg.window = [] { return static_cast<TForm*>(frmFatture); };
    t.reg.button = QStringLiteral("btnApriFatture");
    t.reg.fileExtension = QStringLiteral(".fat");
    t.reg.captionPrefix = QStringLiteral(" Varnholt 3.0 - Archivio fatture anno ");
    YearRoute charts;
    charts.tag = QStringLiteral("statistiche_fat");
    charts.window = [] { return static_cast<TForm*>(frmStatistiche); };
    charts.button = QStringLiteral("btnApriRiepStats");
    charts.heading = QStringLiteral("intAnnoRiepStats");
    charts.headingText = QStringLiteral("Grafici statistici incassi mensili:");
    // The charts route sets a tag, button and heading of its own but no file extension or caption
    // prefix.
    t.otherRoutes.push_back(charts);
    return t;
}

} // namespace

TfrmMenuFatture::TfrmMenuFatture(QWidget* owner) : TYearWindow(MakeTable(), owner) {}
