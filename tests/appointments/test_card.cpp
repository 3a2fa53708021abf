// The appointment window driven through its controls: the start panel's year, the card's save
// with its seventeen steps, duplicate, navigation, the combo edits, the patient import and file
// failures.
#include "AppointmentFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include "framework/ListWindow.h"
#include <QPushButton>
#include <QStackedLayout>

#include "framework/CardScheme.h"
#include "appointments/TfrmScadenzario.h"
#include "patients/PatientRecord.h"
#include "storage/Messages.h"

using namespace varnholt;

namespace {

const QString kAppended = QStringLiteral("La scheda corrente è stata salvata in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Each required-field warning starts with this text and ends with what is missing.
const QString kSave = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
// The separator that two-sentence messages put between their sentences.
const QString kBreak = QStringLiteral("\n\r\n\r");

class CardTest : public BookTest {
protected:
    // The card is on screen when panContainer is visible; otherwise the start panel is.
    bool onCard() { return ctl(QStringLiteral("panContainer"))->isVisible(); }
    QWidget* focused() { return QApplication::focusWidget(); }
    // Also true when the focus sits in a child of the control, such as the edit inside a combo
    // box.
    bool hasFocus(const QString& name)
    {
        QWidget* f = focused();
        QWidget* c = ctl(name);
        return f && (f == c || c->isAncestorOf(f));
    }
    // Clears first so a check on messages.size() counts only what this save showed.
    void save()
    {
        dialogs.clear();
        click(QStringLiteral("cmdSalva"));
    }
};

TEST_F(CardTest, YearMustBeFourDigitsAndOpensAnEmptyCard)
{
    EXPECT_EQ(book->windowTitle(), QStringLiteral(" Varnholt 3.0 - Gestione appuntamenti"));
    EXPECT_EQ(text(QStringLiteral("txtAnno")), QStringLiteral("2026"));
    // Only digits reach the year field.
    auto* anno = Ctl<QLineEdit>(book, QStringLiteral("txtAnno"));
    anno->clear();
    // Letters never reach the field: "2a0b2" leaves "202".
    TypeText(anno, QStringLiteral("2a0b2"));
    EXPECT_EQ(anno->text(), QStringLiteral("202"));
    // Each refused year gives one warning, stays on the start panel and returns the focus to the
    // year.
    for (const char* wrong : {"202", "20 26", "2O26", "20x6", "\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x92\xEF\xBC\x96"}) {
        SCOPED_TRACE(wrong);
        dialogs.clear();
        // The year is set directly rather than typed, so the check made on opening is tested apart
        // from the typing filter.
        openYear(QString::fromUtf8(wrong));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        EXPECT_FALSE(onCard());
        EXPECT_TRUE(hasFocus(QStringLiteral("txtAnno")));
    }
    dialogs.clear();
    openYear(QStringLiteral("2025"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(onCard());
    EXPECT_EQ(book->windowTitle(), QStringLiteral(" Varnholt 3.0 - Gestione appuntamenti anno 2025"));
    EXPECT_EQ(text(QStringLiteral("lblAnno")), QStringLiteral("2025"));
    // The year file is the four digits plus ".sca" in the program folder.
    EXPECT_EQ(text(QStringLiteral("lblFile")), path(QStringLiteral("2025.sca")));
    // A new card starts at 00:00 with a cost of 0,00 and no position.
    EXPECT_EQ(text(QStringLiteral("txtOreApp")), QStringLiteral("00"));
    EXPECT_EQ(text(QStringLiteral("txtMinutiApp")), QStringLiteral("00"));
    EXPECT_EQ(text(QStringLiteral("txtCosto")), QStringLiteral("0,00"));
    EXPECT_EQ(pos(), QString());
    EXPECT_TRUE(hasFocus(QStringLiteral("txtGiorno")));
    // The year file is not opened by opening the year.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2025.sca"))));
    // Closing returns to the start panel with the caption without year.
    book->close();
    Process();
    book->Show();
    Process();
    EXPECT_FALSE(onCard());
    EXPECT_EQ(book->windowTitle(), QStringLiteral(" Varnholt 3.0 - Gestione appuntamenti"));
}

TEST_F(CardTest, SavedAppointmentHasTheBytesOfTheRecord)
{
    openYear(QStringLiteral("2026"));
    fillRequired(QStringLiteral("15"), QStringLiteral("Marzo"));
    set(QStringLiteral("txtAvviso"), QStringLiteral("5"));
    set(QStringLiteral("txtCodFisc"), QStringLiteral("RSSMRA70A01H501U"));
    set(QStringLiteral("txtVeicolo"), QStringLiteral("mario@example.it"));
    set(QStringLiteral("txtCosto"), QStringLiteral("  80,50 "));
    set(QStringLiteral("txtNote"), QStringLiteral("  porta le analisi  "));
    Ctl<QCheckBox>(book, QStringLiteral("chkEffettuata"))->setChecked(true);
    save();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastType(), MsgType::Information);
    EXPECT_EQ(dialogs.lastText(), kAppended);
    // The first record appended to an empty year file is number 1.
    EXPECT_EQ(pos(), QStringLiteral("1"));
    // The whole file must equal one record, so fields the card left empty are empty in the bytes
    // too.
    const QByteArray expected = Booked("15", "Marzo", "2026", "09", "30", "5", "Rossi Mario",
                                       {{"CodFisc", "RSSMRA70A01H501U"}, {"Veicolo", "mario@example.it"},
                                        {"Manutenzione", "Visita di controllo"}, {"Contatto", "Dott.ssa Neri"},
                                        {"Costo", "80,50"}, {"Note", "porta le analisi"}, {"Effettuata", "Sì"}});
    EXPECT_EQ(yearFile(), expected);
    // The save builds the date and time labels.
    EXPECT_EQ(text(QStringLiteral("lblData")), QStringLiteral("15/03/2026"));
    EXPECT_EQ(text(QStringLiteral("lblOra")), QStringLiteral("09:30"));
}

// One spoiled field: the control, the value put in, the end of the warning and where the focus
// must go.
struct Missing {
    const char* control;
    const char* value;
    const char* message;
    const char* focus;
};

TEST_F(CardTest, EachSaveCheckWarnsFocusesAndWritesNothing)
{
    // Each case spoils one field of an otherwise complete card, so the warning shows which check
    // stops the save. For example, the one-digit day "5" fails the two-digit check.
    const Missing cases[] = {
        {"txtGiorno", "", "il giorno della scadenza.", "txtGiorno"},
        {"txtGiorno", "5", "il giorno della scadenza usando due cifre.", "txtGiorno"},
        {"txtMese", " ", "il mese della scadenza.", "txtMese"},
        {"txtOreApp", "", "l'ora dell'appuntamento.", "txtOreApp"},
        {"txtMinutiApp", "", "i minuti dell'ora dell'appuntamento.", "txtMinutiApp"},
        {"txtOreApp", "9", "l'ora dell'appuntamento usando due cifre.", "txtOreApp"},
        {"txtMinutiApp", "7", "i minuti dell'ora dell'appuntamento usando due cifre.", "txtMinutiApp"},
        {"txtAvviso", "", "i giorni di preavviso.", "txtAvviso"},
        {"txtConducente", "  ", "il nome del Paziente.", "txtConducente"},
        {"txtManutenzione", "", "la tipologia di prestazione da effettuare.", "txtManutenzione"},
        {"txtContatto", "", "il nome del medico esecutore.", "txtContatto"},
    };
    openYear(QStringLiteral("2026"));
    for (const Missing& m : cases) {
        SCOPED_TRACE(m.control);
        // Refilled every time, so the previous case's spoiled value is replaced and only one field
        // is wrong.
        fillRequired(QStringLiteral("15"), QStringLiteral("Marzo"));
        set(QLatin1String(m.control), QString::fromUtf8(m.value));
        save();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
        EXPECT_EQ(dialogs.lastText(), kSave + QString::fromUtf8(m.message));
        EXPECT_TRUE(hasFocus(QLatin1String(m.focus)));
        // The position stays empty, so nothing was appended.
        EXPECT_EQ(pos(), QString());
    }
    // A month that is none of the twelve.
    fillRequired(QStringLiteral("15"), QStringLiteral("Marzolino"));
    save();
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + kBreak +
                                      QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida."));
    EXPECT_TRUE(hasFocus(QStringLiteral("txtMese")));
    EXPECT_EQ(text(QStringLiteral("lblOra")), QStringLiteral("09:30")); // built before the month check
    // None of the failed saves above wrote a byte.
    EXPECT_TRUE(yearFile().isEmpty());
}

TEST_F(CardTest, CharacterTheFileCannotHoldIsRefusedNotStored)
{
    openYear(QStringLiteral("2026"));
    fillRequired(QStringLiteral("15"), QStringLiteral("Marzo"));
    set(QStringLiteral("txtNote"), QStringLiteral("Bra\u0219ov \U0001F600"));
    save();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_EQ(dialogs.lastText(), UnstorableCharacterMessage(QStringLiteral("\u0219")));
    EXPECT_TRUE(hasFocus(QStringLiteral("txtNote")));
    EXPECT_EQ(pos(), QString());
    EXPECT_TRUE(yearFile().isEmpty());
    // The euro sign and accented letters are the code page's own.
    set(QStringLiteral("txtNote"), QStringLiteral("acconto 20 \u20AC, più tardi"));
    save();
    EXPECT_EQ(dialogs.lastText(), kAppended);
    // The notes start at offset 1161: a length byte of 0x17 for 23 characters, with the euro
    // stored as the single byte 0x80 and ù as 0xF9.
    EXPECT_EQ(yearFile().mid(1161, 24), QByteArray("\x17" "acconto 20 \x80, pi\xF9 tardi"));
}

TEST_F(CardTest, ImpossibleDateGetsThePlainBoxAndTheFocusOnTheDay)
{
    openYear(QStringLiteral("2026"));
    // 2026 is not a leap year, so 29 February fails like 31 April; day 00 fails as well.
    const struct { const char* day; const char* month; const char* date; } cases[] = {
        {"31", "Aprile", "31/04/2026"}, {"29", "Febbraio", "29/02/2026"}, {"00", "Gennaio", "00/01/2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        fillRequired(QLatin1String(c.day), QLatin1String(c.month));
        save();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        // These messages come in a plain box, not a warning.
        EXPECT_EQ(dialogs.lastType(), MsgType::Plain);
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: la data ") + QLatin1String(c.date) +
                                          QStringLiteral(" non esiste.") + kBreak +
                                          QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida."));
        EXPECT_TRUE(hasFocus(QStringLiteral("txtGiorno")));
    }
    EXPECT_TRUE(yearFile().isEmpty());
    // In a leap year the 29th of February exists.
    book->close();
    Process();
    book->Show();
    // Opening 2028 needs the close and Show above.
    openYear(QStringLiteral("2028"));
    fillRequired(QStringLiteral("29"), QStringLiteral("Febbraio"));
    save();
    EXPECT_EQ(dialogs.lastText(), kAppended);
    EXPECT_EQ(FieldOf(yearFile(QStringLiteral("2028")), 1, QStringLiteral("Data")), QStringLiteral("29/02/2028"));
}

TEST_F(CardTest, CapitalMonthPassesTheSaveButIsEmptiedOnLeavingTheField)
{
    openYear(QStringLiteral("2026"));
    // The save accepts "MARZO" and stores it as typed, and the date still gets month 03.
    fillRequired(QStringLiteral("02"), QStringLiteral("MARZO"));
    save();
    EXPECT_EQ(dialogs.lastText(), kAppended);
    EXPECT_EQ(FieldOf(yearFile(), 1, QStringLiteral("Mese")), QStringLiteral("MARZO"));
    EXPECT_EQ(FieldOf(yearFile(), 1, QStringLiteral("Data")), QStringLiteral("02/03/2026"));
    // The exit rules of the four combo edits keep only the listed values.
    const struct { const char* control; const char* typed; const char* kept; } exits[] = {
        {"txtMese", "MARZO", ""}, {"txtMese", "Marzo", "Marzo"}, {"txtGiorno", "32", ""},
        {"txtGiorno", "07", "07"}, {"txtOreApp", "24", ""}, {"txtOreApp", "23", "23"},
        {"txtMinutiApp", "60", ""}, {"txtMinutiApp", "59", "59"},
    };
    // Each case focuses the field, puts in the text and then moves the focus away so the exit rule
    // runs. Days stop at 31, hours at 23, minutes at 59, and the month must match a listed name
    // including its case.
    for (const auto& e : exits) {
        SCOPED_TRACE(e.typed);
        Focus(ctl(QLatin1String(e.control)));
        set(QLatin1String(e.control), QLatin1String(e.typed));
        Focus(ctl(QStringLiteral("txtNote")));
        EXPECT_EQ(text(QLatin1String(e.control)), QLatin1String(e.kept));
    }
}

TEST_F(CardTest, ComboEditsTakeNoTypedCharacters)
{
    openYear(QStringLiteral("2026"));
    auto* giorno = Ctl<QComboBox>(book, QStringLiteral("txtGiorno"));
    // Typing fills nothing, not even the digits.
    TypeText(giorno, QStringLiteral("12a"));
    EXPECT_EQ(giorno->currentText(), QString());
    // Values come from the list.
    PressKey(giorno, Qt::Key_Down);
    EXPECT_EQ(giorno->currentText(), QStringLiteral("01"));
    // Backspace still edits the text: "01" becomes "0".
    PressKey(giorno, Qt::Key_Backspace);
    EXPECT_EQ(giorno->currentText(), QStringLiteral("0"));
}

// The days of notice and the time take the editing keys and the clipboard, but a paste goes in only
// as a value the field holds: "abc" in "Avvisa" or "99" as the hour would be stored and never alert.
TEST_F(CardTest, PastesIntoTheNoticeAndTheTimeGiveOnlyValuesTheFieldsHold)
{
    openYear(QStringLiteral("2026"));
    fillRequired(QStringLiteral("15"), QStringLiteral("Marzo"));
    auto* avviso = Ctl<QLineEdit>(book, QStringLiteral("txtAvviso"));
    auto* ore = Ctl<QComboBox>(book, QStringLiteral("txtOreApp"));
    // Selects everything and then pastes, so the clipboard replaces the whole field.
    auto paste = [](QWidget* field, const QString& clip) {
        QApplication::clipboard()->setText(clip);
        PressKey(field, Qt::Key_A, Qt::ControlModifier);
        PressKey(field, Qt::Key_V, Qt::ControlModifier);
    };
    // Letters, a sign, an inner blank and four digits are all refused; the field keeps the "3" set
    // by fillRequired.
    for (const char* refused : {"abc", "-1", "1 0", "1000"}) {
        SCOPED_TRACE(refused);
        paste(avviso, QLatin1String(refused));
        EXPECT_EQ(avviso->text(), QStringLiteral("3"));
    }
    // Out-of-range hours, a one-digit hour and letters are refused; the hour keeps "09".
    for (const char* refused : {"99", "9", "ab", "24"}) {
        SCOPED_TRACE(refused);
        paste(ore, QLatin1String(refused));
        EXPECT_EQ(ore->currentText(), QStringLiteral("09"));
    }
    paste(avviso, QStringLiteral("10"));
    paste(ore, QStringLiteral("07"));
    EXPECT_EQ(avviso->text(), QStringLiteral("10"));
    EXPECT_EQ(ore->currentText(), QStringLiteral("07"));
    save();
    EXPECT_EQ(dialogs.lastText(), kAppended);
    EXPECT_EQ(FieldOf(yearFile(), 1, QStringLiteral("Avviso")), QStringLiteral("10"));
    EXPECT_EQ(FieldOf(yearFile(), 1, QStringLiteral("Ora")), QStringLiteral("07:30"));
}

TEST_F(CardTest, EmptiedAmountBecomesZeroEvenWhenAnotherCheckFails)
{
    openYear(QStringLiteral("2026"));
    fillRequired(QStringLiteral("15"), QStringLiteral("Marzo"));
    set(QStringLiteral("txtCosto"), QStringLiteral("  "));
    set(QStringLiteral("txtContatto"), QString());
    // The save stops at the missing doctor, yet the blank cost is already 0,00, so that step runs
    // before the doctor check.
    save();
    EXPECT_EQ(dialogs.lastText(), kSave + QStringLiteral("il nome del medico esecutore."));
    EXPECT_EQ(text(QStringLiteral("txtCosto")), QStringLiteral("0,00"));
    // The amount's exit rule rounds and completes.
    Focus(ctl(QStringLiteral("txtCosto")));
    set(QStringLiteral("txtCosto"), QStringLiteral("12,5"));
    Focus(ctl(QStringLiteral("txtNote")));
    // Leaving the field rounds to two decimals: "12,5" becomes "12,50".
    EXPECT_EQ(text(QStringLiteral("txtCosto")), QStringLiteral("12,50"));
}

TEST_F(CardTest, RewriteKeepsThePositionAndAppendTakesTheNextNumber)
{
    std::vector<QByteArray> seven;
    // Seven bookings on 1 to 7 May, each with its own number in the patient's name.
    for (int i = 1; i <= 7; ++i)
        seven.push_back(Booked(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), "Maggio", "2026", "10", "00", "1",
                               QStringLiteral("Paziente %1").arg(i)));
    writeFile(QStringLiteral("2026.sca"), Join(seven));
    openYear(QStringLiteral("2026"));
    set(QStringLiteral("lblPosizione"), QStringLiteral("2"));
    click(QStringLiteral("cmdAvanti"));
    EXPECT_EQ(pos(), QStringLiteral("3"));
    EXPECT_EQ(text(QStringLiteral("txtConducente")), QStringLiteral("Paziente 3"));
    set(QStringLiteral("txtNote"), QStringLiteral("spostato"));
    save();
    EXPECT_EQ(dialogs.lastText(), kUpdated);
    EXPECT_EQ(pos(), QStringLiteral("3"));
    EXPECT_EQ(FieldOf(yearFile(), 3, QStringLiteral("Note")), QStringLiteral("spostato"));
    // There are still seven records of 1418 bytes, because the rewrite replaced record 3 in place.
    EXPECT_EQ(yearFile().size(), 7 * 1418);
    click(QStringLiteral("cmdNuovo"));
    // Nuovo empties the position and keeps the open year, so the next save appends.
    EXPECT_EQ(pos(), QString());
    EXPECT_EQ(text(QStringLiteral("lblAnno")), QStringLiteral("2026"));
    fillRequired(QStringLiteral("20"), QStringLiteral("Giugno"));
    save();
    EXPECT_EQ(dialogs.lastText(), kAppended);
    // The append takes number 8, one past the seven on file.
    EXPECT_EQ(pos(), QStringLiteral("8"));
    EXPECT_EQ(FieldOf(yearFile(), 8, QStringLiteral("Data")), QStringLiteral("20/06/2026"));
}

TEST_F(CardTest, DuplicateKeepsAllButDateAndTime)
{
    openYear(QStringLiteral("2026"));
    // A card that is not yet in the archive cannot be duplicated.
    click(QStringLiteral("cmdDuplica"));
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto "
                                                 "dopo che questa è stata inserita in archivio."));
    fillRequired(QStringLiteral("15"), QStringLiteral("Marzo"), QStringLiteral("11"), QStringLiteral("45"));
    Ctl<QCheckBox>(book, QStringLiteral("chkDaConfermare"))->setChecked(true);
    save();
    dialogs.clear();
    // Duplicating the saved card clears day, month and time and empties the position, so the next
    // save appends. The patient and the flags are kept.
    click(QStringLiteral("cmdDuplica"));
    EXPECT_EQ(dialogs.lastType(), MsgType::Information);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.") +
                                      kBreak + QStringLiteral("Al termine premere Salva per inserire la scheda in archivio."));
    EXPECT_EQ(pos(), QString());
    EXPECT_EQ(text(QStringLiteral("txtGiorno")), QString());
    EXPECT_EQ(text(QStringLiteral("txtMese")), QString());
    EXPECT_EQ(text(QStringLiteral("txtOreApp")), QStringLiteral("00"));
    EXPECT_EQ(text(QStringLiteral("txtMinutiApp")), QStringLiteral("00"));
    EXPECT_EQ(text(QStringLiteral("txtConducente")), QStringLiteral("Rossi Mario"));
    EXPECT_TRUE(Ctl<QCheckBox>(book, QStringLiteral("chkDaConfermare"))->isChecked());
    EXPECT_TRUE(hasFocus(QStringLiteral("txtGiorno")));
    // The duplicate's day is really empty: its save fails on that field.
    save();
    EXPECT_EQ(dialogs.lastText(), kSave + QStringLiteral("il giorno della scadenza."));
    fillRequired(QStringLiteral("22"), QStringLiteral("Marzo"));
    save();
    // The duplicate lands as record 2 and carries the copied flag.
    EXPECT_EQ(pos(), QStringLiteral("2"));
    EXPECT_EQ(FieldOf(yearFile(), 2, QStringLiteral("DaConfermare")), QStringLiteral("Sì"));
}

