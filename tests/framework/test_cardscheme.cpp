// The card scheme on a small card of every control kind: bindings, flags, editor limits, the
// NUL-terminated record kind, save checks, per-card box types, new card, duplicate and counting.
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <stdexcept>

#include "framework/CardScheme.h"
#include "framework/WindowAccess.h"
#include "storage/Messages.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

// Length-prefixed string fields. The static layout is built once and shared by every test.
const RecordLayout& shortLayout()
{
    // Field sizes: Nome 10, Flag 2, Testo 20, Prov 2, Importo 6, and 12 each for the attachment
    // fields. These sizes set the editor limits tested below.
    static const RecordLayout l(FieldKind::ShortString, {{QStringLiteral("Nome"), 10},
                                                         {QStringLiteral("Flag"), 2},
                                                         {QStringLiteral("Testo"), 20},
                                                         {QStringLiteral("Prov"), 2},
                                                         {QStringLiteral("Importo"), 6},
                                                         {QStringLiteral("File01"), 12},
                                                         {QStringLiteral("Desc01"), 12}});
    return l;
}

// Same fields and sizes as shortLayout, but of the NulString kind, where unused bytes are zero
// after the text.
const RecordLayout& nulLayout()
{
    static const RecordLayout l(FieldKind::NulString, {{QStringLiteral("Nome"), 10},
                                                       {QStringLiteral("Flag"), 2},
                                                       {QStringLiteral("Testo"), 20},
                                                       {QStringLiteral("Prov"), 2},
                                                       {QStringLiteral("Importo"), 6},
                                                       {QStringLiteral("File01"), 12},
                                                       {QStringLiteral("Desc01"), 12}});
    return l;
}

// A card with one control of each kind, named as the windows name them.
class SmallCard : public QWidget {
public:
    SmallCard()
    {
        // Each control's name is its field name with a txt, chk or lbl prefix, which is what
        // BindByName matches.
        setObjectName(QStringLiteral("frmProva"));
        auto* lay = new QVBoxLayout(this);
        txtNome = add(new QLineEdit, "txtNome");
        chkFlag = add(new QCheckBox, "chkFlag");
        txtTesto = add(new QPlainTextEdit, "txtTesto");
        txtProv = add(new QComboBox, "txtProv");
        // An editable combo can show text outside its items, such as "TO", and ApplyMaxLengths
        // reaches its line edit.
        txtProv->setEditable(true);
        txtProv->addItems({QStringLiteral("MI"), QStringLiteral("RM")});
        txtImporto = add(new QLineEdit, "txtImporto");
        lblFile01 = add(new QLabel, "lblFile01");
        lblDesc01 = add(new QLabel, "lblDesc01");
        lblPosizione = add(new QLabel, "lblPosizione");
        lblFile = add(new QLabel, "lblFile");
        // add only sets the parent. The layout is filled afterwards with direct children only, so
        // widgets inside the combo are not added.
        for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            lay->addWidget(w);
        // These labels are hidden as on a real card, and tests check focus only for visible
        // controls.
        lblFile01->hide();
        lblDesc01->hide();
        lblFile->hide();
    }
    template <class T> T* add(T* w, const char* name)
    {
        w->setParent(this);
        w->setObjectName(QLatin1String(name));
        return w;
    }
    QLineEdit* txtNome;
    QCheckBox* chkFlag;
    QPlainTextEdit* txtTesto;
    QComboBox* txtProv;
    QLineEdit* txtImporto;
    QLabel* lblFile01;
    QLabel* lblDesc01;
    // Shows the 1-based position of the loaded record, or nothing for a card that was never saved.
    QLabel* lblPosizione;
    QLabel* lblFile; // a register's year file
};

class CardSchemeTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        card.lblFile->setText(path(QStringLiteral("2024.prv")));
        // The callback reads lblFile at every operation, so changing the label switches files
        // without a new scheme.
        scheme = std::make_unique<TCardScheme>(layout(), [this] { return Trim(card.lblFile->text()); },
                                               card.lblPosizione);
        scheme->BindByName(&card);
        // Each control's length limit is taken from its field's size.
        scheme->ApplyMaxLengths();
        // The card must be visible for focus checks.
        card.show();
        Process();
    }
    // SetUp calls this virtually, so NulCardSchemeTest gets its own layout for the scheme.
    virtual const RecordLayout& layout() { return shortLayout(); }
    QByteArray file() const { return readFile(QStringLiteral("2024.prv")); }
    // Builds a zero-filled record of the layout's size with only the given fields set, and the
    // rest stay zero.
    QByteArray record(const std::vector<std::pair<const char*, QString>>& values)
    {
        QByteArray b(layout().Size(), '\0');
        Record r(layout(), b);
        for (const auto& v : values)
            r.Set(QLatin1String(v.first), v.second);
        return b;
    }

    // Declared before scheme, so scheme, which holds pointers to the card's controls, is destroyed
    // first.
    SmallCard card;
    std::unique_ptr<TCardScheme> scheme;
};

