#pragma once
// The tests every card window runs: navigation over empty, one- and three-record archives, save
// (append, rewrite, only the browsed record), the required fields, new card, duplicate, the
// archive-access failures (missing folder in the way, read-only file) and the room of every
// field. A card instantiates them with a small fixture of its own:
//
//   struct PatientCard {
//       using Window = TfrmPazienti;
//       static const RecordLayout& Layout() { return SchedaPazienteLayout(); }
//       static QString ArchiveFile() { return QStringLiteral("Pazienti.qrv"); }
//       static QString KeyField() { return QStringLiteral("Cognome"); }   // required, shown per record
//       static QString RequiredMessage() { return QStringLiteral("Attenzione: ..."); }
//       static CardValues NewCardValues() { return {{"Costo01", "0,00"}, ...}; } // stored by an empty new card
//       static void Open(Window& w) { w.Show(); }                     // what makes it ready to use
//       // Optional: static void BeforeSave(Window& w);    what a user fills before every save besides
//       //                                                  the key (cards with more required fields)
//       // Optional: static QString AppendedMessage();     when the card's append message differs
//       // Optional: static QString Stored(const QString& typed);  what a save stores of a typed text
//       //                                                  (default: trimmed; the report card keeps it)
//       // Optional: static MsgType FailureBox(const QString& button); the box of the access error
//       //                                                  after that button (default: error box)
//       // Optional: static constexpr bool Duplicates = false;  a card whose "Duplica" does something else
//       //                                                  or that has none
//       // Optional: static CardValues RequiredFields();   every required field with its message, in the
//       //                                                  order the save checks them (default: the key)
//       // A card that calculates before it saves (the documents) lists what the calculation stores
//       // in NewCardValues.
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Pazienti, CardSuite, ::testing::Types<PatientCard>);
//
// The key field's control is found through the card's scheme; records are built with the
// layout, so the suite knows nothing of the card's own fields.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <sys/stat.h>
#include <type_traits>
#include <utility>
#include <vector>

#include "Fixtures.h"
#include "TestSupport.h"
#include "Unprivileged.h"
#include "framework/CardScheme.h"
#include "framework/WindowAccess.h"
#include "storage/Messages.h"
#include "storage/RecordLayout.h"

using CardValues = FieldList;

namespace card_suite {

const QString kAppendedDefault = QStringLiteral("La scheda corrente è stata inserita in archivio.");

// The optional traits of a card fixture, with their defaults.
template <class Card, class = void> struct BeforeSaveOf {
    static void Run(typename Card::Window&) {}
};
template <class Card> struct BeforeSaveOf<Card, std::void_t<decltype(Card::BeforeSave(std::declval<typename Card::Window&>()))>> {
    static void Run(typename Card::Window& w) { Card::BeforeSave(w); }
};
template <class Card, class = void> struct AppendedOf {
    static QString Text() { return kAppendedDefault; }
};
template <class Card> struct AppendedOf<Card, std::void_t<decltype(Card::AppendedMessage())>> {
    static QString Text() { return Card::AppendedMessage(); }
};

template <class Card, class = void> struct StoredOf {
    static QString Text(const QString& typed) { return typed.trimmed(); }
};
template <class Card> struct StoredOf<Card, std::void_t<decltype(Card::Stored(QString()))>> {
    static QString Text(const QString& typed) { return Card::Stored(typed); }
};
template <class Card, class = void> struct FailureBoxOf {
    static varnholt::MsgType Type(const QString&) { return varnholt::MsgType::Error; }
};
template <class Card> struct FailureBoxOf<Card, std::void_t<decltype(Card::FailureBox(QString()))>> {
    static varnholt::MsgType Type(const QString& button) { return Card::FailureBox(button); }
};
template <class Card, class = void> struct RequiredOf {
    static CardValues Fields() { return {{Card::KeyField(), Card::RequiredMessage()}}; }
};
template <class Card> struct RequiredOf<Card, std::void_t<decltype(Card::RequiredFields())>> {
    static CardValues Fields() { return Card::RequiredFields(); }
};
template <class Card, class = void> struct DuplicatesOf {
    static constexpr bool value = true;
};
template <class Card> struct DuplicatesOf<Card, std::void_t<decltype(Card::Duplicates)>> {
    static constexpr bool value = Card::Duplicates;
};

} // namespace card_suite

