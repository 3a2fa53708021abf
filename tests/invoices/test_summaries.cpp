// The invoice summaries (year, month, quarter) reached from the invoice window's toolbar, and the
// revenue chart reached from the invoice year window: the lines, sums, titles and counts over a
// small year file of known invoices, the twelve monthly values, the drawing and the prints.
#include "DocumentFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QImage>
#include <QPushButton>

#include "ReadBack.h"
#include "documents/DocumentLists.h"
#include "invoices/SummaryWindow.h"
#include "invoices/TfrmStatistiche.h"
#include "framework/Controls.h"
#include "platform/Chart.h"
#include "storage/Messages.h"

using namespace varnholt;

using namespace varnholt::documents;
using namespace varnholt::invoices;

namespace {

// Checks the invoice summaries and the revenue chart against year files written by the fixture. A
// small 2025.fat mixes four readable 2025 invoices with records a summary must skip. SummaryTest
// opens each summary from the invoice window's toolbar, picks a month or quarter, presses
// Visualizza, and reads the title, lines, sums and count through readSummary. SummariseInvoices
// and ChartRevenue are also called directly on larger files. ChartTest shows the chart window from
// the invoice year menu, opens a year, and checks the twelve rounded monthly values, colours,
// drawing, printing and hints; printed output is checked through the fixture's recorded report
// jobs and their PDF text.
struct Invoice {
    const char* num;
    const char* date;
    const char* customer;
    const char* imponibile;
    const char* imposta;
    const char* esente;
    const char* totale;
};

// Every record gets the same fiscal code and the reference "Visita", which is why a find for
// "visita" matches every summary line; only the fields passed in vary.
QByteArray record(const Invoice& i)
{
    return DocRecord({{"NumFatt", i.num},
                      {"Data", i.date},
                      {"Cliente", i.customer},
                      {"CodFiscCliente", "RSSMRA80A01H501U"},
                      {"Riferimenti", "Visita"},
                      {"TotImponibile", i.imponibile},
                      {"TotImposta", i.imposta},
                      {"TotEsente", i.esente},
                      {"TotFattura", i.totale}});
}

// The expected list line is built with DocumentLine over the record read back through
// SchedaDocumentoLayout, so the expectation follows that formatter's layout rather than a literal
// string.
QString lineOf(const Invoice& i)
{
    QByteArray b = record(i);
    return DocumentLine(Record(SchedaDocumentoLayout(), b), QStringLiteral("Fatt. n. "));
}

// The invoices of "2025.fat": four of 2025 that read, and the records no summary may count.
const Invoice kMarch1{"1", "05/03/2025", "Alfa Servizi srl", "100,40", "22,09", "0,00", "122,49"};
// kMarch2 has only an exempt amount, so it adds 0,49 to the exempt and total sums and nothing to
// the taxable or tax sums.
const Invoice kMarch2{"2", "28/03/2025", "Beta", "0,00", "0,00", "0,49", "0,49"};
const Invoice kMay{"3", "10/05/2025", "Gamma", "50,00", "11,00", "0,00", "61,00"};
// Five decimals: the summaries show this amount rounded to four, as 10,1235.
const Invoice kDecember{"9", "31/12/2025", "Delta", "10,12345", "0,00", "0,00", "10,12345"};
// The four readable invoices are spread among the rejects, so a summary that stopped at the first
// bad record would lose kMay and kDecember. Record 7 is dropped whole although its taxable amount
// is readable.
const Invoice kFixture[] = {
    kMarch1,
    {"4", "5/3/2025", "Senza zeri", "1,00", "0,00", "0,00", "1,00"},        // month and year not in place
    kMarch2,
    {"5", "15/03/2024", "Altro anno", "1,00", "0,00", "0,00", "1,00"},     // another year
    {"6", "", "Senza data", "1,00", "0,00", "0,00", "1,00"},               // no date
    {"7", "20/03/2025", "Totale illeggibile", "1,00", "0,00", "0,00", "abc"},
    {"8", "xx/03/2025", "Giorno illeggibile", "1,00", "0,00", "0,00", "1,00"},
    kMay,
    kDecember,
};

// What a summary window displays, gathered by readSummary while the window is open.
struct Shown {
    QString title;
    QStringList lines;
    QStringList sums;     // taxable, tax, exempt, total
    QString count;
    // Visibility of the result panel; a month or quarter summary keeps it hidden until an item is
    // chosen.
    bool resultPanel = false;
};

Shown readSummary(QDialog* d)
{
    Shown s;
    s.title = TextOf(d, QStringLiteral("titTipologia"));
    s.lines = ListLines(Ctl<TListBox>(d, QStringLiteral("lstRecords")));
    for (const char* name : {"lblTotImponibile", "lblTotImposta", "lblTotEsente", "lblTotale"})
        s.sums << TextOf(d, QLatin1String(name));
    // The count sentence is the text of panInfo.
    s.count = TextOf(d, QStringLiteral("panInfo"));
    s.resultPanel = Ctl<QWidget>(d, QStringLiteral("panContainer"))->isVisible();
    return s;
}

class SummaryTest : public DocumentFixture {
protected:
    // Opens the summary that the button of the invoice window shows, chooses the item (month and
    // quarter summaries), presses "Visualizza" and runs act on the window before it closes.
    Shown run(const char* button, const QString& item = QString(),
              const std::function<void(TSummaryWindow*)>& act = nullptr)
    {
        Shown shown;
        // The handler is queued before the click and consumed by the summary dialog it opens; the
        // check after the click confirms the dialog appeared.
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            auto* w = static_cast<TSummaryWindow*>(d);
            // An empty item means no selection step. This serves the year summary, which has no
            // combo, and lets a month or quarter window be inspected before a choice is made.
            if (!item.isEmpty()) {
                // Before Visualizza, the result panel is hidden and the combo sits on its first
                // item.
                EXPECT_FALSE(w->panContainer->isVisible());
                EXPECT_EQ(w->cboSelezione->currentIndex(), 0);
                // findText returns -1 for an unknown item, which clears the combo; the next check
                // catches a misspelt item.
                w->cboSelezione->setCurrentIndex(w->cboSelezione->findText(item));
                EXPECT_EQ(w->cboSelezione->currentText(), item);
                Click(w->btnVisualizza);
            }
            shown = readSummary(d);
            // act runs while the window is still open; Esci then closes it.
            if (act)
                act(w);
            Click(w->btnEsci);
            return int(mrOk);
        });
        Click(Ctl<QWidget>(frmFatture, QLatin1String(button)));
        EXPECT_TRUE(dialogs.modalHandlers.empty());
        return shown;
    }
    void writeFixture()
    {
        // Records are written in kFixture order, so list positions follow that order.
        std::vector<QByteArray> records;
        for (const Invoice& i : kFixture)
            records.push_back(record(i));
        writeYear(QStringLiteral("2025.fat"), records);
    }
};

