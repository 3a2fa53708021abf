// The appointment book against a year file of 50,000 appointments (about 71 MB of "<yyyy>.sca").
// Prints the time of the imminent-appointment scan, of each list and search and of each grid over
// a plain read of the file record by record, then the export of the whole year as BenchExport.h
// says, and the list control filled with the 50,000 lines of the search with no filter and shown
// (offscreen). Times are the best of five runs with the file in the page cache.
//
// Usage: bench_appointments [records]   (default 50000)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

#include "platform/Heap.h"
#include "framework/ExportWindow.h"
#include "framework/ListWindow.h"
#include "appointments/AppointmentGrids.h"
#include "appointments/AppointmentLists.h"
#include "appointments/AppointmentRecord.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"

#include "BenchExport.h"

using namespace varnholt;

namespace {
using namespace bench;

const char* const kPatients[] = {"Rossi Mario", "Bianchi Anna", "Esposito Luca", "Romano Giulia", "Colombo Marco",
                                 "Ricci Chiara", "Marino Andrea", "Greco Francesca", "Bruno Niccolò", "Gallo Lucrezia"};
const char* const kServices[] = {"Visita di controllo", "Pulizia", "Otturazione", "Esame", "Terapia"};

QString filler(int room, int seed)
{
    return fillText(QStringLiteral("controllo visita esame terapia richiamo analisi "), room, seed, 23);
}

void writeYear(const QString& path, int count, const QDate& today)
{
    const RecordLayout& layout = SchedaAppuntamentoLayout();
    writeRecords(path, layout, count, [&](Record& r, int i) {
        for (const char* name : {"Recapito", "Veicolo", "Marca", "Modello", "Colore", "Alimentazione", "Targa",
                                 "Dettagli", "Officina", "Note"})
            r.Set(QLatin1String(name), filler(layout.Room(QLatin1String(name)), i));
        const QDate d = QDate(today.year(), 1, 1).addDays(i % 365);
        const QString day = QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
        const QString hour = QStringLiteral("%1").arg(8 + i % 10, 2, 10, QLatin1Char('0'));
        const QString minutes = QStringLiteral("%1").arg((i * 5) % 60, 2, 10, QLatin1Char('0'));
        r.Set(QStringLiteral("Giorno"), day);
        r.Set(QStringLiteral("Mese"), MonthNamesListed().at(d.month() - 1));
        r.Set(QStringLiteral("Anno"), QString::number(d.year()));
        r.Set(QStringLiteral("Data"), DateToStr(d));
        r.Set(QStringLiteral("OreApp"), hour);
        r.Set(QStringLiteral("MinutiApp"), minutes);
        r.Set(QStringLiteral("Ora"), hour + QLatin1Char(':') + minutes);
        r.Set(QStringLiteral("Avviso"), QString::number(i % 8));
        r.Set(QStringLiteral("Conducente"), QString::fromUtf8(kPatients[i % 10]) + QLatin1Char(' ') + QString::number(i));
        r.Set(QStringLiteral("CodFisc"), QStringLiteral("RSSMRA70A01H%1U").arg(i % 1000, 3, 10, QLatin1Char('0')));
        r.Set(QStringLiteral("Manutenzione"), QString::fromUtf8(kServices[i % 5]));
        r.Set(QStringLiteral("Costo"), QStringLiteral("%1,00").arg(i % 300));
        r.Set(QStringLiteral("Contatto"), QStringLiteral("Dott. Neri"));
        r.Set(QStringLiteral("DaConfermare"), FlagText(i % 3 == 0));
        r.Set(QStringLiteral("Effettuata"), FlagText(i % 2 == 0));
    });
}

} // namespace

int main(int argc, char** argv)
{
    varnholt::KeepFreedMemory(); // as the program does first
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");   // the list control needs a widget application
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 50000;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    const QDate today = QDate::currentDate();
    const QString year = ScadenzarioFile(today);
    std::printf("writing %d appointments...\n", count);
    writeYear(year, count, today);
    std::printf("year file: %.1f MB (%d bytes an appointment)\n", QFile(year).size() / 1e6,
                SchedaAppuntamentoLayout().Size());
    plainRead(year, 1 << 20); // into the page cache
    const int runs = 5;
    const double readMs = bestOf(runs, [&] { plainRead(year, SchedaAppuntamentoLayout().Size()); });
    std::printf("plain read, record by record: %8.1f ms\n", readMs);
    auto report = [readMs](const char* what, double ms, qint64 rows) {
        std::printf("%-34s %8.1f ms  %6lld rows   ratio %.2f (limit 1.30)\n", what, ms, rows, ms / readMs);
    };

    qint64 n = 0;
    double ms = bestOf(runs, [&] { n = ScanImminent(year, today).imminent; });
    report("alert scan (show the book)", ms, n);

    auto list = [&](const char* what, const TListDef& def, const QStringList& filters) {
        const double ms = bestOf(runs, [&] { n = qint64(ScanList(def, year, filters).size()); });
        report(what, ms, n);
    };
    list("list: to confirm", DaConfermareDef(), {});
    list("list: to perform", ConfermatiDef(), {});
    list("list: performed", NonConfermatiDef(), {});
    const TListDef search = TrovaScadenzarioDef();
    list("search: no filter", search, QStringList(int(search.filters.size())));
    QStringList one(int(search.filters.size()));
    one[2] = QStringLiteral("rossi");
    list("search: patient", search, one);
    QStringList two = one;
    two[9] = QStringLiteral("richiamo");
    list("search: patient and notes", search, two);
    {
        const std::vector<TListLine> lines = ScanList(search, year, QStringList(int(search.filters.size())));
        TListBox box;
        box.setFixedSize(801, 273);
        box.show();
        app.processEvents();
        const double ms = bestOf(runs, [&] {
            FillListBox(&box, lines, 1600);
            box.repaint();
            n = box.count();
        });
        report("list box: fill and show the search", ms, n);
    }

    auto grid = [&](const char* what, const TExportDef& def) {
        TExportGrid g(def);
        const double ms = bestOf(runs, [&] {
            FillExportGrid(def, g);
            n = g.rowCount();
        });
        report(what, ms, n);
    };
    grid("grid: imminent", ImminentiDef(today));
    grid("grid: day", GiornaliereDef(today));
    grid("grid: month", MensiliDef(today));
    TExportDef whole = ScadenzarioExportDef();
    whole.path = [year] { return year; };
    grid("grid: whole year", whole);
    printExport("export of the whole year", measureExport(whole, year, SchedaAppuntamentoLayout().Size(), dir.path(), runs));
    return 0;
}
