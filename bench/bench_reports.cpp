// Report search, emergency list and export against a year of 20,000 reports (about 550 MB of
// "<yyyy>.ref"). Prints each list's time over a plain sequential read of the file, and the
// export as BenchExport.h says. Times are the best of five runs with the file in the page cache.
//
// Usage: bench_reports [records]   (default 20000)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "platform/Heap.h"
#include "framework/ExportWindow.h"
#include "framework/ListWindow.h"
#include "reports/ReportLists.h"
#include "reports/ReportRecord.h"
#include "storage/ProgramFolder.h"

#include "BenchExport.h"

using namespace varnholt;

namespace {
using namespace bench;

QString filler(int room, int seed)
{
    return fillText(QStringLiteral("ecografia addome controllo visita esame referto terapia "), room, seed, 17);
}

void writeYear(const QString& path, int count)
{
    const RecordLayout& layout = SchedaRefertoLayout();
    writeRecords(path, layout, count, [&](Record& r, int i) {
        // Every text as full as a well-written report.
        for (int k = 0; k < layout.FieldCount(); ++k)
            r.Set(k, filler(layout.Field(k).room, i + k));
        r.Set(QStringLiteral("NumFatt"), QStringLiteral("%1/2024").arg(i + 1));
        r.Set(QStringLiteral("Data"), QStringLiteral("03/05/2024"));
        r.Set(QStringLiteral("Paziente"), QStringLiteral("Rossi Mario %1").arg(i));
        r.Set(QStringLiteral("CodFisc"), QStringLiteral("RSSMRA70A01H%1U").arg(i % 1000, 3, 10, QLatin1Char('0')));
        r.Set(QStringLiteral("Importo"), QStringLiteral("120,00"));
        r.Set(QStringLiteral("Emergenza"), FlagText(i % 10 == 0));
    });
}

} // namespace

int main(int argc, char** argv)
{
    varnholt::KeepFreedMemory(); // as the program does first
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 20000;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    const QString year = dir.path() + QStringLiteral("/2024.ref");
    std::printf("writing %d reports...\n", count);
    writeYear(year, count);
    const qint64 size = QFile(year).size();
    std::printf("year file: %.1f MB (%d bytes a report)\n", size / 1e6, kSchedaRefertoSize);
    plainRead(year, 1 << 20); // into the page cache
    const int runs = 5;
    const double readMs = bestOf(runs, [&] { plainRead(year, kSchedaRefertoSize); });

    TListDef search = TrovaRefertiDef();
    search.path = [&] { return year; };
    QStringList filters(int(search.filters.size()));
    filters[2] = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("rossi mario 1"); // patient
    size_t found = 0;
    const double searchMs = bestOf(runs, [&] { found = ScanList(search, year, filters).size(); });

    TListDef emergencies = RefertiEmergenzeDef();
    emergencies.path = [&] { return year; };
    size_t urgent = 0;
    const double emergencyMs = bestOf(runs, [&] { urgent = ScanList(emergencies, year, QStringList()).size(); });

    TExportDef exportDef = ExpRefertiDef();
    exportDef.path = [&] { return year; };
    std::printf("plain sequential read: %8.1f ms\n", readMs);
    std::printf("search (patient filter, %zu of %d listed): %8.1f ms   ratio %.2f (limit 1.30)\n", found, count,
                searchMs, searchMs / readMs);
    std::printf("emergency list (%zu listed): %8.1f ms   ratio %.2f (limit 1.30)\n", urgent, emergencyMs,
                emergencyMs / readMs);
    printExport("export of the year", measureExport(exportDef, year, kSchedaRefertoSize, dir.path(), runs));
    return 0;
}
