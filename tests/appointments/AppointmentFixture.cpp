/*
 * Builds appointment records and year files as byte arrays for the appointment tests, reads single
 * fields back out of them, and sets up the fixtures those tests share. AppointmentTest points the
 * sound seam at its FakeSound for the length of each test. BookTest builds on it: it shows the
 * appointment window of the start-up set and clears what showing the window recorded. The BookTest
 * helpers look up controls on that window by name and read, set or click them. DblClickLine gives
 * a list a double click with the press and release events a mouse sends.
 */
#include "AppointmentFixture.h"

#include <QApplication>

#include "appointments/TfrmScadenzario.h"

using namespace varnholt;

QByteArray Appointment(const Fields& fields) { return RecordBytes(SchedaAppuntamentoLayout(), {fields}); }

QByteArray Booked(const QString& day, const QString& month, const QString& year, const QString& hour,
                  const QString& minutes, const QString& notice, const QString& patient, Fields extra)
{
    // The date pads the month number to two digits: "15", "Marzo", "2026" give "15/03/2026". The
    // time joins hour and minutes with a colon, as "09:30".
    const int m = MonthNumber(month);
    Fields f = {
        {"Giorno", day}, {"Mese", month}, {"Anno", year},
        {"Data", day + "/" + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')) + "/" + year},
        {"OreApp", hour}, {"MinutiApp", minutes}, {"Ora", hour + ":" + minutes}, {"Avviso", notice},
        {"Conducente", patient}, {"Manutenzione", "Visita"}, {"Contatto", "Dott. Neri"}, {"Costo", "0,00"},
        {"DaConfermare", "No"}, {"Effettuata", "No"},
    };
    // Values in extra replace the defaults above or add fields, as the tests do for Manutenzione
    // or Effettuata.
    for (const auto& [k, v] : extra)
        f[k] = v;
    return Appointment(f);
}

// A year file is its records placed back to back, with nothing between them.
QByteArray Join(const std::vector<QByteArray>& records)
{
    QByteArray all;
    for (const QByteArray& r : records)
        all += r;
    return all;
}

QString FieldOf(const QByteArray& file, int number, const QString& field)
{
    // Record n starts at (n - 1) times the record size; at 1418 bytes per record, record 3 starts
    // at 2836.
    const int size = SchedaAppuntamentoLayout().Size();
    // Copied out so Record reads only that record's bytes.
    QByteArray rec = file.mid((number - 1) * size, size);
    Record r(SchedaAppuntamentoLayout(), rec);
    return r.Get(field);
}

void AppointmentTest::SetUp()
{
    VarnholtTest::SetUp();
    // Installed for each test so sounds land in this fixture's FakeSound.
    SetSoundSeam(&sound);
}

void AppointmentTest::TearDown()
{
    // The next test shows the window afresh: a window left shown would not run its showing again.
    if (frmScadenzario && frmScadenzario->isVisible())
        frmScadenzario->hide();
    // Cleared before the fixture, and sound with it, goes away.
    SetSoundSeam(nullptr);
    VarnholtTest::TearDown();
}

#include "framework/CardScheme.h"

void BookTest::SetUp()
{
    AppointmentTest::SetUp();
    EnsureWindows();
    book = frmScadenzario;
    ASSERT_NE(book, nullptr);
    book->Show();
    // Activated and processed before the clearing below, so dialogs and sounds caused by showing
    // the window are not counted by the tests.
    QApplication::setActiveWindow(book);
    Process();
    dialogs.clear();
    sound.played.clear();
}

void BookTest::TearDown() { AppointmentTest::TearDown(); }

QWidget* BookTest::ctl(const QString& name) { return Ctl<QWidget>(book, name); }

QString BookTest::text(const QString& name) { return TextOf(ctl(name)); }

void BookTest::set(const QString& name, const QString& value) { SetTextOf(ctl(name), value); }

void BookTest::click(const QString& name) { Click(ctl(name)); }

void BookTest::openYear(const QString& year)
{
    set(QStringLiteral("txtAnno"), year);
    click(QStringLiteral("btnApri"));
}

void BookTest::fillRequired(const QString& day, const QString& month, const QString& hour, const QString& minutes)
{
    set(QStringLiteral("txtGiorno"), day);
    set(QStringLiteral("txtMese"), month);
    set(QStringLiteral("txtOreApp"), hour);
    set(QStringLiteral("txtMinutiApp"), minutes);
    set(QStringLiteral("txtAvviso"), QStringLiteral("3"));
    set(QStringLiteral("txtConducente"), QStringLiteral("Rossi Mario"));
    set(QStringLiteral("txtManutenzione"), QStringLiteral("Visita di controllo"));
    set(QStringLiteral("txtContatto"), QStringLiteral("Dott.ssa Neri"));
}

#include "framework/ListWindow.h"
#include <QTest>


void DblClickLine(TListBox* l, int row)
{
    // Lays out the rows first so rowRect gives the row's real place even if the list was never
    // painted.
    l->doItemsLayout();
    const QPoint at = l->rowRect(row).center();
    QWidget* vp = l->viewport();
    // A press and release come before the double click, as a real mouse sends them.
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(vp, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at);
    // Lets the window react to the double click before the caller checks.
    Process();
}