TEST_F(CardTest, NavigationLoadsLabelsAndFlags)
{
    // The first record stores Effettuata as "si", the second as "Sì".
    writeFile(QStringLiteral("2026.sca"),
              Join({Booked("03", "Febbraio", "2026", "08", "15", "2", "Primo", {{"DaConfermare", "Sì"}, {"Effettuata", "si"}}),
                    Booked("04", "Febbraio", "2026", "16", "40", "0", "Secondo", {{"Effettuata", "Sì"}})}));
    openYear(QStringLiteral("2026"));
    // Ticked beforehand so the check sees the loaded value and not a leftover tick.
    Ctl<QCheckBox>(book, QStringLiteral("chkEffettuata"))->setChecked(true);
    click(QStringLiteral("cmdPrimo"));
    EXPECT_EQ(pos(), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("txtGiorno")), QStringLiteral("03"));
    EXPECT_EQ(text(QStringLiteral("txtMese")), QStringLiteral("Febbraio"));
    EXPECT_EQ(text(QStringLiteral("lblData")), QStringLiteral("03/02/2026"));
    EXPECT_EQ(text(QStringLiteral("lblOra")), QStringLiteral("08:15"));
    // The loaded patient name is shown from its start.
    EXPECT_EQ(Ctl<QLineEdit>(book, QStringLiteral("txtConducente"))->cursorPosition(), 0);
    EXPECT_TRUE(Ctl<QCheckBox>(book, QStringLiteral("chkDaConfermare"))->isChecked());
    // A stored flag other than "Sì" loads as unticked.
    EXPECT_FALSE(Ctl<QCheckBox>(book, QStringLiteral("chkEffettuata"))->isChecked());
    click(QStringLiteral("cmdUltimo"));
    EXPECT_EQ(pos(), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("txtConducente")), QStringLiteral("Secondo"));
    EXPECT_TRUE(Ctl<QCheckBox>(book, QStringLiteral("chkEffettuata"))->isChecked());
    EXPECT_TRUE(dialogs.messages.empty());
    // An empty year tells so.
    book->close();
    Process();
    book->Show();
    // No file exists for 2030, so the first-record button reports an empty archive.
    openYear(QStringLiteral("2030"));
    click(QStringLiteral("cmdPrimo"));
    EXPECT_EQ(dialogs.lastType(), MsgType::Information);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("L'archivio non contiene nessuna scheda."));
}