TEST_F(CardSchemeTest, BindsEveryFieldByItsControlNameAndRefusesAMissingOne)
{
    // One binding per field: seven.
    EXPECT_EQ(scheme->Bindings().size(), 7u);
    EXPECT_EQ(scheme->ControlOf(QStringLiteral("Flag")), card.chkFlag);
    EXPECT_EQ(scheme->ControlOf(QStringLiteral("Desc01")), card.lblDesc01);
    EXPECT_EQ(card.txtNome->maxLength(), 10);
    EXPECT_EQ(card.txtProv->lineEdit()->maxLength(), 2);

    QWidget bare;
    auto* only = new QLineEdit(&bare);
    only->setObjectName(QStringLiteral("txtNome"));
    // The bare widget has only txtNome, so binding by name fails on the first missing control.
    // Binding an unknown field name fails too.
    TCardScheme other(shortLayout(), [] { return QString(); }, nullptr);
    EXPECT_THROW(other.BindByName(&bare), std::logic_error);
    EXPECT_THROW(other.Bind(QStringLiteral("Cognome"), only), std::logic_error);
}

TEST_F(CardSchemeTest, OnlySiTicksAFlagAndOnlySiOrNoIsWritten)
{
    // Only the exact "Sì" ticks the box. Other spellings and the empty field untick it, whatever
    // its state before loading.
    const struct { const char* stored; bool before; bool after; } loads[] = {
        {"Sì", false, true}, {"No", true, false}, {"Sì", true, true},
        {"si", true, false}, {"SI", true, false}, {"", true, false}, {"Si", true, false},
    };
    for (const auto& c : loads) {
        SCOPED_TRACE(c.stored);
        card.chkFlag->setChecked(c.before);
        scheme->Load(record({{"Flag", QString::fromUtf8(c.stored)}}), 1);
        EXPECT_EQ(card.chkFlag->isChecked(), c.after);
    }
    const int at = shortLayout().Offset(QStringLiteral("Flag"));
    card.chkFlag->setChecked(true);
    // The three bytes at Flag's offset, a prefix then the text, are the stored form of Sì when
    // ticked and of No when not.
    EXPECT_EQ(scheme->Store().mid(at, 3), QByteArray("\x02\x53\xEC"));
    card.chkFlag->setChecked(false);
    EXPECT_EQ(scheme->Store().mid(at, 3), QByteArray("\x02\x4E\x6F"));
}

