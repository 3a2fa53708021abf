// Prescription search and export against a year file of 50,000 prescriptions (about 295 MB).
// Prints the searches over a plain sequential read of the year file, and the export (grid filled
// from the file, then the spreadsheet file) as BenchExport.h says. Times are the best of five runs with the file in the page cache.
//
// Usage: bench_prescriptions [records]   (default 50000)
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
#include "prescriptions/PrescriptionRecord.h"
#include "prescriptions/TfrmExpPrescrizioni.h"
#include "prescriptions/TfrmTrovaPrescrizioni.h"
#include "storage/ProgramFolder.h"

#include "BenchExport.h"

using namespace varnholt;

namespace {
using namespace bench;

const char* const kPatients[] = {"Rossi Mario", "Bianchi Anna", "Esposito Giuseppe", "Romano Maria", "Colombo Luca",
                                 "Ricci Francesca", "Marino Marco", "Greco Giulia", "Bruno Andrea", "Gallo Chiara",
                                 "Conti Niccolò", "De Luca Lucrezia"};
const char* const kItems[] = {"Amoxicillina 1 g compresse", "Emocromo completo con formula", "Tachipirina 500 mg",
                              "Ecografia addome completo", "Glicemia", "Visita cardiologica con ECG"};

QString filler(int room, int seed)
{
    return fillText(QStringLiteral("prescrizione controllo visita esame terapia ciclo "), room, seed, 17);
}

void writeYearFile(const QString& path, int count)
{
    const RecordLayout& layout = SchedaPrescrizioneLayout();
    writeRecords(path, layout, count, [&](Record& r, int i) {
        for (int k = 0; k < layout.FieldCount(); ++k)
            r.Set(k, filler(layout.Field(k).room, i + k));
        r.Set(QStringLiteral("NumFatt"), QStringLiteral("%1/2026").arg(i + 1));
        r.Set(QStringLiteral("Data"), QStringLiteral("%1/%2/2026").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10, QLatin1Char('0')));
        r.Set(QStringLiteral("Paziente"), QString::fromUtf8(kPatients[i % 12]) + QLatin1Char(' ') + QString::number(i));
        r.Set(QStringLiteral("CodFisc"), QStringLiteral("RSSMRA70A01H%1").arg(i % 1000, 3, 10, QLatin1Char('0')) + QLatin1Char('U'));
        r.Set(QStringLiteral("Recapito"), QStringLiteral("333 %1").arg(i, 7, 10, QLatin1Char('0')));
        for (int row = 1; row <= PrescrizioniRows; ++row)
            r.Set(RowField(QStringLiteral("Presc"), row), QString::fromUtf8(kItems[(i + row) % 6]));
    });
}

} // namespace

int main(int argc, char** argv)
{
    varnholt::KeepFreedMemory(); // as the program does first
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 50000;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    const QString file = dir.path() + QStringLiteral("/2026.med");
    std::printf("writing %d prescriptions...\n", count);
    writeYearFile(file, count);
    const qint64 size = QFile(file).size();
    std::printf("year file: %.1f MB (%d bytes a prescription)\n", size / 1e6, SchedaPrescrizioneLayout().Size());
    plainRead(file, 1 << 20); // into the page cache
    const int runs = 5;
    const double readMs = bestOf(runs, [&] { plainRead(file, SchedaPrescrizioneLayout().Size()); });

    // Search with one filter (the patient), and with two (patient and prescription number).
    const TListDef def = PrescrizioniSearchDef();
    QStringList one(int(def.filters.size())), two(int(def.filters.size()));
    one[4] = QStringLiteral("rossi");
    two[0] = QStringLiteral("1");
    two[4] = QStringLiteral("mar");
    size_t listedOne = 0, listedTwo = 0;
    const double searchOneMs = bestOf(runs, [&] { listedOne = ScanList(def, file, one).size(); });
    const double searchTwoMs = bestOf(runs, [&] { listedTwo = ScanList(def, file, two).size(); });

    // Export of the whole year.
    TExportDef exportDef = PrescrizioniExportDef();
    exportDef.path = [file] { return file; };
    std::printf("plain sequential read:                 %8.1f ms\n", readMs);
    std::printf("search, 1 filter (%zu listed):       %8.1f ms   ratio %.2f to the read (limit 1.30)\n", listedOne,
                searchOneMs, searchOneMs / readMs);
    std::printf("search, 2 filters (%zu listed):      %8.1f ms   ratio %.2f to the read (limit 1.30)\n", listedTwo,
                searchTwoMs, searchTwoMs / readMs);
    printExport("export of the year", measureExport(exportDef, file, SchedaPrescrizioneLayout().Size(), dir.path(), runs));
    return 0;
}
