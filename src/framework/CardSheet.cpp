/*
 * Lays out and fills the one-page card sheet, and sets up the print window that prints it.
 * BuildCardSheetReport places the title band, one caption and value pair per row of the
 * definition, and the footer. FillCardSheetReport then writes each value object by name, reading
 * it from the card window's control, and writes the print time into txtCalce. cardSheetDesign
 * wires both into a TPrintSheetDesign, whose source is SheetSource with the definition's card
 * name, so the window only passes the definition through.
 */
#include "framework/CardSheet.h"

#include "framework/Theme.h"
#include "platform/Report.h"

using namespace varnholt;

namespace {

// Top of the first row, just below the title band, which ends at 10.
constexpr double kRowTop = 13;
constexpr double kFooterTop = 269;

// Caption object name: "txtFarmaco" gives "titFarmaco". A name without the txt prefix is kept
// whole, so "chkX" gives "titchkX".
QString captionName(const QString& object)
{
    return QStringLiteral("tit") + (object.startsWith(QLatin1String("txt")) ? object.mid(3) : object);
}

} // namespace

void BuildCardSheetReport(TReport& report, const TCardSheetDef& def)
{
    TReportPage* page = SheetPage(report, def.title);

    TReportText* title = page->AddText(QStringLiteral("titArcataSup"), 0, 0, 190, 10, def.title);
    title->font.size = 14;
    title->font.bold = true;
    title->font.color = Qt::white;
    title->fill = theme::PrintBlue;
    title->hAlign = THAlign::Center;
    title->vAlign = TVAlign::Center;
    title->wordWrap = false;

    // The rows share the room between the title and the footer.
    const int n = int(def.rows.size());
    // The 254 units between kRowTop and two above the footer are split among the rows, at most 12
    // each. With 10 rows each gets 12; with 30 rows each gets about 8.47. With no rows the loop
    // never runs, so the 10 is unused.
    const double pitch = n > 0 ? std::min(12.0, (kFooterTop - 2 - kRowTop) / n) : 10;
    for (int i = 0; i < n; ++i) {
        const TCardSheetRow& row = def.rows[size_t(i)];
        const double y = kRowTop + i * pitch;
        TReportText* cap = page->AddText(captionName(row.object), 0, y, 45, pitch - 0.6, row.caption);
        cap->font.size = 8.5;
        cap->font.bold = true;
        cap->fill = theme::PaleBlue;
        cap->vAlign = TVAlign::Center;
        cap->wordWrap = false;
        cap->gapX = 1.5;
        // The value box is created without text and is filled later by its object name. Both boxes
        // are 0.6 shorter than the pitch, which leaves a gap between rows.
        TReportText* val = page->AddText(row.object, 47, y, 143, pitch - 0.6);
        val->font.size = 7.5;
        val->vAlign = TVAlign::Center;
        val->wordWrap = true;   // a value of 250 characters takes three lines
        val->frame.bottom = true;
        val->frame.color = theme::Silver;
    }
    TReportText* calce = page->AddText(QStringLiteral("txtCalce"), 0, kFooterTop, 190, 7,
                                       QStringLiteral("Data e ora stampa"));
    calce->font.size = 9;
    calce->font.color = Qt::white;
    calce->fill = theme::PrintBlue;
    calce->hAlign = THAlign::Center;
    calce->vAlign = TVAlign::Center;
    calce->wordWrap = false;
}

QString CardSheetValue(QWidget* card, const TCardSheetRow& row)
{
    // A row whose control is empty reads the card control named like its value object.
    return SheetValue(card, row.control.isEmpty() ? row.object : row.control);
}

void FillCardSheetReport(TReport& report, const TCardSheetDef& def, QWidget* card)
{
    report.Page(0)->SetOrientation(TPageOrientation::Portrait);
    for (const TCardSheetRow& row : def.rows)
        SheetSet(report, row.object, card ? CardSheetValue(card, row) : QString());
    SheetSet(report, QStringLiteral("txtCalce"), SheetPrintedAt());
}

// ---- Window -------------------------------------------------------------------------------------

namespace {

TPrintSheetDesign cardSheetDesign(const TCardSheetDef& def)
{
    TPrintSheetDesign d;
    d.caption = QStringLiteral(" Stampa scheda corrente");
    d.title = QStringLiteral("Stampa scheda corrente");
    d.about = {QStringLiteral("Questa operazione provvederà a"), QStringLiteral("stampare la scheda corrente su carta"),
               QStringLiteral("con i dati immessi dall'utente.")};
    d.howTo = {QStringLiteral("Premere il pulsante Stampa per"), QStringLiteral("dare avvio alla stampa oppure"),
               QStringLiteral("premere Annulla per annullare"), QStringLiteral("l'operazione.")};
    d.actionText = QStringLiteral("Stampa");
    // The lambdas capture the definition by copy, so the design keeps working after the caller's
    // def is gone.
    d.build = [def](TReport& report) { BuildCardSheetReport(report, def); };
    d.fill = [def](TReport& report, QWidget* card, const QImage&) { FillCardSheetReport(report, def, card); };
    const QString card = def.card;
    d.source = [card](QWidget* owner) { return SheetSource(owner, card); };
    return d;
}

} // namespace

// The base is built before m_def, so cardSheetDesign still sees def intact before it is moved into
// m_def.
TCardSheetWindow::TCardSheetWindow(const QString& className, TCardSheetDef def, QWidget* owner)
    : TPrintSheetWindow(className, cardSheetDesign(def), owner), m_def(std::move(def))
{
}
