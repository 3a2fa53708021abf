// The patient card window driven through its controls (the tests every card shares run in
// test_card_suite.cpp): its sections, save checks, duplicate, the keyboard behaviour of the fields,
// the buttons that open other windows, the clinical folder and the data controller kept in the
// settings.
#include "FileSizeLimit.h"
#include "CardWindowTest.h"
#include "TestSupport.h"
#include "Unprivileged.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "framework/CardScheme.h"
#include "shell/Startup.h"
#include "shell/TfrmAvvio.h"
#include "patients/PatientRecord.h"
#include "patients/TfrmPazienti.h"
#include "storage/Messages.h"
#include "text/Text.h"

#include <sys/stat.h>

using namespace varnholt;

// Used only by the two VarnholtTest tests at the end, which drive the global frmPazienti and
// frmAvvio rather than the fixture's own card.
void EnsureWindows(); // tests/support: creates the start-up windows once per process

namespace {

// Messages are compared whole, so a change of wording, punctuation or line breaks fails the tests
// that use them.
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kNoSurname = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Paziente.");
// The "\n\r\n\r" breaks are part of the expected text and must match what the window writes,
// character for character.
const QString kDuplicated = QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                           "Al termine premere Salva per inserire la scheda in archivio.");
// Byte size of one patient record: record n, counted from 1, starts at (n − 1) × kSize in the
// archive file.
constexpr int kSize = 46020;

using Values = FieldList;

// Builds one record's bytes from field and value pairs; fields left out stay as RecordOf leaves
// them.
QByteArray patient(const Values& values) { return RecordOf(SchedaPazienteLayout(), values); }

// Reads one field of record number in the archive bytes; number counts from 1, as the first save
// into an empty archive is read back with 1.
QString fieldOf(const QByteArray& archive, int number, const QString& field)
{
    return FieldOf(SchedaPazienteLayout(), archive, number, field);
}

class CardTest : public CardWindowTest<TfrmPazienti> {
protected:
    QByteArray archive() const { return readFile(QStringLiteral("Pazienti.qrv")); }
    // The archive file is the records back to back with nothing else, which is why appending one
    // card doubles the size of a one-record file.
    void setArchive(const QList<QByteArray>& records) const
    {
        QByteArray all;
        for (const QByteArray& r : records)
            all += r;
        writeFile(QStringLiteral("Pazienti.qrv"), all);
    }
    // ALFA, BETA and GAMMA at positions 1, 2 and 3, so cmdUltimo lands on position 3.
    void threeRecords()
    {
        setArchive({patient({{"Cognome", "ALFA"}, {"Nome", "Uno"}}), patient({{"Cognome", "BETA"}, {"Nome", "Due"}}),
                    patient({{"Cognome", "GAMMA"}, {"Nome", "Tre"}})});
    }
    // isVisible is false while any parent is hidden, so a field of a section not shown counts as
    // not visible.
    bool visible(const QString& name) { return ctl(name)->isVisible(); }
    // Chooses a section from the menu (the entry of the section shown is hidden behind its twin).
    void section(const QString& entry)
    {
        if (visible(entry))
            click(entry);
    }
};

// ---------------------------------------------------------------- navigation


TEST_F(CardTest, LoadingKeepsSectionAndPageAndPutsTrimmedTextsIntoEveryControl)
{
    // Peso is stored with spaces around it to check the trim on load; File02 and Desc02 go into
    // hidden labels rather than editors.
    setArchive({patient({{"Cognome", "ROSSI"}, {"Nome", "Mario"}, {"ProvNasc", "MI"}, {"Peso", "  80 kg "},
                         {"TipoPrest20", "Visita"}, {"File02", "/tmp/x.pdf"}, {"Desc02", "Lastra"},
                         {"Privacy", "Dott. Neri"}, {"Dente32", "Esito"}})});
    // Leaves the services on page 2 and the anamnesis section shown before loading, so the load is
    // seen to keep both.
    click(QStringLiteral("cmdAnamnesi"));
    click(QStringLiteral("cmdPrestazioni"));
    click(QStringLiteral("btnAvantiPrest"));
    click(QStringLiteral("cmdAnamnesi"));
    click(QStringLiteral("cmdPrimo"));

    EXPECT_EQ(pos(), QStringLiteral("1"));
    EXPECT_TRUE(visible(QStringLiteral("panSezione02")));
    EXPECT_FALSE(visible(QStringLiteral("panSezione01")));
    EXPECT_EQ(text("txtPeso"), QStringLiteral("80 kg"));
    EXPECT_EQ(text("txtProvNasc"), QStringLiteral("MI"));
    EXPECT_EQ(text("txtTipoPrest20"), QStringLiteral("Visita"));
    EXPECT_EQ(text("lblFile02"), QStringLiteral("/tmp/x.pdf"));
    EXPECT_EQ(text("lblDesc02"), QStringLiteral("Lastra"));
    EXPECT_EQ(text("txtPrivacy"), QStringLiteral("Dott. Neri"));
    EXPECT_EQ(text("txtDente32"), QStringLiteral("Esito"));
    // Contrast with a new card, which proposes "0,00": a loaded empty amount stays empty.
    EXPECT_EQ(text("txtImpPrest01"), QString()); // stored empty, shown empty
    EXPECT_EQ(text("lblPagPrest"), QStringLiteral("pag. 2 / 6"));
    // The section titles follow the loaded name.
    EXPECT_EQ(text("lblTitoloSez02"), QStringLiteral("ANAMNESI MEDICA - ROSSI Mario"));
    EXPECT_EQ(text("lblTitoloSez06"), QStringLiteral("CARTELLA CLINICA - ROSSI Mario"));
}