// A year file takes only the appointments of its year. A card of another year found in it (copied
// there, or written by an older program) is not saved back into it; a new card is one of the open
// year again.
TEST_F(CardTest, AYearFileTakesOnlyAppointmentsOfItsYear)
{
    // The only record in the 2026 file carries the year 2025.
    writeFile(QStringLiteral("2026.sca"), Join({Booked("10", "Marzo", "2025", "09", "30", "2", "Primo")}));
    const QByteArray before = yearFile();
    openYear(QStringLiteral("2026"));
    click(QStringLiteral("cmdPrimo"));
    // The card shows the loaded record's year, not the year that was opened.
    ASSERT_EQ(text(QStringLiteral("lblAnno")), QStringLiteral("2025"));
    set(QStringLiteral("txtNote"), QStringLiteral("Confermato"));
    save();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: la data 10/03/2025 non appartiene all'anno 2026 "
                                                 "dell'archivio aperto.") + kBreak +
                                      QStringLiteral("Per poter salvare la scheda è necessario indicare una data "
                                                     "dell'anno 2026, oppure aprire l'archivio dell'anno 2025."));
    EXPECT_TRUE(hasFocus(QStringLiteral("txtGiorno")));
    // The file is unchanged byte for byte, and the card keeps position 1.
    EXPECT_EQ(yearFile(), before);
    EXPECT_EQ(pos(), QStringLiteral("1"));

    click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(text(QStringLiteral("lblAnno")), QStringLiteral("2026"));
    fillRequired(QStringLiteral("15"), QStringLiteral("Aprile"));
    save();
    EXPECT_EQ(dialogs.lastText(), kAppended);
    // The 2025 record stays untouched at the front; the new card is appended as record 2.
    EXPECT_EQ(yearFile().left(before.size()), before);
    EXPECT_EQ(FieldOf(yearFile(), 2, QStringLiteral("Anno")), QStringLiteral("2026"));
    EXPECT_EQ(FieldOf(yearFile(), 2, QStringLiteral("Data")), QStringLiteral("15/04/2026"));
}

