// The three flag lists and the search of the open year: selection, line order, filters as typed,
// the count, the list print and the pick that loads the card.
#include "AppointmentFixture.h"

#include <QLabel>
#include <QLineEdit>
#include "framework/ListWindow.h"
#include <QPushButton>

#include "framework/ListWindow.h"
#include "appointments/TfrmConfermati.h"
#include "appointments/TfrmDaConfermare.h"
#include "appointments/TfrmNonConfermati.h"
#include "appointments/TfrmScadenzario.h"
#include "appointments/TfrmTrovaScadenzario.h"

using namespace varnholt;

namespace {

class ListsTest : public BookTest {
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        // Four records go into the year file, in this order: (1) Rossi Mario 15/03, performed
        // "Sì"; (2) Rossi Mario 02/11, to confirm; (3) bianchi anna 10/04, to confirm; (4) Verdi
        // Carlo 11/04, whose "si" matches neither flag value. Other fields such as Note, Colore,
        // Contatto, Manutenzione and CodFisc hold text that the search cases below look for.
        writeFile(QStringLiteral("2026.sca"),
                  Join({Booked("15", "Marzo", "2026", "09", "30", "1", "Rossi Mario",
                               {{"Effettuata", "Sì"}, {"Note", "Referto di Gennaio"}, {"Colore", "333 111"}}),
                        Booked("02", "Novembre", "2026", "17", "00", "1", "Rossi Mario",
                               {{"DaConfermare", "Sì"}, {"Contatto", "Dott. Blu"}}),
                        Booked("10", "Aprile", "2026", "08", "05", "1", "bianchi anna",
                               {{"DaConfermare", "Sì"}, {"Manutenzione", "Pulizia"}, {"Note", "gennaio: richiamo"}}),
                        Booked("11", "Aprile", "2026", "08", "05", "1", "Verdi Carlo",
                               {{"Effettuata", "si"}, {"CodFisc", "VRDCRL60A01H501Z"}})}));
        // The lists read the year last opened on the start panel, so the year is opened only after
        // its file is written. Tests that rewrite 2026.sca later still see the new content,
        // because each window reads the file when it is shown.
        openYear(QStringLiteral("2026"));
    }
    // Builds the window with the book as parent, shows it and runs the event loop so its list is
    // already filled when the test looks at it. The caller owns the window through the returned
    // pointer.
    template <class T> std::unique_ptr<T> shown()
    {
        auto f = std::make_unique<T>(book);
        f->show();
        Process();
        return f;
    }
    // Reduces each list line to name plus date. The first 30 characters hold the padded name. The
    // date starts at 38, after "  Data: ". For "Bianchi Anna" plus 18 blanks, characters 38 to 47
    // are "02/11/2026".
    static QStringList patients(TListBox* l)
    {
        QStringList out;
        for (const QString& line : ListLines(l))
            out << line.left(30).trimmed() + QLatin1Char(' ') + line.mid(38, 10);
        return out;
    }
    TListBox* list(QWidget* f) { return Ctl<TListBox>(f, QStringLiteral("lstRecords")); }
};

// bianchi anna is listed before Rossi Mario even though lowercase b has a higher character code
// than uppercase R, so the order does not follow raw character codes.
TEST_F(ListsTest, FlagListsSelectOnTheirFlagSortedByText)
{
    auto da = shown<TfrmDaConfermare>();
    EXPECT_EQ(da->windowTitle(), QStringLiteral(" Riepilogo appuntamenti da confermare"));
    EXPECT_EQ(patients(list(da.get())),
              (QStringList{QStringLiteral("bianchi anna 10/04/2026"), QStringLiteral("Rossi Mario 02/11/2026")}));
    // To perform: "No" only (a damaged "si" is neither list's).
    auto todo = shown<TfrmConfermati>();
    EXPECT_EQ(todo->windowTitle(), QStringLiteral(" Riepilogo prestazioni da effettuare"));
    EXPECT_EQ(patients(list(todo.get())),
              (QStringList{QStringLiteral("bianchi anna 10/04/2026"), QStringLiteral("Rossi Mario 02/11/2026")}));
    auto done = shown<TfrmNonConfermati>();
    EXPECT_EQ(done->windowTitle(), QStringLiteral(" Riepilogo prestazioni effettuate"));
    EXPECT_EQ(patients(list(done.get())), QStringList{QStringLiteral("Rossi Mario 15/03/2026")});
    // The fixed columns of each line only line up in a monospaced font.
    EXPECT_EQ(list(done.get())->itemFont().family(), QStringLiteral("Courier New"));
}