template <class Card>
class CardSuite : public VarnholtTest {
protected:
    using Window = typename Card::Window;

    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();   // as in CardWindowTest: among the start-up windows, answering to its name
        card = std::make_unique<Window>();
        ClaimWindowName(card.get(), card->objectName());
        Card::Open(*card);
        Process();
        dialogs.clear();
    }
    void TearDown() override
    {
        card.reset();
        VarnholtTest::TearDown();
    }

    static int size() { return Card::Layout().Size(); }
    // A record as another workstation would have written it.
    static QByteArray record(const CardValues& values) { return RecordOf(Card::Layout(), values); }
    static QByteArray keyed(const QString& key) { return record({{Card::KeyField(), key}}); }
    // What a new card stores when only these fields were typed.
    static QByteArray newCardRecord(const CardValues& typed)
    {
        CardValues v = typed;
        for (const auto& d : Card::NewCardValues())
            v.push_back(d);
        return record(v);
    }
    static QString fieldOf(const QByteArray& archive, int number, const QString& field)
    {
        return FieldOf(Card::Layout(), archive, number, field);
    }

    QWidget* control(const QString& field) { return card->Scheme().ControlOf(field); }
    QWidget* key() { return control(Card::KeyField()); }
    QString keyText() { return varnholt::TextOf(key()); }
    void setKey(const QString& text) { varnholt::SetTextOf(key(), text); }
    QString pos() { return Ctl<QLabel>(card.get(), QStringLiteral("lblPosizione"))->text(); }
    void setPos(const QString& p) { Ctl<QLabel>(card.get(), QStringLiteral("lblPosizione"))->setText(p); }
    void click(const QString& name)
    {
        if (name == QLatin1String("cmdSalva"))
            card_suite::BeforeSaveOf<Card>::Run(*card);
        Click(Ctl<QWidget>(card.get(), name));
    }
    QByteArray archive() const { return readFile(Card::ArchiveFile()); }
    void setArchive(const QList<QByteArray>& records) const
    {
        QByteArray all;
        for (const QByteArray& r : records)
            all += r;
        writeFile(Card::ArchiveFile(), all);
    }

    std::unique_ptr<Window> card;
};

TYPED_TEST_SUITE_P(CardSuite);

namespace card_suite {

const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kDupUnsaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");

struct NavCase {
    int records;        // in the archive
    const char* label;  // position label before the click
    const char* button;
    const char* after;  // label after the click
    bool message;       // the empty-archive message
    bool loads;         // a record is read into the card
};

} // namespace card_suite

TYPED_TEST_P(CardSuite, NavigationFollowsTheSchemeOnEmptyOneAndThreeRecordArchives)
{
    using namespace card_suite;
    const char* keys[] = {"ALFA", "BETA", "GAMMA"};
    const NavCase cases[] = {
        {0, "", "cmdPrimo", "", true, false},       {0, "", "cmdUltimo", "", true, false},
        {0, "", "cmdIndietro", "", true, false},    {0, "", "cmdAvanti", "", true, false},
        {0, "3", "cmdAvanti", "", true, false},     {0, "1", "cmdIndietro", "1", false, false},
        {0, "2", "cmdPrimo", "2", true, false},     {0, "2", "cmdIndietro", "2", true, false},
        {1, "", "cmdPrimo", "1", false, true},      {1, "", "cmdUltimo", "1", false, true},
        {1, "", "cmdAvanti", "1", false, true},     {1, "", "cmdIndietro", "1", false, true},
        {1, "1", "cmdAvanti", "1", false, false},   {1, "1", "cmdIndietro", "1", false, false},
        {1, "1", "cmdPrimo", "1", false, true},
        {3, "", "cmdAvanti", "1", false, true},     {3, "", "cmdIndietro", "1", false, true},
        {3, "", "cmdUltimo", "3", false, true},     {3, "2", "cmdAvanti", "3", false, true},
        {3, "3", "cmdAvanti", "3", false, false},   {3, "3", "cmdIndietro", "2", false, true},
        {3, "2", "cmdIndietro", "1", false, true},  {3, "1", "cmdIndietro", "1", false, false},
        {3, "2", "cmdPrimo", "1", false, true},     {3, "1", "cmdUltimo", "3", false, true},
        {3, "3", "cmdUltimo", "3", false, true},
    };
    for (const NavCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 records, label '%2', %3").arg(c.records).arg(QLatin1String(c.label), QLatin1String(c.button)).toStdString());
        QList<QByteArray> records;
        for (int i = 0; i < c.records; ++i)
            records << this->keyed(QLatin1String(keys[i]));
        if (c.records == 0)
            QFile::remove(this->path(TypeParam::ArchiveFile()));
        else
            this->setArchive(records);
        this->setKey(QStringLiteral("TYPED"));
        this->setPos(QLatin1String(c.label));
        this->dialogs.clear();

        this->click(QLatin1String(c.button));

        EXPECT_EQ(this->pos(), QLatin1String(c.after));
        if (c.message) {
            ASSERT_EQ(this->dialogs.messages.size(), 1u);
            EXPECT_EQ(this->dialogs.lastText(), kEmpty);
            EXPECT_EQ(this->dialogs.lastType(), varnholt::MsgType::Information);
        } else {
            EXPECT_TRUE(this->dialogs.messages.empty());
        }
        if (c.loads)
            EXPECT_EQ(this->keyText(), QLatin1String(keys[QString::fromLatin1(c.after).toInt() - 1]));
        else
            EXPECT_EQ(this->keyText(), QStringLiteral("TYPED"));
        // A missing archive is created empty by the first click; nothing is written.
        EXPECT_TRUE(QFile::exists(this->path(TypeParam::ArchiveFile())));
        EXPECT_EQ(this->archive().size(), c.records * this->size());
    }
}

