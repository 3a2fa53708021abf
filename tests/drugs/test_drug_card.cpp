// The drug card driven through its controls: new card, required name, save and rewrite, the price
// rule, duplicate, navigation, flag, Enter ring, hints and the windows its toolbar opens.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "Fixtures.h"
#include "TestSupport.h"
#include "framework/Theme.h"
#include "framework/ListWindow.h"
#include "drugs/DrugRecord.h"
#include "drugs/TfrmFarmaci.h"

using namespace varnholt;

namespace {

// The 25 edits in the order Enter moves through them; the test at 159 wraps from txtAnnotazioni
// back to txtFarmaco. Each name with its "txt" prefix removed (name.mid(3)) is both the layout
// field name passed to Room and the suffix of that edit's "eff" highlight widget.
const QStringList kRing = {"txtFarmaco", "txtProduttore", "txtPrincipio", "txtComposizione", "txtCategoria",
                           "txtTipoRic", "txtCodMin", "txtClasse", "txtNotaAifa", "txtAtc", "txtForma",
                           "txtRegime", "txtDurata", "txtPeriodo", "txtDosaggioBam", "txtDosaggioAdu",
                           "txtDosaggioAnz", "txtConservazione", "txtConfezione", "txtPrezzo", "txtIndicazioni",
                           "txtControindicazioni", "txtInterazioni", "txtAvvertenze", "txtAnnotazioni"};

// The exact error text expected when the archive cannot be opened. The "\n\r\n\r" pairs are part
// of the compared text, so they must match character for character.
const QString kAccess = QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                       "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                       "installazione del programma.");

// Each test starts with the card shown and pending events processed, so the card is already in its
// new-card state. TearDown hides it so that the next show starts a new card again, as the first
// test proves.
class DrugCardTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
        // The card is looked up by object name only after EnsureWindows has run. The same widget
        // is reused by every test in the fixture.
        card = Form(QStringLiteral("frmFarmaci"));
        card->show();
        // Events are processed after show, so the show-time reset and the initial focus are in
        // place before any test reads focusWidget or panInfo.
        Process();
    }
    void TearDown() override
    {
        card->hide();
        VarnholtTest::TearDown();
    }
    QLineEdit* ed(const QString& name) { return Ctl<QLineEdit>(card, name); }
    QString text(const QString& name) { return TextOf(card, name); }
    QCheckBox* flag() { return Ctl<QCheckBox>(card, QStringLiteral("chkDaOrdinare")); }
    void click(const QString& name) { Click(Ctl<QWidget>(card, name)); }
    // Returns the n-th record, counting from 1, sliced from the raw archive by the layout's record
    // size: n = 2 gives the bytes from Size() up to 2 * Size(). If the file is shorter, mid
    // returns fewer bytes or none.
    QByteArray record(int n)
    {
        return readFile(QStringLiteral("Farmaci.qrv")).mid((n - 1) * SchedaFarmacoLayout().Size(), SchedaFarmacoLayout().Size());
    }
    // Decodes record n through the same layout and returns one field's stored text. This lets
    // tests check what a save wrote, such as trimming, without knowing byte offsets.
    QString stored(int n, const QString& field)
    {
        QByteArray bytes = record(n);
        return Record(SchedaFarmacoLayout(), bytes).Get(field);
    }
    QWidget* card = nullptr;
};

} // namespace

