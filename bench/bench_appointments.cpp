// The appointment book against a year file of 50,000 appointments (about 71 MB of "<yyyy>.sca"):
// the book shown (its alert scan), the three flag lists, the search with no filter and with one
// and two filters, the four exports; and, in new processes, the first search after start-up
// against the searches after it. Every action as BenchSupport.h says.
//
// Usage: bench_appointments [records]   (default 50000)
#include <QDate>

#include "appointments/AppointmentRecord.h"
#include "appointments/TfrmConfermati.h"
#include "appointments/TfrmDaConfermare.h"
#include "appointments/TfrmExpGiornaliere.h"
#include "appointments/TfrmExpImminenti.h"
#include "appointments/TfrmExpMensili.h"
#include "appointments/TfrmExpScadenzario.h"
#include "appointments/TfrmNonConfermati.h"
#include "appointments/TfrmScadenzario.h"
#include "appointments/TfrmTrovaScadenzario.h"
#include "text/Text.h"

#include "BenchSupport.h"

using namespace varnholt;
using namespace bench;

namespace {
using namespace bench;

// Ten names taken in turn by i % 10, so each name is in one record of every ten; the record number
// added after it keeps every Conducente different.
const char* const kPatients[] = {"Rossi Mario", "Bianchi Anna", "Esposito Luca", "Romano Giulia", "Colombo Marco",
                                 "Ricci Chiara", "Marino Andrea", "Greco Francesca", "Bruno Niccolò", "Gallo Lucrezia"};
const char* const kServices[] = {"Visita di controllo", "Pulizia", "Otturazione", "Esame", "Terapia"};

// Text of the field's whole room less a tail of 0 to 22 characters (seed % 23): with room 40 and
// seed 30 the tail is 7 and the text 33 characters long.
QString filler(int room, int seed)
{
    return fillText(QStringLiteral("controllo visita esame terapia richiamo analisi "), room, seed, 23);
}

// Record i is dated day i % 365 from 1 January of today's year, so 50,000 records give about 137 a
// day. Record 370 traced: 6 January, "08:50", Avviso 2, "Rossi Mario 370", not to be confirmed
// (370 % 3 is 1), performed (370 % 2 is 0).
void writeYear(const QString& path, int count, const QDate& today)
{
    const RecordLayout& layout = SchedaAppuntamentoLayout();
    writeRecords(path, layout, count, [&](Record& r, int i) {
        // These text fields are filled to their room with filler seeded by i, so the file's size
        // follows the layout's rooms.
        for (const char* name : {"Recapito", "Veicolo", "Marca", "Modello", "Colore", "Alimentazione", "Targa",
                                 "Dettagli", "Officina", "Note"})
            r.Set(QLatin1String(name), filler(layout.Room(QLatin1String(name)), i));
        // The hours run 8 to 17 and the minutes go in steps of 5.
        const QDate d = QDate(today.year(), 1, 1).addDays(i % 365);
        const QString day = QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
        const QString hour = QStringLiteral("%1").arg(8 + i % 10, 2, 10, QLatin1Char('0'));
        const QString minutes = QStringLiteral("%1").arg((i * 5) % 60, 2, 10, QLatin1Char('0'));
        r.Set(QStringLiteral("Giorno"), day);
        // The month is 1 to 12, so the list is indexed from 0.
        r.Set(QStringLiteral("Mese"), MonthNamesListed().at(d.month() - 1));
        r.Set(QStringLiteral("Anno"), QString::number(d.year()));
        r.Set(QStringLiteral("Data"), DateToStr(d));
        r.Set(QStringLiteral("OreApp"), hour);
        r.Set(QStringLiteral("MinutiApp"), minutes);
        r.Set(QStringLiteral("Ora"), hour + QLatin1Char(':') + minutes);
        r.Set(QStringLiteral("Avviso"), QString::number(i % 8));
        r.Set(QStringLiteral("Conducente"), QString::fromUtf8(kPatients[i % 10]) + QLatin1Char(' ') + QString::number(i));
        // Only the last three digits change, over i % 1000.
        r.Set(QStringLiteral("CodFisc"), QStringLiteral("RSSMRA70A01H%1U").arg(i % 1000, 3, 10, QLatin1Char('0')));
        r.Set(QStringLiteral("Manutenzione"), QString::fromUtf8(kServices[i % 5]));
        r.Set(QStringLiteral("Costo"), QStringLiteral("%1,00").arg(i % 300));
        r.Set(QStringLiteral("Contatto"), QStringLiteral("Dott. Neri"));
        // Every third record is to be confirmed and every other one performed, which sets how many
        // rows each flag list and export holds.
        r.Set(QStringLiteral("DaConfermare"), FlagText(i % 3 == 0));
        r.Set(QStringLiteral("Effettuata"), FlagText(i % 2 == 0));
    });
}

// The book's year opened, as the user does before any list: the year typed and "Apri".
void openYear(const QDate& today)
{
    // The lists read the year opened here, so this runs before any action and in the child process
    // too. Each Settle lets the window finish its events before the next step.
    frmScadenzario->Show();
    Settle();
    SetEdit(frmScadenzario, QStringLiteral("txtAnno"), QString::number(today.year()));
    Click(Control(frmScadenzario, QStringLiteral("btnApri")));
    Settle();
}

// The same action serves the main pass and the child process, so the two agree on its name and its
// limit (a ratio of 3).
Action searchNoFilter(const QString& year, int count)
{
    return Search<TfrmTrovaScadenzario>("appointments.search.nofilter." + std::to_string(count), year, {}, 3);
}

} // namespace

