#pragma once
// The invoice summaries (a year, a month, a quarter) and the monthly revenue of the chart, computed
// from an invoice year file without widgets, so that the windows and the benchmark run the same code.
//
// Both read the year file in one pass of large blocks and decode only the fields they use. A date
// is taken apart by position: the trimmed "Data" followed by ten blanks gives the day at characters
// 1-2, the month at 4-5 and the year at 7-10 (so "5/3/2024" belongs to no month and no year).
// A record whose date names no real day written "dd/mm/yyyy" ("31/02/2024", "00/03/2024") or whose
// amounts cannot be read is skipped and the scan goes on; a file error raises EArchiveError (the
// windows show the archive-access message).
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "framework/ListWindow.h"

namespace varnholt::invoices {

enum class SummaryPeriod { Year, Month, Quarter };

// The items of the period list: twelve months or four quarters ("GENNAIO", "APRILE, MAGGIO, GIUGNO");
// none for the year.
QStringList SummaryItems(SummaryPeriod period);

// The four sums of a summary, in the order the window shows them.
enum SummarySum { SumImponibile, SumImposta, SumEsente, SumTotale, SumCount };

struct SummaryResult {
    std::vector<TListLine> lines;            // the invoice lines of the period, in file order
    std::array<double, SumCount> sums{};     // running sums kept as doubles
    bool dated = false;                      // some record has a date: the title names the period
    int skipped = 0;                         // dated records whose date or amounts do not read
};

// Lists the invoices of year (and of the chosen month or quarter) with their sums. chosen is the
// period list's item as shown; the year summary ignores it.
SummaryResult SummariseInvoices(const QString& path, SummaryPeriod period, const QString& chosen,
                                const QString& year);

// "Fatture emesse nel mese di marzo 2025" and the like; the design text when no record is dated.
QString SummaryTitle(SummaryPeriod period, const QString& chosen, const QString& year, bool dated);
// A finished sum: rounded to four decimals, completed with ",00" and prefixed: "€ 1234,50".
QString SummarySumText(double sum);
// "Il presente riepilogo contiene 3 fatture."
QString SummaryCountText(int count);
// The lines of the summary print: the list lines, a rule of hyphens and the four sums.
QStringList SummaryPrintLines(const QStringList& lines, const std::array<QString, SumCount>& sumTexts);

// The chart: the twelve months' income of a year, the sums of the invoices' "TotFattura".
struct MonthlyRevenue {
    std::array<double, 12> sums{};    // running sums, as the month labels hold them before rounding
    std::array<double, 12> rounded{}; // rounded to the euro
    int skipped = 0;                  // records of the year whose total does not read
};
MonthlyRevenue ChartRevenue(const QString& path, const QString& year);

// The month names of the chart and the colours of its twelve points (opaque RGB).
const std::array<QString, 12>& ChartMonthLabels();
const std::array<unsigned, 12>& ChartMonthColours();

} // namespace varnholt::invoices