TYPED_TEST_P(CardSuite, SavingANewCardAppendsAZeroFilledRecordAndASecondSaveRewritesIt)
{
    using namespace card_suite;
    const QString keyField = TypeParam::KeyField();
    TypeText(this->key(), QStringLiteral("  Rossi "));
    this->click(QStringLiteral("cmdSalva"));

    EXPECT_EQ(this->dialogs.lastText(), AppendedOf<TypeParam>::Text());
    EXPECT_EQ(this->dialogs.lastType(), varnholt::MsgType::Information);
    EXPECT_EQ(this->pos(), QStringLiteral("1"));
    const QByteArray expected =
        this->newCardRecord({{keyField, StoredOf<TypeParam>::Text(QStringLiteral("  Rossi "))}});
    EXPECT_EQ(this->archive(), expected);

    this->setKey(QStringLiteral("Bianchi"));
    this->click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(this->dialogs.lastText(), kUpdated);
    EXPECT_EQ(this->pos(), QStringLiteral("1"));
    EXPECT_EQ(this->archive(), this->newCardRecord({{keyField, QStringLiteral("Bianchi")}}));
}

TYPED_TEST_P(CardSuite, SavingABrowsedRecordRewritesOnlyThatRecordAndANewCardGoesAfterTheLast)
{
    using namespace card_suite;
    const QString keyField = TypeParam::KeyField();
    this->setArchive({this->keyed(QStringLiteral("ALFA")), this->keyed(QStringLiteral("BETA")),
                      this->keyed(QStringLiteral("GAMMA"))});
    const QByteArray before = this->archive();
    this->click(QStringLiteral("cmdPrimo"));
    this->click(QStringLiteral("cmdAvanti"));
    ASSERT_EQ(this->pos(), QStringLiteral("2"));
    this->setKey(QStringLiteral("BETA2"));
    this->click(QStringLiteral("cmdSalva"));

    EXPECT_EQ(this->dialogs.lastText(), kUpdated);
    EXPECT_EQ(this->pos(), QStringLiteral("2"));
    const QByteArray after = this->archive();
    const int size = this->size();
    ASSERT_EQ(after.size(), 3 * size);
    EXPECT_EQ(after.left(size), before.left(size));
    EXPECT_EQ(after.mid(2 * size), before.mid(2 * size));
    EXPECT_EQ(this->fieldOf(after, 2, keyField), QStringLiteral("BETA2"));

    this->click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(this->pos(), QString());
    EXPECT_EQ(this->keyText(), QString());
    TypeText(this->key(), QStringLiteral("DELTA"));
    this->click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(this->dialogs.lastText(), AppendedOf<TypeParam>::Text());
    EXPECT_EQ(this->pos(), QStringLiteral("4"));
    EXPECT_EQ(this->archive().left(3 * size), after);
    EXPECT_EQ(this->fieldOf(this->archive(), 4, keyField), QStringLiteral("DELTA"));
}

TYPED_TEST_P(CardSuite, ARequiredFieldOfBlanksIsRefusedBeforeTheArchiveIsTouched)
{
    // The other required fields are filled, so each refusal is that field's own.
    for (const auto& [field, message] : card_suite::RequiredOf<TypeParam>::Fields()) {
        SCOPED_TRACE(field.toStdString());
        this->setKey(QStringLiteral("ROSSI"));
        card_suite::BeforeSaveOf<TypeParam>::Run(*this->card);
        varnholt::SetTextOf(this->control(field), QStringLiteral("   "));
        this->dialogs.clear();
        Click(Ctl<QWidget>(this->card.get(), QStringLiteral("cmdSalva")));
        ASSERT_EQ(this->dialogs.messages.size(), 1u);
        EXPECT_EQ(this->dialogs.lastText(), message);
        EXPECT_EQ(this->dialogs.lastType(), varnholt::MsgType::Warning);
        EXPECT_FALSE(QFile::exists(this->path(TypeParam::ArchiveFile())));
        EXPECT_EQ(this->card->focusWidget(), this->control(field));
        EXPECT_EQ(this->pos(), QString());
    }
}

