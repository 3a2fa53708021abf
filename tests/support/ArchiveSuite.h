/*
 * Two typed gtest suites, each parameterised by an archive type that supplies a lookup window
 * class, a flagged-list window class and a static Table(). Every test reads its expectations from
 * that ArchiveTable, which t() builds once per type. The card suite drives one start-up card that
 * SetUp fetches by name and shows. It types into the card's edits by name, clicks its buttons, and
 * reads the archive file back as raw bytes sliced by the table's layout. The list suite writes the
 * archive first, then opens lookup or flagged-list windows, searches, and compares their lines or
 * picks one into the card or a prescription window. Both suites count messages through the
 * fixture's dialogs, which is cleared before the action whose messages are checked.
 */
#pragma once
// The tests the drug and analysis archives share: one card on the card window with a table each
// (framework/ArchiveCard.h), a lookup of ten filters and a list of the flagged records. Each
// archive instantiates them with its window classes and a table of its own (ArchiveTable):
//
//   struct DrugArchive {
//       using Lookup = TfrmTrovaFarmaci;    // the lookup
//       using FlagList = TfrmDaOrdinare;    // the list of the flagged records
//       static ArchiveTable Table();
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Farmaci, ArchiveCardSuite, ::testing::Types<DrugArchive>);
//   INSTANTIATE_TYPED_TEST_SUITE_P(Farmaci, ArchiveListSuite, ::testing::Types<DrugArchive>);
//
// The start-up windows are used, as the program does: the card by its name, the lists made afresh.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <vector>

#include "Fixtures.h"
#include "ListWindowTest.h"
#include "TestSupport.h"
#include "framework/Theme.h"
#include "framework/WindowAccess.h"
#include "storage/RecordLayout.h"

using Texts = std::vector<std::pair<QString, QString>>;

// The lines of a list as a user reads them: the records of a file, the names (the first 35
// characters, trimmed) in the order listed, one line whole and stretches of others.
struct ListedLines {
    // Written to the archive file, in this order, before the lookup is searched.
    std::vector<FieldValues> records;
    QStringList names;
    // Index into the listed lines of the one row that is compared in full against whole.
    int wholeRow = 0;
    QString whole;
    // With from >= 0 the check compares text.size() characters at that column. With a negative
    // from it only requires the line to end with text.
    struct Stretch {
        int row;
        int from;   // -1: the line's end
        QString text;
    };
    std::vector<Stretch> stretches;
};

// Everything the two suites know about one archive. It is built once per archive type by t() and
// only read afterwards.
struct ArchiveTable {
    // The card.
    QString card;              // start-up name
    QString tag;               // the tag its lookups and its attachments dialog get
    QString title;
    QString helpTitle;
    // Every offset, room and record size the tests slice the file with comes from this layout, so
    // it must outlive the table.
    const varnholt::RecordLayout* layout = nullptr;
    QString archiveFile;
    // Edit names whose first three characters are a prefix. mid(3) gives the layout field, so the
    // edit "txtX" is limited to Room("X") and highlighted by "effX".
    QStringList ring;          // the Enter ring, in record order
    // Pairs of field name without the "txt" prefix and the warning text. The first pair's field is
    // also the record key that keyOf returns.
    Texts required;            // each required field with its message, in the order the save checks
    // A full edit name; tests take mid(3) for the stored field. A new card shows "0,00" in it.
    QString amount;            // the amount edit
    // Each pair holds the text typed into the emptied amount and the text expected once focus has
    // moved to the next edit of the ring.
    Texts amountCases;         // typed, then shown once the field is left
    // flagBox names the check box, flagField the stored field the save writes the flag into, and
    // flagText the check box caption.
    QString flagBox, flagField, flagText;
    QString nameField;         // the field the list lines begin with and a prescription row takes
    QString hiddenField;       // a field the list lines do not show
    Texts hints;               // control, the hint it writes into the status line
    struct Opening {
        const char* button;
        const char* window;
        const char* tag;       // null: the window gets no tag
    };
    // Each button is clicked in turn, and one window of the class named in window must open, owned
    // by the card.
    std::vector<Opening> opens;
    // The lookup and the flagged list.
    QString lookupTitle, lookupPrintTitle;
    // One more name than the filters so the last Enter is seen to return to the first filter.
    QStringList lookupRing;    // the ten filters and the first again
    // Parallel to lookupRing by index: highlights[i] must be visible while lookupRing[i] has
    // focus.
    QStringList highlights;    // the highlight of each filter
    QString flagListTitle, flagListPrintTitle;
    QString otherTag;          // the other archive's card tag: a lookup's pick ignores it
    // Four records: a full one, flagged ("Sì"); "Zeta", not flagged; "alfa", flagged; "Beta", its flag
    // written otherwise ("sì", "SI"), so not flagged.
    FieldValues full, zeta, alfa, beta;
    ListedLines lines;
    struct Filtering {
        // Only the first entry appears in the trace message, so it should be the filter that makes
        // the case distinct.
        FieldValues filters;   // edit, text typed
        QStringList names;     // of full, zeta, alfa and beta, as listed
    };
    std::vector<Filtering> filterings;
};