TEST_F(CardSchemeTest, AMultiLineEditorHoldsNoMoreThanItsFieldRoom)
{
    // Testo has room for 20, so only the first 20 of the 26 letters stay.
    TypeText(card.txtTesto, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(card.txtTesto->toPlainText(), QStringLiteral("abcdefghijklmnopqrst"));
    // Text put in the middle loses its excess at the cursor; what followed it stays.
    card.txtTesto->setPlainText(QStringLiteral("0123456789"));
    QTextCursor c = card.txtTesto->textCursor();
    c.setPosition(5);
    card.txtTesto->setTextCursor(c);
    // Ten characters already fill half the room, so only the first ten inserted letters are kept,
    // and the text after the cursor moves behind them.
    card.txtTesto->insertPlainText(QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(card.txtTesto->toPlainText(), QStringLiteral("01234ABCDEFGHIJ56789"));
    // What is stored is exactly what is shown.
    QByteArray r = scheme->Store();
    Record rec(shortLayout(), r);
    // A round trip through the record gives back the text shown.
    EXPECT_EQ(rec.Get(QStringLiteral("Testo")), card.txtTesto->toPlainText());
}

TEST_F(CardSchemeTest, LoadAndStoreTrimLengthPrefixedTextsAndZeroFillTheRecord)
{
    card.txtNome->setText(QStringLiteral("  Anna "));
    card.txtTesto->setPlainText(QStringLiteral("riga 1\nriga 2 "));
    card.txtProv->setEditText(QStringLiteral("MI"));
    card.lblFile01->setText(QStringLiteral(" /tmp/a.pdf "));
    // Store trims the texts and writes an unticked flag as "No". Empty fields stay zero-filled.
    EXPECT_EQ(scheme->Store(), record({{"Nome", "Anna"}, {"Flag", "No"}, {"Testo", "riga 1\nriga 2"},
                                       {"Prov", "MI"}, {"File01", "/tmp/a.pdf"}}));

    card.txtProv->setCurrentIndex(1);
    // Load trims as well, clears fields absent from the record (Testo), shows "TO" even though it
    // is not a combo item, and writes the position as text into lblPosizione.
    scheme->Load(record({{"Nome", " Bruno "}, {"Prov", "TO"}, {"Desc01", " Lastra"}}), 7);
    EXPECT_EQ(card.txtNome->text(), QStringLiteral("Bruno"));
    EXPECT_EQ(card.txtProv->currentText(), QStringLiteral("TO"));
    EXPECT_EQ(card.lblDesc01->text(), QStringLiteral("Lastra"));
    EXPECT_EQ(card.txtTesto->toPlainText(), QString());
    EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("7"));
}

class NulCardSchemeTest : public CardSchemeTest {
protected:
    const RecordLayout& layout() override { return nulLayout(); }
};

TEST_F(NulCardSchemeTest, UntrimmedBindingsKeepTheTextAsTyped)
{
    TCardScheme s(nulLayout(), [] { return QString(); }, card.lblPosizione);
    // With both flags false, the text is stored and loaded untrimmed, while the default binding
    // trims both ways.
    s.Bind(QStringLiteral("Nome"), card.txtNome, false, false);
    s.Bind(QStringLiteral("Testo"), card.txtTesto, false, false);
    s.Bind(QStringLiteral("File01"), card.lblFile01); // trimmed both ways
    card.txtNome->setText(QStringLiteral(" Anna "));
    card.txtTesto->setPlainText(QStringLiteral("  rientro"));
    card.lblFile01->setText(QStringLiteral(" /a "));
    const QByteArray r = s.Store();
    // Nome starts at offset 0 with no prefix, and six bytes of text are followed by four NULs. The
    // eleventh byte, the first of Flag, stays zero because this scheme leaves Flag unbound.
    EXPECT_EQ(r.left(11), QByteArray(" Anna \0\0\0\0\0", 11));
    // "/a" after trimming, followed by a NUL.
    EXPECT_EQ(r.mid(nulLayout().Offset(QStringLiteral("File01")), 3), QByteArray("/a\0", 3));

    s.Load(record({{"Nome", " Bea "}, {"Testo", "\tpunto\n"}, {"File01", "  /b  "}}), 2);
    EXPECT_EQ(card.txtNome->text(), QStringLiteral(" Bea "));
    EXPECT_EQ(card.txtTesto->toPlainText(), QStringLiteral("\tpunto\n"));
    EXPECT_EQ(card.lblFile01->text(), QStringLiteral("/b"));
}

TEST_F(CardSchemeTest, SaveRunsItsChecksInOrderBeforeTheFileIsTouched)
{
    int failedSteps = 0;
    // A name of blanks only counts as missing. The failure shows a warning, moves focus to the
    // control and runs the callback.
    scheme->AddRequired(card.txtNome, QStringLiteral("Manca il nome."), [&failedSteps] { ++failedSteps; });
    // Fields in order: pass predicate, message, box type, control to focus, and an empty callback.
    scheme->AddCheck({[this] { return card.txtImporto->text() != QStringLiteral("x"); }, QStringLiteral("Importo errato."),
                      MsgType::Plain, card.txtImporto, {}});
    bool lastStep = false;
    // beforeStore runs after all checks, and a false return ends Save without a message.
    scheme->beforeStore = [&lastStep] { return lastStep; };

    card.txtNome->setText(QStringLiteral("  "));
    card.txtImporto->setText(QStringLiteral("x"));
    // Both checks fail, but Save stops at the first and shows only one message.
    EXPECT_FALSE(scheme->Save());
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Manca il nome."));
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_EQ(failedSteps, 1);
    EXPECT_EQ(card.focusWidget(), card.txtNome);

    card.txtNome->setText(QStringLiteral("Anna"));
    EXPECT_FALSE(scheme->Save());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Importo errato."));
    EXPECT_EQ(dialogs.lastType(), MsgType::Plain);
    EXPECT_EQ(card.focusWidget(), card.txtImporto);

    card.txtImporto->setText(QStringLiteral("1"));
    dialogs.clear();
    EXPECT_FALSE(scheme->Save()); // the window's last step refused
    EXPECT_TRUE(dialogs.messages.empty());
    // Nothing has failed before this point, yet a refusal by beforeStore leaves the file
    // uncreated.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2024.prv"))));

    lastStep = true;
    EXPECT_TRUE(scheme->Save());
    // A card with no position is appended, so the new file holds exactly one record, and the
    // position becomes 1.
    EXPECT_EQ(file().size(), shortLayout().Size());
    EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("1"));
}

