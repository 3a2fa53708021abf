/*
 * Lays out a one-page list report on a TReport and feeds it text lines. BuildListReport creates a
 * title band, a splittable master band holding one multi-line text, and a page footer.
 * FillListReport finds those texts and bands by name, replaces the body lines and resizes the body
 * and its band to the line count. PrintListReport fills, prepares and prints, so Fill and Print
 * expect a report that BuildListReport has laid out; MakeListReport gives a fresh one.
 */
#include "framework/ListReport.h"

#include <algorithm>

#include "framework/Theme.h"
#include "platform/Report.h"

using namespace varnholt;

// ---- List report --------------------------------------------------------------------------------

namespace {
constexpr double kLineUnits = 12.822;
}

std::unique_ptr<TReport> MakeListReport()
{
    auto report = std::make_unique<TReport>();
    BuildListReport(*report);
    return report;
}

void BuildListReport(TReport& report)
{
    report.reportName = QStringLiteral("Riepilogo");
    TReportPage* page = report.Page(0);
    page->paperWidth = 210;
    page->paperHeight = 297;
    page->SetOrientation(TPageOrientation::Landscape);
    page->margins = QMarginsF(10, 10, 10, 10);
    // Read after the orientation and margins are set; the title, the body cap and the footer all
    // take this width.
    const double width = page->PrintableRect().width();

    // Title and footer: Verdana bold, white on slate grey, centred.
    auto greyBar = [](TReportText* t, double size) {
        t->font.family = QStringLiteral("Verdana");
        t->font.size = size;
        t->font.bold = true;
        t->font.color = Qt::white;
        t->fill = theme::SlateGrey;
        t->hAlign = THAlign::Center;
        t->vAlign = TVAlign::Center;
        return t;
    };

    TReportBand* title = page->AddBand(TBandKind::ReportTitle, QStringLiteral("ReportTitle1"), 9);
    greyBar(title->AddText(QStringLiteral("txtTitolo"), 0, 0, width, 7, QStringLiteral("Riepilogo")), 9);

    TReportBand* master = page->AddBand(TBandKind::MasterData, QStringLiteral("MasterData"), UnitsToMm(10));
    master->allowSplit = true;
    TReportText* txtRiepilogo = master->AddText(QStringLiteral("txtRiepilogo"), 0, 0,
                                                std::min(UnitsToMm(1031.81), width), 0);
    txtRiepilogo->font.family = QStringLiteral("Courier New");
    txtRiepilogo->font.size = 8;
    txtRiepilogo->font.color = Qt::black;
    txtRiepilogo->wordWrap = false;
    txtRiepilogo->autoGrow = true; // never lose a line to the height rule

    TReportBand* footer = page->AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 7);
    TReportText* txtPagina = greyBar(footer->AddText(QStringLiteral("txtPagina"), 0, 1, width, 6,
                                                     QStringLiteral("Stampa eseguita in data [DATE]")), 8);
    // Turns on expressions for this text, whose content holds the bracketed [DATE].
    txtPagina->allowExpressions = true;
}

void FillListReport(TReport& report, const QString& title, const QStringList& lines)
{
    if (TReportText* t = report.FindText(QStringLiteral("txtTitolo")))
        t->SetText(title);
    // The body is used as found: BuildListReport creates it under this name.
    TReportText* body = report.FindText(QStringLiteral("txtRiepilogo"));
    // Clearing first lets one report be filled again, as the list window does with its own report,
    // without keeping earlier lines.
    body->ClearLines();
    for (const QString& line : lines)
        body->AddLine(line);
    // Height grows with the count: three lines give UnitsToMm(38.466), no lines give UnitsToMm(0).
    body->SetHeight(UnitsToMm(lines.size() * kLineUnits));
    if (TReportBand* band = report.FindBand(QStringLiteral("MasterData")))
        band->SetHeight(body->Height() + UnitsToMm(10));
}

void PrintListReport(QWidget* owner, TReport& report, const QString& title, const QStringList& lines)
{
    FillListReport(report, title, lines);
    report.Prepare();
    report.Print(owner);
}

void PrintListReport(QWidget* owner, const QString& title, const QStringList& lines)
{
    std::unique_ptr<TReport> report = MakeListReport();
    PrintListReport(owner, *report, title, lines);
}