TYPED_TEST_P(CardSuite, AnArchiveThatCannotBeOpenedGivesTheAccessErrorAndTheCardKeepsItsText)
{
    // A folder in place of the archive cannot be opened by anybody and must not be replaced.
    ASSERT_TRUE(QDir(this->folder()).mkdir(TypeParam::ArchiveFile()));
    this->setKey(QStringLiteral("ROSSI"));
    this->setPos(QStringLiteral("2"));
    for (const char* button : {"cmdSalva", "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdDuplica"}) {
        SCOPED_TRACE(button);
        if (!card_suite::DuplicatesOf<TypeParam>::value && qstrcmp(button, "cmdDuplica") == 0)
            continue;
        this->dialogs.clear();
        this->click(QLatin1String(button));
        ASSERT_EQ(this->dialogs.messages.size(), 1u);
        EXPECT_EQ(this->dialogs.lastText(), varnholt::ArchiveAccessMessage());
        EXPECT_EQ(this->dialogs.lastType(), card_suite::FailureBoxOf<TypeParam>::Type(QLatin1String(button)));
        EXPECT_EQ(this->keyText(), QStringLiteral("ROSSI"));
        EXPECT_EQ(this->pos(), QStringLiteral("2"));
    }
    EXPECT_TRUE(QFileInfo(this->path(TypeParam::ArchiveFile())).isDir());
}

TYPED_TEST_P(CardSuite, AReadOnlyArchiveCanBeBrowsedButASaveReportsTheAccessError)
{
    this->setArchive({this->keyed(QStringLiteral("ALFA"))});
    const QByteArray before = this->archive();
    ::chmod(QFile::encodeName(this->path(TypeParam::ArchiveFile())).constData(), 0444);
    ::chmod(QFile::encodeName(this->folder()).constData(), 0755);
    auto* self = this;
    EXPECT_AS_UNPRIVILEGED(this->folder(), ([self] {
        self->click(QStringLiteral("cmdPrimo"));
        CHECK_THAT(self->dialogs.messages.empty());
        CHECK_THAT(self->keyText() == QStringLiteral("ALFA"));
        self->setKey(QStringLiteral("Typed"));
        self->click(QStringLiteral("cmdSalva"));
        CHECK_THAT(self->dialogs.messages.size() == 1);
        CHECK_THAT(self->dialogs.lastText() == varnholt::ArchiveAccessMessage());
        CHECK_THAT(self->dialogs.lastType() == card_suite::FailureBoxOf<TypeParam>::Type(QStringLiteral("cmdSalva")));
        CHECK_THAT(self->keyText() == QStringLiteral("Typed"));
        CHECK_THAT(self->pos() == QStringLiteral("1"));
        // A new card cannot be appended either.
        self->click(QStringLiteral("cmdNuovo"));
        self->setKey(QStringLiteral("BETA"));
        self->click(QStringLiteral("cmdSalva"));
        CHECK_THAT(self->dialogs.messages.size() == 2);
        CHECK_THAT(self->dialogs.lastText() == varnholt::ArchiveAccessMessage());
        CHECK_THAT(self->pos().isEmpty());
        return true;
    }));
    EXPECT_EQ(this->archive(), before);
}

TYPED_TEST_P(CardSuite, DuplicateOfAnUnsavedCardWarnsAndAFailedDuplicateLeavesTheCardAsItWas)
{
    using namespace card_suite;
    if (!DuplicatesOf<TypeParam>::value)
        return; // the card's "Duplica" button does something else (its own tests cover it)
    this->setKey(QStringLiteral("ROSSI"));
    this->click(QStringLiteral("cmdDuplica"));
    EXPECT_EQ(this->dialogs.lastText(), kDupUnsaved);
    EXPECT_EQ(this->dialogs.lastType(), varnholt::MsgType::Warning);
    EXPECT_FALSE(QFile::exists(this->path(TypeParam::ArchiveFile())));

    ASSERT_TRUE(QDir(this->folder()).mkdir(TypeParam::ArchiveFile()));
    this->setPos(QStringLiteral("3"));
    this->dialogs.clear();
    this->click(QStringLiteral("cmdDuplica"));
    EXPECT_EQ(this->dialogs.lastText(), varnholt::ArchiveAccessMessage());
    EXPECT_EQ(this->dialogs.lastType(), FailureBoxOf<TypeParam>::Type(QStringLiteral("cmdDuplica")));
    EXPECT_EQ(this->pos(), QStringLiteral("3"));
    EXPECT_EQ(this->keyText(), QStringLiteral("ROSSI"));
}