TEST_F(CardSchemeTest, EachCardChoosesItsTextsAndTheBoxOfEveryFailure)
{
    scheme->Texts().appended = QStringLiteral("La scheda corrente è stata salvata in archivio.");
    scheme->Texts().firstFailure = MsgType::Warning;
    scheme->Texts().saveFailure = MsgType::Plain;
    scheme->Texts().duplicateFailure = MsgType::Warning;
    card.txtNome->setText(QStringLiteral("Anna"));
    EXPECT_TRUE(scheme->Save());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("La scheda corrente è stata salvata in archivio."));

    // The path is read at every operation: another year file that cannot be opened.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("2025.prv")));
    card.lblFile->setText(path(QStringLiteral("2025.prv")));
    // First reports with the configured firstFailure type, while the other moves keep Error.
    const struct { void (TCardScheme::*op)(); MsgType type; } ops[] = {
        {&TCardScheme::First, MsgType::Warning}, {&TCardScheme::Previous, MsgType::Error},
        {&TCardScheme::Next, MsgType::Error},    {&TCardScheme::Last, MsgType::Error},
    };
    for (const auto& o : ops) {
        dialogs.clear();
        ((*scheme).*o.op)();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
        EXPECT_EQ(dialogs.lastType(), o.type);
    }
    dialogs.clear();
    EXPECT_FALSE(scheme->Save());
    EXPECT_EQ(dialogs.lastType(), MsgType::Plain);
    dialogs.clear();
    // A failed Duplicate leaves the position as it was.
    EXPECT_FALSE(scheme->Duplicate());
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
    EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("1"));
    dialogs.clear();
    // A count that cannot be read gives -1 and an Error box.
    EXPECT_EQ(scheme->CountRecords(), -1);
    EXPECT_EQ(dialogs.lastType(), MsgType::Error);
    // A failed load leaves the card's fields as they were.
    EXPECT_FALSE(scheme->LoadRecordAt(0));
    EXPECT_EQ(card.txtNome->text(), QStringLiteral("Anna"));
}

TEST_F(CardSchemeTest, NewCardAndDuplicateSetWhatTheCardAsks)
{
    QWidget* kept = card.txtImporto;
    scheme->SetNewValue(card.txtNome, QStringLiteral("?"));
    scheme->SetNewValue(card.chkFlag, QStringLiteral("Sì"));
    scheme->KeepOnNew(kept);
    scheme->ClearOnDuplicate(card.chkFlag);
    scheme->ClearOnDuplicate(card.txtImporto, QStringLiteral("0,00"));
    int afterNew = 0, afterDup = 0;
    scheme->afterNew = [&afterNew] { ++afterNew; };
    scheme->afterDuplicate = [&afterDup] { ++afterDup; };

    card.txtProv->setCurrentIndex(1);
    card.txtImporto->setText(QStringLiteral("5"));
    card.lblDesc01->setText(QStringLiteral("Lastra"));
    card.lblPosizione->setText(QStringLiteral("4"));
    // New applies the new values, keeps txtImporto, and clears the rest, including hidden labels,
    // the combo's index and the position.
    scheme->New();
    EXPECT_EQ(card.txtNome->text(), QStringLiteral("?"));
    EXPECT_TRUE(card.chkFlag->isChecked());
    EXPECT_EQ(card.txtProv->currentIndex(), -1);
    EXPECT_EQ(card.txtProv->currentText(), QString());
    EXPECT_EQ(card.txtImporto->text(), QStringLiteral("5"));
    EXPECT_EQ(card.lblDesc01->text(), QString());
    EXPECT_EQ(card.lblPosizione->text(), QString());
    EXPECT_EQ(afterNew, 1);
    EXPECT_TRUE(dialogs.messages.empty());

    // Two saved cards; the second is duplicated.
    writeFile(QStringLiteral("2024.prv"), record({{"Nome", "Uno"}}) + record({{"Nome", "Due"}, {"Flag", "Sì"},
                                                                                {"Importo", "9"}, {"File01", "/f"}}));
    // Last loads the second record and shows position 2.
    scheme->Last();
    ASSERT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
    ASSERT_TRUE(card.chkFlag->isChecked());
    // Duplicate clears the position so the next Save appends. It resets the flag and Importo as
    // asked, and the attachment label is cleared as well.
    EXPECT_TRUE(scheme->Duplicate());
    EXPECT_EQ(afterDup, 1);
    EXPECT_EQ(card.lblPosizione->text(), QString());
    EXPECT_FALSE(card.chkFlag->isChecked());
    EXPECT_EQ(card.txtImporto->text(), QStringLiteral("0,00"));
    EXPECT_EQ(card.lblFile01->text(), QString());
    EXPECT_EQ(card.txtNome->text(), QStringLiteral("Due"));
    // Duplicate writes nothing, so the file still holds two records.
    EXPECT_EQ(scheme->CountRecords(), 2);
    EXPECT_TRUE(scheme->Save());
    EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("3"));
    // The third record has Flag "No", Importo "0,00" and an empty File01.
    EXPECT_EQ(file().mid(2 * shortLayout().Size()), record({{"Nome", "Due"}, {"Flag", "No"}, {"Importo", "0,00"}}));
}

