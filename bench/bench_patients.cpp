// Patient lookup and patient export against 10,000 cards (about 460 MB of "Pazienti.qrv").
// Prints the lookup time over a plain sequential read of the file, the peak memory the lookup adds,
// and the export as BenchExport.h says. Times are the best of five runs with the archive in the
// page cache.
//
// Usage: bench_patients [records]   (default 10000)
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
#include "patients/PatientRecord.h"
#include "patients/TfrmExpPazienti.h"
#include "patients/TfrmTrovaPazienti.h"
#include "storage/ProgramFolder.h"

#include "BenchExport.h"

using namespace varnholt;

namespace {
using namespace bench;

const char* const kSurnames[] = {"Rossi", "Bianchi", "Esposito", "Romano", "Colombo", "Ricci", "Marino",
                                 "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa",
                                 "Giordano", "Rizzo", "Lombardi", "Moretti", "Barbieri", "Fontana"};
const char* const kNames[] = {"Mario", "Anna", "Giuseppe", "Maria", "Luca", "Francesca", "Marco",
                              "Giulia", "Andrea", "Chiara", "Niccolò", "Lucrezia"};

QString filler(int room, int seed)
{
    return fillText(QStringLiteral("terapia controllo visita esame pulizia otturazione "), room, seed, 17);
}

void writeArchive(const QString& path, int count)
{
    const RecordLayout& layout = SchedaPazienteLayout();
    writeRecords(path, layout, count, [&](Record& r, int i) {
        // Long texts everywhere, so the record is as full as a well-kept card.
        for (int k = 0; k < layout.FieldCount(); ++k)
            r.Set(k, filler(layout.Field(k).room, i + k));
        r.Set(QStringLiteral("Cognome"), QString::fromUtf8(kSurnames[i % 20]) + QString::number(i));
        r.Set(QStringLiteral("Nome"), QString::fromUtf8(kNames[i % 12]));
        r.Set(QStringLiteral("CodFisc"), QStringLiteral("RSSMRA70A01H%1").arg(i % 1000, 3, 10, QLatin1Char('0')) + QLatin1Char('U'));
        r.Set(QStringLiteral("Recapito"), QStringLiteral("333 %1").arg(i, 7, 10, QLatin1Char('0')));
        r.Set(QStringLiteral("ProvNasc"), QStringLiteral("RM"));
        r.Set(QStringLiteral("ProvRes"), QStringLiteral("MI"));
    });
}

// A memory figure of this process from /proc/self/status, in kB (Linux): "VmHWM" is the peak
// resident memory since the last reset, "VmRSS" the resident memory now.
long statusKb(const QByteArray& key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLong();
    return -1;
}

long peakKb() { return statusKb("VmHWM"); }
long currentKb() { return statusKb("VmRSS"); }

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace

int main(int argc, char** argv)
{
    varnholt::KeepFreedMemory(); // as the program does first
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    const QString archive = PazientiFile();
    std::printf("writing %d patient cards...\n", count);
    writeArchive(archive, count);
    const qint64 size = QFile(archive).size();
    std::printf("archive: %.1f MB (%d bytes a card)\n", size / 1e6, SchedaPazienteLayout().Size());
    plainRead(archive, 1 << 20); // into the page cache
    const int runs = 5;
    const double readMs = bestOf(runs, [&] { plainRead(archive, SchedaPazienteLayout().Size()); });

    // Lookup with one filter: the surname.
    const TListDef def = PazientiLookupDef();
    QStringList filters(int(def.filters.size()));
    filters[0] = QStringLiteral("ross");
    size_t listed = 0;
    qint64 lineBytes = 0;
    const double lookupMs = bestOf(runs, [&] {
        const auto lines = ScanList(def, archive, filters);
        listed = lines.size();
    });
    resetPeak();
    const long before = currentKb();
    {
        const auto lines = ScanList(def, archive, filters);
        for (const TListLine& l : lines)
            lineBytes += l.text.size() * 2 + qint64(sizeof(TListLine));
    }
    const long peakGrowth = peakKb() - before;

    // Export of the whole archive: grid filled from the file, then the spreadsheet file.
    const TExportDef exportDef = PazientiExportDef();
    // The first export after the archive was written (nothing of the export warmed up yet).
    double firstExportMs = 0;
    {
        QElapsedTimer t;
        t.start();
        TExportGrid grid(exportDef);
        FillExportGrid(exportDef, grid);
        WriteExportFile(exportDef, grid, dir.path() + QLatin1Char('/') + exportDef.fileName);
        firstExportMs = double(t.nsecsElapsed()) / 1e6;
    }
    const ExportTimes exportTimes = measureExport(exportDef, archive, SchedaPazienteLayout().Size(), dir.path(), runs);

    std::printf("plain sequential read: %8.1f ms\n", readMs);
    std::printf("lookup (1 filter, %zu of %d listed): %8.1f ms   ratio %.2f (limit 1.30)\n", listed, count, lookupMs,
                lookupMs / readMs);
    std::printf("lookup peak memory growth: %ld kB (result lines about %lld kB)\n", peakGrowth,
                static_cast<long long>(lineBytes / 1024));
    std::printf("export, first run: %8.1f ms\n", firstExportMs);
    printExport("export of the archive", exportTimes);
    return 0;
}
