// The four grids and their spreadsheet files: selection, date-and-time order with the key column,
// file order of the whole year, edited cells exported, and the files read back by Calc.
#include "AppointmentFixture.h"
#include "ReadBack.h"

#include <QCalendarWidget>
#include <QFile>
#include <QLabel>
#include <QTableView>

#include "framework/Controls.h"
#include "framework/ExportWindow.h"
#include "appointments/AppointmentGrids.h"
#include "appointments/TfrmScadenzario.h"
#include "platform/Clock.h"

using namespace varnholt;

namespace {

// What one grid window showed when its handler ran: the window's class name, the text of every
// cell and the horizontal header titles.
struct Grid {
    QString window;
    std::vector<QStringList> rows;   // every cell of every row, column 0 first
    QStringList titles;
};

// Adds helpers that open a grid window through a book button and capture it, set the calendar date
// the day and month grids read, and pull one column out of a captured grid.
class GridsTest : public BookTest {
protected:
    // Opens a grid window through its button, reads it, optionally edits a cell and exports.
    Grid open(const QString& button, bool exportIt = false, std::function<void(TExportWindow*)> act = {})
    {
        Grid g;
        // The handler is queued before the click and writes into g, which lives only in this call,
        // so it must run while click(button) is still open.
        dialogs.modalHandlers.push_back([&g, exportIt, act, this](QDialog* d) {
            auto* w = qobject_cast<TExportWindow*>(d);
            EXPECT_NE(w, nullptr);
            // A dialog that is not an export window records a failure and closes with mrNone,
            // leaving g empty.
            if (!w)
                return int(mrNone);
            g.window = w->ClassName();
            TExportGrid* m = w->Grid();
            for (int c = 0; c < m->columnCount(); ++c)
                g.titles << m->headerData(c, Qt::Horizontal).toString();
            // Cells are copied before act runs, so g holds the grid as it opened; an edit made by
            // act shows only in the exported file.
            for (int r = 0; r < m->rowCount(); ++r) {
                QStringList row;
                for (int c = 0; c < m->columnCount(); ++c)
                    row << m->Cell(r, c);
                g.rows.push_back(row);
            }
            if (act)
                act(w);
            if (exportIt) {
                // Queued before the export click so the prompts it raises get yes and then no.
                dialogs.answers = {mrYes, mrNo};
                Click(w->cmdEsporta);
            }
            // The handler's return value is the grid window's modal result.
            return int(mrOk);
        });
        click(button);
        return g;
    }
    void pick(const QDate& d) { Ctl<QCalendarWidget>(book, QStringLiteral("calAppuntamenti"))->setSelectedDate(d); }
    // QStringList::value returns an empty string past the end of a short row, so the result has
    // exactly one entry per row.
    static QStringList column(const Grid& g, int c)
    {
        QStringList out;
        for (const QStringList& r : g.rows)
            out << r.value(c);
        return out;
    }
};

// The 21 day-grid headers; the month grid differs only at index 10, and the exported day sheet
// drops "N." and has 20 columns, so its "Tel cellulare" sits at index 9.
const QStringList kSortedTitles = {
    "N.", "Data appuntamento", "Ora appuntamento", "Medico esecutore", "Cognome e nome Paziente", "Codice fiscale",
    "Recapito preferenziale", "E-mail", "Tel. casa", "Tel. ufficio", "Tel. cellulare", "Fax", "Modalità di pagamento",
    "Tipologia prestazione", "Dettagli intervento", "Prodotti utilizzati", "Importo totale",
    "Appuntamento da confermare", "Prestazione effettuata", "Note", "Codice univoco",
};

// Only the three March 2026 records are listed ("MARZO" matches too), ordered by date and time:
// 02/03 17:00, 15/03 08:05, 15/03 09:30, while column 0 keeps their file positions 2, 3, 1.
TEST_F(GridsTest, MonthGridRunsByDateAndTimeWithFileNumbersAndKeys)
{
    writeFile(QStringLiteral("2026.sca"),
              Join({Booked("15", "Marzo", "2026", "09", "30", "0", "Primo"),
                    Booked("02", "MARZO", "2026", "17", "00", "0", "Secondo"),
                    Booked("15", "Marzo", "2026", "08", "05", "0", "Terzo"),
                    Booked("15", "Aprile", "2026", "08", "05", "0", "Aprile"),
                    Booked("15", "Marzo", "2025", "08", "05", "0", "Altro anno")}));
    pick(QDate(2026, 3, 20));
    const Grid g = open(QStringLiteral("btnMese"));
    EXPECT_EQ(g.window, QStringLiteral("TfrmExpMensili"));
    ASSERT_EQ(g.rows.size(), 3u);
    EXPECT_EQ(column(g, 0), (QStringList{"2", "3", "1"}));
    EXPECT_EQ(column(g, 1), (QStringList{"02/03/2026", "15/03/2026", "15/03/2026"}));
    EXPECT_EQ(column(g, 2), (QStringList{"17:00", "08:05", "09:30"}));
    EXPECT_EQ(column(g, 4), (QStringList{"Secondo", "Terzo", "Primo"}));
    // The key is month, day, hour and minute run together: 2 March at 17:00 gives 03021700.
    EXPECT_EQ(column(g, 20), (QStringList{"03021700", "03150805", "03150930"}));
    QStringList monthTitles = kSortedTitles;
    monthTitles[10] = QStringLiteral("Tel cellulare");
    EXPECT_EQ(g.titles, monthTitles);
}

// No record falls on 16 March, yet the export still writes the single header row.
TEST_F(GridsTest, DayGridOfAnEmptyDayExportsTheHeaderOnly)
{
    writeFile(QStringLiteral("2026.sca"), Booked("15", "Marzo", "2026", "09", "30", "0", "Primo"));
    pick(QDate(2026, 3, 16));
    const Grid g = open(QStringLiteral("btnGiorno"), true);
    EXPECT_EQ(g.window, QStringLiteral("TfrmExpGiornaliere"));
    EXPECT_TRUE(g.rows.empty());
    EXPECT_EQ(g.titles, kSortedTitles);
    QString error;
    const SheetRows rows = ReadSheetBack(path(QStringLiteral("Appuntamenti_Giornalieri.xls")), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 20u);
    EXPECT_EQ(rows[0][0].text, QStringLiteral("Data appuntamento"));
    EXPECT_EQ(rows[0][9].text, QStringLiteral("Tel cellulare"));
    EXPECT_EQ(rows[0][19].text, QStringLiteral("Codice univoco"));
}

// No 2031.sca exists at first; opening the day grid leaves the file created and empty, and the
// second open lists 1 July by time, Mattina at 07:45 before Sera at 18:00, leaving Dopo on 2 July
// out.
TEST_F(GridsTest, DayGridOfAnotherYearReadsAndCreatesThatYearsFile)
{
    pick(QDate(2031, 7, 1));
    const Grid g = open(QStringLiteral("btnGiorno"));
    EXPECT_TRUE(g.rows.empty());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("2031.sca"))));
    writeFile(QStringLiteral("2031.sca"), Join({Booked("01", "Luglio", "2031", "18", "00", "0", "Sera"),
                                                Booked("01", "Luglio", "2031", "07", "45", "0", "Mattina"),
                                                Booked("02", "Luglio", "2031", "07", "45", "0", "Dopo")}));
    const Grid h = open(QStringLiteral("btnGiorno"));
    EXPECT_EQ(column(h, 4), (QStringList{"Mattina", "Sera"}));
}