TEST_F(DrugCardTest, AShownCardIsANewEmptyCardWithEveryEditLimitedToItsField)
{
    // The expected title starts with a space, and the comparison is exact.
    EXPECT_EQ(card->windowTitle(), QStringLiteral(" Varnholt 3.0 - Archivio Farmaci"));
    // The whole card fits a maximised window on a 1024x768 screen (title bar and taskbar taken).
    EXPECT_LE(card->minimumSizeHint().width(), theme::SmallScreen.width());
    EXPECT_LE(card->minimumSizeHint().height(), theme::MaxClient.height());
    EXPECT_EQ(QApplication::focusWidget(), ed(QStringLiteral("txtFarmaco")));
    EXPECT_EQ(text(QStringLiteral("panInfo")), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    for (const QString& name : kRing) {
        SCOPED_TRACE(name.toStdString());
        // Each edit's maxLength must equal the room its field has in the record layout. For
        // example, txtFarmaco is checked against Room("Farmaco").
        EXPECT_EQ(ed(name)->maxLength(), SchedaFarmacoLayout().Room(name.mid(3)));
        // A new card is blank in every edit except the price, which starts as "0,00".
        EXPECT_EQ(ed(name)->text(), name == QLatin1String("txtPrezzo") ? QStringLiteral("0,00") : QString());
    }
    EXPECT_TRUE(ed(QStringLiteral("txtPrezzo"))->alignment() & Qt::AlignRight);
    EXPECT_EQ(flag()->text(), QStringLiteral("Da ordinare"));
    EXPECT_FALSE(flag()->isChecked());

    // Leaving and showing the window again from the menu starts a new card.
    ed(QStringLiteral("txtFarmaco"))->setText(QStringLiteral("Aspirina"));
    // A position is set by hand as if a record had been loaded, so that reshowing must clear it as
    // well as the typed name.
    Ctl<QLabel>(card, QStringLiteral("lblPosizione"))->setText(QStringLiteral("4"));
    card->close();
    EXPECT_FALSE(card->isVisible());
    // Closing the card hides it and brings back the frmAvvio window rather than leaving no window
    // visible.
    EXPECT_TRUE(Form(QStringLiteral("frmAvvio"))->isVisible());
    card->show();
    Process();
    EXPECT_EQ(text(QStringLiteral("txtFarmaco")), QString());
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
}

TEST_F(DrugCardTest, ANameOfBlanksIsRefusedBeforeTheArchiveIsTouched)
{
    ed(QStringLiteral("txtProduttore"))->setText(QStringLiteral("Bayer"));
    ed(QStringLiteral("txtFarmaco"))->setText(QStringLiteral("   "));
    // Focus is put on the producer first, so a focus move to txtFarmaco at 104 can only have come
    // from the refused save.
    Focus(ed(QStringLiteral("txtProduttore")));
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].type, MsgType::Warning);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del farmaco."));
    EXPECT_EQ(QApplication::focusWidget(), ed(QStringLiteral("txtFarmaco")));
    // The check runs before any file access: the archive file is not even created.
    EXPECT_FALSE(QFile::exists(FarmaciFile()));
    EXPECT_EQ(text(QStringLiteral("txtProduttore")), QStringLiteral("Bayer"));
}

TEST_F(DrugCardTest, ASaveAppendsThenRewritesTheSameRecordTrimmed)
{
    // One record already exists, so this first save must append as record 2.
    writeFile(QStringLiteral("Farmaci.qrv"), RecordBytes(SchedaFarmacoLayout(), {{{"Farmaco", "Primo"}}}));
    ed(QStringLiteral("txtFarmaco"))->setText(QString(49, QLatin1Char('N')) + QStringLiteral("è")); // its whole room
    ed(QStringLiteral("txtPrezzo"))->setText(QStringLiteral("7"));   // stored as shown: the save does not format
    ed(QStringLiteral("txtAnnotazioni"))->setText(QStringLiteral(" conservare al fresco "));
    flag()->setChecked(true);
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].type, MsgType::Information);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_EQ(readFile(QStringLiteral("Farmaci.qrv")).size(), 2 * 3949);
    const QByteArray rec = record(2);
    // The first byte holds the character count (50) followed by the 50 name bytes.
    EXPECT_EQ(rec.left(51), QByteArray(1, char(50)) + QByteArray(49, 'N') + "\xe8");
    // The price field holds a count byte of 1 and then "7", with no "7,00" completion.
    EXPECT_EQ(rec.mid(1169, 2), QByteArray("\x01" "7"));
    EXPECT_EQ(rec.mid(2440, 3), QByteArray("\x02\x53\xec"));
    EXPECT_EQ(stored(2, QStringLiteral("Annotazioni")), QStringLiteral("conservare al fresco"));

    flag()->setChecked(false);
    ed(QStringLiteral("txtProduttore"))->setText(QStringLiteral("Bayer"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    // The size is unchanged after the second save, so the card at position 2 was rewritten rather
    // than appended again.
    EXPECT_EQ(readFile(QStringLiteral("Farmaci.qrv")).size(), 2 * 3949);
    EXPECT_EQ(record(2).mid(2440, 3), QByteArray("\x02\x4e\x6f"));
    EXPECT_EQ(stored(2, QStringLiteral("Produttore")), QStringLiteral("Bayer"));
    // Record 1 is untouched by both saves.
    EXPECT_EQ(stored(1, QStringLiteral("Farmaco")), QStringLiteral("Primo"));
}

TEST_F(DrugCardTest, ThePriceTakesDigitsAndTheCommaAndIsCompletedWhenLeft)
{
    QLineEdit* price = ed(QStringLiteral("txtPrezzo"));
    // Letters are dropped as they are typed, and leaving the field completes the number to at
    // least two decimals. A longer fraction is rounded to four places: "a1b,2x" keeps "1,2" and
    // becomes "1,20", and "5,12345" becomes "5,1235", while "0,125" is left as typed.
    const struct { const char* typed; const char* shown; } cases[] = {
        {"12,5", "12,50"}, {"3", "3,00"}, {"", "0,00"}, {"a1b,2x", "1,20"}, {"5,12345", "5,1235"}, {"0,125", "0,125"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case clears the edit and types key by key, so the keystroke filtering runs. Moving
        // focus to another edit then triggers the completion.
        price->clear();
        TypeText(price, QString::fromUtf8(c.typed));
        Focus(ed(QStringLiteral("txtIndicazioni")));
        EXPECT_EQ(price->text(), QString::fromUtf8(c.shown));
    }
    // Enter in the price goes on to the indications.
    Focus(price);
    // Enter must move on without waiting for focus to leave in some other way.
    PressKey(price, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), ed(QStringLiteral("txtIndicazioni")));
}

TEST_F(DrugCardTest, EnterWalksTheRingInRecordOrderWithTheHighlight)
{
    for (int i = 0; i < kRing.size(); ++i) {
        SCOPED_TRACE(kRing[i].toStdString());
        QLineEdit* e = ed(kRing[i]);
        // Every edit shows its own "eff" highlight while it has focus, and hides it once Enter has
        // moved on. The modulo makes the last edit lead back to the first.
        Focus(e);
        QWidget* eff = Ctl<QWidget>(card, QStringLiteral("eff") + kRing[i].mid(3));
        EXPECT_TRUE(eff->isVisible());
        PressKey(e, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), ed(kRing[(i + 1) % kRing.size()]));
        EXPECT_FALSE(eff->isVisible());
    }
}