TEST_F(SummaryTest, EachPeriodListsItsInvoicesWithTheirSums)
{
    writeFixture();
    open(true, QStringLiteral("2025"));
    // The annual taxable sum is 100,40 + 50,00 + 10,12345 = 160,52345, shown as € 160,5235. The
    // total is 122,49 + 0,49 + 61,00 + 10,12345 = 194,10345, shown as € 194,1035. Exact cents keep
    // two decimals; finer amounts show four.
    const struct {
        const char* button;
        const char* item;
        const char* title;
        std::vector<Invoice> invoices;
        QStringList sums;
    } table[] = {
        {"cmdRiepAnnuale", "", "Fatture emesse nell'anno 2025", {kMarch1, kMarch2, kMay, kDecember},
         {"€ 160,5235", "€ 33,09", "€ 0,49", "€ 194,1035"}},
        {"cmdRiepMensile", "MARZO", "Fatture emesse nel mese di marzo 2025", {kMarch1, kMarch2},
         {"€ 100,40", "€ 22,09", "€ 0,49", "€ 122,98"}},
        {"cmdRiepMensile", "DICEMBRE", "Fatture emesse nel mese di dicembre 2025", {kDecember},
         {"€ 10,1235", "€ 0,00", "€ 0,00", "€ 10,1235"}},
        {"cmdRiepTrimestrale", "APRILE, MAGGIO, GIUGNO", "Fatture emesse nel trimestre di aprile, maggio, giugno 2025",
         {kMay}, {"€ 50,00", "€ 11,00", "€ 0,00", "€ 61,00"}},
        {"cmdRiepTrimestrale", "LUGLIO, AGOSTO, SETTEMBRE",
         "Fatture emesse nel trimestre di luglio, agosto, settembre 2025", {}, {"€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00"}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.button) + " " + row.item);
        const Shown s = run(row.button, QString::fromUtf8(row.item));
        EXPECT_EQ(s.title, QString::fromUtf8(row.title));
        QStringList expected;
        for (const Invoice& i : row.invoices)
            expected << lineOf(i);
        EXPECT_EQ(s.lines, expected);
        EXPECT_EQ(s.sums, row.sums);
        // The count is the number of expected lines, so a skipped record must also be left out of
        // it.
        EXPECT_EQ(s.count, QStringLiteral("Il presente riepilogo contiene %1 fatture.").arg(expected.size()));
        EXPECT_TRUE(s.resultPanel);
    }
    // The skipped records may not raise any message.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SummaryTest, WindowsCarryTheirCaptionsAndPeriodLists)
{
    open(true, QStringLiteral("2025"));
    // An item count of 0 marks the year summary, which has no period combo.
    const struct { const char* button; const char* caption; int items; const char* first; const char* last; } table[] = {
        {"cmdRiepAnnuale", " Varnholt 3.0 - Riepilogo annuale fatture emesse", 0, "", ""},
        {"cmdRiepMensile", " Varnholt 3.0 - Riepilogo mensile fatture emesse", 12, "GENNAIO", "DICEMBRE"},
        {"cmdRiepTrimestrale", " Varnholt 3.0 - Riepilogo trimestrale fatture emesse", 4, "GENNAIO, FEBBRAIO, MARZO",
         "OTTOBRE, NOVEMBRE, DICEMBRE"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.button);
        run(row.button, QString(), [&](TSummaryWindow* w) {
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(row.caption));
            // Each summary window is owned by the invoice window.
            EXPECT_EQ(w->parentWidget(), frmFatture);
            if (row.items == 0) {
                EXPECT_EQ(w->cboSelezione, nullptr);
                return;
            }
            EXPECT_EQ(w->cboSelezione->count(), row.items);
            EXPECT_EQ(w->cboSelezione->itemText(0), QLatin1String(row.first));
            EXPECT_EQ(w->cboSelezione->itemText(row.items - 1), QLatin1String(row.last));
            EXPECT_EQ(w->lblAnno->text(), QStringLiteral("2025"));   // written by the invoice window
            EXPECT_TRUE(w->panSelezione->isVisible());
        });
    }
}