TEST_F(CardTest, ARecordWithGarbageLengthBytesLoadsWithinTheFieldRoom)
{
    QByteArray rec = patient({{"Nome", "Anna"}});
    const RecordLayout& l = SchedaPazienteLayout();
    // Every byte is 'Z', so every length byte reads 90, more than the room of most fields.
    std::fill(rec.begin(), rec.end(), 'Z');  // every byte is text, every length byte 0x5A (90)
    // A length of 255 against a room of 50 is cut to the room: 50 letters, not 255 bytes read into
    // the next fields.
    rec[l.Offset(QStringLiteral("Cognome"))] = char(0xFF);
    // Length 200 against a room of 1 gives one letter.
    rec[l.Offset(QStringLiteral("Sesso"))] = char(0xC8);
    rec[l.Offset(QStringLiteral("Desc03"))] = char(0xFF);
    setArchive({rec});

    click(QStringLiteral("cmdPrimo"));

    EXPECT_EQ(pos(), QStringLiteral("1"));
    EXPECT_EQ(text("txtCognome"), QString(50, QLatin1Char('Z')));
    EXPECT_EQ(text("txtSesso"), QStringLiteral("Z"));
    // ProvNasc keeps its length byte of 90 and its room of 2, so two letters come back.
    EXPECT_EQ(text("txtProvNasc"), QStringLiteral("ZZ"));
    EXPECT_EQ(text("txtOraPrest96"), QStringLiteral("ZZZZZ"));
    // Desc03 is the last field, ending at byte 46020; a length of 255 still yields only its 250
    // characters, nothing past the record.
    EXPECT_EQ(text("lblDesc03").size(), 250);
}

// ---------------------------------------------------------------- save

TEST_F(CardTest, ASurnameOfBlanksIsRefusedBeforeTheArchiveIsTouched)
{
    // Leaves the card on services page 3 so the refusal can be seen moving the view back to the
    // surname.
    click(QStringLiteral("cmdPrestazioni"));
    click(QStringLiteral("btnAvantiPrest"));
    click(QStringLiteral("btnAvantiPrest"));
    // Only blanks counts as no surname, the same as an empty field.
    ed("txtCognome")->setText(QStringLiteral("   "));
    ed("txtNome")->setText(QStringLiteral("Mario"));
    click(QStringLiteral("cmdSalva"));

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastText(), kNoSurname);
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    // The archive file is never created: the check runs before any write.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Pazienti.qrv"))));
    EXPECT_TRUE(visible(QStringLiteral("panSezione01")));
    EXPECT_FALSE(visible(QStringLiteral("panSezione04")));
    EXPECT_EQ(text("lblPagPrest"), QStringLiteral("pag. 1 / 6"));
    // isHidden looks at the page's own flag, so this checks that page 1 is the current services
    // page even though section 4 is hidden.
    EXPECT_FALSE(Ctl<QWidget>(card.get(), QStringLiteral("panPrestazioni01"))->isHidden());
    EXPECT_EQ(card->focusWidget(), ctl("txtCognome"));
    // An empty position means the card is still new, with nothing saved.
    EXPECT_EQ(pos(), QString());
}