TEST_F(DrugCardTest, DuplicateKeepsTheTextsAndClearsFlagAttachmentsAndPosition)
{
    // On a new card, Duplicate is refused with a warning and touches no file.
    click(QStringLiteral("cmdDuplica"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].type, MsgType::Warning);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è "
                             "stata inserita in archivio."));
    EXPECT_FALSE(QFile::exists(FarmaciFile()));

    FieldValues saved = {{"Farmaco", "Aspirina"}, {"Confezione", "20 compresse"}, {"Prezzo", "5,90"},
                         {"DaOrdinare", "Sì"}, {"File01", "/tmp/a.pdf"}, {"Desc01", "foglietto"}};
    writeFile(QStringLiteral("Farmaci.qrv"), RecordBytes(SchedaFarmacoLayout(), {saved}));
    // cmdPrimo loads record 1, which brings in its flag and attachment labels.
    click(QStringLiteral("cmdPrimo"));
    EXPECT_TRUE(flag()->isChecked());
    EXPECT_EQ(text(QStringLiteral("lblFile01")), QStringLiteral("/tmp/a.pdf"));
    dialogs.clear();
    click(QStringLiteral("cmdDuplica"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].type, MsgType::Information);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                             "Al termine premere Salva per inserire la scheda in archivio."));
    EXPECT_EQ(text(QStringLiteral("txtFarmaco")), QStringLiteral("Aspirina"));
    EXPECT_EQ(text(QStringLiteral("txtConfezione")), QStringLiteral("20 compresse"));
    EXPECT_FALSE(flag()->isChecked());
    EXPECT_EQ(text(QStringLiteral("lblFile01")), QString());
    EXPECT_EQ(text(QStringLiteral("lblDesc01")), QString());
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
    // The duplicate keeps every text, but it is a new unsaved card: flag, attachments and position
    // are cleared, and focus returns to the name.
    EXPECT_EQ(QApplication::focusWidget(), ed(QStringLiteral("txtFarmaco")));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    // Saving the duplicate appends it as record 2 and leaves record 1 byte-for-byte as written.
    // The cleared flag is stored as "No".
    EXPECT_EQ(record(1), RecordBytes(SchedaFarmacoLayout(), {saved}));
    EXPECT_EQ(stored(2, QStringLiteral("DaOrdinare")), QStringLiteral("No"));
}

