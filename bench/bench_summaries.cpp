// Invoice summaries (the year, a month, a quarter) and the monthly revenue of the chart against a
// year file of 20,000 invoices (about 98 MB). Prints each over a plain sequential read of the year
// file. Times are the best of five runs with the file in the page cache.
//
// Usage: bench_summaries [records]   (default 20000)
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/Heap.h"
#include "documents/DocumentRecord.h"
#include "invoices/InvoiceSummary.h"
#include "storage/ProgramFolder.h"

#include "BenchSupport.h"

using namespace varnholt;

using namespace varnholt::documents;
using namespace varnholt::invoices;

namespace {
using namespace bench;

// Twelve names cycled by i % 12. Each Cliente also gets the invoice index appended, so no two are
// the same.
const char* const kCustomers[] = {"Rossi Mario", "Bianchi Anna", "Esposito Giuseppe", "Romano Maria", "Colombo Luca",
                                  "Ricci Francesca", "Marino Marco", "Greco Giulia", "Bruno Andrea", "Gallo Chiara",
                                  "Conti Niccolò", "De Luca Lucrezia"};

// Fills the year file with count invoices. Each one is built by the callback from its index i
// alone.
void writeYearFile(const QString& path, int count)
{
    const RecordLayout& layout = SchedaDocumentoLayout();
    writeRecords(path, layout, count, [&](Record& r, int i) {
        r.Set(QStringLiteral("NumFatt"), QString::number(i + 1));
        // The day cycles 1–28 and the month 1–12 with i, both zero-padded. For example, i = 13
        // gives 14/02/2026, so each month holds one invoice in twelve.
        r.Set(QStringLiteral("Data"), QStringLiteral("%1/%2/2026")
                                          .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                          .arg(1 + i % 12, 2, 10, QLatin1Char('0')));
        r.Set(QStringLiteral("Ditta"), QStringLiteral("Studio Medico Associato Varnholt"));
        r.Set(QStringLiteral("Cliente"), QString::fromUtf8(kCustomers[i % 12]) + QLatin1Char(' ') + QString::number(i));
        r.Set(QStringLiteral("CodFiscCliente"),
              QStringLiteral("RSSMRA70A01H%1").arg(i % 1000, 3, 10, QLatin1Char('0')) + QLatin1Char('U'));
        r.Set(QStringLiteral("Riferimenti"), QStringLiteral("Ciclo di terapie n. %1").arg(i % 40));
        // Each invoice has one to eight lines, cycling with i, and each line is an 80,00 visit.
        // The totals scale with the line count: i = 8 has one line, giving 80,00 taxable, 17,60
        // tax and 97,60 total.
        const int lines = 1 + i % 8;
        for (int line = 1; line <= lines; ++line) {
            r.Set(LineField("Quant", line), QStringLiteral("1"));
            r.Set(LineField("Desc", line), QStringLiteral("Visita specialistica"));
            r.Set(LineField("Prezzo", line), QStringLiteral("80,00"));
            r.Set(LineField("Importo", line), QStringLiteral("80,00"));
        }
        r.Set(QStringLiteral("TotImponibile"), QStringLiteral("%1,00").arg(80 * lines));
        r.Set(QStringLiteral("PercIva"), QStringLiteral("22"));
        r.Set(QStringLiteral("TotImposta"), QStringLiteral("%1,60").arg(17 * lines));
        r.Set(QStringLiteral("TotEsente"), QStringLiteral("0,00"));
        r.Set(QStringLiteral("TotFattura"), QStringLiteral("%1,60").arg(97 * lines));
        r.Set(QStringLiteral("Saldata"), QStringLiteral("No"));
    });
}

} // namespace

int main(int argc, char** argv)
{
    varnholt::KeepFreedMemory(); // as the program does first
    QCoreApplication app(argc, argv);
    // A non-numeric or non-positive argument still gives one invoice, because atoi returns 0 and
    // max raises it to 1.
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 20000;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // The trailing slash is needed because file names are appended to ProgramFolder() directly.
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    const QString file = dir.path() + QStringLiteral("/2026.fat");
    std::printf("writing %d invoices...\n", count);
    writeYearFile(file, count);
    std::printf("year file: %.1f MB (%d bytes an invoice)\n", QFile(file).size() / 1e6, kRecordSize);
    // One untimed pass in 1 MB chunks loads the file into the page cache, so the timed runs read
    // from memory.
    plainRead(file, 1 << 20); // into the page cache
    const int runs = 5;
    // The baseline is the best of five reads in record-sized chunks. Every ratio printed below is
    // divided by it.
    const double readMs = bestOf(runs, [&] { plainRead(file, kRecordSize); });

    const QString year = QStringLiteral("2026");
    size_t yearLines = 0, monthLines = 0, quarterLines = 0;
    const double yearMs = bestOf(runs, [&] {
        // Year takes no month text, hence the empty QString. The line count is kept only to be
        // printed.
        yearLines = SummariseInvoices(file, SummaryPeriod::Year, QString(), year).lines.size();
    });
    const double monthMs = bestOf(runs, [&] {
        // MARZO selects invoices dated in month 03, that is i % 12 == 2. That is one invoice in
        // twelve, about 1,667 of 20,000.
        monthLines = SummariseInvoices(file, SummaryPeriod::Month, QStringLiteral("MARZO"), year).lines.size();
    });
    const double quarterMs = bestOf(runs, [&] {
        // Three months named in one comma-separated text. With i % 12 in 3–5, a quarter of the
        // invoices fall in it.
        quarterLines =
            SummariseInvoices(file, SummaryPeriod::Quarter, QStringLiteral("APRILE, MAGGIO, GIUGNO"), year).lines.size();
    });
    double march = 0;
    // Index 2 of the twelve rounded monthly totals is the one printed as March.
    const double chartMs = bestOf(runs, [&] { march = ChartRevenue(file, year).rounded[2]; });

    std::printf("plain sequential read:                 %8.1f ms\n", readMs);
    // The 1.30 limit is only printed beside each ratio. Nothing here checks it or changes the exit
    // status.
    std::printf("year summary (%zu lines):           %8.1f ms   ratio %.2f to the read (limit 1.30)\n", yearLines,
                yearMs, yearMs / readMs);
    std::printf("month summary (%zu lines):           %8.1f ms   ratio %.2f to the read (limit 1.30)\n", monthLines,
                monthMs, monthMs / readMs);
    std::printf("quarter summary (%zu lines):         %8.1f ms   ratio %.2f to the read (limit 1.30)\n",
                quarterLines, quarterMs, quarterMs / readMs);
    std::printf("chart, twelve months (March %.0f):  %8.1f ms   ratio %.2f to the read (limit 1.30)\n", march,
                chartMs, chartMs / readMs);
    return 0;
}