TEST_F(CardTest, UnreachableYearFileKeepsTheCardAndTellsTheUser)
{
    // A folder under the year file's name keeps the file from being opened.
    QDir(folder()).mkdir(QStringLiteral("2025.sca"));
    openYear(QStringLiteral("2025"));
    fillRequired(QStringLiteral("15"), QStringLiteral("Marzo"));
    save();
    EXPECT_EQ(dialogs.lastType(), MsgType::Error);
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
    // Nothing was appended, and the card keeps what was typed.
    EXPECT_EQ(pos(), QString());
    EXPECT_EQ(text(QStringLiteral("txtConducente")), QStringLiteral("Rossi Mario"));
    dialogs.clear();
    // Navigating on that file gives the same error and leaves the card as it was.
    click(QStringLiteral("cmdUltimo"));
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
    EXPECT_EQ(text(QStringLiteral("txtConducente")), QStringLiteral("Rossi Mario"));
}

TEST_F(CardTest, EditorsHoldNoMoreThanTheirFieldsAndEnterRunsTheRing)
{
    openYear(QStringLiteral("2026"));
    // Each editor's maxLength equals the room of its field.
    const struct { const char* control; int room; } rooms[] = {
        {"txtAvviso", 3}, {"txtConducente", 50}, {"txtCodFisc", 16}, {"txtTarga", 120}, {"txtDettagli", 250},
        {"txtCosto", 15}, {"txtNote", 250},
    };
    for (const auto& r : rooms) {
        SCOPED_TRACE(r.control);
        EXPECT_EQ(Ctl<QLineEdit>(book, QLatin1String(r.control))->maxLength(), r.room);
    }
    EXPECT_EQ(Ctl<QComboBox>(book, QStringLiteral("txtMese"))->lineEdit()->maxLength(), 10);
    // Return on the notes, the ring's last edit, goes back to the day; Return on the cost goes to
    // the doctor.
    PressKey(ctl(QStringLiteral("txtNote")), Qt::Key_Return);
    EXPECT_TRUE(hasFocus(QStringLiteral("txtGiorno")));
    PressKey(ctl(QStringLiteral("txtCosto")), Qt::Key_Return);
    EXPECT_TRUE(hasFocus(QStringLiteral("txtContatto")));
    // The tax code is upper-cased and loses its blanks: "rss mra" gives "RSSMRA".
    TypeText(ctl(QStringLiteral("txtCodFisc")), QStringLiteral("rss mra"));
    EXPECT_EQ(text(QStringLiteral("txtCodFisc")), QStringLiteral("RSSMRA"));
    // The notice field takes digits only: "1x5" gives "15".
    TypeText(ctl(QStringLiteral("txtAvviso")), QStringLiteral("1x5"));
    EXPECT_EQ(text(QStringLiteral("txtAvviso")), QStringLiteral("15"));
}

