// The invoice year of 20,000 invoices (about 98 MB of "2026.fat"): the search with no filter and
// with two, the unpaid invoices, the export, the summaries of the year, a month and a quarter and
// the revenue chart. Every action as BenchSupport.h says.
//
// Usage: bench_invoices [records]   (default 20000)
#include <QComboBox>
#include <QPushButton>

#include "documents/DocumentRecord.h"
#include "invoices/TfrmExpFatture.h"
#include "invoices/TfrmRiepAnnuale.h"
#include "invoices/TfrmRiepMensile.h"
#include "invoices/TfrmRiepTrimestrale.h"
#include "invoices/TfrmSospese.h"
#include "invoices/TfrmStatistiche.h"
#include "invoices/TfrmTrovaFatture.h"
#include "platform/Chart.h"

#include "BenchSupport.h"

using namespace varnholt;
using namespace varnholt::documents;
using namespace bench;

namespace {

// Twelve customers picked by i % 12, with the index appended so every Cliente is distinct; the
// "Rossi" entry falls on i = 0, 12, 24…, and since 12 is a multiple of 3 every one of those
// invoices also gets the city Monza from the rule below.
const char* const kCustomers[] = {"Rossi Mario", "Bianchi Anna", "Esposito Giuseppe", "Romano Maria", "Colombo Luca",
                                  "Ricci Francesca", "Marino Marco", "Greco Giulia", "Bruno Andrea", "Gallo Chiara",
                                  "Conti Niccolò", "De Luca Lucrezia"};
// Six descriptions, picked per line by (i + line) % 6, so neighbouring lines of one invoice never
// repeat a description.
const char* const kItems[] = {"Visita specialistica", "Ecografia addome completo", "Controllo periodico",
                              "Seduta di fisioterapia", "Elettrocardiogramma", "Certificato medico"};

void writeYearFile(const QString& path, int count)
{
    const RecordLayout& layout = SchedaDocumentoLayout();
    writeRecords(path, layout, count, [&](Record& r, int i) {
        r.Set(QStringLiteral("NumFatt"), QString::number(i + 1));
        // Day 1–28 from i % 28, so the date is valid in every month, and month 1–12 from i % 12,
        // both zero-padded; e.g. i = 30 gives "03/07/2026". Every month therefore holds about a
        // twelfth of the invoices for the month and quarter summaries.
        r.Set(QStringLiteral("Data"), QStringLiteral("%1/%2/2026").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10, QLatin1Char('0')));
        r.Set(QStringLiteral("Ditta"), QStringLiteral("Studio Medico Associato Varnholt"));
        r.Set(QStringLiteral("ViaDitta"), QStringLiteral("Via Giuseppe Garibaldi 120"));
        r.Set(QStringLiteral("CittaDitta"), QStringLiteral("Milano"));
        r.Set(QStringLiteral("IvaDitta"), QStringLiteral("01234567890"));
        r.Set(QStringLiteral("CodFiscDitta"), QStringLiteral("01234567890"));
        r.Set(QStringLiteral("Cliente"), QString::fromUtf8(kCustomers[i % 12]) + QLatin1Char(' ') + QString::number(i));
        r.Set(QStringLiteral("ViaCliente"), QStringLiteral("Corso Italia %1").arg(i % 300));
        r.Set(QStringLiteral("CapCliente"), QStringLiteral("20100"));
        // One invoice in three (i % 3 == 0) is in Monza, the rest in Milano.
        r.Set(QStringLiteral("CittaCliente"), i % 3 ? QStringLiteral("Milano") : QStringLiteral("Monza"));
        r.Set(QStringLiteral("ProvCliente"), QStringLiteral("MI"));
        // The last three digits come from i % 1000, zero-padded; e.g. i = 1234 gives
        // "RSSMRA70A01H234U".
        r.Set(QStringLiteral("CodFiscCliente"), QStringLiteral("RSSMRA70A01H%1").arg(i % 1000, 3, 10, QLatin1Char('0')) + QLatin1Char('U'));
        r.Set(QStringLiteral("Riferimenti"), QStringLiteral("Ciclo di terapie n. %1").arg(i % 40));
        r.Set(QStringLiteral("Pagamento"), QStringLiteral("Bonifico bancario a 30 giorni"));
        r.Set(QStringLiteral("Banca"), QStringLiteral("Banca Popolare"));
        r.Set(QStringLiteral("Iban"), QStringLiteral("IT60X0542811101000000123456"));
        r.Set(QStringLiteral("Note"), QStringLiteral("Pagamento ricevuto"));
        // Between 1 and 8 used lines (i % 8 + 1); every line up to kLines is still set, with empty
        // texts past the used ones.
        const int lines = 1 + i % 8;
        for (int line = 1; line <= kLines; ++line) {
            const bool used = line <= lines;
            r.Set(LineField("Quant", line), used ? QStringLiteral("1") : QString());
            r.Set(LineField("Desc", line), used ? QString::fromUtf8(kItems[(i + line) % 6]) : QString());
            r.Set(LineField("Prezzo", line), used ? QStringLiteral("80,00") : QString());
            r.Set(LineField("Importo", line), used ? QStringLiteral("80,00") : QString());
            // No line is exempt, which matches the "0,00" exempt total below.
            r.Set(LineField("Es", line), QStringLiteral("No"));
        }
        // Totals follow the used line count; for one line they read 80,00 taxable, 17,60 tax and
        // 97,60 in all.
        r.Set(QStringLiteral("TotImponibile"), QStringLiteral("%1,00").arg(80 * lines));
        r.Set(QStringLiteral("PercIva"), QStringLiteral("22"));
        r.Set(QStringLiteral("TotImposta"), QStringLiteral("%1,60").arg(17 * lines));
        r.Set(QStringLiteral("TotEsente"), QStringLiteral("0,00"));
        r.Set(QStringLiteral("TotFattura"), QStringLiteral("%1,60").arg(97 * lines));
        // Only invoices with i % 4 == 0 are unpaid, a quarter of the year (5,000 of 20,000), which
        // is what the unpaid list has to show.
        r.Set(QStringLiteral("Saldata"), i % 4 ? QStringLiteral("Sì") : QStringLiteral("No"));
    });
}