TEST_F(CardTest, ACharacterTheArchiveCannotHoldIsRefusedInItsSectionWithNothingWritten)
{
    setArchive({patient({{"Cognome", "ALFA"}})});
    const QByteArray before = archive();
    // "Ș" is a character the archive cannot store, so the save must stop and quote it.
    TypeText(ed("txtCognome"), QStringLiteral("Ștefănescu"));
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The message quotes the character found, in «», with no position or field name.
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: il carattere «Ș» non può essere archiviato. "
                                                 "Sostituirlo e ripetere il salvataggio."));
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_EQ(card->focusWidget(), ctl("txtCognome"));
    EXPECT_EQ(archive(), before);
    EXPECT_EQ(pos(), QString());

    // A field out of sight is shown in its section and page before it takes the focus.
    ed("txtCognome")->setText(QStringLiteral("Stefanescu"));
    // Row 65 lies on services page 5: 96 rows over 6 pages is 16 a page, and rows 65 to 80 fill
    // page 5.
    ed("txtTipoPrest65")->setText(QStringLiteral("Controllo ✓"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: il carattere «✓» non può essere archiviato. "
                                                 "Sostituirlo e ripetere il salvataggio."));
    // The save switches to the section and page of the offending field before focusing it,
    // otherwise the focus would land on a hidden editor.
    EXPECT_TRUE(visible(QStringLiteral("panSezione04")));
    EXPECT_FALSE(visible(QStringLiteral("panSezione01")));
    EXPECT_EQ(text("lblPagPrest"), QStringLiteral("pag. 5 / 6"));
    EXPECT_EQ(card->focusWidget(), ctl("txtTipoPrest65"));
    // The second refusal writes nothing either.
    EXPECT_EQ(archive(), before);

    // "€" can be stored, so this save goes through and appends the card as record 2.
    ed("txtTipoPrest65")->setText(QStringLiteral("Controllo €"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(pos(), QStringLiteral("2"));
    // Appending one record doubles a one-record file.
    EXPECT_EQ(archive().size(), 2 * before.size());
}

TEST_F(CardTest, AFifoNamedLikeTheArchiveIsAnsweredWithTheAccessMessage)
{
    // A read-only FIFO with the archive's name; opening a FIFO for reading can wait forever for a
    // writer, so the card's file access is run in a child process.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("Pazienti.qrv"))).constData(), 0400), 0);
    const auto report = RunInChild([this] {
        QStringList texts;
        // First, last and save each touch the archive and must each show the access message
        // instead of waiting.
        for (const char* button : {"cmdPrimo", "cmdUltimo", "cmdSalva"}) {
            ed("txtCognome")->setText(QStringLiteral("Rossi"));
            // Cleared before each click, so lastText is the message of that click alone.
            dialogs.clear();
            click(QLatin1String(button));
            texts << dialogs.lastText();
        }
        return texts.join(QLatin1Char('|'));
    });
    // An empty result means the child did not finish in time.
    ASSERT_TRUE(report.has_value()) << "the card hung on the FIFO";
    EXPECT_EQ(*report, QStringList(3, ArchiveAccessMessage()).join(QLatin1Char('|')));
}

// ---------------------------------------------------------------- new card and duplicate

TEST_F(CardTest, NewCardClearsEverythingButTheDataControllerAndProposesZeroAmounts)
{
    // Values in several sections, including an attachment and the data controller, to see which
    // ones a new card keeps.
    setArchive({patient({{"Cognome", "ROSSI"}, {"ProvRes", "MI"}, {"Costo05", "12,00"}, {"ImpPrest96", "5,00"},
                         {"File01", "/a"}, {"Privacy", "Dott. Neri"}, {"Raccomandazioni", "Riposo"}})});
    click(QStringLiteral("cmdPrimo"));
    click(QStringLiteral("cmdTerapie"));
    click(QStringLiteral("cmdNuovo"));

    EXPECT_EQ(pos(), QString());
    EXPECT_EQ(text("txtCognome"), QString());
    EXPECT_EQ(text("txtRaccomandazioni"), QString());
    EXPECT_EQ(text("txtProvRes"), QString());
    // The province combo also loses its selected item, not only its text.
    EXPECT_EQ(Ctl<QComboBox>(card.get(), QStringLiteral("txtProvRes"))->currentIndex(), -1);
    // The new card proposes zero in therapy and service amounts even though the loaded record had
    // values there.
    EXPECT_EQ(text("txtCosto05"), QStringLiteral("0,00"));
    EXPECT_EQ(text("txtImpPrest96"), QStringLiteral("0,00"));
    EXPECT_EQ(text("lblFile01"), QString());
    // The data controller is the one field a new card keeps.
    EXPECT_EQ(text("txtPrivacy"), QStringLiteral("Dott. Neri"));
    EXPECT_TRUE(visible(QStringLiteral("panSezione01")));
    // With no name on the card the titles are the plain section names, without " - ".
    EXPECT_EQ(text("lblTitoloSez01"), QStringLiteral("INFORMAZIONI ANAGRAFICHE"));
    EXPECT_EQ(text("lblTitoloSez05"), QStringLiteral("STORICO TERAPIE"));
    EXPECT_EQ(card->focusWidget(), ctl("txtCognome"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CardTest, DuplicateKeepsTheCardLessServicesAndAttachmentsAndTheSaveAppendsACopy)
{
    threeRecords();
    // Record 2 gets services, an attachment, a therapy and anamnesis values, so the duplicate can
    // be seen keeping some and dropping others.
    QByteArray second = patient({{"Cognome", "BETA"}, {"Nome", "Due"}, {"Peso", "70"}, {"Terapia03", "Aspirina"},
                                 {"Costo03", "4,50"}, {"DataPrest17", "01/02/2024"}, {"OraPrest17", "09:30"},
                                 {"TipoPrest17", "Visita"}, {"ImpPrest17", "50,00"}, {"File01", "/doc.pdf"},
                                 {"Desc01", "Referto"}, {"Dente05", "Glicemia 90"}, {"Privacy", "Dott. Neri"}});
    QByteArray all = archive();
    // Overwrites the second kSize bytes, replacing record 2 in place.
    all.replace(kSize, kSize, second);
    writeFile(QStringLiteral("Pazienti.qrv"), all);

    // Last then back lands on record 2 among three.
    click(QStringLiteral("cmdUltimo"));
    click(QStringLiteral("cmdIndietro"));
    ASSERT_EQ(pos(), QStringLiteral("2"));
    // The services are left on page 2 to check that the duplicate keeps the page.
    click(QStringLiteral("cmdPrestazioni"));
    click(QStringLiteral("btnAvantiPrest"));
    click(QStringLiteral("cmdDuplica"));

    EXPECT_EQ(dialogs.lastText(), kDuplicated);
    EXPECT_EQ(dialogs.lastType(), MsgType::Information);
    EXPECT_EQ(pos(), QString());
    // Service rows are emptied and their amounts set back to "0,00".
    EXPECT_EQ(text("txtDataPrest17"), QString());
    EXPECT_EQ(text("txtImpPrest17"), QStringLiteral("0,00"));
    // Attachments are dropped from the duplicate.
    EXPECT_EQ(text("lblFile01"), QString());
    // Therapies are kept.
    EXPECT_EQ(text("txtTerapia03"), QStringLiteral("Aspirina"));
    EXPECT_TRUE(visible(QStringLiteral("panSezione01")));
    EXPECT_EQ(text("lblPagPrest"), QStringLiteral("pag. 2 / 6")); // the services keep their page
    EXPECT_EQ(card->focusWidget(), ctl("txtCognome"));

    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), kAppended);
    // The copy is appended as record 4, after the three already there.
    EXPECT_EQ(pos(), QStringLiteral("4"));
    const QByteArray after = archive();
    // Record 2 itself is left untouched by the duplicate and the save.
    EXPECT_EQ(after.mid(kSize, kSize), second); // the original stays as it was
    Values copy = {{"Cognome", "BETA"}, {"Nome", "Due"}, {"Peso", "70"}, {"Terapia03", "Aspirina"},
                   {"Costo03", "4,50"}, {"Dente05", "Glicemia 90"}, {"Privacy", "Dott. Neri"}};
    // Every service amount, including row 17 that held "50,00", is written as "0,00".
    for (int k = 1; k <= PazientiServiceRows; ++k)
        copy.push_back({RowField(QStringLiteral("ImpPrest"), k), QStringLiteral("0,00")});
    EXPECT_EQ(after.mid(3 * kSize), patient(copy)); // therapies kept as stored: only Costo03 had a value
}

// ---------------------------------------------------------------- fields

TEST_F(CardTest, EveryEditorIsLimitedToTheRoomOfItsField)
{
    // Each editor's maxLength must equal the room of its record field, so typing can never exceed
    // what the record holds.
    const struct { const char* control; int room; } rooms[] = {
        {"txtCognome", 50}, {"txtCodFisc", 16}, {"txtSesso", 1}, {"txtIban", 27}, {"txtNote", 250},
        {"txtOrari", 250}, {"txtPagamento", 120}, {"txtDente07", 250}, {"txtOraPrest33", 5},
        {"txtImpPrest96", 12}, {"txtCosto18", 12}, {"txtInizioTerap01", 10}, {"txtAsl", 30},
    };
    for (const auto& r : rooms)
        EXPECT_EQ(ed(QLatin1String(r.control))->maxLength(), r.room) << r.control;
    // The province combo limits its line edit to the 2-character room.
    EXPECT_EQ(Ctl<QComboBox>(card.get(), QStringLiteral("txtProvNasc"))->lineEdit()->maxLength(), 2);
    // That every record field has its control and every editor its room: the shared card suite.
}

TEST_F(CardTest, EnterMovesAroundTheRingOfEachSectionAndNotOutOfTheRows)
{
    // Each pair is the field Enter leaves and the field it must reach; the last pairs of a section
    // wrap back to its first field, as from txtPrivacy to txtCognome and from txtDente32 to
    // txtDente01.
    const struct { const char* from; const char* to; } ring[] = {
        {"txtCognome", "txtNome"},     {"txtNome", "txtCodFisc"},     {"txtComuneNasc", "txtProvNasc"},
        {"txtProvNasc", "txtIva"},     {"txtIva", "txtIndirizzo"},    {"txtProvRes", "txtTelCasa"},
        {"txtEmail", "txtOrari"},      {"txtNote", "txtPrivacy"},     {"txtPrivacy", "txtCognome"},
        {"txtAsl", "txtDisfunzioni"},  {"txtRaccomandazioni", "txtPeso"}, {"txtDente16", "txtDente17"},
        {"txtDente32", "txtDente01"},
    };
    for (const auto& r : ring) {
        const QString from = QLatin1String(r.from);
        // The section holding the field is shown first, since a hidden field cannot take the
        // focus.
        section(from == QLatin1String("txtAsl") || from == QLatin1String("txtRaccomandazioni") ? QStringLiteral("cmdAnamnesi")
                : from.startsWith(QLatin1String("txtDente"))                                ? QStringLiteral("cmdDentale")
                                                                                             : QStringLiteral("cmdAnagrafe"));
        PressKey(ctl(QLatin1String(r.from)), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), ctl(QLatin1String(r.to))) << r.from;
    }
    click(QStringLiteral("cmdPrestazioni"));
    // In a service row Enter keeps the focus on the row and types nothing into it.
    PressKey(ctl(QStringLiteral("txtTipoPrest01")), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), ctl(QStringLiteral("txtTipoPrest01")));
    EXPECT_EQ(text("txtTipoPrest01"), QString());
    // An empty list of modal classes shows that no window was opened by the key.
    EXPECT_TRUE(dialogs.modalClasses.isEmpty()); // Enter pressed no button of the window
    // No push button may become the dialog's default, or Enter in a row would press it.
    for (QPushButton* b : card->findChildren<QPushButton*>()) {
        // An auto-default push button would take Enter in any field and press itself.
        EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
    }
}