namespace archive_suite {

// Status line text of a new card, checked right after SetUp.
const QString kReady = QStringLiteral("Pronto per archiviare una nuova scheda...");
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// The embedded "\n\r" pairs are part of the expected dialog text and must match exactly.
const QString kDuplicated = QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                           "Al termine premere Salva per inserire la scheda in archivio.");
const QString kDupUnsaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");

// Precondition: required is not empty, since front() on an empty vector is undefined.
inline QString keyOf(const ArchiveTable& t) { return t.required.front().first; }

} // namespace archive_suite

// ---------------------------------------------------------------- the card

template <class Archive>
class ArchiveCardSuite : public VarnholtTest {
protected:
    // The order matters. EnsureWindows comes before Form looks the card up by name, and dialogs
    // are cleared after the card is shown, so only messages raised by the test body are counted.
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
        card = Form(t().card);
        card->show();
        Process();
        dialogs.clear();
    }
    // A function-local static, so Archive::Table() runs once per archive type on first use and the
    // reference stays valid for the whole run. ArchiveListSuite has its own copy.
    static const ArchiveTable& t()
    {
        static const ArchiveTable table = Archive::Table();
        return table;
    }
    QLineEdit* ed(const QString& name) { return Ctl<QLineEdit>(card, name); }
    QString text(const QString& name) { return varnholt::TextOf(Ctl<QWidget>(card, name)); }
    void set(const QString& name, const QString& value) { varnholt::SetTextOf(Ctl<QWidget>(card, name), value); }
    QCheckBox* flag() { return Ctl<QCheckBox>(card, t().flagBox); }
    void click(const QString& name) { Click(Ctl<QWidget>(card, name)); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // Reads the whole file again on each call, so every check sees what the card last wrote.
    QByteArray archive() const { return readFile(t().archiveFile); }
    int size() const { return t().layout->Size(); }
    // Records are numbered from 1, as in lblPosizione. With a size of 100, record 3 is bytes 200
    // to 299. Past the end of the file, mid gives an empty array.
    QByteArray record(int n) const { return archive().mid((n - 1) * size(), size()); }
    QString stored(int n, const QString& field) const { return FieldOf(*t().layout, archive(), n, field); }
    // Room + 1 bytes from the field's offset, which is the whole slot. Its first byte equals the
    // stored text's length, as the save test checks for the key.
    QByteArray storedBytes(int n, const QString& field) const
    {
        return record(n).mid(t().layout->Offset(field), t().layout->Room(field) + 1);
    }
    // The edit after the amount in the ring.
    QString afterAmount() const { return t().ring[(t().ring.indexOf(t().amount) + 1) % t().ring.size()]; }

    // Set by every SetUp before a test body runs.
    QWidget* card = nullptr;
};

TYPED_TEST_SUITE_P(ArchiveCardSuite);

TYPED_TEST_P(ArchiveCardSuite, ANewCardHasEveryEditLimitedToItsFieldAndTheRingInRecordOrder)
{
    const ArchiveTable& t = this->t();
    QWidget* card = this->card;
    EXPECT_EQ(card->windowTitle(), t.title);
    // The whole card fits a maximised window on a 1024x768 screen (title bar and taskbar taken).
    EXPECT_LE(card->minimumSizeHint().width(), theme::SmallScreen.width());
    EXPECT_LE(card->minimumSizeHint().height(), theme::MaxClient.height());
    EXPECT_EQ(this->focused(), this->ed(t.ring[0]));
    EXPECT_EQ(this->text(QStringLiteral("panInfo")), archive_suite::kReady);
    for (int i = 0; i < t.ring.size(); ++i) {
        SCOPED_TRACE(t.ring[i].toStdString());
        QLineEdit* e = this->ed(t.ring[i]);
        // maxLength equals the field's room, so an edit cannot take more characters than its
        // record slot holds.
        EXPECT_EQ(e->maxLength(), t.layout->Room(t.ring[i].mid(3)));
        EXPECT_EQ(e->text(), t.ring[i] == t.amount ? QStringLiteral("0,00") : QString());
        Focus(e);
        // The highlight, named "eff" plus the field, must show while its edit has focus and hide
        // once Enter has moved on.
        QWidget* highlight = Ctl<QWidget>(card, QStringLiteral("eff") + t.ring[i].mid(3));
        EXPECT_TRUE(highlight->isVisible());
        PressKey(e, Qt::Key_Return);
        // The modulo makes Enter on the last edit of the ring return to the first.
        EXPECT_EQ(this->focused(), this->ed(t.ring[(i + 1) % t.ring.size()]));
        EXPECT_FALSE(highlight->isVisible());
    }
    EXPECT_TRUE(this->ed(t.amount)->alignment() & Qt::AlignRight);
    EXPECT_EQ(this->flag()->text(), t.flagText);
    EXPECT_FALSE(this->flag()->isChecked());

    // Leaving and showing the window again from the menu starts a new card.
    this->ed(t.ring[0])->setText(QStringLiteral("Aspirina"));
    // The position is set by hand so the reopened card shows it cleared, not merely never set.
    Ctl<QLabel>(card, QStringLiteral("lblPosizione"))->setText(QStringLiteral("4"));
    // Closing the card must bring the start-up window frmAvvio back into view.
    card->close();
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(Form(QStringLiteral("frmAvvio"))->isVisible());
    card->show();
    Process();
    EXPECT_EQ(this->text(t.ring[0]), QString());
    EXPECT_EQ(this->text(QStringLiteral("lblPosizione")), QString());
}