// Both lines share the name, so the order is decided by the date text: "02/11" is less than
// "15/03", which puts November first.
TEST_F(ListsTest, SameLinesSortDayFirstSoNovemberComesBeforeMarch)
{
    writeFile(QStringLiteral("2026.sca"),
              Join({Booked("15", "Marzo", "2026", "09", "30", "1", "Rossi Mario"),
                    Booked("02", "Novembre", "2026", "09", "30", "1", "Rossi Mario")}));
    auto todo = shown<TfrmConfermati>();
    EXPECT_EQ(patients(list(todo.get())),
              (QStringList{QStringLiteral("Rossi Mario 02/11/2026"), QStringLiteral("Rossi Mario 15/03/2026")}));
}

// Each record is either performed or to perform: A and C are performed, giving 2 in one list, and
// B alone is in the other, giving 3 in all.
TEST_F(ListsTest, PerformedAndToPerformTogetherHoldTheWholeYear)
{
    writeFile(QStringLiteral("2026.sca"),
              Join({Booked("15", "Marzo", "2026", "09", "30", "1", "A", {{"Effettuata", "Sì"}}),
                    Booked("16", "Marzo", "2026", "09", "30", "1", "B"),
                    Booked("17", "Marzo", "2026", "09", "30", "1", "C", {{"Effettuata", "Sì"}})}));
    auto todo = shown<TfrmConfermati>();
    auto done = shown<TfrmNonConfermati>();
    EXPECT_EQ(list(todo.get())->count() + list(done.get())->count(), 3);
    EXPECT_EQ(list(done.get())->count(), 2);
}

// filters pairs an edit name with the text typed into it. found holds the expected name-and-date
// lines in list order.
struct SearchCase {
    std::vector<std::pair<const char*, const char*>> filters;
    QStringList found;
};

TEST_F(ListsTest, SearchMatchesEveryFilterAsTypedIgnoringOnlyPlainLetterCase)
{
    // The blank-only note filter is ignored, since record 2 has no note and is still found. "Mario
    // " finds nothing because the typed text is not trimmed. The observed mapping is
    // txtManutenzione to Colore ("333 111"), txtTarga to Contatto ("Dott. Blu") and txtMarca to
    // Manutenzione ("Pulizia"). The last case shows that all filters must match.
    const SearchCase cases[] = {
        {{}, {"bianchi anna 10/04/2026", "Rossi Mario 02/11/2026", "Rossi Mario 15/03/2026", "Verdi Carlo 11/04/2026"}},
        {{{"txtNote", "gennaio"}}, {"bianchi anna 10/04/2026", "Rossi Mario 15/03/2026"}},
        {{{"txtConducente", "ROSSI"}, {"txtNote", "   "}}, {"Rossi Mario 02/11/2026", "Rossi Mario 15/03/2026"}},
        // As typed: a trailing blank does not find a name ending with that word.
        {{{"txtConducente", "Mario "}}, {}},
        // The filters search the fields of their table, not the card fields of the same name.
        {{{"txtManutenzione", "333"}}, {"Rossi Mario 15/03/2026"}},
        {{{"txtTarga", "blu"}}, {"Rossi Mario 02/11/2026"}},
        {{{"txtMarca", "pulizia"}}, {"bianchi anna 10/04/2026"}},
        {{{"txtData", "/04/"}, {"txtOra", "08:05"}}, {"bianchi anna 10/04/2026", "Verdi Carlo 11/04/2026"}},
        {{{"txtCodFisc", "vrdcrl"}}, {"Verdi Carlo 11/04/2026"}},
        {{{"txtData", "/04/"}, {"txtNote", "marzo"}}, {}},
    };
    for (const SearchCase& c : cases) {
        // A fresh window for each case, so the filters of one case never carry into the next.
        auto f = shown<TfrmTrovaScadenzario>();
        QStringList trace;
        for (const auto& [edit, value] : c.filters) {
            Ctl<QLineEdit>(f.get(), QLatin1String(edit))->setText(QString::fromUtf8(value));
            trace << QLatin1String(edit) + QLatin1Char('=') + QString::fromUtf8(value);
        }
        SCOPED_TRACE(trace.join(QLatin1Char(' ')).toStdString());
        Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnCerca")));
        EXPECT_EQ(patients(list(f.get())), c.found);
        // The count follows the number of lines found, including 0 for the empty cases.
        EXPECT_EQ(Ctl<QLabel>(f.get(), QStringLiteral("lblTrovate"))->text(),
                  QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.found.size()));
        EXPECT_TRUE(Ctl<QWidget>(f.get(), QStringLiteral("panContainer"))->isVisible());
    }
}