// A year without a file: the file is created empty; the titles keep their design texts.
TEST_F(SummaryTest, AYearWithoutInvoicesShowsDesignTitlesAndZeros)
{
    // 2031 has no year file, which the next assertion confirms before any summary runs.
    open(true, QStringLiteral("2031"));
    ASSERT_FALSE(QFile::exists(path(QStringLiteral("2031.fat"))));
    const struct { const char* button; const char* item; const char* title; } table[] = {
        {"cmdRiepAnnuale", "", "Fatture emesse nell'anno solare."},
        {"cmdRiepMensile", "MARZO", "Fatture emesse nel mese."},
        {"cmdRiepTrimestrale", "GENNAIO, FEBBRAIO, MARZO", "Fatture emesse nel trimestre."},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.button);
        // The empty file yields no lines, four zero sums and a count of 0.
        const Shown s = run(row.button, QLatin1String(row.item));
        EXPECT_EQ(s.title, QString::fromUtf8(row.title));
        EXPECT_TRUE(s.lines.isEmpty());
        EXPECT_EQ(s.sums, QStringList(4, QStringLiteral("€ 0,00")));
        EXPECT_EQ(s.count, QStringLiteral("Il presente riepilogo contiene 0 fatture."));
    }
    // The first summary created 2031.fat with size 0, and the later ones read it as an empty
    // register.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("2031.fat"))));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("2031.fat"))).size(), 0);

    // Find in an empty list: an information box.
    run("cmdRiepAnnuale", QString(), [&](TSummaryWindow* w) {
        // Cleared inside the window, so only the find's message is counted.
        dialogs.clear();
        w->txtTrova->setText(QStringLiteral("Alfa"));
        Click(w->btnTrova);
    });
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastType(), MsgType::Information);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