TYPED_TEST_P(CardSuite, ADuplicateOfASavedCardIsAppendedAsACopy)
{
    using namespace card_suite;
    if (!DuplicatesOf<TypeParam>::value)
        return; // the card's "Duplica" button does something else (its own tests cover it)
    this->setArchive({this->keyed(QStringLiteral("ALFA")), this->keyed(QStringLiteral("BETA"))});
    this->click(QStringLiteral("cmdUltimo"));
    ASSERT_EQ(this->pos(), QStringLiteral("2"));
    this->click(QStringLiteral("cmdDuplica"));
    EXPECT_EQ(this->dialogs.lastType(), varnholt::MsgType::Information);
    EXPECT_EQ(this->pos(), QString());
    EXPECT_EQ(this->keyText(), QStringLiteral("BETA"));
    this->click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(this->dialogs.lastText(), AppendedOf<TypeParam>::Text());
    EXPECT_EQ(this->pos(), QStringLiteral("3"));
    EXPECT_EQ(this->fieldOf(this->archive(), 3, TypeParam::KeyField()), QStringLiteral("BETA"));
    EXPECT_EQ(this->fieldOf(this->archive(), 2, TypeParam::KeyField()), QStringLiteral("BETA"));
}

TYPED_TEST_P(CardSuite, EveryFieldHasItsControlAndEveryEditorTheRoomOfItsField)
{
    const varnholt::RecordLayout& l = TypeParam::Layout();
    for (int i = 0; i < l.FieldCount(); ++i) {
        const QString f = l.Field(i).name;
        QWidget* w = this->card->Scheme().ControlOf(f);
        ASSERT_NE(w, nullptr) << f.toStdString();
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(e->maxLength(), l.Field(i).room) << f.toStdString();
        }
    }
}

// A record whose every field is full: each edit of the loaded card shows the beginning of its
// value, not the end the cursor would otherwise be left at.
TYPED_TEST_P(CardSuite, ALoadedCardShowsTheBeginningOfEveryValue)
{
    const varnholt::RecordLayout& l = TypeParam::Layout();
    CardValues full;
    for (int i = 0; i < l.FieldCount(); ++i)
        full.push_back({l.Field(i).name, QStringLiteral("1%1").arg(QString(l.Field(i).room - 1, QLatin1Char('7')))});
    this->setArchive({this->record(full)});
    this->click(QStringLiteral("cmdPrimo"));
    ASSERT_EQ(this->pos(), QStringLiteral("1"));
    for (int i = 0; i < l.FieldCount(); ++i) {
        const QString f = l.Field(i).name;
        QWidget* w = this->card->Scheme().ControlOf(f);
        QLineEdit* e = qobject_cast<QLineEdit*>(w);
        if (auto* c = qobject_cast<QComboBox*>(w))
            e = c->lineEdit();
        if (e && !e->text().isEmpty()) {
            EXPECT_EQ(e->cursorPosition(), 0) << f.toStdString() << " shows \"" << e->text().toStdString() << "\"";
        }
    }
}

REGISTER_TYPED_TEST_SUITE_P(CardSuite, NavigationFollowsTheSchemeOnEmptyOneAndThreeRecordArchives,
                            SavingANewCardAppendsAZeroFilledRecordAndASecondSaveRewritesIt,
                            SavingABrowsedRecordRewritesOnlyThatRecordAndANewCardGoesAfterTheLast,
                            ARequiredFieldOfBlanksIsRefusedBeforeTheArchiveIsTouched,
                            AnArchiveThatCannotBeOpenedGivesTheAccessErrorAndTheCardKeepsItsText,
                            AReadOnlyArchiveCanBeBrowsedButASaveReportsTheAccessError,
                            DuplicateOfAnUnsavedCardWarnsAndAFailedDuplicateLeavesTheCardAsItWas,
                            ADuplicateOfASavedCardIsAppendedAsACopy,
                            EveryFieldHasItsControlAndEveryEditorTheRoomOfItsField,
                            ALoadedCardShowsTheBeginningOfEveryValue);
