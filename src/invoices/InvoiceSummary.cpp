/*
 * Reads a year's invoice file record by record and turns it into data for two views. The period
 * summary gathers the matching records as document lines, four summed totals and a count of
 * skipped records. The monthly chart gives one revenue sum per month, also rounded to whole units.
 * Both walk the file through scanYearFile and place each record in a month and year with dateParts
 * and sameYear, reading fields through StoredField descriptors built once from
 * SchedaDocumentoLayout. The remaining functions only format: period items, titles, sum and count
 * texts, print lines, month labels and colours.
 */
#include "invoices/InvoiceSummary.h"

#include <QByteArray>
#include <algorithm>

#include "documents/DocumentLists.h"
#include "documents/DocumentRecord.h"
#include "storage/RecordFile.h"
#include "text/Cp1252.h"
#include "text/Numbers.h"
#include "text/Text.h"

using namespace varnholt;

using namespace varnholt::documents;

namespace varnholt::invoices {

namespace {

// Index 0 is January, so month m is kMonths[m - 1].
const char* const kMonths[12] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                 "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

// Quarter q, from 0 to 3, lists months 3q to 3q+2: q = 1 gives "aprile, maggio, giugno".
// SummaryItems offers this text uppercased, and SummariseInvoices compares a choice against it
// lowercased.
QString quarterText(int q)
{
    return QLatin1String(kMonths[q * 3]) + QLatin1String(", ") + QLatin1String(kMonths[q * 3 + 1]) +
           QLatin1String(", ") + QLatin1String(kMonths[q * 3 + 2]);
}

StoredField stored(const char* name)
{
    const RecordLayout& l = SchedaDocumentoLayout();
    return StoredField(l, l.IndexOf(QLatin1String(name)));
}

// The record's bytes (the scan's buffer, not copied) for the stored fields to read.
QByteArray recordBytes(const char* record) { return QByteArray::fromRawData(record, kRecordSize); }

// False when the field text is not a number; value is then left for the caller to ignore.
bool readAmount(const QByteArray& record, const StoredField& f, long double& value)
{
    const QByteArrayView t = f.Text(record);
    return TryStrToFloat(t.data(), int(t.size()), value);
}

// A date taken apart by position: characters 1-2, 4-5 and 7-10 of the trimmed text followed by
// ten blanks place it in a month and a year; it is read only when it names a real day written
// "dd/mm/yyyy" (IsDate's rule on the stored bytes).
struct DateParts {
    // True only when the trimmed field has no characters.
    bool empty = true;
    bool readable = false; // a real day, "dd/mm/yyyy"
    int month = 0;         // 1-12, 0 when the month characters name none
    // The raw characters 7-10 of the padded text; they may be blanks or anything else.
    char year[4] = {' ', ' ', ' ', ' '};
};

bool digit(char c) { return c >= '0' && c <= '9'; }

// "05/03/1234" gives month 3 and year "1234". "5/3/1234" has '/' at index 3, so its month is 0,
// and its year characters are "34" followed by two blanks. Neither view selects month 0, so such a
// record is left out.
DateParts dateParts(const QByteArray& record, const StoredField& f)
{
    DateParts d;
    const QByteArrayView t = f.Trimmed(record);
    if (t.isEmpty())
        return d;
    d.empty = false;
    char padded[10];
    // Padding to ten lets short dates be indexed with no bounds checks.
    for (int i = 0; i < 10; ++i)
        padded[i] = i < t.size() ? t[i] : ' ';
    if (digit(padded[3]) && digit(padded[4])) {
        const int m = (padded[3] - '0') * 10 + (padded[4] - '0');
        // A month such as 13 becomes 0, the slot no period selects.
        d.month = m >= 1 && m <= 12 ? m : 0;
    }
    std::copy(padded + 6, padded + 10, d.year);
    // Month and year are taken even when the date is unreadable, so a record can fall in the
    // period and still be counted as skipped.
    d.readable = IsDateBytes(t);
    return d;
}

// The year characters, trimmed, equal the year the caller names (already trimmed and encoded).
bool sameYear(const DateParts& d, const QByteArray& year)
{
    const char* b = d.year;
    const char* e = d.year + 4;
    // Bytes up to 0x20 are trimmed from both ends, so "34" plus two blanks matches only the year
    // "34".
    while (b < e && uchar(*b) <= 0x20)
        ++b;
    while (e > b && uchar(e[-1]) <= 0x20)
        --e;
    return e - b == year.size() && std::equal(b, e, year.constData());
}

// Reads the year file through one scan (one shared lock, large blocks) and hands each
// record to visit, after telling counted how many records the file holds.
template <class Counted, class Visit> void scanYearFile(const QString& path, Counted&& counted, Visit&& visit)
{
    TRecordFile file(kRecordSize);
    // The scan lives in the inner block so that it ends before Close.
    file.OpenOrCreate(path);
    {
        TRecordScan scan(file);
        // counted gets the record count before the first visit.
        counted(scan.Count());
        while (scan.Next())
            visit(scan.Data(), scan.Position());
    }
    file.Close();
}

// CP1252 bytes, to compare directly with the stored bytes.
QByteArray yearBytes(const QString& year) { return ToCp1252(Trim(year)); }

} // namespace

QStringList SummaryItems(SummaryPeriod period)
{
    QStringList items;
    // The Year period offers no items and returns an empty list.
    if (period == SummaryPeriod::Month)
        for (const char* m : kMonths)
            items << UpperAZ(QLatin1String(m));
    else if (period == SummaryPeriod::Quarter)
        for (int q = 0; q < 4; ++q)
            items << UpperAZ(quarterText(q));
    return items;
}

SummaryResult SummariseInvoices(const QString& path, SummaryPeriod period, const QString& chosen, const QString& year)
{
    // Static: looked up once, on the first call.
    static const StoredField data = stored("Data");
    static const StoredField totals[SumCount] = {stored("TotImponibile"), stored("TotImposta"), stored("TotEsente"),
                                            stored("TotFattura")};
    // The months the chosen item covers (none when it names no period).
    std::array<bool, 13> months{};
    const QString wanted = LowerAZ(Trim(chosen));
    // Slot 0 stays false, so a date with no valid month never matches. A choice that names no
    // month or quarter leaves every slot false and gives no lines.
    for (int m = 1; m <= 12; ++m) {
        if (period == SummaryPeriod::Year)
            months[size_t(m)] = true;
        else if (period == SummaryPeriod::Month)
            months[size_t(m)] = wanted == QLatin1String(kMonths[m - 1]);
        else
            months[size_t(m)] = wanted == quarterText((m - 1) / 3);
    }
    const QByteArray y = yearBytes(year);
    const QString prefix = QStringLiteral("Fatt. n. ");

    SummaryResult result;
    // The reserve may exceed the lines kept, since it counts every record.
    auto counted = [&](qint64 count) { result.lines.reserve(size_t(count)); };
    scanYearFile(path, counted, [&](const char* bytes, qint64 position) {
        QByteArray record = recordBytes(bytes);
        const DateParts d = dateParts(record, data);
        // An empty date is neither listed nor skipped. dated turns true for any record with a
        // date, even one outside the period.
        if (d.empty)
            return;
        result.dated = true;
        // Records of another month or year are dropped without being counted as skipped.
        if (!months[size_t(d.month)] || !sameYear(d, y))
            return;
        long double values[SumCount];
        bool readable = d.readable;
        // An unreadable date stops the loop before any amount is read; otherwise it stops at the
        // first unreadable amount.
        for (int k = 0; k < SumCount && readable; ++k)
            readable = readAmount(record, totals[k], values[k]);
        if (!readable) {
            ++result.skipped;
            return;
        }
        result.lines.push_back({DocumentLine(Record(SchedaDocumentoLayout(), record), prefix), position});
        for (int k = 0; k < SumCount; ++k)
            result.sums[size_t(k)] = double(static_cast<long double>(result.sums[size_t(k)]) + values[k]);
    });
    return result;
}

// Without any dated record the title names no period or year; Quarter falls through the switch to
// the last return.
QString SummaryTitle(SummaryPeriod period, const QString& chosen, const QString& year, bool dated)
{
    switch (period) {
    case SummaryPeriod::Year:
        return dated ? QStringLiteral("Fatture emesse nell'anno ") + year
                     : QStringLiteral("Fatture emesse nell'anno solare.");
    case SummaryPeriod::Month:
        return dated ? QStringLiteral("Fatture emesse nel mese di ") + LowerAZ(Trim(chosen)) + QLatin1Char(' ') + year
                     : QStringLiteral("Fatture emesse nel mese.");
    case SummaryPeriod::Quarter:
        break;
    }
    return dated ? QStringLiteral("Fatture emesse nel trimestre di ") + LowerAZ(Trim(chosen)) + QLatin1Char(' ') + year
                 : QStringLiteral("Fatture emesse nel trimestre.");
}

QString SummarySumText(double sum)
{
    // The label held the running sum as a plain number; it is read back, rounded to four decimals
    // and completed as an amount.
    long double shown = 0;
    // A failed parse leaves shown at 0, so the text shows a zero amount.
    TryStrToFloat(FloatToStr(sum), shown);
    const QString printed = CompletaImporto(FloatToStr(Rounder(double(shown), 4)));
    return QStringLiteral("€ ") + Trim(printed);
}

QString SummaryCountText(int count)
{
    return QStringLiteral("Il presente riepilogo contiene ") + QString::number(count) + QStringLiteral(" fatture.");
}

QStringList SummaryPrintLines(const QStringList& lines, const std::array<QString, SumCount>& sumTexts)
{
    QStringList out = lines;
    // A rule of 26 dashes separates the lines from the four totals.
    out << QString(26, QLatin1Char('-'));
    out << QStringLiteral("Imponibile:   ") + Trim(sumTexts[SumImponibile]);
    out << QStringLiteral("Imposta:      ") + Trim(sumTexts[SumImposta]);
    out << QStringLiteral("Esente:       ") + Trim(sumTexts[SumEsente]);
    out << QStringLiteral("TOTALE:       ") + Trim(sumTexts[SumTotale]);
    return out;
}

MonthlyRevenue ChartRevenue(const QString& path, const QString& year)
{
    static const StoredField data = stored("Data");
    static const StoredField total = stored("TotFattura");
    const QByteArray y = yearBytes(year);
    MonthlyRevenue revenue;
    scanYearFile(path, [](qint64) {}, [&](const char* bytes, qint64) {
        const QByteArray record = recordBytes(bytes);
        const DateParts d = dateParts(record, data);
        // An empty date has month 0 and is dropped here. Unlike the summary, a record with a valid
        // month in the right year but an unreadable date or amount counts as skipped.
        if (d.month == 0 || !sameYear(d, y))
            return;
        long double value = 0;
        if (!d.readable || !readAmount(record, total, value)) {
            ++revenue.skipped;
            return;
        }
        // Month 1 goes to sums[0].
        double& sum = revenue.sums[size_t(d.month - 1)];
        sum = double(static_cast<long double>(sum) + value);
    });
    for (size_t m = 0; m < 12; ++m)
        revenue.rounded[m] = Rounder(revenue.sums[m], 0);
    return revenue;
}

// Capitalised names in the same order as kMonths.
const std::array<QString, 12>& ChartMonthLabels()
{
    static const std::array<QString, 12> labels = {
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),     QStringLiteral("Aprile"),
        QStringLiteral("Maggio"),  QStringLiteral("Giugno"),   QStringLiteral("Luglio"),    QStringLiteral("Agosto"),
        QStringLiteral("Settembre"), QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
    return labels;
}

const std::array<unsigned, 12>& ChartMonthColours()
{
    // One colour per month, in the same order as ChartMonthLabels.
    static const std::array<unsigned, 12> colours = {0xFF0000, 0x0000FF, 0xFFE4C4, 0xFF00FF, 0xC0DCC0, 0xFFFF00,
                                                     0x00FF00, 0xC0C0C0, 0xF0FBFF, 0x87CEEB, 0x800000, 0x008000};
    return colours;
}

} // namespace varnholt::invoices