// A year file that cannot be read: the archive-access message, no lines, and the month summary
// stays on its selection panel.
TEST_F(SummaryTest, AnUnreadableYearFileIsReported)
{
    // A directory carrying the year file's name cannot be read as a file, which produces the
    // archive-access error.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("2025.fat")));
    open(true, QStringLiteral("2025"));
    dialogs.clear();
    const Shown s = run("cmdRiepMensile", QStringLiteral("MARZO"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
    // A false resultPanel shows the window stayed on its selection panel after Visualizza.
    EXPECT_FALSE(s.resultPanel);
    EXPECT_TRUE(s.lines.isEmpty());
}

TEST_F(SummaryTest, FindMovesThroughTheLinesAndPrintShowsTheSums)
{
    writeFixture();
    open(true, QStringLiteral("2025"));
    QList<int> rows;
    run("cmdRiepAnnuale", QString(), [&](TSummaryWindow* w) {
        w->txtTrova->setText(QStringLiteral("visita"));   // in every line
        // Three finds on a text every line holds step down the list one line each, giving rows 0,
        // 1 and 2.
        for (int i = 0; i < 3; ++i) {
            Click(w->btnTrova);
            rows << w->lstRecords->currentRow();
        }
        // "GAMMA" differs in case from the record's "Gamma" yet lands on kMay's line, row 2, so
        // the find ignores case.
        w->txtTrova->setText(QStringLiteral("GAMMA"));
        Click(w->btnTrova);
        rows << w->lstRecords->currentRow();
        // Print is pressed while the window is open; the fixture's recording seam keeps the job
        // for the checks below.
        Click(w->btnStampa);
    });
    EXPECT_EQ(rows, (QList<int>{0, 1, 2, 2}));

    const RecordingReportSeam::Job* job = reports.last();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->op, RecordingReportSeam::Op::Print);
    EXPECT_EQ(job->Text(QStringLiteral("txtTitolo")), QStringLiteral("Tipologia riepilogo: Fatture emesse nell'anno 2025"));
    // The body holds the four invoice lines, a rule and the four labelled sums, nine lines in all.
    const QStringList body = job->report->FindText(QStringLiteral("txtRiepilogo"))->Lines();
    QStringList expected;
    for (const Invoice& i : {kMarch1, kMarch2, kMay, kDecember})
        expected << lineOf(i);
    expected << QStringLiteral("--------------------------") << QStringLiteral("Imponibile:   € 160,5235")
             << QStringLiteral("Imposta:      € 33,09") << QStringLiteral("Esente:       € 0,49")
             << QStringLiteral("TOTALE:       € 194,1035");
    EXPECT_EQ(body, expected);
    // The text block's height is nine times 12.822 units converted to millimetres, matching the
    // nine body lines.
    EXPECT_NEAR(job->report->FindText(QStringLiteral("txtRiepilogo"))->Height(), UnitsToMm(9 * 12.822), 1e-9);

    // The printed pages as a PDF reader shows them.
    ASSERT_TRUE(job->report->ExportPdf(path(QStringLiteral("Riepilogo.pdf"))));
    QString error;
    const QString text = ReadPdfText(path(QStringLiteral("Riepilogo.pdf")), true, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QStringList shown;
    // simplified() evens out the spacing of the extracted PDF text on both sides of the
    // comparison.
    for (const QString& l : text.split(QLatin1Char('\n')))
        shown << l.simplified();
    // Each line is searched from where the previous one was found, so the title and lines must
    // appear in this order.
    int at = 0;
    for (const QString& line : QStringList{QStringLiteral("Tipologia riepilogo: Fatture emesse nell'anno 2025")} + expected) {
        at = shown.indexOf(line.simplified(), at);
        ASSERT_GE(at, 0) << line.toStdString() << "\n--- read back:\n" << text.toStdString();
    }
}

// The year file is read in blocks of records: a file of several blocks and a part block loses and
// repeats no record at the joins.
TEST_F(SummaryTest, LongYearFilesAreReadWhole)
{
    // Days cycle 1..28 and months 1..12, so every date is a real day of 2025 and all seventy
    // records count.
    std::vector<QByteArray> records;
    for (int i = 0; i < 70; ++i) {
        const QString num = QString::number(i + 1);
        const QString date = QStringLiteral("%1/%2/2025").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10, QLatin1Char('0'));
        records.push_back(DocRecord({{"NumFatt", num}, {"Data", date}, {"TotImponibile", num}, {"TotImposta", "0,5"},
                                     {"TotEsente", "0"}, {"TotFattura", num}}));
    }
    writeYear(QStringLiteral("2025.fat"), records);
    const SummaryResult year = SummariseInvoices(path(QStringLiteral("2025.fat")), SummaryPeriod::Year, QString(),
                                                 QStringLiteral("2025"));
    ASSERT_EQ(year.lines.size(), 70u);
    for (size_t i = 0; i < year.lines.size(); ++i) {
        // position is the record's index in the file, so 0..69 in order shows no record lost or
        // read twice at a block join.
        EXPECT_EQ(year.lines[i].position, qint64(i));
        EXPECT_TRUE(year.lines[i].text.startsWith(QStringLiteral("Fatt. n. %1 del ").arg(i + 1))) << i;
    }
    // The taxable sum is 70 × 71 / 2 = 2485, and the tax is 70 × 0,5 = 35.
    EXPECT_EQ(SummarySumText(year.sums[SumImponibile]), QStringLiteral("€ 2485,00"));   // 1 + 2 + ... + 70
    EXPECT_EQ(SummarySumText(year.sums[SumImposta]), QStringLiteral("€ 35,00"));
    const MonthlyRevenue chart = ChartRevenue(path(QStringLiteral("2025.fat")), QStringLiteral("2025"));
    double all = 0;
    for (double m : chart.rounded)
        all += m;
    // Every amount is whole, so the rounded months add back to exactly 2485.
    EXPECT_EQ(all, 2485);
    // January takes the records with i % 12 == 0 (i = 0, 12, ..., 60), which are invoices 1, 13,
    // 25, 37, 49 and 61, summing to 186.
    EXPECT_EQ(chart.rounded[0], 1 + 13 + 25 + 37 + 49 + 61);   // January: invoices 1, 13, 25, ...
}

// Only a real day written "dd/mm/yyyy" places an invoice in a month: the summaries and the chart
// skip the others alike and go on with the next record.
TEST_F(SummaryTest, SummariesAndChartCountOnlyRealDays)
{
    struct Row {
        const char* date;
        int year;
        int month;   // 0: skipped everywhere
    };
    // Only 29/02/2024, 01/03/2024 and 31/01/2024 count for 2024, and only 28/02/2023 for 2023. The
    // rest are impossible days, unpadded fields, month 13 or blanks.
    const Row rows[] = {
        {"31/02/2024", 2024, 0}, {"29/02/2023", 2023, 0}, {"29/02/2024", 2024, 2}, {"00/03/2024", 2024, 0},
        {"32/01/2024", 2024, 0}, {"1/3/2024", 2024, 0},   {"01/13/2024", 2024, 0}, {"          ", 2024, 0},
        {"01/03/2024", 2024, 3}, {"31/01/2024", 2024, 1}, {"28/02/2023", 2023, 2}, {"31/04/2024", 2024, 0},
    };
    // Each invoice is worth a power of two, so a sum tells exactly which were counted.
    std::vector<QByteArray> records;
    // Record k is worth 2^k, so the 2024 total is 4 + 256 + 512 = 772 (rows 2, 8 and 9) and the
    // 2023 total is 1024 (row 10).
    for (size_t k = 0; k < std::size(rows); ++k) {
        const QString amount = QString::number(1 << k);
        records.push_back(DocRecord({{"NumFatt", QString::number(k + 1)}, {"Data", rows[k].date}, {"TotImponibile", amount},
                                     {"TotImposta", "0"}, {"TotEsente", "0"}, {"TotFattura", amount}}));
    }
    for (const int year : {2023, 2024}) {
        SCOPED_TRACE(year);
        // The same twelve records go into both year files; only records whose year matches the
        // file's year are expected.
        writeYear(QStringLiteral("%1.fat").arg(year), records);
        const QString file = path(QStringLiteral("%1.fat").arg(year));
        std::array<double, 12> months{};
        std::vector<qint64> positions;
        for (size_t k = 0; k < std::size(rows); ++k)
            if (rows[k].month != 0 && rows[k].year == year) {
                months[size_t(rows[k].month - 1)] += 1 << k;
                positions.push_back(qint64(k));
            }
        auto listed = [](const SummaryResult& r) {
            std::vector<qint64> p;
            for (const TListLine& l : r.lines)
                p.push_back(l.position);
            return p;
        };
        const SummaryResult whole = SummariseInvoices(file, SummaryPeriod::Year, QString(), QString::number(year));
        EXPECT_EQ(listed(whole), positions);
        double total = 0;
        for (double m : months)
            total += m;
        EXPECT_EQ(whole.sums[SumTotale], total);
        // Months 1 to 3 are the only months holding counted records; SummaryItems supplies the
        // month's combo text for the call.
        for (int m = 1; m <= 3; ++m) {
            SCOPED_TRACE(m);
            const SummaryResult month = SummariseInvoices(file, SummaryPeriod::Month, SummaryItems(SummaryPeriod::Month)[m - 1],
                                                          QString::number(year));
            EXPECT_EQ(month.sums[SumImponibile], months[size_t(m - 1)]);
        }
        // The chart must count exactly the same records, and with whole amounts its rounded months
        // equal the summed months.
        EXPECT_EQ(ChartRevenue(file, QString::number(year)).rounded, months);
    }
}

// ---- Revenue chart ---------------------------------------------------------------------------

class ChartTest : public DocumentFixture {
protected:
    // frmStatistiche is a shared window; EnsureBuilt makes its controls exist before any test
    // touches them.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        frmStatistiche->EnsureBuilt();
    }
    void TearDown() override
    {
        // Hidden here so that no test leaves the window showing.
        if (frmStatistiche->isVisible())
            frmStatistiche->hide();
        DocumentFixture::TearDown();
    }
    // The chart window as the invoice year window's chart button shows it.
    TfrmStatistiche* showChart()
    {
        // The window is reached through the invoice year menu's chart button, then checked to be
        // visible.
        QWidget* menu = Form(QStringLiteral("frmMenuFatture"));
        static_cast<TForm*>(menu)->Show();
        Process();
        Click(Ctl<QPushButton>(menu, QStringLiteral("btnApriRiepStats")));
        Process();
        EXPECT_TRUE(frmStatistiche->isVisible());
        return frmStatistiche;
    }
    void openYear(TfrmStatistiche* w, const QString& year)
    {
        w->txtAnno->setText(year);
        Click(w->btnApri);
    }
    // The drawn values in point order, January first.
    static std::vector<double> values(TfrmStatistiche* w)
    {
        std::vector<double> v;
        for (const TChartPoint& p : w->ChartStats->Points())
            v.push_back(p.value);
        return v;
    }
    void writeChartFixture()
    {
        // March is 100,40 + 200,30 + 0,49 = 301,19, which rounds to 301, while rounding each
        // invoice first would give 300, so amounts are summed per month before rounding. Halves go
        // away from zero: 100,50 gives 101 and -2,5 gives -3.
        const struct { const char* date; const char* total; } invoices[] = {
            {"05/03/2024", "100,40"}, {"05/03/2024", "200,30"}, {"28/03/2024", "0,49"},   // March 301,19
            {"10/01/2024", "100,50"},                                                     // January 101
            {"11/02/2024", "100,49"},                                                     // February 100
            {"5/3/2024", "50,00"},                                                        // no month
            {"12/04/2023", "70,00"},                                                      // another year
            {"15/06/2024", "abc"},                                                        // skipped
            {"20/06/2024", "7,60"},                                                       // June 8
            {"07/07/2024", "-2,5"},                                                       // July -3
            {"", "9,00"},
        };
        std::vector<QByteArray> records;
        for (const auto& i : invoices)
            records.push_back(DocRecord({{"NumFatt", "1"}, {"Data", i.date}, {"TotFattura", i.total}}));
        writeYear(QStringLiteral("2024.fat"), records);
    }
};