// With today fixed at 28/12/2026 09:00, the grid shows today's record even though it is done, and
// the 30 December record whose 5-day alert covers two days ahead; the 31 December record is three
// days off with a 1-day alert, 31/02 is no real day, and the 2027 record is not among the rows.
TEST_F(GridsTest, ImminentGridListsWhatTheAlertCountedAndExportsWhatIsShown)
{
    SetFixedNow(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
    writeFile(QStringLiteral("2026.sca"),
              Join({Booked("30", "Dicembre", "2026", "10", "00", "5", "Fra due giorni", {{"Costo", "50,00"}}),
                    Appointment({{"Data", "31/02/2026"}, {"Avviso", "900"}}),
                    Booked("28", "Dicembre", "2026", "08", "00", "0", "Oggi", {{"Effettuata", "Sì"}}),
                    Booked("31", "Dicembre", "2026", "10", "00", "1", "Troppo presto")}));
    writeFile(QStringLiteral("2027.sca"), Booked("03", "Gennaio", "2027", "09", "00", "10", "Anno nuovo"));
    // The book is closed and shown again, with events processed after each, so it looks at the
    // files written above under the fixed clock before the alert button is checked.
    book->close();
    Process();
    book->Show();
    Process();
    ASSERT_TRUE(Ctl<QWidget>(book, QStringLiteral("btnOK"))->isEnabled());
    // Kept so the last check can show that neither the cell edit nor the export wrote back to the
    // year file.
    const QByteArray before = yearFile();
    // Row 1 is "Fra due giorni"; the new amount mixes a number with & and < so the export must
    // keep it as literal text.
    const Grid g = open(QStringLiteral("btnOK"), true, [](TExportWindow* w) {
        w->Grid()->setData(w->Grid()->index(1, w->Grid()->ColumnOf(QStringLiteral("colCosto"))),
                           QStringLiteral("75,00 & <sconto>"));
    });
    EXPECT_EQ(g.window, QStringLiteral("TfrmExpImminenti"));
    EXPECT_EQ(column(g, 4), (QStringList{"Oggi", "Fra due giorni"}));
    // The n-th selected record is numbered n.
    EXPECT_EQ(column(g, 0), (QStringList{"2", "1"}));
    QString error;
    const SheetRows rows = ReadSheetBack(path(QStringLiteral("Appuntamenti_Imminenti.xls")), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // One header row plus the two listed records.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0].text, QStringLiteral("28/12/2026"));
    EXPECT_TRUE(rows[1][0].isText);
    // Sheet column 15 is "Importo totale" (grid column 16 minus "N."); "Oggi" sets no cost and
    // exports as the number 0.
    EXPECT_FALSE(rows[1][15].isText) << "an amount is a number";
    EXPECT_EQ(rows[1][15].value, QStringLiteral("0"));
    EXPECT_EQ(rows[2][15].text, QStringLiteral("75,00 & <sconto>"));
    EXPECT_TRUE(rows[2][15].isText);
    // The key of 30 December at 10:00 is exported as the text 12301000.
    EXPECT_EQ(rows[2][19].text, QStringLiteral("12301000"));
    EXPECT_TRUE(rows[2][19].isText);
    EXPECT_EQ(yearFile(), before);
}

// Only a real day written "dd/mm/yyyy" is listed: the month grid (whose order key is taken from the
// date), the alert's scan and the imminent grid skip the other records alike and go on.
TEST_F(GridsTest, MonthGridAndAlertListOnlyRealDays)
{
    // One record of the test file, keyed by its date text.
    struct Row {
        const char* date;
        const char* month;   // the month the card stored beside the date
        int listedIn;        // the month grid that lists it; 0: skipped everywhere
    };
    // Only 31/01/2024, 29/02/2024 (a leap day) and 01/03/2024 are real days written dd/mm/yyyy;
    // the other seven are out of range, one digit wide or empty.
    const Row rows[] = {
        {"31/02/2024", "febbraio", 0}, {"29/02/2023", "febbraio", 0}, {"29/02/2024", "febbraio", 2},
        {"00/03/2024", "marzo", 0},    {"32/01/2024", "gennaio", 0},  {"1/3/2024", "marzo", 0},
        {"01/13/2024", "gennaio", 0},  {"", "marzo", 0},              {"01/03/2024", "marzo", 3},
        {"31/01/2024", "gennaio", 1},
    };
    SetFixedNow(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    std::vector<QByteArray> records;
    // Giorno takes the first two characters of the date, and the date is also stored as the key
    // field; an alert of 999 days from 1 January 2024 covers every real day in the list.
    for (const Row& r : rows)
        records.push_back(Appointment({{"Giorno", QString::fromLatin1(r.date).left(2)}, {"Mese", r.month}, {"Anno", "2024"},
                                       {"Data", r.date}, {"OreApp", "09"}, {"MinutiApp", "00"}, {"Ora", "09:00"},
                                       {"Avviso", "999"}, {"Conducente", r.date}}));
    writeFile(QStringLiteral("2024.sca"), Join(records));
    // For each month, the expected list holds the rows marked for it, in table order.
    for (int m = 1; m <= 3; ++m) {
        SCOPED_TRACE(m);
        QStringList listed;
        for (const Row& r : rows)
            if (r.listedIn == m)
                listed << QLatin1String(r.date);
        pick(QDate(2024, m, 1));
        EXPECT_EQ(column(open(QStringLiteral("btnMese")), 1), listed);
    }
    // Three real days are counted as imminent and the other seven as unreadable.
    const TImminentScan scan = ScanImminent(path(QStringLiteral("2024.sca")), QDate(2024, 1, 1));
    EXPECT_EQ(scan.imminent, 3);
    EXPECT_EQ(scan.unreadable, qint64(std::size(rows)) - 3);
    book->close();
    Process();
    book->Show();
    Process();
    ASSERT_TRUE(Ctl<QWidget>(book, QStringLiteral("btnOK"))->isEnabled());
    // The imminent grid lists the three real days in date order, not file order.
    EXPECT_EQ(column(open(QStringLiteral("btnOK")), 1), (QStringList{"31/01/2024", "29/02/2024", "01/03/2024"}));
}

// File order is kept, so 15 March comes before 2 March; the grid has 20 titles, with "Medico
// esecutore" at 16, and the exported sheet has 19, with it at 15.
TEST_F(GridsTest, WholeYearGridKeepsFileOrderAndExportsNineteenColumns)
{
    writeFile(QStringLiteral("2026.sca"),
              Join({Booked("15", "Marzo", "2026", "09", "30", "0", "Primo", {{"Colore", "333 000"}}),
                    Booked("02", "Marzo", "2026", "17", "00", "0", "Secondo", {{"CodFisc", "00184"}})}));
    openYear(QStringLiteral("2026"));
    const Grid g = open(QStringLiteral("cmdEsporta"), true);
    EXPECT_EQ(g.window, QStringLiteral("TfrmExpScadenzario"));
    EXPECT_EQ(column(g, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(column(g, 3), (QStringList{"Primo", "Secondo"}));
    EXPECT_EQ(g.titles.size(), 20);
    EXPECT_EQ(g.titles.value(16), QStringLiteral("Medico esecutore"));
    QString error;
    const SheetRows rows = ReadSheetBack(path(QStringLiteral("Scadenzario_Appuntamenti.xls")), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[0].size(), 19u);
    EXPECT_EQ(rows[0][15].text, QStringLiteral("Medico esecutore"));
    EXPECT_EQ(rows[0][18].text, QStringLiteral("Note"));
    // The fiscal code "00184" is exported as text, keeping its leading zeros.
    EXPECT_EQ(rows[2][3].text, QStringLiteral("00184"));
    EXPECT_TRUE(rows[2][3].isText);
    EXPECT_EQ(rows[1][8].text, QStringLiteral("333 000"));
    EXPECT_FALSE(rows[1][14].isText) << "the amount is a number";
    EXPECT_EQ(rows[1][14].value, QStringLiteral("0"));
}

TEST_F(GridsTest, HelpTitlesOfTheGrids)
{
    openYear(QStringLiteral("2026"));
    for (const auto& [button, title] :
         std::vector<std::pair<QString, QString>>{{"cmdEsporta", "Esportazione archivio appuntamenti in Microsoft Excel."}}) {
        QString seen;
        // The outer handler takes the grid window and queues an inner one for the help dialog that
        // cmdGuida opens, before clicking it, so that dialog is handled too.
        dialogs.modalHandlers.push_back([this, &seen](QDialog* d) {
            dialogs.modalHandlers.push_back([&seen](QDialog* help) {
                seen = Ctl<QLabel>(help, QStringLiteral("lblTitolo"))->text();
                return int(mrOk);
            });
            Click(Ctl<QWidget>(d, QStringLiteral("cmdGuida")));
            return int(mrOk);
        });
        click(button);
        EXPECT_EQ(seen, title);
    }
    // The imminent and month grids share one help title, read from their definitions without
    // opening them.
    EXPECT_EQ(ImminentiDef(Today()).helpTitle, QStringLiteral("Visualizzazione appuntamenti."));
    EXPECT_EQ(MensiliDef(Today()).helpTitle, QStringLiteral("Visualizzazione appuntamenti."));
}

} // namespace