TEST_F(CardTest, FocusShowsTheYellowHighlightOfSectionFieldsOnly)
{
    // A focused section field shows its yellow highlight behind it.
    Focus(ctl(QStringLiteral("txtNote")));
    EXPECT_TRUE(visible(QStringLiteral("effNote")));
    // Enter moves the focus on to txtPrivacy, and the highlight moves with it.
    PressKey(ctl(QStringLiteral("txtNote")), Qt::Key_Return);
    EXPECT_FALSE(visible(QStringLiteral("effNote")));
    EXPECT_TRUE(visible(QStringLiteral("effPrivacy")));
    // The tooth and service rows have no highlight widget at all.
    EXPECT_EQ(card->findChild<QWidget*>(QStringLiteral("effDente01")), nullptr);
    EXPECT_EQ(card->findChild<QWidget*>(QStringLiteral("effTipoPrest01")), nullptr);
}

TEST_F(CardTest, KeyFiltersAndUpperCasingWhileTyping)
{
    // The VAT field takes digits only: letters, spaces and dots are dropped, so "12a 3." becomes
    // "123".
    TypeText(ed("txtIva"), QStringLiteral("12a 3."));
    EXPECT_EQ(text("txtIva"), QStringLiteral("123"));
    PressKey(ctl(QStringLiteral("txtIva")), Qt::Key_Backspace);
    EXPECT_EQ(text("txtIva"), QStringLiteral("12"));
    // The card number also takes digits only: "4111-x1" becomes "41111".
    TypeText(ed("txtCarta"), QStringLiteral("4111-x1"));
    EXPECT_EQ(text("txtCarta"), QStringLiteral("41111"));
    // The tax code is upper-cased and stops at its room of 16: "rssmra80a01h501u" fills it and "
    // and more" is dropped.
    TypeText(ed("txtCodFisc"), QStringLiteral("rssmra80a01h501u and more"));
    EXPECT_EQ(text("txtCodFisc"), QStringLiteral("RSSMRA80A01H501U"));
    // The IBAN is upper-cased and loses its spaces: "it60 x054" becomes "IT60X054".
    TypeText(ed("txtIban"), QStringLiteral("it60 x054"));
    EXPECT_EQ(text("txtIban"), QStringLiteral("IT60X054"));
    // The province drops the leading space and upper-cases "mi".
    TypeText(ctl(QStringLiteral("txtProvNasc")), QStringLiteral(" mi"));
    EXPECT_EQ(text("txtProvNasc"), QStringLiteral("MI"));
    // "ZZ" stays after Enter although it is no province code: the combo does not reject what is
    // typed.
    TypeText(ctl(QStringLiteral("txtProvRes")), QStringLiteral("zz"));
    PressKey(ctl(QStringLiteral("txtProvRes")), Qt::Key_Return);
    EXPECT_EQ(text("txtProvRes"), QStringLiteral("ZZ"));
    // The e-mail loses its spaces but keeps its case.
    TypeText(ed("txtEmail"), QStringLiteral(" Mario.Rossi@Esempio.it "));
    EXPECT_EQ(text("txtEmail"), QStringLiteral("Mario.Rossi@Esempio.it"));
    // The surname has no typing rule of its own: case and trailing space are kept.
    TypeText(ed("txtCognome"), QStringLiteral("rossi "));
    EXPECT_EQ(text("txtCognome"), QStringLiteral("rossi ")); // no rule of its own
}