TEST_F(ChartTest, TwelveMonthsOfRoundedIncome)
{
    writeChartFixture();
    TfrmStatistiche* w = showChart();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Varnholt 3.0 - Statistiche fatture emesse"));
    EXPECT_EQ(w->txtAnno->text(), QStringLiteral("2026"));   // the current year is proposed
    EXPECT_TRUE(w->panAvvio->isVisible());
    EXPECT_FALSE(w->panContainer->isVisible());
    // Opening a valid year swaps the year panel for the chart panel without a message.
    openYear(w, QStringLiteral("2024"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(w->panContainer->isVisible());
    EXPECT_FALSE(w->panAvvio->isVisible());
    EXPECT_EQ(w->lblTitolo->text(), QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno 2024."));
    EXPECT_EQ(w->lblFile->text(), path(QStringLiteral("2024.fat")));
    const std::vector<double> expected = {101, 100, 301, 0, 0, 8, -3, 0, 0, 0, 0, 0};
    EXPECT_EQ(values(w), expected);
    QStringList mem;
    // memMesi holds one label per month showing the same rounded figure as the chart.
    for (QLabel* l : w->memMesi)
        mem << l->text();
    EXPECT_EQ(mem, (QStringList{"101", "100", "301", "0", "0", "8", "-3", "0", "0", "0", "0", "0"}));

    const char* labels[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                            "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    const unsigned colours[] = {0xFF0000, 0x0000FF, 0xFFE4C4, 0xFF00FF, 0xC0DCC0, 0xFFFF00,
                                0x00FF00, 0xC0C0C0, 0xF0FBFF, 0x87CEEB, 0x800000, 0x008000};
    auto checkPoints = [&] {
        const auto& pts = w->ChartStats->Points();
        ASSERT_EQ(pts.size(), 12u);
        for (size_t i = 0; i < 12; ++i) {
            EXPECT_EQ(pts[i].label, QLatin1String(labels[i]));
            // rgb() & 0xFFFFFF drops the alpha byte, so only the colour itself is compared.
            EXPECT_EQ(pts[i].colour.rgb() & 0xFFFFFF, colours[i]) << labels[i];
        }
    };
    checkPoints();
    EXPECT_EQ(w->ChartStats->SeriesType(), TChartSeriesType::Bar);
    Click(w->btnTorta);
    // Switching to pie keeps the same twelve values, labels and colours and uses a 3D orthogonal
    // view.
    EXPECT_EQ(w->ChartStats->SeriesType(), TChartSeriesType::Pie);
    EXPECT_TRUE(w->ChartStats->View3D());
    EXPECT_TRUE(w->ChartStats->Orthogonal());
    EXPECT_EQ(values(w), expected);
    checkPoints();
    Click(w->btnBarre);
    EXPECT_EQ(w->ChartStats->SeriesType(), TChartSeriesType::Bar);
    EXPECT_EQ(values(w), expected);

    // A new showing starts again from the year panel with the series emptied.
    Click(w->btnEsci);
    // Esci hides the chart window and brings back frmAvvio.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Form(QStringLiteral("frmAvvio"))->isVisible());
    w = showChart();
    EXPECT_TRUE(w->panAvvio->isVisible());
    // The second showing starts on the year panel with no points left over.
    EXPECT_TRUE(w->ChartStats->Points().empty());
}

TEST_F(ChartTest, TheYearMustBeFourDigitsAndTheFileReadable)
{
    TfrmStatistiche* w = showChart();
    // Empty text, two digits, a letter O in place of a zero, and a leading space are each refused
    // with the same message.
    for (const char* year : {"", "24", "2O24", " 024"}) {
        SCOPED_TRACE(year);
        dialogs.clear();
        openYear(w, QLatin1String(year));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        EXPECT_TRUE(w->panAvvio->isVisible());
    }
    // A year without a file: created empty, twelve zeros.
    dialogs.clear();
    // 2030 has no file: it is created and gives twelve zeros without a message.
    openYear(w, QStringLiteral("2030"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(values(w), std::vector<double>(12, 0.0));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("2030.fat"))));

    // A year file that cannot be read: the archive-access message, the year panel stays.
    Click(w->btnEsci);
    // A directory in place of 2029.fat makes that year file unreadable.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("2029.fat")));
    w = showChart();
    dialogs.clear();
    openYear(w, QStringLiteral("2029"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
    EXPECT_TRUE(w->panAvvio->isVisible());
    EXPECT_FALSE(w->panContainer->isVisible());
}

// Count of pixels near a colour.
int pixelsNear(const QImage& image, QRgb colour, int tolerance = 40)
{
    // A pixel counts only when each of its red, green and blue channels lies within the tolerance;
    // alpha is ignored.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) <= tolerance && std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                std::abs(qBlue(p) - qBlue(colour)) <= tolerance)
                ++n;
        }
    return n;
}

TEST_F(ChartTest, BarsAndPieAreDrawnOffscreen)
{
    writeChartFixture();
    TfrmStatistiche* w = showChart();
    openYear(w, QStringLiteral("2024"));
    Process();
    const QString png = path(QStringLiteral("grafico.png"));
    for (TChartSeriesType type : {TChartSeriesType::Bar, TChartSeriesType::Pie}) {
        SCOPED_TRACE(type == TChartSeriesType::Bar ? "bars" : "pie");
        Click(type == TChartSeriesType::Bar ? w->btnBarre : w->btnTorta);
        // The image is saved and read back as PNG, so the check covers what a file of the chart
        // holds.
        ASSERT_TRUE(w->ChartStats->RenderToImage(QSize(1100, 700)).save(png, "PNG"));
        const QImage image(png);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(1100, 700));
        // January (red, 101) and March (bisque, 301) are drawn; April (magenta, 0) only in the legend.
        EXPECT_GT(pixelsNear(image, qRgb(0xFF, 0, 0)), 600);
        // Blue is February's colour, value 100, so it must also appear in both drawings.
        EXPECT_GT(pixelsNear(image, qRgb(0, 0, 0xFF)), 600);
        // April is 0, so under the tighter tolerance of 30 only its legend swatch may match.
        EXPECT_LT(pixelsNear(image, qRgb(0xFF, 0, 0xFF), 30), 400);
    }
    // The bars grow with the values: March's bar outweighs January's.
    Click(w->btnBarre);
    const QImage bars = w->ChartStats->RenderToImage(QSize(1100, 700));
    // A tolerance of 12 keeps bisque and red apart; March (301) must cover more than twice
    // January's (101) pixels.
    EXPECT_GT(pixelsNear(bars, qRgb(0xFF, 0xE4, 0xC4), 12), 2 * pixelsNear(bars, qRgb(0xFF, 0, 0), 12));
}

TEST_F(ChartTest, PrintAsksCopiesAndPrintsLandscape)
{
    writeChartFixture();
    TfrmStatistiche* w = showChart();
    openYear(w, QStringLiteral("2024"));
    // confirm answers the first question, and answer feeds the copies box, with nullptr leaving it
    // unanswered as a cancel. copies 0 means no job is expected; anything but plain digits prints
    // one copy.
    const struct { int confirm; const char* answer; int copies; } table[] = {
        {mrYes, "3", 3},
        {mrYes, "abc", 1},
        {mrYes, "", 1},
        {mrYes, " 2", 1},                          // not digits only
        {mrYes, "99999999999999999999999", 999},  // more than a whole number: the most a dialog takes
        {mrYes, nullptr, 0},                       // copies cancelled: nothing printed
        {mrNo, "1", 0},                            // "No": nothing asked, nothing printed
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.answer ? row.answer : "(cancelled)");
        dialogs.clear();
        dialogs.inputAnswers.clear();
        reports.clear();
        dialogs.answers.push_back(row.confirm);
        if (row.answer)
            dialogs.inputAnswers.push_back(QLatin1String(row.answer));
        Click(w->btnStampa);
        // The confirmation is the first message in every row, whatever follows it.
        ASSERT_GE(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages.front().text, QStringLiteral("Si vuole stampare il presente grafico statistico?"));
        EXPECT_EQ(dialogs.messages.front().type, MsgType::Confirmation);
        if (row.copies == 0) {
            EXPECT_TRUE(reports.jobs.empty());
            continue;
        }
        ASSERT_EQ(reports.jobs.size(), 1u);
        EXPECT_EQ(reports.jobs[0].op, RecordingReportSeam::Op::Print);
        EXPECT_EQ(reports.jobs[0].copies, row.copies);
        // The chart is printed on a landscape page.
        EXPECT_EQ(reports.jobs[0].report->PreparedPage(0).orientation, TPageOrientation::Landscape);
    }

    // The printed page as a PDF reader shows it: the chart and the figures of the twelve months.
    reports.clear();
    dialogs.inputAnswers.push_back(QStringLiteral("1"));
    Click(w->btnStampa);
    ASSERT_EQ(reports.jobs.size(), 1u);
    const QString pdf = path(QStringLiteral("Grafico.pdf"));
    ASSERT_TRUE(reports.jobs[0].report->ExportPdf(pdf));
    QString error;
    const QString text = ReadPdfText(pdf, false, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The PDF text is split into words, and the month names with their figures must be found in
    // this order.
    const QStringList words = text.simplified().split(QLatin1Char(' '));
    const QStringList figures = {"Gennaio", "101", "Febbraio", "100", "Marzo", "301", "Giugno", "8", "Luglio", "-3",
                                 "Dicembre", "0"};
    int at = 0;
    for (const QString& f : figures) {
        at = words.indexOf(f, at);
        ASSERT_GE(at, 0) << f.toStdString() << "\n--- read back:\n" << text.toStdString();
    }
}

TEST_F(ChartTest, HelpAndHints)
{
    // The status line's design text, on a window of its own: the start-up window keeps the last
    // hint it showed from one showing to the next.
    {
        TfrmStatistiche fresh;
        fresh.EnsureBuilt();
        EXPECT_EQ(fresh.panInfo->text(), QStringLiteral("Grafico statistico degli incassi mensili."));
    }
    writeChartFixture();
    TfrmStatistiche* w = showChart();
    openYear(w, QStringLiteral("2024"));
    const struct { QWidget* control; const char* hint; } table[] = {
        {w->btnTorta, "Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."},
        {w->btnBarre, "Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."},
        {w->btnStampa, "Stampa il grafico corrente."},
        {w->btnEsci, "Esci da questo ambiente di lavoro."},
        {w->cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
    };
    for (const auto& row : table) {
        // An Enter event stands for the mouse entering the control; each control must write its
        // own hint into panInfo.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(row.control, &enter);
        EXPECT_EQ(w->panInfo->text(), QString::fromUtf8(row.hint));
    }
    // The help window is modal; its handler checks the page title and then closes it.
    dialogs.modalHandlers.push_back([](QDialog* d) {
        EXPECT_EQ(TextOf(d, QStringLiteral("lblTitolo")), QStringLiteral("Grafici statistici incassi mensili."));
        return int(mrOk);
    });
    Click(w->cmdGuida);
    EXPECT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("TfrmGuida")});
}

} // namespace