TYPED_TEST_P(ArchiveCardSuite, TheSaveAsksForEachRequiredFieldInOrderBeforeTheArchiveIsTouched)
{
    const ArchiveTable& t = this->t();
    // Field k blank (empty or blanks): the fields before it filled, those after it filled or not.
    for (size_t k = 0; k < t.required.size(); ++k) {
        // Four cases per required field: blank as empty or as spaces, with the later fields filled
        // or left empty. Each case must warn about field k alone, so the checks run in order and
        // stop at the first blank.
        for (const char* blank : {"", "   "}) {
            for (const bool laterFilled : {true, false}) {
                SCOPED_TRACE(t.required[k].first.toStdString() + " '" + blank + "'" + (laterFilled ? " later filled" : ""));
                for (size_t j = 0; j < t.required.size(); ++j)
                    this->set(QStringLiteral("txt") + t.required[j].first,
                              j < k || (j > k && laterFilled) ? QStringLiteral("Scritto") : QString());
                this->set(QStringLiteral("txt") + t.required[k].first, QLatin1String(blank));
                // Another edit gets text and focus, to show that the refused save leaves its text
                // alone while focus moves to the blank field.
                this->set(t.ring[1], QStringLiteral("Bayer"));
                Focus(this->ed(t.ring[1]));
                this->dialogs.clear();
                this->click(QStringLiteral("cmdSalva"));
                // Exactly one message, because the save stops at the first blank field.
                ASSERT_EQ(this->dialogs.messages.size(), 1u);
                EXPECT_EQ(this->dialogs.lastType(), varnholt::MsgType::Warning);
                EXPECT_EQ(this->dialogs.lastText(), t.required[k].second);
                EXPECT_EQ(this->focused(), this->ed(QStringLiteral("txt") + t.required[k].first));
                // A refused save never creates the archive file.
                EXPECT_FALSE(QFile::exists(this->path(t.archiveFile)));
                EXPECT_EQ(this->text(t.ring[1]), QStringLiteral("Bayer"));
            }
        }
    }
}