TEST_F(ListsTest, PickLoadsTheCardWithItsNumberSoTheNextSaveRewritesIt)
{
    auto f = shown<TfrmConfermati>();
    DblClickLine(list(f.get()), 1); // Rossi Mario 02/11/2026, record 2
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(pos(), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("txtMese")), QStringLiteral("Novembre"));
    EXPECT_EQ(text(QStringLiteral("lblData")), QStringLiteral("02/11/2026"));
    EXPECT_EQ(text(QStringLiteral("txtContatto")), QStringLiteral("Dott. Blu"));
    set(QStringLiteral("txtNote"), QStringLiteral("confermato"));
    Click(Ctl<QWidget>(book, QStringLiteral("cmdSalva")));
    EXPECT_EQ(FieldOf(yearFile(), 2, QStringLiteral("Note")), QStringLiteral("confermato"));
    // The save rewrites record 2 in place. The file keeps its four records of 1418 bytes, 5672 in
    // all, rather than gaining a fifth.
    EXPECT_EQ(yearFile().size(), 4 * 1418);
}

// A pick loads the card only when lblMemory reads exactly "Scadenzario": the lowercase tag leaves
// the position empty. Verdi Carlo is record 4.
TEST_F(ListsTest, SearchLoadsTheCardOnlyForItsOwnTag)
{
    for (const char* tag : {"scadenzario", "Scadenzario"}) {
        SCOPED_TRACE(tag);
        set(QStringLiteral("lblPosizione"), QString());
        auto f = shown<TfrmTrovaScadenzario>();
        Ctl<QLabel>(f.get(), QStringLiteral("lblMemory"))->setText(QLatin1String(tag));
        Ctl<QLineEdit>(f.get(), QStringLiteral("txtConducente"))->setText(QStringLiteral("Verdi"));
        Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnCerca")));
        DblClickLine(list(f.get()), 0);
        EXPECT_EQ(pos(), QLatin1String(tag) == QLatin1String("Scadenzario") ? QStringLiteral("4") : QString());
    }
    // The toolbar's search sets the tag itself.
    dialogs.modalHandlers.push_back([](QDialog* d) {
        EXPECT_EQ(Ctl<QLabel>(d, QStringLiteral("lblMemory"))->text(), QStringLiteral("Scadenzario"));
        return int(mrOk);
    });
    Click(Ctl<QWidget>(book, QStringLiteral("cmdTrova")));
    EXPECT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("TfrmTrovaScadenzario")});
}

TEST_F(ListsTest, ListPrintCarriesTheTitleAndTheLines)
{
    auto f = shown<TfrmDaConfermare>();
    Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnStampa")));
    ASSERT_NE(reports.last(), nullptr);
    // The printed title is the window title without its leading blank.
    EXPECT_EQ(reports.last()->Text(QStringLiteral("txtTitolo")), QStringLiteral("Riepilogo appuntamenti da confermare"));
    EXPECT_EQ(reports.last()->Text(QStringLiteral("txtRiepilogo")), ListLines(list(f.get())).join(QLatin1Char('\n')));
}

TEST_F(ListsTest, ListsReadTheYearLastOpened)
{
    // Closing and showing the book again before opening 2025 checks that the lists follow the
    // newly opened year, not the one opened in SetUp.
    writeFile(QStringLiteral("2025.sca"), Booked("05", "Maggio", "2025", "10", "00", "0", "Anno scorso"));
    book->close();
    Process();
    book->Show();
    Process();
    openYear(QStringLiteral("2025"));
    auto f = shown<TfrmConfermati>();
    EXPECT_EQ(patients(list(f.get())), QStringList{QStringLiteral("Anno scorso 05/05/2025")});
}

} // namespace