TEST_F(DrugCardTest, NavigationOverTheArchive)
{
    // Asking for the last card with no archive file reports that the archive is empty, as
    // information rather than as an error.
    click(QStringLiteral("cmdUltimo"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("L'archivio non contiene nessuna scheda."));
    EXPECT_EQ(dialogs.lastType(), MsgType::Information);

    writeFile(QStringLiteral("Farmaci.qrv"),
              RecordBytes(SchedaFarmacoLayout(), {{{"Farmaco", "Uno"}, {"DaOrdinare", "Sì"}},
                                                  {{"Farmaco", "Due"}, {"DaOrdinare", "xx"}},
                                                  {{"Farmaco", "Tre"}, {"Prezzo", " 1,50 "}}}));
    dialogs.clear();
    // Forward from a new card, which has no position, goes to record 1.
    click(QStringLiteral("cmdAvanti"));   // from a new card: record 1
    EXPECT_EQ(text(QStringLiteral("txtFarmaco")), QStringLiteral("Uno"));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    EXPECT_TRUE(flag()->isChecked());
    click(QStringLiteral("cmdIndietro")); // on record 1: nothing
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    click(QStringLiteral("cmdAvanti"));
    EXPECT_EQ(text(QStringLiteral("txtFarmaco")), QStringLiteral("Due"));
    EXPECT_FALSE(flag()->isChecked());    // a flag other than "Sì" unticks
    click(QStringLiteral("cmdUltimo"));
    EXPECT_EQ(text(QStringLiteral("txtFarmaco")), QStringLiteral("Tre"));
    EXPECT_EQ(text(QStringLiteral("txtPrezzo")), QStringLiteral("1,50"));
    click(QStringLiteral("cmdAvanti"));   // on the last record: nothing
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("3"));
    click(QStringLiteral("cmdPrimo"));
    EXPECT_EQ(text(QStringLiteral("txtFarmaco")), QStringLiteral("Uno"));
    EXPECT_TRUE(dialogs.messages.empty());
    // New resets the card to the same state as a freshly shown card.
    click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(text(QStringLiteral("txtFarmaco")), QString());
    EXPECT_EQ(text(QStringLiteral("txtPrezzo")), QStringLiteral("0,00"));
    EXPECT_FALSE(flag()->isChecked());
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
}

TEST_F(DrugCardTest, AnArchiveThatCannotBeOpenedKeepsTheCardAsTyped)
{
    // A directory named like the archive makes the file impossible to open as a file, which drives
    // the save into its error path.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Farmaci.qrv")));
    ed(QStringLiteral("txtFarmaco"))->setText(QStringLiteral("Aspirina"));
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].type, MsgType::Error);
    EXPECT_EQ(dialogs.messages[0].text, kAccess);
    EXPECT_EQ(text(QStringLiteral("txtFarmaco")), QStringLiteral("Aspirina"));
    // The typed card is kept, and no position is assigned because nothing was written.
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
}

TEST_F(DrugCardTest, HoverHintsWriteIntoTheStatusLine)
{
    const struct { const char* control; const char* hint; } cases[] = {
        {"cmdNuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdDisponibili", "Visualizza il riepilogo dei farmaci da ordinare."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"chkDaOrdinare", "Contrassegna questa casella per indicare che il farmaco va ordinato."},
    };
    QLabel* info = Ctl<QLabel>(card, QStringLiteral("panInfo"));
    // One Enter event is reused for every control. Sending it to the card itself at 281 must clear
    // the status line.
    QEvent enter(QEvent::Enter);
    for (const auto& c : cases) {
        QApplication::sendEvent(Ctl<QWidget>(card, QLatin1String(c.control)), &enter);
        EXPECT_EQ(info->text(), QString::fromUtf8(c.hint)) << c.control;
    }
    QApplication::sendEvent(card, &enter);
    EXPECT_EQ(info->text(), QString());
}

TEST_F(DrugCardTest, TheToolbarOpensItsWindowsOwnedByTheCard)
{
    const struct { const char* button; const char* dialog; const char* tag; } cases[] = {
        {"cmdTrova", "TfrmTrovaFarmaci", "farmaci"},   {"cmdFile", "TfrmAllegaCartella", "farmaci"},
        {"cmdStampa", "TfrmStampaFarmaco", nullptr},   {"cmdEsporta", "TfrmExpFarmaci", nullptr},
        {"cmdDisponibili", "TfrmDaOrdinare", nullptr}, {"cmdGuida", "TfrmGuida", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // OpenedBy records the windows that the click opens. Each button must open exactly one
        // window of the named class, owned by the card.
        const OpenedWindow opened = OpenedBy(dialogs, [&] { click(QLatin1String(c.button)); });
        ASSERT_EQ(opened.count, 1);
        EXPECT_EQ(opened.className, QLatin1String(c.dialog));
        EXPECT_EQ(opened.owner, card);
        // Only the find and attach windows are checked for the "farmaci" memory tag. The help
        // window is also checked for its title.
        if (c.tag) {
            EXPECT_EQ(opened.memory, QLatin1String(c.tag));
        }
        if (QLatin1String(c.button) == QLatin1String("cmdGuida")) {
            EXPECT_EQ(opened.title, QStringLiteral("Archivio Farmaci."));
        }
    }
}