TEST_F(CardTest, ImportTakesThePatientsDataFromTheLookup)
{
    // One patient record, built over zeroed bytes and written as the whole patient archive.
    QByteArray p(SchedaPazienteLayout().Size(), '\0');
    Record r(SchedaPazienteLayout(), p);
    r.Set(QStringLiteral("Cognome"), QStringLiteral("Verdi"));
    r.Set(QStringLiteral("Nome"), QStringLiteral("Lucia"));
    r.Set(QStringLiteral("CodFisc"), QStringLiteral("VRDLCU80A41F205X"));
    r.Set(QStringLiteral("Email"), QStringLiteral("lucia@example.it"));
    r.Set(QStringLiteral("TelCel"), QStringLiteral("333 1234567"));
    r.Set(QStringLiteral("Pagamento"), QStringLiteral("Bonifico"));
    writeFile(QStringLiteral("Pazienti.qrv"), p);
    openYear(QStringLiteral("2026"));
    set(QStringLiteral("txtNote"), QStringLiteral("resta"));
    // Runs while the patient lookup is open. It checks the lookup's parent, searches,
    // double-clicks the only line and ends the lookup with mrOk.
    dialogs.modalHandlers.push_back([](QDialog* d) {
        EXPECT_EQ(d->parentWidget(), frmScadenzario);
        Click(Ctl<QPushButton>(d, QStringLiteral("btnCerca")));
        DblClickLine(Ctl<TListBox>(d, QStringLiteral("lstRecords")), 0);
        return int(mrOk);
    });
    click(QStringLiteral("cmdImporta"));
    ASSERT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("TfrmTrovaPazienti")});
    // Surname and name are joined by a blank. E-mail, mobile phone and payment go to txtVeicolo,
    // txtColore and txtTarga.
    EXPECT_EQ(text(QStringLiteral("txtConducente")), QStringLiteral("Verdi Lucia"));
    EXPECT_EQ(text(QStringLiteral("txtCodFisc")), QStringLiteral("VRDLCU80A41F205X"));
    EXPECT_EQ(text(QStringLiteral("txtVeicolo")), QStringLiteral("lucia@example.it"));
    EXPECT_EQ(text(QStringLiteral("txtColore")), QStringLiteral("333 1234567"));
    EXPECT_EQ(text(QStringLiteral("txtTarga")), QStringLiteral("Bonifico"));
    // Fields the patient does not supply keep their text, and the import saves nothing, so the
    // position stays empty.
    EXPECT_EQ(text(QStringLiteral("txtNote")), QStringLiteral("resta"));
    EXPECT_EQ(pos(), QString());
}