// A month or quarter summary: the year handed over by the invoice window, the period chosen, then
// "Visualizza".
template <class W> Action periodSummary(std::string name, const QString& file, const QString& period)
{
    return Press<W>(std::move(name), file, QStringLiteral("btnVisualizza"), [period](W* w) {
        // The year label is set directly, as the invoice window would hand it over.
        SetTextOf(w, QStringLiteral("lblAnno"), QStringLiteral("2026"));
        auto* box = Control<QComboBox>(w, QStringLiteral("cboSelezione"));
        // findText gives -1 when the period is not among the items, and the box is then left with
        // no selection.
        box->setCurrentIndex(box->findText(period));
    });
}

// The revenue chart: the window shown and the year typed, then the clock from "Apri" until the
// chart is painted.
Action chart(std::string name, const QString& file)
{
    Action a(std::move(name), file, 2);
    // Showing the window and typing the year happen in prepare, so neither is counted in the time.
    a.prepare = [] {
        UntilPainted(frmStatistiche, [] { frmStatistiche->Show(); });
        SetEdit(frmStatistiche, QStringLiteral("txtAnno"), QStringLiteral("2026"));
    };
    a.act = [] {
        // The clock waits for a paint of the scroll area's viewport, the surface the chart draws
        // on, not of the window as a whole.
        QWidget* drawing = Control<QAbstractScrollArea>(frmStatistiche->ChartStats, QString())->viewport();
        UntilPainted(drawing, [] { Click(frmStatistiche->btnApri); });
    };
    // Hiding the window lets the next run's prepare show it again from scratch.
    a.finish = [] {
        frmStatistiche->hide();
        Settle();
    };
    return a;
}

} // namespace

int main(int argc, char** argv)
{
    Program program(argc, argv);
    // atoi gives 0 for text that is not a number and std::max raises that to 1; with no argument
    // 20,000 invoices are written.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    // The file name carries the same year as the dates written and the register opened below.
    const QString file = program.Folder() + QStringLiteral("/2026.fat");
    writeYearFile(file, count);
    PrintFile(file, count);
    OpenRegister("frmFatture", file, QStringLiteral("2026"));

    // The suffix puts the record count into every action name, e.g. ".20000".
    const std::string n = "." + std::to_string(count);
    // The export gets its limit of 1.3 times the floor only from 10,000 invoices up.
    MeasureAll({
        Search<TfrmTrovaFatture>("invoices.search.nofilter" + n, file),
        Search<TfrmTrovaFatture>("invoices.search.customer-city" + n, file,
                                 {{"txtCliente", "rossi"}, {"txtCittaCliente", "monza"}}),
        ShownList<TfrmSospese>("invoices.unpaid" + n, file),
        Export<TfrmExpFatture>("invoices.export" + n, file, "Fatture.xls", count >= 10000 ? 1.3 : 0),
        ShownList<TfrmRiepAnnuale>("invoices.summary-year" + n, file, 2),
        periodSummary<TfrmRiepMensile>("invoices.summary-month" + n, file, QStringLiteral("MARZO")),
        periodSummary<TfrmRiepTrimestrale>("invoices.summary-quarter" + n, file,
                                           QStringLiteral("APRILE, MAGGIO, GIUGNO")),
        chart("invoices.chart" + n, file),
    });
    return 0;
}