// A therapy cost or service amount showing "0,00" is selected by the click that enters it, so what
// is typed replaces the zero and is stored as typed.
TEST_F(CardTest, ClickingIntoAZeroAmountAndTypingReplacesIt)
{
    // A surname is set first so the save is not refused.
    ed("txtCognome")->setText(QStringLiteral("ROSSI"));
    section(QStringLiteral("cmdTerapie"));
    Click(ed("txtCosto01"));
    TypeText(ed("txtCosto01"), QStringLiteral("120,50"));
    section(QStringLiteral("cmdPrestazioni"));
    Click(ed("txtImpPrest01"));
    TypeText(ed("txtImpPrest01"), QStringLiteral("35"));
    EXPECT_EQ(text("txtCosto01"), QStringLiteral("120,50"));
    EXPECT_EQ(text("txtImpPrest01"), QStringLiteral("35"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(fieldOf(archive(), 1, QStringLiteral("Costo01")), QStringLiteral("120,50"));
    EXPECT_EQ(fieldOf(archive(), 1, QStringLiteral("ImpPrest01")), QStringLiteral("35"));
    // A row left untouched is saved with its proposed "0,00".
    EXPECT_EQ(fieldOf(archive(), 1, QStringLiteral("Costo02")), QStringLiteral("0,00"));
}

TEST_F(CardTest, AProvinceHoldsWhatIsTypedNeverACompletionOfIt)
{
    // One typed letter stays one letter (no code of the list is completed behind the user), and
    // that is what Enter leaves and the save stores.
    TypeText(ed("txtCognome"), QStringLiteral("ROSSI"));
    // One typed letter stays one letter, upper-cased, with no code of the list completed from it.
    TypeText(ctl(QStringLiteral("txtProvNasc")), QStringLiteral("a"));
    EXPECT_EQ(text("txtProvNasc"), QStringLiteral("A"));
    PressKey(ctl(QStringLiteral("txtProvNasc")), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), ctl(QStringLiteral("txtIva")));
    EXPECT_EQ(text("txtProvNasc"), QStringLiteral("A"));
    TypeText(ctl(QStringLiteral("txtProvRes")), QStringLiteral("b"));
    // Leaving the combo by moving the focus keeps the typed letter too, as Enter did for
    // txtProvNasc.
    Focus(ed("txtTelCasa"));
    EXPECT_EQ(text("txtProvRes"), QStringLiteral("B"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(fieldOf(archive(), 1, QStringLiteral("ProvNasc")), QStringLiteral("A"));
    EXPECT_EQ(fieldOf(archive(), 1, QStringLiteral("ProvRes")), QStringLiteral("B"));
}

TEST_F(CardTest, TheOpeningStatusTextStaysUntilAControlShowsItsHint)
{
    QLabel* info = Ctl<QLabel>(card.get(), QStringLiteral("panInfo"));
    // A point of the window with no child under it, checked by the assertion, so moves there touch
    // only the window itself.
    const QPoint background(2, 2);
    ASSERT_EQ(card->childAt(background), nullptr);
    EXPECT_EQ(info->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    // Moving over the background, even twice, does not clear the opening text.
    QTest::mouseMove(card.get(), background);
    EXPECT_EQ(info->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    QTest::mouseMove(card.get(), background + QPoint(1, 1));
    EXPECT_EQ(info->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    QTest::mouseMove(ctl(QStringLiteral("cmdSalva")));
    EXPECT_EQ(info->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    // Once a hint has been shown, coming back to the background empties the line instead of
    // restoring the opening text.
    QTest::mouseMove(card.get(), background);
    EXPECT_EQ(info->text(), QString());
}

TEST_F(CardTest, MovingBackOntoTheWindowClearsTheStatusLine)
{
    QLabel* info = Ctl<QLabel>(card.get(), QStringLiteral("panInfo"));
    const QPoint background(2, 2);
    ASSERT_EQ(card->childAt(background), nullptr) << "the probe point must be window background";

    // Onto a toolbar button and back onto the window: the line empties.
    QTest::mouseMove(card.get(), background);
    QTest::mouseMove(ctl(QStringLiteral("cmdSalva")));
    EXPECT_EQ(info->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    // A move within the same button leaves its hint in place.
    QTest::mouseMove(ctl(QStringLiteral("cmdSalva")), QPoint(3, 3));
    EXPECT_EQ(info->text(), QStringLiteral("Salva la scheda corrente in archivio.")) << "moving on the button keeps it";
    QTest::mouseMove(card.get(), background);
    EXPECT_EQ(info->text(), QString());

    // Onto the check button beside the tax code and back onto the background of the section
    // (the panel behind its fields), then from a button onto the toolbar's background.
    QWidget* check = ctl(QStringLiteral("btnCodFisc"));
    QTest::mouseMove(check);
    EXPECT_EQ(info->text(), QStringLiteral("Controlla il codice fiscale."));
    QWidget* body = check->parentWidget();
    // A point just above and left of the check button, on the section's own panel and on no
    // control.
    const QPoint beside = check->geometry().topLeft() + QPoint(-1, -3);
    ASSERT_EQ(body->childAt(beside), nullptr) << "the probe point must be the section's background";
    QTest::mouseMove(body, beside);
    EXPECT_EQ(info->text(), QString());

    QWidget* bar = ctl(QStringLiteral("panToolbar"));
    QWidget* nuovo = ctl(QStringLiteral("cmdNuovo"));
    QTest::mouseMove(nuovo);
    EXPECT_EQ(info->text(), QStringLiteral("Predisponi la schermata per l'inserimento di una nuova scheda."));
    // Two pixels to the right of the New button at half its height, the gap before the next
    // button.
    const QPoint after = nuovo->geometry().topRight() + QPoint(2, nuovo->height() / 2); // between two buttons
    ASSERT_EQ(bar->childAt(after), nullptr);
    QTest::mouseMove(bar, after);
    EXPECT_EQ(info->text(), QString());
}

TEST_F(CardTest, SectionTitlesCarryTheNameWhileTyping)
{
    TypeText(ed("txtCognome"), QStringLiteral("ROSSI"));
    TypeText(ed("txtNome"), QStringLiteral("Mario"));
    const char* plain[] = {"INFORMAZIONI ANAGRAFICHE", "ANAMNESI MEDICA", "ANALISI CLINICHE",
                           "PRESTAZIONI ESEGUITE", "STORICO TERAPIE", "CARTELLA CLINICA"};
    // Titles 01 to 06, each the plain name followed by " - ", the surname, a space and the first
    // name.
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(text(QStringLiteral("lblTitoloSez%1").arg(s, 2, 10, QLatin1Char('0'))),
                  QString::fromLatin1(plain[s - 1]) + QStringLiteral(" - ROSSI Mario"));
    ed("txtCognome")->clear();
    ed("txtNome")->clear();
    // With both names cleared the separator and the space between them remain, so the title ends
    // in two spaces.
    EXPECT_EQ(text("lblTitoloSez03"), QStringLiteral("ANALISI CLINICHE -  "));
}

TEST_F(CardTest, SectionMenuAndServicePages)
{
    // For each menu entry: its twin shown once the section is chosen, the section's panel and the
    // control that gets the focus.
    const struct { const char* entry; const char* twin; const char* panel; const char* focus; } menu[] = {
        {"cmdAnamnesi", "tmpAnamnesi", "panSezione02", "txtPeso"},
        {"cmdDentale", "tmpDentale", "panSezione03", "txtDente01"},
        {"cmdPrestazioni", "tmpPrestazioni", "panSezione04", "txtDataPrest01"},
        {"cmdTerapie", "tmpTerapie", "panSezione05", "txtInizioTerap01"},
        {"cmdLastre", "tmpLastre", "panSezione06", "btnCartella"},
        {"cmdAnagrafe", "tmpAnagrafe", "panSezione01", "txtCognome"},
    };
    for (const auto& m : menu) {
        click(QLatin1String(m.entry));
        EXPECT_TRUE(visible(QLatin1String(m.panel))) << m.entry;
        EXPECT_TRUE(visible(QLatin1String(m.twin))) << m.entry;
        EXPECT_FALSE(visible(QLatin1String(m.entry))) << m.entry;
        EXPECT_EQ(card->focusWidget(), ctl(QLatin1String(m.focus))) << m.entry;
        // Exactly one of the six section panels is visible after each choice.
        int shown = 0;
        for (int s = 1; s <= 6; ++s)
            shown += visible(QStringLiteral("panSezione%1").arg(s, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(shown, 1);
    }
    click(QStringLiteral("cmdPrestazioni"));
    // Back on page 1 stays on page 1.
    click(QStringLiteral("btnIndietroPrest"));
    EXPECT_EQ(text("lblPagPrest"), QStringLiteral("pag. 1 / 6"));
    // Six clicks from page 1, one more than needed, so the last shows that Next stops at page 6.
    for (int p = 2; p <= 7; ++p)
        click(QStringLiteral("btnAvantiPrest"));
    EXPECT_EQ(text("lblPagPrest"), QStringLiteral("pag. 6 / 6"));
    EXPECT_TRUE(visible(QStringLiteral("panPrestazioni06")));
    EXPECT_TRUE(visible(QStringLiteral("txtTipoPrest96")));
    EXPECT_FALSE(visible(QStringLiteral("panPrestazioni05")));
    click(QStringLiteral("btnIndietroPrest"));
    EXPECT_EQ(text("lblPagPrest"), QStringLiteral("pag. 5 / 6"));
    EXPECT_TRUE(visible(QStringLiteral("txtDataPrest65")));
    // Leaving the services and coming back through the menu starts again at page 1.
    click(QStringLiteral("cmdAnagrafe"));
    click(QStringLiteral("cmdPrestazioni"));
    EXPECT_EQ(text("lblPagPrest"), QStringLiteral("pag. 1 / 6"));
}

// ---------------------------------------------------------------- buttons and other windows

TEST_F(CardTest, CheckButtonsOpenTheDialogThatFitsTheTrimmedText)
{
    // Each case: field, text typed, button, the dialog expected and the editor in it that must
    // receive the text.
    const struct { const char* field; const char* text; const char* button; const char* dialog; const char* edit; } cases[] = {
        {"txtCodFisc", "RSSMRA80A01H501U", "btnCodFisc", "TfrmCodFisc", "txtCodFisc"},
        {"txtCodFisc", "", "btnCodFisc", "TfrmCodFisc", "txtCodFisc"},
        {"txtCodFisc", " 12345678901 ", "btnCodFisc", "TfrmPartitaIva", "txtPartitaIva"},
        {"txtIva", "12345678901", "btnIva", "TfrmPartitaIva", "txtPartitaIva"},
        {"txtIban", "IT60X0542811101000000123456", "btnIvaMan", "TfrmIban", "txtIban"},
        {"txtCarta", "4111111111111111", "btnCarta", "TfrmCarta", "txtNumero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        ed(QLatin1String(c.field))->setText(QString::fromLatin1(c.text));
        dialogs.clear();
        QString got = QStringLiteral("<not shown>");
        const QString editName = QLatin1String(c.edit);
        // The handler reads the dialog's editor and closes it with mrNone.
        dialogs.modalHandlers.push_back([&got, editName](QDialog* dlg) {
            if (auto* e = dlg->findChild<QLineEdit*>(editName))
                got = e->text();
            return int(mrNone);
        });
        click(QLatin1String(c.button));
        ASSERT_EQ(dialogs.modalClasses.size(), 1);
        EXPECT_EQ(dialogs.modalClasses.first(), QLatin1String(c.dialog));
        EXPECT_EQ(got, Trim(QString::fromLatin1(c.text)));
        // Cleared so the next case does not run this case's handler.
        dialogs.modalHandlers.clear();
    }
}

TEST_F(CardTest, ToolbarAndSectionButtonsOpenTheirWindowsOwnedByTheCard)
{
    const struct { const char* button; const char* dialog; } cases[] = {
        {"cmdTrova", "TfrmTrovaPazienti"},         {"cmdFile", "TfrmAllegaCartella"},
        {"cmdEsporta", "TfrmExpPazienti"},         {"btnEsportaPrest", "TfrmExpPrestazioni"},
        {"btnStampaTerapie", "TfrmStampaTerapia"}, {"btnAnteprimaDentale", "TfrmAnteprimaDentale"},
        {"btnStampaDentale", "TfrmStampaDentale"}, {"btnPrivacy", "TfrmPrivacy"},
        {"cmdGuida", "TfrmGuida"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const QString name = QLatin1String(c.button);
        // The section holding each button is shown first, so the click reaches a visible button.
        section(name.startsWith(QLatin1String("btnEsporta")) ? QStringLiteral("cmdPrestazioni")
              : name == QLatin1String("btnStampaTerapie")  ? QStringLiteral("cmdTerapie")
              : name.endsWith(QLatin1String("Dentale"))    ? QStringLiteral("cmdDentale")
                                                           : QStringLiteral("cmdAnagrafe"));
        // OpenedBy reports how many windows the click opened, with the class, owner and memory of
        // the one opened.
        const OpenedWindow opened = OpenedBy(dialogs, [&] { click(name); });
        ASSERT_EQ(opened.count, 1);
        EXPECT_EQ(opened.className, QLatin1String(c.dialog));
        EXPECT_EQ(opened.owner, card.get());
        if (name == QLatin1String("cmdTrova")) {
            // Only the find window is checked for the "pazienti" memory.
            EXPECT_EQ(opened.memory, QStringLiteral("pazienti"));
        }
    }
}

TEST_F(CardTest, AttachmentsGoToTheDialogTrimmedAndComeBackIntoTheHiddenLabels)
{
    // Values with spaces around them to check that the dialog receives them trimmed.
    Ctl<QLabel>(card.get(), QStringLiteral("lblFile01"))->setText(QStringLiteral(" /dati/lastra.jpg "));
    Ctl<QLabel>(card.get(), QStringLiteral("lblDesc01"))->setText(QStringLiteral("Lastra  "));
    QStringList seen;
    // The handler records the memory label and three editors, fills Desc02, presses Apply and
    // closes with mrOk.
    dialogs.modalHandlers.push_back([&seen](QDialog* dlg) {
        seen << dlg->findChild<QLabel*>(QStringLiteral("lblMemory"))->text();
        for (const char* name : {"txtFile01", "txtDesc01", "txtFile02"})
            seen << dlg->findChild<QLineEdit*>(QLatin1String(name))->text();
        dlg->findChild<QLineEdit*>(QStringLiteral("txtDesc02"))->setText(QStringLiteral(" Referto "));
        Click(dlg->findChild<QWidget*>(QStringLiteral("btnApplica")));
        return int(mrOk);
    });
    click(QStringLiteral("cmdFile"));
    EXPECT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("TfrmAllegaCartella")});
    // Memory, trimmed path, trimmed description, then empty for File02, which was never set.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("pazienti"), QStringLiteral("/dati/lastra.jpg"), QStringLiteral("Lastra"),
                                 QString()}));
    // What the dialog applied comes back trimmed into the card's hidden labels.
    EXPECT_EQ(text("lblDesc02"), QStringLiteral("Referto"));
    EXPECT_EQ(text("lblFile01"), QStringLiteral("/dati/lastra.jpg"));
    // Nothing is written by the dialog: the attachments reach the archive only with a later save.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Pazienti.qrv")))); // stored only by the next save
}

TEST_F(CardTest, EmailButtonHandsTheTrimmedAddressToTheMailProgram)
{
    ed("txtEmail")->setText(QStringLiteral("  mario.rossi@esempio.it "));
    click(QStringLiteral("btnEmail"));
    ASSERT_EQ(opener.opened.size(), 1u);
    // With no subject or body the address alone makes the mailto URL.
    EXPECT_EQ(opener.opened.back(), TMisc::MailUrl(QStringLiteral("mario.rossi@esempio.it"), QString(), QString()));
    EXPECT_EQ(opener.opened.back().toString(), QStringLiteral("mailto:mario.rossi@esempio.it"));

    // An empty address still opens a mailto URL, with an empty path.
    ed("txtEmail")->clear();
    click(QStringLiteral("btnEmail"));
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened.back().scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(opener.opened.back().path().isEmpty());
}

TEST_F(CardTest, ClinicalFolderNeedsASavedCardAndIsCreatedOnceInTheProgramFolder)
{
    click(QStringLiteral("cmdLastre"));
    // A new card has no position, so it cannot have a folder and nothing is opened.
    click(QStringLiteral("btnCartella"));
    EXPECT_EQ(dialogs.lastText(),
              QStringLiteral("Attenzione: l'abbinamento di una cartella ad un Paziente può avvenire soltanto dopo che "
                             "la scheda è stata inserita in archivio."));
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_TRUE(opener.opened.empty());

    threeRecords();
    click(QStringLiteral("cmdUltimo"));
    // The folder is named from the record's position, 3 here, inside the program folder.
    const QString dir = folder() + QStringLiteral("Paziente_3");
    click(QStringLiteral("btnCartella"));
    ASSERT_TRUE(QFileInfo(dir).isDir());
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened.back(), QUrl::fromLocalFile(dir));

    // A file put into the folder must still be there after the second open.
    writeFile(QStringLiteral("Paziente_3/lastra.jpg"), "x");
    // The folder is a picture of the program's own, not a symbol a font may lack.
    auto* picture = Ctl<QLabel>(card.get(), QStringLiteral("icoCartella"));
    EXPECT_TRUE(picture->text().isEmpty());
    // A 48 × 48 pixmap and no text, so the folder does not rest on any font.
    EXPECT_EQ(picture->pixmap().size(), QSize(48, 48));
    // Clicking the picture opens the folder a second time.
    Click(picture);
    EXPECT_EQ(opener.opened.size(), 2u);
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/lastra.jpg")));
}

// A desktop that cannot open the clinical folder or a new mail message: the user is told so, naming
// the folder (also when it could not be made: a file holds its name) or the address.
TEST_F(CardTest, AFolderOrMessageTheDesktopCannotOpenIsNamedInAWarning)
{
    threeRecords();
    click(QStringLiteral("cmdUltimo"));
    // The opener now reports failure for every URL.
    opener.refuses = true;
    // A plain file takes the folder's name, so the folder cannot be made.
    writeFile(QStringLiteral("Paziente_3"), "x");
    const QString notOpened = QStringLiteral("Attenzione: non è stato possibile aprire la cartella «%1».\n\r\n\r"
                                             "Verificare che la cartella esista e che sia possibile accedervi.")
                                  .arg(QDir::toNativeSeparators(folder() + QStringLiteral("Paziente_3")));
    click(QStringLiteral("cmdLastre"));
    click(QStringLiteral("btnCartella"));
    // The open is still tried once before the warning appears.
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_EQ(dialogs.lastText(), notOpened);

    // An empty address still tries to open a message, which the opener refuses.
    ed("txtEmail")->clear();
    click(QStringLiteral("btnEmail"));
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: non è stato possibile aprire un nuovo messaggio di posta "
                                                 "elettronica.\n\r\n\rVerificare che nel computer sia installato e "
                                                 "configurato un programma di posta elettronica."));
}

TEST_F(CardTest, HoverHintsWriteIntoTheStatusLine)
{
    {
        // A window just built shows the opening text before anything happens.
        TfrmPazienti fresh;
        EXPECT_EQ(Ctl<QLabel>(&fresh, QStringLiteral("panInfo"))->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    }
    QLabel* info = Ctl<QLabel>(card.get(), QStringLiteral("panInfo"));
    // Enter events are sent straight to each control, without moving a mouse.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(ctl(QStringLiteral("cmdSalva")), &enter);
    EXPECT_EQ(info->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    QApplication::sendEvent(ctl(QStringLiteral("btnIvaMan")), &enter);
    EXPECT_EQ(info->text(), QStringLiteral("Controlla l'IBAN."));
    // An Enter event on the card itself empties the line.
    QApplication::sendEvent(card.get(), &enter);
    EXPECT_EQ(info->text(), QString());
}

// ---------------------------------------------------------------- data controller

TEST_F(CardTest, TheDataControllerComesFromTheSettingsAndGoesBackOnClose)
{
    // The card is closed first so that Show reads the settings file written next.
    card->close();
    writeFile(QStringLiteral("Varnholt.ini"), QByteArray("[Modulo Privacy]\nTitolare=Dott. Bianchi\n"));
    card->Show();
    Process();
    EXPECT_EQ(text("txtPrivacy"), QStringLiteral("Dott. Bianchi"));
    // The card opens as a new card, with only the data controller filled in.
    EXPECT_EQ(text("txtCognome"), QString());

    ed("txtPrivacy")->setText(QStringLiteral("  Dott.ssa Verdi "));
    // Closing writes the data controller back trimmed.
    card->close();
    EXPECT_FALSE(card->isVisible());
    const QByteArray ini = readFile(QStringLiteral("Varnholt.ini"));
    // The settings file starts with the UTF-8 byte order mark.
    EXPECT_TRUE(ini.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(ini.contains("[Modulo Privacy]\nTitolare=Dott.ssa Verdi\n")) << ini.toStdString();
}

TEST_F(CardTest, SettingsThatCannotBeWrittenAreReportedWhenTheCardCloses)
{
    // The settings report a failed write to the card, which shows the archive-access box; the file
    // stays as it was.
    card->close();
    writeFile(QStringLiteral("Varnholt.ini"), QByteArray("[Modulo Privacy]\nTitolare=Dott. Bianchi\n"));
    card->Show();
    Process();
    // Opening the card wrote the file back, so its content then is the one to compare against.
    const QByteArray before = readFile(QStringLiteral("Varnholt.ini")); // as the card's opening wrote it back
    ASSERT_TRUE(before.contains("Titolare=Dott. Bianchi\n"));
    ::chmod(QFile::encodeName(path(QStringLiteral("Varnholt.ini"))).constData(), 0444);
    ::chmod(QFile::encodeName(folder()).constData(), 0755);
    // Plain pointers are captured because the body runs through EXPECT_AS_UNPRIVILEGED, where a
    // privileged user could still write the 0444 file.
    TfrmPazienti* window = card.get();
    FakeDialogs* seam = &dialogs;
    EXPECT_AS_UNPRIVILEGED(folder(), ([window, seam] {
        seam->clear();
        window->findChild<QLineEdit*>(QStringLiteral("txtPrivacy"))->setText(QStringLiteral("Dott.ssa Verdi"));
        window->close();
        // Exactly one message, the archive access error, reports the failed write.
        CHECK_THAT(seam->messages.size() == 1);
        CHECK_THAT(seam->lastText() == ArchiveAccessMessage() && seam->lastType() == MsgType::Error);
        return true;
    }));
    // The settings file is left exactly as it was.
    EXPECT_EQ(readFile(QStringLiteral("Varnholt.ini")), before);
}

TEST_F(VarnholtTest, TheStartUpCardReturnsToTheMainMenuWhenClosed)
{
    EnsureWindows();
    ASSERT_NE(frmPazienti, nullptr);
    ASSERT_NE(frmAvvio, nullptr);
    // CardPickTarget finds the start-up patient card by its name.
    EXPECT_EQ(varnholt::CardPickTarget(QStringLiteral("frmPazienti")), static_cast<varnholt::ICardPick*>(frmPazienti));
    // The main menu is hidden first, so showing it again can only come from the exit button.
    frmAvvio->hide();
    frmPazienti->Show();
    Process();
    // Showing the card has already written the settings file.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Varnholt.ini"))));
    Click(Ctl<QWidget>(frmPazienti, QStringLiteral("cmdEsci")));
    EXPECT_FALSE(frmPazienti->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    // Exit writes the empty data controller back before the main menu returns.
    EXPECT_TRUE(readFile(QStringLiteral("Varnholt.ini")).contains("[Modulo Privacy]\nTitolare=\n"));
    frmAvvio->hide();
}

TEST_F(VarnholtTest, ThePatientLookupLoadsARecordIntoTheStartUpCard)
{
    EnsureWindows();
    QByteArray all = patient({{"Cognome", "ALFA"}}) + patient({{"Cognome", "BETA"}, {"Nome", "Due"}});
    writeFile(QStringLiteral("Pazienti.qrv"), all);
    frmPazienti->Show();
    Process();
    // LoadRecordAt counts from 0: index 1 is BETA, shown at position "2".
    ASSERT_TRUE(frmPazienti->LoadRecordAt(1));
    EXPECT_EQ(TextOf(Ctl<QWidget>(frmPazienti, QStringLiteral("txtCognome"))), QStringLiteral("BETA"));
    EXPECT_EQ(Ctl<QLabel>(frmPazienti, QStringLiteral("lblPosizione"))->text(), QStringLiteral("2"));
    // A position beyond the archive reports the access error and changes nothing.
    EXPECT_FALSE(frmPazienti->LoadRecordAt(5));
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
    EXPECT_EQ(Ctl<QLabel>(frmPazienti, QStringLiteral("lblPosizione"))->text(), QStringLiteral("2"));
    frmPazienti->hide();
}

} // namespace