TYPED_TEST_P(ArchiveCardSuite, ASaveAppendsThenRewritesTheSameRecordTrimmedWithTheAmountAsShown)
{
    const ArchiveTable& t = this->t();
    const QString key = archive_suite::keyOf(t);
    const int keyRoom = t.layout->Room(key);
    // One record is already in the file, so the save must append as record 2 rather than start the
    // file.
    this->writeFile(t.archiveFile, RecordBytes(*t.layout, {{{key, "Primo"}}}));
    for (const auto& [field, message] : t.required)
        this->set(QStringLiteral("txt") + field, QStringLiteral("Scritto"));
    // The key is filled to exactly its room, ending in "è". The stored slot is then the room as
    // its length byte followed by room bytes, so "è" takes one byte.
    this->set(QStringLiteral("txt") + key, QString(keyRoom - 1, QLatin1Char('N')) + QStringLiteral("è"));   // its room
    this->set(t.amount, QStringLiteral("7"));   // stored as shown: the save does not format
    this->set(QStringLiteral("txtAnnotazioni"), QStringLiteral(" conservare al fresco "));
    this->flag()->setChecked(true);
    this->click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(this->dialogs.messages.size(), 1u);
    EXPECT_EQ(this->dialogs.lastType(), varnholt::MsgType::Information);
    EXPECT_EQ(this->dialogs.lastText(), archive_suite::kAppended);
    EXPECT_EQ(this->text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_EQ(this->archive().size(), 2 * this->size());
    // The key slot holds the room as its length byte, then the N's, then one byte for "è".
    EXPECT_EQ(this->storedBytes(2, key).left(keyRoom + 1), QByteArray(1, char(keyRoom)) + QByteArray(keyRoom - 1, 'N') + "\xe8");
    // The slot is a length byte of 1 followed by "7".
    EXPECT_EQ(this->storedBytes(2, t.amount.mid(3)).left(2), QByteArray("\x01" "7"));
    EXPECT_EQ(this->storedBytes(2, t.flagField), QByteArray("\x02\x53\xec"));
    // The leading and trailing blanks typed into Annotazioni are not stored.
    EXPECT_EQ(this->stored(2, QStringLiteral("Annotazioni")), QStringLiteral("conservare al fresco"));

    // With the card on record 2, this second save rewrites that record in place. The file keeps
    // two records, and record 1 stays byte for byte as written.
    this->flag()->setChecked(false);
    this->set(t.ring[1], QStringLiteral("Bayer"));
    this->click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(this->dialogs.lastText(), archive_suite::kUpdated);
    EXPECT_EQ(this->text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_EQ(this->archive().size(), 2 * this->size());
    // The unticked flag is stored as a different two-character text, read back as "No" in the
    // duplicate test.
    EXPECT_EQ(this->storedBytes(2, t.flagField), QByteArray("\x02\x4e\x6f"));
    EXPECT_EQ(this->stored(2, t.ring[1].mid(3)), QStringLiteral("Bayer"));
    EXPECT_EQ(this->record(1), RecordBytes(*t.layout, {{{key, "Primo"}}}));
}

TYPED_TEST_P(ArchiveCardSuite, TheAmountTakesDigitsAndTheCommaAndIsCompletedWhenLeft)
{
    const ArchiveTable& t = this->t();
    QLineEdit* amount = this->ed(t.amount);
    for (const auto& [typed, shown] : t.amountCases) {
        SCOPED_TRACE(typed.toStdString());
        amount->clear();
        // The text is typed rather than set, and it is checked only after focus moves to the next
        // edit of the ring, which is when the amount is completed.
        TypeText(amount, typed);
        Focus(this->ed(this->afterAmount()));
        EXPECT_EQ(amount->text(), shown);
    }
    // Enter in the amount goes on to the next field of the ring.
    Focus(amount);
    PressKey(amount, Qt::Key_Return);
    EXPECT_EQ(this->focused(), this->ed(this->afterAmount()));
}

TYPED_TEST_P(ArchiveCardSuite, DuplicateKeepsTheTextsAndClearsFlagAttachmentsAndPosition)
{
    const ArchiveTable& t = this->t();
    // A card that was never saved cannot be duplicated: one warning, and no file is written.
    this->set(t.ring[0], QStringLiteral("Non salvato"));
    this->click(QStringLiteral("cmdDuplica"));
    ASSERT_EQ(this->dialogs.messages.size(), 1u);
    EXPECT_EQ(this->dialogs.lastType(), varnholt::MsgType::Warning);
    EXPECT_EQ(this->dialogs.lastText(), archive_suite::kDupUnsaved);
    EXPECT_FALSE(QFile::exists(this->path(t.archiveFile)));

    // The record carries the flag, a third attachment and its description, so the duplicate has
    // something to clear.
    FieldValues saved = t.full;
    saved[t.flagField] = QStringLiteral("Sì");
    saved[QStringLiteral("File03")] = QStringLiteral("/tmp/c.pdf");
    saved[QStringLiteral("Desc03")] = QStringLiteral("opuscolo");
    this->writeFile(t.archiveFile, RecordBytes(*t.layout, {saved}));
    // Loads the only record in the file.
    this->click(QStringLiteral("cmdUltimo"));
    EXPECT_TRUE(this->flag()->isChecked());
    EXPECT_EQ(this->text(QStringLiteral("lblFile03")), QStringLiteral("/tmp/c.pdf"));
    EXPECT_EQ(this->text(QStringLiteral("lblDesc03")), QStringLiteral("opuscolo"));
    this->dialogs.clear();
    this->click(QStringLiteral("cmdDuplica"));
    ASSERT_EQ(this->dialogs.messages.size(), 1u);
    EXPECT_EQ(this->dialogs.lastType(), varnholt::MsgType::Information);
    EXPECT_EQ(this->dialogs.lastText(), archive_suite::kDuplicated);
    for (const auto& [field, message] : t.required)
        EXPECT_EQ(this->text(QStringLiteral("txt") + field), saved.at(field)) << field.toStdString();
    EXPECT_EQ(this->text(QStringLiteral("txt") + t.hiddenField), saved.at(t.hiddenField));
    EXPECT_FALSE(this->flag()->isChecked());
    EXPECT_EQ(this->text(QStringLiteral("lblFile03")), QString());
    EXPECT_EQ(this->text(QStringLiteral("lblDesc03")), QString());
    EXPECT_EQ(this->text(QStringLiteral("lblPosizione")), QString());
    // After duplicating, focus returns to the first edit of the ring.
    EXPECT_EQ(this->focused(), this->ed(t.ring[0]));
    this->click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(this->text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    // Saving the duplicate appends it. Record 1 is unchanged, and record 2 has the same texts with
    // the flag "No" and no attachment.
    EXPECT_EQ(this->record(1), RecordBytes(*t.layout, {saved}));
    EXPECT_EQ(this->stored(2, t.flagField), QStringLiteral("No"));
    EXPECT_EQ(this->stored(2, QStringLiteral("File03")), QString());
    EXPECT_EQ(this->archive().size(), 2 * this->size());
}

TYPED_TEST_P(ArchiveCardSuite, NavigationShowsEachRecordItsFlagOnlyForSiAndTheAmountTrimmed)
{
    const ArchiveTable& t = this->t();
    const QString key = archive_suite::keyOf(t);
    const QString amount = t.amount.mid(3);
    const QString keyEdit = QStringLiteral("txt") + key;
    this->click(QStringLiteral("cmdUltimo"));
    // With no archive file, navigation only reports that the archive is empty.
    EXPECT_EQ(this->dialogs.lastText(), QStringLiteral("L'archivio non contiene nessuna scheda."));
    EXPECT_EQ(this->dialogs.lastType(), varnholt::MsgType::Information);

    // The "xx" flag on record 2 and the amount with blanks on record 3 show that only "Sì" ticks
    // the box and that the shown amount is trimmed.
    this->writeFile(t.archiveFile, RecordBytes(*t.layout, {{{key, "Uno"}, {t.flagField, "Sì"}},
                                                           {{key, "Due"}, {t.flagField, "xx"}},
                                                           {{key, "Tre"}, {amount, " 1,50 "}}}));
    this->dialogs.clear();
    this->click(QStringLiteral("cmdAvanti"));   // from a new card: record 1
    EXPECT_EQ(this->text(keyEdit), QStringLiteral("Uno"));
    EXPECT_EQ(this->text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    EXPECT_TRUE(this->flag()->isChecked());
    this->click(QStringLiteral("cmdIndietro")); // on record 1: nothing
    EXPECT_EQ(this->text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    this->click(QStringLiteral("cmdAvanti"));
    EXPECT_EQ(this->text(keyEdit), QStringLiteral("Due"));
    EXPECT_FALSE(this->flag()->isChecked());    // a flag other than "Sì" unticks
    this->click(QStringLiteral("cmdUltimo"));
    EXPECT_EQ(this->text(keyEdit), QStringLiteral("Tre"));
    EXPECT_EQ(this->text(t.amount), QStringLiteral("1,50"));
    this->click(QStringLiteral("cmdAvanti"));   // on the last record: nothing
    EXPECT_EQ(this->text(QStringLiteral("lblPosizione")), QStringLiteral("3"));
    this->click(QStringLiteral("cmdPrimo"));
    EXPECT_EQ(this->text(keyEdit), QStringLiteral("Uno"));
    // No navigation shows a message, including the clicks past either end.
    EXPECT_TRUE(this->dialogs.messages.empty());
    // cmdNuovo resets the card to the state SetUp leaves: empty key, "0,00" amount, unticked flag
    // and no position.
    this->click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(this->text(keyEdit), QString());
    EXPECT_EQ(this->text(t.amount), QStringLiteral("0,00"));
    EXPECT_FALSE(this->flag()->isChecked());
    EXPECT_EQ(this->text(QStringLiteral("lblPosizione")), QString());
}

TYPED_TEST_P(ArchiveCardSuite, HintsWriteIntoTheStatusLineAndTheToolbarOpensItsWindowsOwnedByTheCard)
{
    const ArchiveTable& t = this->t();
    QWidget* card = this->card;
    QLabel* info = Ctl<QLabel>(card, QStringLiteral("panInfo"));
    // An Enter event sent to a control writes its hint. Sent to the card itself, it empties the
    // status line.
    QEvent enter(QEvent::Enter);
    for (const auto& [control, hint] : t.hints) {
        QApplication::sendEvent(Ctl<QWidget>(card, control), &enter);
        EXPECT_EQ(info->text(), hint) << control.toStdString();
    }
    QApplication::sendEvent(card, &enter);
    EXPECT_EQ(info->text(), QString());

    for (const ArchiveTable::Opening& o : t.opens) {
        SCOPED_TRACE(o.button);
        // Exactly one window must open per button.
        const OpenedWindow opened = OpenedBy(this->dialogs, [&] { this->click(QLatin1String(o.button)); });
        ASSERT_EQ(opened.count, 1);
        EXPECT_EQ(opened.className, QLatin1String(o.window));
        EXPECT_EQ(opened.owner, card);
        // A null tag in the table means the window's tag is not checked.
        if (o.tag) {
            EXPECT_EQ(opened.memory, QLatin1String(o.tag));
        }
        // Only the help window's title is compared.
        if (QLatin1String(o.button) == QLatin1String("cmdGuida")) {
            EXPECT_EQ(opened.title, t.helpTitle);
        }
    }
}

// Every TYPED_TEST_P above must be listed here for gtest to accept the suite.
REGISTER_TYPED_TEST_SUITE_P(ArchiveCardSuite, ANewCardHasEveryEditLimitedToItsFieldAndTheRingInRecordOrder,
                            TheSaveAsksForEachRequiredFieldInOrderBeforeTheArchiveIsTouched,
                            ASaveAppendsThenRewritesTheSameRecordTrimmedWithTheAmountAsShown,
                            TheAmountTakesDigitsAndTheCommaAndIsCompletedWhenLeft,
                            DuplicateKeepsTheTextsAndClearsFlagAttachmentsAndPosition,
                            NavigationShowsEachRecordItsFlagOnlyForSiAndTheAmountTrimmed,
                            HintsWriteIntoTheStatusLineAndTheToolbarOpensItsWindowsOwnedByTheCard);

// ---------------------------------------------------------------- the lookup and the flagged list

template <class Archive>
class ArchiveListSuite : public ListWindowTest {
protected:
    static const ArchiveTable& t()
    {
        static const ArchiveTable table = Archive::Table();
        return table;
    }
    // The same start-up card the card suite uses, fetched by name on every call.
    QWidget* card() { return Form(t().card); }
    QString cardText(const QString& name) { return varnholt::TextOf(Ctl<QWidget>(card(), name)); }
    QCheckBox* cardFlag() { return Ctl<QCheckBox>(card(), t().flagBox); }
    // Replaces the whole file. The record order given is the file order that lblPosizione counts
    // from after a pick.
    void setArchive(const std::vector<FieldValues>& records) const
    {
        writeFile(t().archiveFile, RecordBytes(*t().layout, records));
    }
    // The names of the lines listed (their first 35 characters, trimmed).
    QStringList names(QWidget* f)
    {
        // Because left(35) is taken before trimming, a name longer than 35 characters comes back
        // cut.
        QStringList n;
        for (const QString& l : lines(f))
            n << l.left(35).trimmed();
        return n;
    }
    // The text a record's list line starts with.
    QString nameOf(const FieldValues& record) const { return record.at(t().nameField); }
};

TYPED_TEST_SUITE_P(ArchiveListSuite);

TYPED_TEST_P(ArchiveListSuite, TheLookupOffersTenFiltersInTheirEnterRing)
{
    using Lookup = typename TypeParam::Lookup;
    const ArchiveTable& t = this->t();
    // Opened with the card's tag, as the card opens its lookup.
    auto f = this->template open<Lookup>(t.tag);
    EXPECT_EQ(f->windowTitle(), t.lookupTitle);
    EXPECT_EQ(f->Def().printTitle, t.lookupPrintTitle);
    EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(f.get(), t.lookupRing[0]));
    // Stops one short, because the last ring entry is only the target of the final Enter.
    for (int i = 0; i + 1 < t.lookupRing.size(); ++i) {
        auto* e = Ctl<QLineEdit>(f.get(), t.lookupRing[i]);
        Focus(e);
        EXPECT_TRUE(Ctl<QWidget>(f.get(), t.highlights[i])->isVisible()) << t.highlights[i].toStdString();
        PressKey(e, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(f.get(), t.lookupRing[i + 1])) << t.lookupRing[i].toStdString();
    }
}

TYPED_TEST_P(ArchiveListSuite, AMissingArchiveIsCreatedAndBothListsAreEmpty)
{
    using Lookup = typename TypeParam::Lookup;
    using FlagList = typename TypeParam::FlagList;
    const ArchiveTable& t = this->t();
    // Opened without a tag; the search itself is what creates the missing file.
    auto f = this->template open<Lookup>();
    this->search(f.get());
    EXPECT_TRUE(QFile::exists(this->path(t.archiveFile)));
    EXPECT_TRUE(this->lines(f.get()).isEmpty());
    EXPECT_EQ(Ctl<QLabel>(f.get(), QStringLiteral("lblTrovate"))->text(),
              QStringLiteral("Il presente riepilogo contiene 0 schede."));
    auto g = this->template open<FlagList>();
    EXPECT_TRUE(this->lines(g.get()).isEmpty());
    // A search on an empty flagged list gives one plain message instead.
    TypeText(Ctl<QLineEdit>(g.get(), QStringLiteral("txtTrova")), QStringLiteral("x"));
    Click(Ctl<QPushButton>(g.get(), QStringLiteral("btnTrova")));
    ASSERT_EQ(this->dialogs.messages.size(), 1u);
    EXPECT_EQ(this->dialogs.lastType(), varnholt::MsgType::Plain);
    EXPECT_EQ(this->dialogs.lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

TYPED_TEST_P(ArchiveListSuite, LinesHaveFixedColumnsAndComeInAlphabeticalOrder)
{
    using Lookup = typename TypeParam::Lookup;
    const ListedLines& l = this->t().lines;
    this->setArchive(l.records);
    auto f = this->template open<Lookup>();
    this->search(f.get());
    const QStringList got = this->lines(f.get());
    ASSERT_EQ(got.size(), l.names.size());
    // a-z folded to A-Z, everything else by its code: "à" after every plain letter.
    EXPECT_EQ(this->names(f.get()), l.names);
    EXPECT_EQ(got[l.wholeRow], l.whole);
    for (const ListedLines::Stretch& s : l.stretches) {
        SCOPED_TRACE(s.text.toStdString());
        // A negative from means the line's end.
        if (s.from < 0) {
            EXPECT_TRUE(got[s.row].endsWith(s.text)) << got[s.row].toStdString();
        } else {
            EXPECT_EQ(got[s.row].mid(s.from, s.text.size()), s.text);
        }
    }
    EXPECT_EQ(Ctl<QLabel>(f.get(), QStringLiteral("lblTrovate"))->text(),
              QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(l.names.size()));
}

TYPED_TEST_P(ArchiveListSuite, FiltersTestTheirOwnFields)
{
    using Lookup = typename TypeParam::Lookup;
    const ArchiveTable& t = this->t();
    this->setArchive({t.full, t.zeta, t.alfa, t.beta});
    for (const ArchiveTable::Filtering& c : t.filterings) {
        SCOPED_TRACE(c.filters.begin()->first.toStdString() + " " + c.filters.begin()->second.toStdString());
        // A fresh lookup per case, so the filters of one case do not carry into the next.
        auto f = this->template open<Lookup>();
        this->search(f.get(), c.filters);
        EXPECT_EQ(this->names(f.get()), c.names);
    }
}

TYPED_TEST_P(ArchiveListSuite, ThePickWithTheCardsTagLoadsTheWholeRecordItsLineWasBuiltFrom)
{
    using Lookup = typename TypeParam::Lookup;
    const ArchiveTable& t = this->t();
    // Two records of the same line (rows 1 and 2, file order): each loads the record it was built from.
    FieldValues first = t.full;
    first[t.hiddenField] = QStringLiteral("Prima");
    first[QStringLiteral("File01")] = QStringLiteral("/tmp/foglietto.pdf");
    first[QStringLiteral("Desc01")] = QStringLiteral("Foglietto");
    FieldValues later = t.full;
    later[t.hiddenField] = QStringLiteral("Seconda");
    later[t.flagField] = QStringLiteral("No");
    this->setArchive({t.zeta, first, later, t.alfa});
    this->card()->show();
    Process();
    // Ticked beforehand, so the later pick of an unflagged record must untick it rather than leave
    // it.
    this->cardFlag()->setChecked(true);
    auto f = this->template open<Lookup>(t.tag);
    this->search(f.get());
    ASSERT_EQ(this->lines(f.get()).size(), 4);
    DoubleClickLine(this->list(f.get()), 1);
    EXPECT_FALSE(f->isVisible());
    // The flag and the hidden field are skipped, since they differ from full and are checked on
    // their own.
    for (const auto& [field, value] : t.full) {
        if (field != t.flagField && field != t.hiddenField) {
            EXPECT_EQ(this->cardText(QStringLiteral("txt") + field), value) << field.toStdString();
        }
    }
    EXPECT_EQ(this->cardText(QStringLiteral("txt") + t.hiddenField), QStringLiteral("Prima"));
    EXPECT_EQ(this->cardText(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_TRUE(this->cardFlag()->isChecked());
    EXPECT_EQ(this->cardText(QStringLiteral("lblFile01")), QStringLiteral("/tmp/foglietto.pdf"));
    EXPECT_EQ(this->cardText(QStringLiteral("lblDesc01")), QStringLiteral("Foglietto"));

    // A second lookup, because the first one is hidden after its pick.
    auto g = this->template open<Lookup>(t.tag);
    this->search(g.get());
    DoubleClickLine(this->list(g.get()), 2);
    EXPECT_EQ(this->cardText(QStringLiteral("txt") + t.hiddenField), QStringLiteral("Seconda"));
    EXPECT_EQ(this->cardText(QStringLiteral("lblPosizione")), QStringLiteral("3"));
    EXPECT_FALSE(this->cardFlag()->isChecked());
    // later has no attachment, so the pick clears the one loaded before.
    EXPECT_EQ(this->cardText(QStringLiteral("lblFile01")), QString());
}

TYPED_TEST_P(ArchiveListSuite, PrescriptionTagsWriteOnlyTheNameIntoTheirRow)
{
    using Lookup = typename TypeParam::Lookup;
    const ArchiveTable& t = this->t();
    QStringList controls;
    // Seven rows of three edits each, with a two-digit row number (txtPresc01 to txtNota07), plus
    // txtPaziente: 22 controls.
    for (int k = 1; k <= 7; ++k)
        for (const char* c : {"txtPresc0", "txtQuant0", "txtNota0"})
            controls << QLatin1String(c) + QString::number(k);
    controls << QStringLiteral("txtPaziente");
    // A start-up window named frmPrescrizioni holding these edits. Each edit is prefilled with
    // "prima " and its name, so any stray write shows.
    FakeStartupWindow presc(QStringLiteral("frmPrescrizioni"), controls);
    for (const QString& c : controls)
        presc.setText(c, QStringLiteral("prima ") + c);
    this->setArchive({t.zeta, t.full});
    const QString fullName = this->nameOf(t.full);

    auto pick = [&](const QString& tag, int row) {
        auto f = this->template open<Lookup>(tag);
        this->search(f.get());
        DoubleClickLine(this->list(f.get()), row);
        EXPECT_FALSE(f->isVisible()) << tag.toStdString();
    };
    // Sorted, row 0 is the full record and row 1 is Zeta. The tag presc03 writes into txtPresc03
    // only.
    pick(QStringLiteral("presc03"), 0);
    EXPECT_EQ(presc.text(QStringLiteral("txtPresc03")), fullName);
    pick(QStringLiteral("presc03"), 1);
    EXPECT_EQ(presc.text(QStringLiteral("txtPresc03")), QStringLiteral("Zeta"));
    pick(QStringLiteral("presc07"), 0);
    EXPECT_EQ(presc.text(QStringLiteral("txtPresc07")), fullName);
    for (const QString& c : controls) {
        if (c != QLatin1String("txtPresc03") && c != QLatin1String("txtPresc07")) {
            EXPECT_EQ(presc.text(c), QStringLiteral("prima ") + c) << c.toStdString();
        }
    }
    // Tags that name no row write nothing.
    for (const QString& tag : {QStringLiteral("presc08"), QStringLiteral("presc00"), QStringLiteral("presc3"),
                               QStringLiteral("Presc01"), QStringLiteral("presc01 x"), t.otherTag, QString()}) {
        pick(tag, 1);
        EXPECT_EQ(presc.text(QStringLiteral("txtPresc01")), QStringLiteral("prima txtPresc01")) << tag.toStdString();
    }
}

TYPED_TEST_P(ArchiveListSuite, TheFlaggedListShowsOnlyRecordsFlaggedSiSortedAndPicksIntoTheCard)
{
    using FlagList = typename TypeParam::FlagList;
    const ArchiveTable& t = this->t();
    // Beta's flag is not "Sì" exactly. An unflagged twin of alfa comes later in the file.
    FieldValues twin = t.alfa;
    twin[t.flagField] = QStringLiteral("No");
    twin[t.hiddenField] = QStringLiteral("Gemello");
    // In file order, alfa is record 3 and its unflagged twin record 5. Beta's flag is written
    // otherwise, so it is not listed.
    this->setArchive({t.zeta, t.full, t.alfa, t.beta, twin});
    auto f = this->template open<FlagList>();
    EXPECT_EQ(f->windowTitle(), t.flagListTitle);
    EXPECT_EQ(f->Def().printTitle, t.flagListPrintTitle);
    // The flagged list has neither the start-up panel nor the count label.
    EXPECT_EQ(f->template findChild<QWidget*>(QStringLiteral("panAvvio")), nullptr);
    EXPECT_EQ(f->template findChild<QLabel*>(QStringLiteral("lblTrovate")), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(f.get(), QStringLiteral("txtTrova")));
    const QStringList alphabetical = QStringList{QStringLiteral("alfa"), this->nameOf(t.full)};
    EXPECT_EQ(this->names(f.get()), alphabetical);
    // The pick rescans the whole archive only when the listed record no longer has the line; here
    // it still has it, so the flagged record itself is loaded.
    DoubleClickLine(this->list(f.get()), 0);
    EXPECT_EQ(this->cardText(QStringLiteral("txt") + t.nameField), QStringLiteral("alfa"));
    // Position 3 is alfa's place in the file. Loading the twin would give 5 and the hidden text
    // "Gemello".
    EXPECT_EQ(this->cardText(QStringLiteral("lblPosizione")), QStringLiteral("3"));
    EXPECT_TRUE(this->cardFlag()->isChecked());
    EXPECT_NE(this->cardText(QStringLiteral("txt") + t.hiddenField), QStringLiteral("Gemello"));
}

// Every TYPED_TEST_P of the list suite must be listed here for gtest to accept it.
REGISTER_TYPED_TEST_SUITE_P(ArchiveListSuite, TheLookupOffersTenFiltersInTheirEnterRing,
                            AMissingArchiveIsCreatedAndBothListsAreEmpty,
                            LinesHaveFixedColumnsAndComeInAlphabeticalOrder, FiltersTestTheirOwnFields,
                            ThePickWithTheCardsTagLoadsTheWholeRecordItsLineWasBuiltFrom,
                            PrescriptionTagsWriteOnlyTheNameIntoTheirRow,
                            TheFlaggedListShowsOnlyRecordsFlaggedSiSortedAndPicksIntoTheCard);