TEST_F(CardSchemeTest, ACharacterTheRecordCannotHoldIsRefusedWithNothingWritten)
{
    writeFile(QStringLiteral("2024.prv"), record({{"Nome", "Uno"}}));
    const QByteArray before = file();
    struct Case {
        QWidget* control;
        QString text;
        QString refused;   // the character the message names
    };
    const std::vector<Case> cases = {
        {card.txtNome, QStringLiteral("Ștefănescu"), QStringLiteral("Ș")},
        {card.txtTesto, QStringLiteral("riga\nŁódź"), QStringLiteral("Ł")},
        {card.txtProv, QStringLiteral("Ω"), QStringLiteral("Ω")},
        {card.txtImporto, QStringLiteral("5 😀 ✓"), QStringLiteral("😀")},   // a pair of UTF-16 units: one character
        {card.lblDesc01, QStringLiteral("referto ☺"), QStringLiteral("☺")},
    };
    for (const Case& c : cases) {
        // With an empty position, Save would append; with position 1, it would overwrite the first
        // record. The refusal must come first in both cases.
        for (const bool update : {false, true}) {
            SCOPED_TRACE(c.text.toStdString() + (update ? " (update)" : " (new)"));
            scheme->ClearCard();
            card.lblPosizione->setText(update ? QStringLiteral("1") : QString());
            card.txtNome->setText(QStringLiteral("Anna"));
            SetTextOf(c.control, c.text);
            dialogs.clear();
            EXPECT_FALSE(scheme->Save());
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: il carattere «") + c.refused +
                                              QStringLiteral("» non può essere archiviato. Sostituirlo e ripetere il salvataggio."));
            EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
            // lblDesc01 is hidden, so focus is checked only for visible controls.
            if (c.control->isVisible()) {
                EXPECT_EQ(card.focusWidget(), c.control);
            }
            // The rejected text stays on the card so it can be corrected.
            EXPECT_EQ(TextOf(c.control), c.text);   // the card keeps what was typed
            EXPECT_EQ(file(), before);
        }
    }
    // The characters of the code page beyond Latin-1 are stored as they are.
    scheme->ClearCard();
    // Seven characters, three of them in Windows-1252 outside Latin-1, each stored as one byte.
    card.txtNome->setText(QStringLiteral("€ Œ‰ àè"));
    dialogs.clear();
    EXPECT_TRUE(scheme->Save());
    // The second record starts at one record size, and its first byte is the length of seven
    // characters.
    EXPECT_EQ(file().mid(shortLayout().Size(), 8), QByteArray("\x07\x80 \x8C\x89 \xE0\xE8", 8));
}

TEST_F(CardSchemeTest, APositionLabelThatIsNoNumberIsAnAccessFailure)
{
    writeFile(QStringLiteral("2024.prv"), record({{"Nome", "Uno"}}));
    const QByteArray before = file();
    // A position that is no number is treated as an access failure, and nothing is written.
    card.lblPosizione->setText(QStringLiteral("x"));
    card.txtNome->setText(QStringLiteral("Anna"));
    EXPECT_FALSE(scheme->Save());
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
    EXPECT_EQ(file(), before);
    // A label beyond the last record is refused too: nothing is written past the end.
    card.lblPosizione->setText(QStringLiteral("5"));
    EXPECT_FALSE(scheme->Save());
    EXPECT_EQ(file(), before);
    // The refused save leaves the position label unchanged.
    EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("5"));
}

} // namespace