TEST_F(CardTest, ToolbarOpensItsWindowsAndHintsTellWhatTheyDo)
{
    openYear(QStringLiteral("2026"));
    const struct { const char* button; const char* window; } opens[] = {
        {"cmdTrova", "TfrmTrovaScadenzario"}, {"cmdDaConfermare", "TfrmDaConfermare"},
        {"cmdDaEffettuare", "TfrmConfermati"}, {"cmdEffettuate", "TfrmNonConfermati"},
        {"cmdEsporta", "TfrmExpScadenzario"}, {"cmdGuida", "TfrmGuida"},
    };
    // Each button opens exactly one modal window, of the listed class.
    for (const auto& o : opens) {
        SCOPED_TRACE(o.button);
        dialogs.clear();
        click(QLatin1String(o.button));
        EXPECT_EQ(dialogs.modalClasses, QStringList{QLatin1String(o.window)});
    }
    // The check beside the tax code: a tax code, or a VAT number when the text is all digits.
    for (const auto& [typed, window] : std::vector<std::pair<QString, QString>>{
             {"RSSMRA70A01H501U", "TfrmCodFisc"}, {"01234567890", "TfrmPartitaIva"}, {"", "TfrmCodFisc"}}) {
        SCOPED_TRACE(typed.toStdString());
        dialogs.clear();
        set(QStringLiteral("txtCodFisc"), typed);
        click(QStringLiteral("btnCodFisc"));
        EXPECT_EQ(dialogs.modalClasses, QStringList{window});
    }
    auto* panInfo = Ctl<QLabel>(book, QStringLiteral("panInfo"));
    // An Enter event alone, with no mouse movement, writes the control's hint into panInfo.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(ctl(QStringLiteral("cmdDaEffettuare")), &enter);
    EXPECT_EQ(panInfo->text(), QStringLiteral("Visualizza il riepilogo delle prestazioni da effettuare, sia scadute che non."));
    QApplication::sendEvent(ctl(QStringLiteral("cmdEmail")), &enter);
    EXPECT_EQ(panInfo->text(), QStringLiteral("Invia al Paziente una e-mail di promemoria appuntamento."));
}

} // namespace