int main(int argc, char** argv)
{
    // The year file and the record dates both come from today. A child process reads the date
    // again for itself.
    const QDate today = QDate::currentDate();
    // A new process measuring the first search after start-up: bench_appointments --first <folder> <records>.
    if (argc > 3 && std::strcmp(argv[1], "--first") == 0) {
        Program program(argc, argv, QString::fromLocal8Bit(argv[2]));
        Program::ShowLogin();
        openYear(today);
        PrintFirstAndWarm(searchNoFilter(ScadenzarioFile(today), std::atoi(argv[3])));
        return 0;
    }
    Program program(argc, argv);
    // A count that is not a number, zero or negative becomes 1.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50000;
    const QString year = ScadenzarioFile(today);
    writeYear(year, count, today);
    PrintFile(year, count);
    openYear(today);

    const std::string n = "." + std::to_string(count);
    // The book is hidden before each run and shown on the clock. No finish is set, so the book
    // stays shown between runs.
    Action book{"appointments.book-shown" + n, year};
    book.prepare = [] {
        frmScadenzario->hide();
        Settle();
    };
    book.act = [] { UntilPainted(frmScadenzario, [] { frmScadenzario->Show(); }); };
    MeasureAll({
        book,
        ShownList<TfrmDaConfermare>("appointments.to-confirm" + n, year, 3),
        ShownList<TfrmConfermati>("appointments.to-perform" + n, year),
        ShownList<TfrmNonConfermati>("appointments.performed" + n, year),
        searchNoFilter(year, count),
        Search<TfrmTrovaScadenzario>("appointments.search.patient" + n, year, {{"txtConducente", "rossi"}}),
        Search<TfrmTrovaScadenzario>("appointments.search.patient-notes" + n, year,
                                     {{"txtConducente", "rossi"}, {"txtNote", "richiamo"}}),
        Export<TfrmExpImminenti>("appointments.export-imminent" + n, year, "Appuntamenti_Imminenti.xls"),
        Export<TfrmExpGiornaliere>("appointments.export-day" + n, year, "Appuntamenti_Giornalieri.xls"),
        Export<TfrmExpMensili>("appointments.export-month" + n, year, "Appuntamenti_Mensili.xls"),
        Export<TfrmExpScadenzario>("appointments.export-year" + n, year, "Scadenzario_Appuntamenti.xls",
                                   count >= 10000 ? 1.3 : 0),
    });
    // Starts Pairs() child processes with the --first arguments, each printing its first and warm
    // search times. The limit is 2 for the first-over-warm ratio.
    MeasureFirstRuns("appointments.search.first-after-start" + n,
                     {QStringLiteral("--first"), program.Folder(), QString::number(count)}, 2);
    return 0;
}
