// The estimate window driven through its named controls: save and the record bytes, the save's
// checks, numbering, clearing, the issuer block in the settings, the document load, the field rules
// of the article lines, Enter rings, pages, pickers and the additional-information dialog.
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "framework/CardScheme.h"
#include "documents/DocumentRecord.h"
#include "estimates/TfrmPreventivi.h"
#include "platform/Clock.h"
#include "storage/IniFile.h"
#include "storage/Messages.h"
#include "text/Text.h"

using namespace varnholt;

using namespace varnholt::documents;

namespace {

// The save and the navigation buttons show these exact texts; the tests compare dialog texts
// against them.
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
// The year file the fixture hands to the window through lblFile, which tests read and write in the
// test directory.
const QString kFile = QStringLiteral("2025.pre");

using Values = std::vector<std::pair<QString, QString>>;

// Builds one zero-filled record of kRecordSize bytes with the given fields set. Concatenated
// results make a multi-record year file without going through the window.
QByteArray document(const Values& values)
{
    QByteArray b(kRecordSize, '\0');
    Record r(SchedaDocumentoLayout(), b);
    for (const auto& v : values)
        r.Set(v.first, v.second);
    return b;
}

// Reads a field from the record with the given 1-based number; record 2 starts at byte 4926.
QString fieldOf(const QByteArray& file, int number, const QString& field)
{
    QByteArray rec = file.mid((number - 1) * kRecordSize, kRecordSize);
    Record r(SchedaDocumentoLayout(), rec);
    return r.Get(field);
}

class EstimateWindowTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        // Today is fixed at 12/12/2026 while the register is 2025. This lets tests tell today's
        // year, as in the proposed date, from the register's year, as in the "/2025" suffix.
        SetFixedNow(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        EnsureWindows();
        w = frmPreventivi;
        // What the year window hands over.
        lbl(QStringLiteral("lblFile"))->setText(path(kFile));
        lbl(QStringLiteral("lblAnno"))->setText(QStringLiteral("2025"));
        w->Show();
        // Making the window active lets focus moves and the key clicks sent to focusWidget() land
        // in it.
        QApplication::setActiveWindow(w);
        Process();
        // Messages raised while opening are dropped, so each test sees only its own dialogs.
        dialogs.clear();
    }
    void TearDown() override
    {
        // The window is hidden rather than closed, because closing writes the issuer block to the
        // settings.
        if (w->isVisible())
            w->hide();
        // Undoes the fixed time set in SetUp before the base teardown.
        SetFixedNow(QDateTime());
        VarnholtTest::TearDown();
    }

    QWidget* ctl(const QString& name) { return Ctl<QWidget>(w, name); }
    QLineEdit* ed(const QString& name) { return Ctl<QLineEdit>(w, name); }
    QLabel* lbl(const QString& name) { return Ctl<QLabel>(w, name); }
    QCheckBox* chk(const QString& name) { return Ctl<QCheckBox>(w, name); }
    // TextOf and SetTextOf work on any control kind, so line edits, province combo boxes and the
    // hidden mem labels share one lookup by name.
    QString text(const QString& name) { return TextOf(ctl(name)); }
    void set(const QString& name, const QString& value) { SetTextOf(ctl(name), value); }
    void click(const QString& name) { Click(ctl(name)); }
    QString pos() { return lbl(QStringLiteral("lblPosizione"))->text(); }
    QByteArray file() const { return readFile(kFile); }
    QWidget* focused() { return QApplication::focusWidget(); }
    // Return goes to whatever has focus. Events are then processed, so any focus move the key
    // starts is finished before the test reads focused().
    void enter() { QTest::keyClick(focused(), Qt::Key_Return); Process(); }
    // The three fields the save refuses to do without: customer, number and a valid date with a
    // four-digit year.
    void fillMinimum()
    {
        set(QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));
        set(QStringLiteral("txtNumFatt"), QStringLiteral("7"));
        set(QStringLiteral("txtData"), QStringLiteral("03/02/2025"));
    }
    // The five total fields in display order, so all totals can be compared in one assertion.
    QStringList totals()
    {
        QStringList t;
        for (const char* n : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
            t << text(QLatin1String(n));
        return t;
    }
    // Writes keys into Varnholt.ini in the test directory; ASSERT_TRUE ends the test at once if
    // the file cannot be written.
    void writeSettings(const QString& section, const Values& values)
    {
        TIniFile ini(path(QStringLiteral("Varnholt.ini")));
        for (const auto& v : values)
            ini.WriteString(section, v.first, v.second);
        ASSERT_TRUE(ini.UpdateFile());
    }
    // Each call opens the file afresh, so it sees what the window wrote on close.
    QString setting(const QString& section, const QString& key)
    {
        return TIniFile(path(QStringLiteral("Varnholt.ini"))).ReadString(section, key);
    }

    TfrmPreventivi* w = nullptr;
};

// ---------------------------------------------------------------- save and record bytes

TEST_F(EstimateWindowTest, ASavedEstimateHasItsBytesAndASecondSaveRewritesIt)
{
    // The customer is then overwritten with surrounding blanks, which the save trims.
    fillMinimum();
    set(QStringLiteral("txtCliente"), QStringLiteral("  Rossi Mario  "));
    set(QStringLiteral("txtQuant01"), QStringLiteral("3"));
    set(QStringLiteral("txtPrezzo01"), QStringLiteral("19,99"));
    set(QStringLiteral("txtPercSconto01"), QStringLiteral("12,5"));
    set(QStringLiteral("txtPercIva"), QStringLiteral("22"));
    set(QStringLiteral("txtDesc30"), QStringLiteral("Visita"));
    set(QStringLiteral("txtPrezzo30"), QStringLiteral("10"));
    chk(QStringLiteral("chkEs30"))->setChecked(true);
    set(QStringLiteral("memTarga"), QString(60, QLatin1Char('m'))); // a label holds more than its field
    // The first save on an empty year file appends record 1, and the position label shows that
    // number.
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), kAppended);
    EXPECT_EQ(dialogs.lastType(), MsgType::Information);
    EXPECT_EQ(pos(), QStringLiteral("1"));
    QByteArray bytes = file();
    ASSERT_EQ(bytes.size(), 4926);
    EXPECT_EQ(fieldOf(bytes, 1, QStringLiteral("Cliente")), QStringLiteral("Rossi Mario"));
    // 3 × 19,99 = 59,97, less 12,5 %, gives 52,47375, stored to four decimals as 52,4738;
    // TotImponibile shows two decimals, 52,47.
    EXPECT_EQ(fieldOf(bytes, 1, QStringLiteral("Importo01")), QStringLiteral("52,4738"));
    EXPECT_EQ(fieldOf(bytes, 1, QStringLiteral("Quant30")), QStringLiteral("1")); // default written
    EXPECT_EQ(fieldOf(bytes, 1, QStringLiteral("Importo30")), QStringLiteral("10,00"));
    EXPECT_EQ(fieldOf(bytes, 1, QStringLiteral("TotImponibile")), QStringLiteral("52,47"));
    // 22 % of 52,47 is 11,5434, shown as 11,54; TotIva is 52,47 + 11,54 = 64,01, and adding the
    // exempt 10,00 gives TotFattura 74,01.
    EXPECT_EQ(fieldOf(bytes, 1, QStringLiteral("TotImposta")), QStringLiteral("11,54"));
    EXPECT_EQ(fieldOf(bytes, 1, QStringLiteral("TotIva")), QStringLiteral("64,01"));
    EXPECT_EQ(fieldOf(bytes, 1, QStringLiteral("TotEsente")), QStringLiteral("10,00"));
    EXPECT_EQ(fieldOf(bytes, 1, QStringLiteral("TotFattura")), QStringLiteral("74,01"));
    // The 60 characters of the hidden label are cut to the 50 that Targa holds.
    EXPECT_EQ(fieldOf(bytes, 1, QStringLiteral("Targa")), QString(50, QLatin1Char('m')));
    EXPECT_EQ(bytes.mid(4603, 3), QByteArray::fromHex("0253EC"));  // Es30 ticked
    EXPECT_EQ(bytes.mid(4516, 3), QByteArray::fromHex("024E6F"));  // Es01 not
    EXPECT_EQ(bytes.mid(4923, 3), QByteArray::fromHex("024E6F"));  // Saldata not
    EXPECT_EQ(bytes.mid(0, 2), QByteArray::fromHex("0137"));       // NumFatt "7"

    set(QStringLiteral("txtNote"), QStringLiteral("Pagato"));
    // A second save while record 1 is on view rewrites that record in place, so the file stays one
    // record long.
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), kUpdated);
    EXPECT_EQ(pos(), QStringLiteral("1"));
    bytes = file();
    ASSERT_EQ(bytes.size(), 4926);
    EXPECT_EQ(fieldOf(bytes, 1, QStringLiteral("Note")), QStringLiteral("Pagato"));
}

// One refused save: the case name, the fields changed after fillMinimum, the expected warning
// (nullptr means the invalid-date text) and the control that must end up focused.
struct SaveCheck {
    const char* what;
    Values values;
    const char* message;
    const char* focus;
};

TEST_F(EstimateWindowTest, TheSaveChecksStopInOrderAndWriteNothing)
{
    const QString bad = QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\r"
                                       "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
    // The save stops at the first failing check. In "all empty", the customer is reported though
    // number and date are empty too. "Price with a point" shows the comma is the only decimal
    // separator. 999999 × 9999999999 has more digits than the 10-character Importo can take, and
    // that case focuses the line's quantity.
    const SaveCheck cases[] = {
        {"all empty", {{"txtCliente", ""}, {"txtNumFatt", ""}, {"txtData", ""}},
         "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del Cliente.", "txtCliente"},
        {"customer of blanks", {{"txtCliente", "   "}},
         "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del Cliente.", "txtCliente"},
        {"no number", {{"txtNumFatt", ""}, {"txtData", ""}},
         "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.", "txtNumFatt"},
        {"no date", {{"txtData", " "}},
         "Attenzione: per salvare la scheda è necessario indicare la data del preventivo.", "txtData"},
        {"31st of February", {{"txtData", "31/02/2025"}}, nullptr, "txtData"},
        {"short year", {{"txtData", "01/02/25"}}, nullptr, "txtData"},
        {"quantity with two commas", {{"txtQuant07", "1,2,3"}},
         "Attenzione: la quantità della riga 7 non è un numero valido.\n\r\n\rCorreggere il valore indicato e ripetere il salvataggio.",
         "txtQuant07"},
        {"price with a point", {{"txtPrezzo02", "1.5"}},
         "Attenzione: il prezzo della riga 2 non è un numero valido.\n\r\n\rCorreggere il valore indicato e ripetere il salvataggio.",
         "txtPrezzo02"},
        {"rate", {{"txtPercIva", "2,2,"}},
         "Attenzione: l'aliquota IVA non è un numero valido.\n\r\n\rCorreggere il valore indicato e ripetere il salvataggio.",
         "txtPercIva"},
        {"amount too big for its field", {{"txtQuant03", "999999"}, {"txtPrezzo03", "9999999999"}},
         "Attenzione: l'importo della riga 3 è troppo grande per essere archiviato.\n\r\n\r"
         "Correggere la quantità o il prezzo e ripetere il salvataggio.", "txtQuant03"},
    };
    for (const SaveCheck& c : cases) {
        SCOPED_TRACE(c.what);
        // Nuovo resets the card, so nothing from the previous case leaks in; it also creates the
        // empty year file that file() reads.
        click(QStringLiteral("cmdNuovo"));
        fillMinimum();
        for (const auto& v : c.values)
            set(v.first, v.second);
        dialogs.clear();
        click(QStringLiteral("cmdSalva"));
        // Exactly one message, because the save stops at the first failure.
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
        EXPECT_EQ(dialogs.lastText(), c.message ? QString::fromUtf8(c.message) : bad);
        EXPECT_EQ(focused(), ctl(QLatin1String(c.focus)));
        // A refused save writes nothing and leaves the position label empty.
        EXPECT_TRUE(file().isEmpty());
        EXPECT_EQ(pos(), QString());
    }
}

TEST_F(EstimateWindowTest, AFailedCalculationShowsZeroTotalsAndKeepsTheLineAsItWas)
{
    set(QStringLiteral("txtQuant01"), QStringLiteral("2"));
    set(QStringLiteral("txtPrezzo01"), QStringLiteral("5"));
    set(QStringLiteral("txtQuant02"), QStringLiteral("1,2,3"));
    set(QStringLiteral("txtImporto02"), QStringLiteral("7,00"));
    click(QStringLiteral("cmdCalcola"));
    // The button says where it stopped, as the save does.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: la quantità della riga 2 non è un numero valido.\n\r\n\r"
                                                 "Correggere il valore indicato e ripetere il salvataggio."));
    EXPECT_EQ(focused(), ctl(QStringLiteral("txtQuant02")));
    // The line before the bad one is recalculated (2 × 5 = 10,00), the bad line keeps its old
    // 7,00, and all five totals show 0,00.
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QStringLiteral("10,00"));
    EXPECT_EQ(text(QStringLiteral("txtImporto02")), QStringLiteral("7,00"));
    EXPECT_EQ(text(QStringLiteral("txtPrezzo02")), QStringLiteral("0,00"));
    EXPECT_EQ(totals(), QStringList(5, QStringLiteral("0,00")));
}

TEST_F(EstimateWindowTest, CalcolaTakesTheFocusSoTheFieldBeingTypedIsNormalisedFirst)
{
    set(QStringLiteral("txtPercIva"), QStringLiteral("22"));
    // TypeText leaves focus in the field, so "2," is still unnormalised when the button is
    // pressed.
    TypeText(ed(QStringLiteral("txtQuant01")), QStringLiteral("2,"));
    TypeText(ed(QStringLiteral("txtPrezzo01")), QStringLiteral("1,25"));
    auto* calc = Ctl<QPushButton>(w, QStringLiteral("cmdCalcola"));
    // A real mouse click moves focus to the button. Quant01 is left first and normalised to 2: 2 ×
    // 1,25 = 2,50, 22 % of that is 0,55, total 3,05.
    QTest::mouseClick(calc, Qt::LeftButton);
    Process();
    EXPECT_EQ(text(QStringLiteral("txtPrezzo01")), QStringLiteral("1,25"));
    EXPECT_EQ(text(QStringLiteral("txtQuant01")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QStringLiteral("2,50"));
    EXPECT_EQ(totals(), (QStringList{"2,50", "0,55", "3,05", "0,00", "3,05"}));
    // The toolbar save takes no focus: a field being typed is stored as typed.
    fillMinimum();
    TypeText(ed(QStringLiteral("txtQuant02")), QStringLiteral("5,"));
    // Here the field keeps focus through the save, so "5," reaches the record unnormalised.
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), kAppended);
    EXPECT_EQ(fieldOf(file(), 1, QStringLiteral("Quant02")), QStringLiteral("5,"));
}

// ---------------------------------------------------------------- numbering

struct NumberCase {
    const char* inizio;   // nullptr: no key
    // Value written for "Indicazione Anno Solare".
    const char* solare;
    // How many records the year file holds before Nuovo is pressed.
    int records;
    const char* number;   // nullptr: refused
};

TEST_F(EstimateWindowTest, NewProposesTheNumberFromTheSettingsAndTheCount)
{
    // The proposed number is the start plus the record count: start 100 with 4 records gives 104.
    // Only the exact "Sì" appends the register year from lblAnno, so "si" gives a plain 3. A start
    // holding non-digits, even after digits, is refused with the archive-access error.
    const NumberCase cases[] = {
        {nullptr, nullptr, 0, "1"},
        {"", "No", 0, "1"},
        {"100", "No", 4, "104"},
        {" 100 ", "Sì", 4, "104/2025"}, // the register's year, not today's 2026
        {"1", "Sì", 0, "1/2025"},
        {"1", "si", 2, "3"},
        {"abc", "No", 0, nullptr},
        {"12abc", "No", 1, nullptr},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.inizio ? c.inizio : "(none)") + " " + (c.solare ? c.solare : "") + " " +
                     std::to_string(c.records));
        // Removing the ini each time makes the first case run with no keys at all.
        QFile::remove(path(QStringLiteral("Varnholt.ini")));
        if (c.inizio)
            writeSettings(QStringLiteral("Numerazione Preventivi"),
                          {{QStringLiteral("Inizio"), QString::fromUtf8(c.inizio)},
                           {QStringLiteral("Indicazione Anno Solare"), QString::fromUtf8(c.solare)}});
        QByteArray records;
        for (int i = 0; i < c.records; ++i)
            records += document({{QStringLiteral("Cliente"), QStringLiteral("X")}});
        // The year file is replaced each time; it is empty when records is 0.
        writeFile(kFile, records);
        set(QStringLiteral("txtCliente"), QStringLiteral("typed"));
        dialogs.clear();
        click(QStringLiteral("cmdNuovo"));
        EXPECT_EQ(text(QStringLiteral("txtCliente")), QString()); // cleared in every case
        if (c.number) {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QString::fromUtf8(c.number));
            // The proposed date is today, not a date in the register's year.
            EXPECT_EQ(text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
            EXPECT_EQ(focused(), ctl(QStringLiteral("txtCliente")));
        } else {
            EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
            EXPECT_EQ(dialogs.lastType(), MsgType::Error);
            EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QString());
            EXPECT_EQ(text(QStringLiteral("txtData")), QString());
        }
        // A new card has no position, whether numbering succeeded or not.
        EXPECT_EQ(pos(), QString());
    }
}

TEST_F(EstimateWindowTest, TheFirstNewDocumentCreatesTheYearFileAndSavesAppend)
{
    // The year file does not exist after SetUp, so Nuovo is what creates it.
    ASSERT_FALSE(QFile::exists(path(kFile)));
    click(QStringLiteral("cmdNuovo"));
    EXPECT_TRUE(QFile::exists(path(kFile)));
    EXPECT_EQ(file().size(), 0);
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("1"));
    // "Nuovo" proposes today's date (2026): an estimate of the 2025 register is dated in 2025.
    set(QStringLiteral("txtCliente"), QStringLiteral("Bianchi"));
    set(QStringLiteral("txtData"), QStringLiteral("30/12/2025"));
    // Each save of a new card appends a record.
    click(QStringLiteral("cmdSalva"));
    click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("2"));
    set(QStringLiteral("txtCliente"), QStringLiteral("Verdi"));
    set(QStringLiteral("txtData"), QStringLiteral("31/12/2025"));
    click(QStringLiteral("cmdSalva"));
    // Two records of 4926 bytes each.
    EXPECT_EQ(file().size(), 9852);
    EXPECT_EQ(pos(), QStringLiteral("2"));
    EXPECT_EQ(fieldOf(file(), 2, QStringLiteral("NumFatt")), QStringLiteral("2"));
}

TEST_F(EstimateWindowTest, TheNumberingButtonOpensTheDialogForEstimates)
{
    QString tag, caption;
    // The handler runs when the modal opens and reads the tag and caption the window gave it;
    // mrNone is returned as its result.
    dialogs.modalHandlers.push_back([&](QDialog* dlg) {
        if (auto* l = dlg->findChild<QLabel*>(QStringLiteral("lblMemory")))
            tag = l->text();
        caption = dlg->windowTitle();
        return int(mrNone);
    });
    click(QStringLiteral("cmdNumerazione"));
    ASSERT_EQ(dialogs.modalClasses.size(), 1);
    EXPECT_EQ(dialogs.modalClasses.first(), QStringLiteral("TfrmNumerazione"));
    // The lblMemory tag names the register, as for the other dialogs this window opens.
    EXPECT_EQ(tag, QStringLiteral("preventivi"));
    EXPECT_EQ(caption, QStringLiteral("Impostazione inizio numerazione preventivi"));
}

// ---------------------------------------------------------------- clearing and the issuer block

TEST_F(EstimateWindowTest, ShowReadsTheIssuerBlockAndCloseWritesItBack)
{
    w->close(); // closing writes the (empty) issuer block of the window
    Process();
    // The settings are written after the close, which would otherwise overwrite them with the
    // window's empty issuer block.
    writeSettings(QStringLiteral("Ditta Emittente"),
                  {{QStringLiteral("Nome"), QStringLiteral("Studio Alfa")}, {QStringLiteral("Provincia"), QStringLiteral("RM")},
                   {QStringLiteral("Aliquota Iva"), QStringLiteral("22")}, {QStringLiteral("Iban"), QStringLiteral("IT60X")}});
    // Show reads the block back; a key never written, such as the street, shows empty.
    w->Show();
    Process();
    EXPECT_EQ(text(QStringLiteral("txtDitta")), QStringLiteral("Studio Alfa"));
    EXPECT_EQ(text(QStringLiteral("txtProvDitta")), QStringLiteral("RM"));
    EXPECT_EQ(text(QStringLiteral("txtPercIva")), QStringLiteral("22"));
    EXPECT_EQ(text(QStringLiteral("txtIban")), QStringLiteral("IT60X"));
    EXPECT_EQ(text(QStringLiteral("txtViaDitta")), QString());

    // The issuer-clearing button empties the nine issuer fields, not payment, bank, IBAN or rate.
    set(QStringLiteral("txtPagamento"), QStringLiteral(" Bonifico "));
    // Payment, bank, IBAN and rate are outside the nine issuer fields, so IT60X stays; focus goes
    // to the issuer name.
    click(QStringLiteral("btnCancDitta"));
    EXPECT_EQ(text(QStringLiteral("txtDitta")), QString());
    EXPECT_EQ(text(QStringLiteral("txtProvDitta")), QString());
    EXPECT_EQ(text(QStringLiteral("txtIban")), QStringLiteral("IT60X"));
    EXPECT_EQ(focused(), ctl(QStringLiteral("txtDitta")));
    set(QStringLiteral("txtLibero02"), QStringLiteral("Campo"));
    // Close writes every issuer value trimmed, including the emptied name and " Bonifico " as
    // "Bonifico"; txtLibero02 goes under "Campo Libero 2".
    w->close();
    Process();
    const QString s = QStringLiteral("Ditta Emittente");
    EXPECT_EQ(setting(s, QStringLiteral("Nome")), QString());
    EXPECT_EQ(setting(s, QStringLiteral("Pagamento")), QStringLiteral("Bonifico"));
    EXPECT_EQ(setting(s, QStringLiteral("Campo Libero 2")), QStringLiteral("Campo"));
    EXPECT_EQ(setting(s, QStringLiteral("Aliquota Iva")), QStringLiteral("22"));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(EstimateWindowTest, ClearingEmptiesTheCardAndKeepsTheIssuer)
{
    set(QStringLiteral("txtDitta"), QStringLiteral("Studio"));
    set(QStringLiteral("txtPercIva"), QStringLiteral("10"));
    set(QStringLiteral("txtQuant12"), QStringLiteral("2"));
    set(QStringLiteral("txtPrezzo12"), QStringLiteral("3"));
    set(QStringLiteral("memMarca"), QStringLiteral("5%"));
    chk(QStringLiteral("chkEs12"))->setChecked(true);
    chk(QStringLiteral("chkSaldata"))->setChecked(true);
    click(QStringLiteral("cmdCalcola"));
    // Moving to page 3 shows that Nuovo brings back page 1.
    click(QStringLiteral("imgAvanti_A"));
    click(QStringLiteral("imgAvanti_B"));
    fillMinimum();
    // Saving first puts 1 in the position label, which Nuovo empties.
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(pos(), QStringLiteral("1"));
    click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(text(QStringLiteral("txtQuant12")), QString());
    EXPECT_EQ(text(QStringLiteral("txtImporto12")), QString());
    EXPECT_EQ(text(QStringLiteral("memMarca")), QString());
    EXPECT_EQ(totals(), QStringList(5, QString()));
    EXPECT_FALSE(chk(QStringLiteral("chkEs12"))->isChecked());
    EXPECT_FALSE(chk(QStringLiteral("chkSaldata"))->isChecked());
    // The issuer and the rate survive the clearing.
    EXPECT_EQ(text(QStringLiteral("txtDitta")), QStringLiteral("Studio"));
    EXPECT_EQ(text(QStringLiteral("txtPercIva")), QStringLiteral("10"));
    EXPECT_EQ(w->CurrentPage(), 1);
    EXPECT_EQ(pos(), QString());
}

// ---------------------------------------------------------------- load and navigation

TEST_F(EstimateWindowTest, NavigationShowsTheStoredTextsWithoutCalculating)
{
    // The stored 99,99 disagrees with 2 × 12,5, and TotFattura 1,00 disagrees with everything.
    // Seeing them shown proves a load displays the stored texts without recalculating.
    Values first = {{"NumFatt", "1"}, {"Cliente", "  Alfa  "}, {"Prezzo01", "12,5"}, {"Quant01", "2"},
                    {"Importo01", "99,99"}, {"TotFattura", "1,00"}, {"Es07", "Sì"}, {"Saldata", "Sì"},
                    {"Veicolo", "TS123"}, {"Ditta", "Studio Vecchio"}, {"PercIva", "4"}};
    Values second = {{"NumFatt", "2"}, {"Cliente", "Beta"}, {"Es07", "  "}, {"Saldata", "si"}};
    // Three records; the third holds only its number.
    writeFile(kFile, document(first) + document(second) + document({{"NumFatt", "3"}}));
    click(QStringLiteral("imgAvanti_C")); // not on page 3: nothing
    click(QStringLiteral("imgAvanti_A"));
    click(QStringLiteral("imgAvanti_B"));
    click(QStringLiteral("imgAvanti_C"));
    ASSERT_EQ(w->CurrentPage(), 4);
    click(QStringLiteral("cmdAvanti")); // a new card stands before record 1
    EXPECT_EQ(pos(), QStringLiteral("1"));
    // Stored blanks are trimmed on load.
    EXPECT_EQ(text(QStringLiteral("txtCliente")), QStringLiteral("Alfa"));
    EXPECT_EQ(text(QStringLiteral("txtPrezzo01")), QStringLiteral("12,5"));
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QStringLiteral("99,99"));
    EXPECT_EQ(text(QStringLiteral("txtTotFattura")), QStringLiteral("1,00"));
    EXPECT_EQ(text(QStringLiteral("memVeicolo")), QStringLiteral("TS123"));
    // The issuer stored in the record replaces the one on screen.
    EXPECT_EQ(text(QStringLiteral("txtDitta")), QStringLiteral("Studio Vecchio"));
    EXPECT_TRUE(chk(QStringLiteral("chkEs07"))->isChecked());
    EXPECT_TRUE(chk(QStringLiteral("chkSaldata"))->isChecked());
    EXPECT_EQ(w->CurrentPage(), 4); // the page on view stays
    EXPECT_TRUE(dialogs.messages.empty());

    // A flag other than "Sì" loads unticked, whatever the card showed before.
    click(QStringLiteral("cmdAvanti"));
    EXPECT_EQ(pos(), QStringLiteral("2"));
    EXPECT_FALSE(chk(QStringLiteral("chkEs07"))->isChecked());
    EXPECT_FALSE(chk(QStringLiteral("chkSaldata"))->isChecked());
    click(QStringLiteral("cmdUltimo"));
    EXPECT_EQ(pos(), QStringLiteral("3"));
    // Avanti on the last record and Indietro on the first stay put and show no message.
    click(QStringLiteral("cmdAvanti"));
    EXPECT_EQ(pos(), QStringLiteral("3"));
    click(QStringLiteral("cmdIndietro"));
    EXPECT_EQ(pos(), QStringLiteral("2"));
    click(QStringLiteral("cmdPrimo"));
    EXPECT_EQ(pos(), QStringLiteral("1"));
    click(QStringLiteral("cmdIndietro"));
    EXPECT_EQ(pos(), QStringLiteral("1"));
    EXPECT_TRUE(dialogs.messages.empty());

    // A new document after browsing keeps the shown issuer and rate.
    click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(text(QStringLiteral("txtDitta")), QStringLiteral("Studio Vecchio"));
    EXPECT_EQ(text(QStringLiteral("txtPercIva")), QStringLiteral("4"));
    // Three records, so the next number is 4.
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("4"));
}

TEST_F(EstimateWindowTest, AnEmptyRegisterTellsSoAndKeepsTheLabel)
{
    // Every navigation button on a missing register shows the same message. The first press leaves
    // the year file created, since SetUp does not create it.
    for (const char* button : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
        SCOPED_TRACE(button);
        dialogs.clear();
        click(QLatin1String(button));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.lastText(), kEmpty);
        EXPECT_EQ(dialogs.lastType(), MsgType::Information);
        EXPECT_EQ(pos(), QString());
        EXPECT_TRUE(QFile::exists(path(kFile)));
    }
}

// ---------------------------------------------------------------- fields of the article lines

struct ExitCase { const char* typed; const char* shown; };

TEST_F(EstimateWindowTest, QuantityDiscountAndRateAreNormalisedWhenLeft)
{
    // Up to four decimals are kept, rounding half up on the fifth: ",00005" becomes 0,0001 and
    // ",00004" becomes 0. Trailing zeros, a bare comma and leading zeros go, and a text with two
    // commas is emptied.
    const ExitCase cases[] = {
        {"", ""}, {"3", "3"}, {"007", "7"}, {"2,50", "2,5"}, {"3,0", "3"}, {"1,2345", "1,2345"},
        {",12345", "0,1235"}, {",00005", "0,0001"}, {",00004", "0"}, {",", "0"}, {",5", "0,5"},
        {"5,", "5"}, {"1,2,3", ""}, {"150", "150"},
    };
    // The same rule holds for quantity, discount and the VAT rate.
    for (const char* field : {"txtQuant07", "txtPercSconto30", "txtPercIva"})
        for (const ExitCase& c : cases) {
            SCOPED_TRACE(std::string(field) + " " + c.typed);
            QLineEdit* e = ed(QLatin1String(field));
            e->clear();
            TypeText(e, QString::fromUtf8(c.typed));
            // Moving focus to the notes leaves the field, which is when it is normalised.
            Focus(ed(QStringLiteral("txtNote")));
            EXPECT_EQ(e->text(), QString::fromUtf8(c.shown));
        }
}

TEST_F(EstimateWindowTest, PricesAreNormalisedToAmountsWhenLeft)
{
    // Prices keep two to four decimals: "12,34567" becomes 12,3457, "0,015" stays, and "0,00001"
    // becomes 0,00. An invalid price becomes 0,00 rather than empty, while an empty one stays
    // empty.
    const ExitCase cases[] = {
        {"12", "12,00"}, {"12,5", "12,50"}, {"0012", "12,00"}, {",5", "0,50"}, {"5,", "5,00"}, {",", "0,00"},
        {"12,34567", "12,3457"}, {"0,015", "0,015"}, {"0,00005", "0,0001"}, {"0,00001", "0,00"},
        {"1,2,3", "0,00"}, {"", ""},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* e = ed(QStringLiteral("txtPrezzo12"));
        e->clear();
        TypeText(e, QString::fromUtf8(c.typed));
        Focus(ed(QStringLiteral("txtNote")));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.shown));
    }
    // A text that reached the field without typing is normalised when entered and left.
    set(QStringLiteral("txtPrezzo12"), QStringLiteral("1.5"));
    // Text put in without typing is still normalised when the field is entered and left. A point
    // is not a separator, so "1.5" becomes 0,00.
    Focus(ed(QStringLiteral("txtPrezzo12")));
    Focus(ed(QStringLiteral("txtNote")));
    EXPECT_EQ(text(QStringLiteral("txtPrezzo12")), QStringLiteral("0,00"));
}

TEST_F(EstimateWindowTest, EveryKeyButTabEmptiesTheShownAmountsAndRefusedKeysTypeNothing)
{
    struct KeyCase { const char* field; int key; const char* typed; bool lineEmptied; };
    // Period, minus and letters are refused in quantity and price, yet still empty the shown
    // amounts, as arrows and Home do.
    const KeyCase cases[] = {
        {"txtQuant01", Qt::Key_Period, "", true},
        {"txtQuant01", Qt::Key_Minus, "", true},
        {"txtQuant01", Qt::Key_A, "", true},
        {"txtPrezzo01", Qt::Key_Left, "", true},
        {"txtPrezzo01", Qt::Key_Home, "", true},
        {"txtPercSconto01", Qt::Key_Comma, ",", true},
        {"txtPercSconto01", Qt::Key_5, "5", true},
        {"txtPercIva", Qt::Key_Space, "", false},
        {"txtPercIva", Qt::Key_Up, "", false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.key));
        set(QStringLiteral("txtQuant01"), QStringLiteral("1"));
        set(QStringLiteral("txtPrezzo01"), QStringLiteral("2"));
        set(QStringLiteral("txtPercSconto01"), QString());
        set(QStringLiteral("txtPercIva"), QString());
        click(QStringLiteral("cmdCalcola"));
        ASSERT_EQ(text(QStringLiteral("txtImporto01")), QStringLiteral("2,00"));
        QLineEdit* e = ed(QLatin1String(c.field));
        e->setText(QString());
        PressKey(e, c.key);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(totals(), QStringList(5, QString()));
        EXPECT_EQ(text(QStringLiteral("txtImporto01")), c.lineEmptied ? QString() : QStringLiteral("2,00"));
    }
    // Tab moves on and empties nothing.
    click(QStringLiteral("cmdCalcola"));
    PressKey(ed(QStringLiteral("txtQuant01")), Qt::Key_Tab);
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QStringLiteral("2,00"));
    EXPECT_EQ(text(QStringLiteral("txtTotFattura")), QStringLiteral("2,00"));
    // Ticking an exemption box recalculates nothing: it empties the totals, not the line.
    Click(chk(QStringLiteral("chkEs01")));
    EXPECT_EQ(totals(), QStringList(5, QString()));
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QStringLiteral("2,00"));
}

TEST_F(EstimateWindowTest, EnterFollowsTheLineChainAndTheHeaderRing)
{
    // Line 7 (second page): quantity, code, description, price, discount, exemption box; the box
    // toggles on Enter and the chain never leaves the line.
    click(QStringLiteral("imgAvanti_A"));
    TypeText(ed(QStringLiteral("txtQuant07")), QStringLiteral("2,50"));
    const char* chain[] = {"txtCodice07", "txtDesc07", "txtPrezzo07", "txtPercSconto07", "chkEs07"};
    for (const char* next : chain) {
        enter();
        EXPECT_EQ(focused(), ctl(QLatin1String(next))) << next;
    }
    EXPECT_EQ(text(QStringLiteral("txtQuant07")), QStringLiteral("2,5"));
    EXPECT_FALSE(chk(QStringLiteral("chkEs07"))->isChecked());
    // Enter on the exemption box toggles it, and focus stays on the box.
    enter();
    EXPECT_TRUE(chk(QStringLiteral("chkEs07"))->isChecked());
    EXPECT_EQ(focused(), ctl(QStringLiteral("chkEs07")));
    // The rate leads into the header ring at the notes; 23 presses go round the ring once.
    Focus(ed(QStringLiteral("txtPercIva")));
    // Enter in the rate leads to the notes, which belong to the header ring.
    enter();
    EXPECT_EQ(focused(), ctl(QStringLiteral("txtNote")));
    Focus(ed(QStringLiteral("txtDitta")));
    QStringList visited;
    // Starting at txtDitta, 23 presses visit 23 distinct fields, the last back at txtDitta, so the
    // ring has exactly 23 members.
    for (int i = 0; i < 23; ++i) {
        enter();
        visited << focused()->objectName();
    }
    EXPECT_EQ(visited.first(), QStringLiteral("txtViaDitta"));
    // After the issuer fields, the customer comes ninth, the number seventeenth and the notes
    // twenty-second.
    EXPECT_EQ(visited.at(8), QStringLiteral("txtCliente"));
    EXPECT_EQ(visited.at(16), QStringLiteral("txtNumFatt"));
    EXPECT_EQ(visited.at(21), QStringLiteral("txtNote"));
    EXPECT_EQ(visited.last(), QStringLiteral("txtDitta"));
    EXPECT_EQ(QSet<QString>(visited.begin(), visited.end()).size(), 23);
}

TEST_F(EstimateWindowTest, HeaderFieldsFilterAndUpperCase)
{
    // The customer's VAT number keeps only digits.
    TypeText(ed(QStringLiteral("txtIvaCliente")), QStringLiteral("12a b.-34"));
    EXPECT_EQ(text(QStringLiteral("txtIvaCliente")), QStringLiteral("1234"));
    // The tax code is upper-cased and drops the space.
    TypeText(ed(QStringLiteral("txtCodFiscCliente")), QStringLiteral("rssmra "));
    EXPECT_EQ(text(QStringLiteral("txtCodFiscCliente")), QStringLiteral("RSSMRA"));
    TypeText(ed(QStringLiteral("txtIban")), QStringLiteral("it60x"));
    EXPECT_EQ(text(QStringLiteral("txtIban")), QStringLiteral("IT60X"));
    TypeText(Ctl<QComboBox>(w, QStringLiteral("txtProvDitta")), QStringLiteral("rm"));
    EXPECT_EQ(text(QStringLiteral("txtProvDitta")), QStringLiteral("RM"));
    // A lower-case province that arrives without typing: the customer's is capitalised when left.
    set(QStringLiteral("txtProvCliente"), QStringLiteral("mi"));
    set(QStringLiteral("txtProvDitta"), QStringLiteral("to"));
    // Only the customer's province is capitalised when left; the issuer's keeps the untyped "to".
    Focus(Ctl<QComboBox>(w, QStringLiteral("txtProvCliente")));
    Focus(Ctl<QComboBox>(w, QStringLiteral("txtProvDitta")));
    Focus(ed(QStringLiteral("txtNote")));
    EXPECT_EQ(text(QStringLiteral("txtProvCliente")), QStringLiteral("MI"));
    EXPECT_EQ(text(QStringLiteral("txtProvDitta")), QStringLiteral("to"));
}

TEST_F(EstimateWindowTest, EveryEditHoldsNoMoreThanItsField)
{
    // Each maximum length matches the field's room in the record layout (Desc 55, Note 250, Quant
    // 6), so typed text fits the record; the hidden mem labels have no such limit.
    const struct { const char* edit; int room; } rooms[] = {
        {"txtNumFatt", 30}, {"txtData", 20}, {"txtDitta", 50}, {"txtCapDitta", 12}, {"txtIvaCliente", 30},
        {"txtNote", 250}, {"txtPercIva", 10}, {"txtQuant01", 6}, {"txtCodice17", 20}, {"txtDesc30", 55},
        {"txtPrezzo05", 10}, {"txtPercSconto22", 6},
    };
    for (const auto& r : rooms)
        EXPECT_EQ(ed(QLatin1String(r.edit))->maxLength(), r.room) << r.edit;
    EXPECT_EQ(Ctl<QComboBox>(w, QStringLiteral("txtProvCliente"))->lineEdit()->maxLength(), 2);
}

// ---------------------------------------------------------------- pages, pickers and dialogs

TEST_F(EstimateWindowTest, PageImagesShowOnePageAndFocusItsFirstQuantity)
{
    const struct { const char* image; int page; const char* focus; } steps[] = {
        {"imgIndietro_A", 1, nullptr}, {"imgAvanti_A", 2, "txtQuant06"}, {"imgAvanti_B", 3, "txtQuant11"},
        {"imgAvanti_C", 4, "txtQuant16"}, {"imgAvanti_D", 5, "txtQuant21"}, {"imgAvanti_E", 6, "txtQuant26"},
        {"imgAvanti_F", 6, nullptr}, {"imgIndietro_F", 5, "txtQuant21"}, {"imgIndietro_E", 4, "txtQuant16"},
        {"imgIndietro_D", 3, "txtQuant11"}, {"imgIndietro_C", 2, "txtQuant06"}, {"imgIndietro_B", 1, "txtQuant01"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.image);
        QWidget* before = focused();
        click(QLatin1String(s.image));
        EXPECT_EQ(w->CurrentPage(), s.page);
        // Exactly one of the six page groups is visible at a time.
        int visible = 0;
        for (int p = 1; p <= 6; ++p)
            visible += ctl(QStringLiteral("grpPage") + LineNo(p))->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, 1);
        EXPECT_EQ(focused(), s.focus ? ctl(QLatin1String(s.focus)) : before);
    }
}

TEST_F(EstimateWindowTest, PickersAndDialogsReceiveTheirTagsAndTexts)
{
    // A window that has no lblMemory yet takes no tag.
    struct Opened { QString cls; QString tag; QWidget* owner; };
    std::vector<Opened> opened;
    // Records each opened dialog's lblMemory text, if any, and its parent, counting a parentless
    // dialog as owned by the window.
    auto record = [&](QDialog* dlg) {
        QLabel* m = dlg->findChild<QLabel*>(QStringLiteral("lblMemory"));
        opened.push_back({QString(), m ? m->text() : QString(), dlg->parentWidget() ? dlg->parentWidget() : w});
        return int(mrNone);
    };
    // Each control opens exactly one modal of the named class; a nullptr tag means the tag is not
    // checked.
    const struct { const char* control; const char* cls; const char* tag; } cases[] = {
        {"impCliente", "TfrmTrovaPazienti", "preventivi"},
        {"impMag07", "TfrmTrovaServizi", "pre_art_07"},
        {"impMag30", "TfrmTrovaServizi", "pre_art_30"},
        {"cmdTrova", "TfrmTrovaPreventivi", "preventivi"},
        {"cmdSospese", "TfrmSospesi", nullptr},
        {"cmdAnteprima", "TfrmAnteprimaPrev", nullptr},
        {"cmdStampa", "TfrmStampaPrev", nullptr},
        {"cmdPDF", "TfrmCrea_PDF_Prev", nullptr},
        {"cmdEsporta", "TfrmExpPreventivi", nullptr},
        {"btnLogo", "TfrmLogo", nullptr},
        {"cmdGuida", "TfrmGuida", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        dialogs.clear();
        opened.clear();
        dialogs.modalHandlers.push_back(record);
        const QString name = QLatin1String(c.control);
        if (name.startsWith(QLatin1String("impMag")))
            w->ShowPage(name.endsWith(QLatin1String("30")) ? 6 : 2, false);
        click(name);
        ASSERT_EQ(dialogs.modalClasses.size(), 1);
        EXPECT_EQ(dialogs.modalClasses.first(), QLatin1String(c.cls));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].owner, w);
        // The tag is compared only when the dialog has an lblMemory label.
        if (c.tag && !opened[0].tag.isNull()) {
            EXPECT_EQ(opened[0].tag, QLatin1String(c.tag));
        }
        dialogs.modalHandlers.clear();
    }
    // The identifier checks: an all-digit tax code goes to the VAT-number check.
    const struct { const char* button; const char* field; const char* text; const char* cls; const char* edit; } checks[] = {
        {"btnIvaCliente", "txtIvaCliente", " 01234567890 ", "TfrmPartitaIva", "txtPartitaIva"},
        {"btnCodFiscCliente", "txtCodFiscCliente", "01234567890", "TfrmPartitaIva", "txtPartitaIva"},
        {"btnCodFiscDitta", "txtCodFiscDitta", "RSSMRA80A01H501U", "TfrmCodFisc", "txtCodFisc"},
        {"btnCodFiscDitta", "txtCodFiscDitta", "", "TfrmCodFisc", "txtCodFisc"},
        {"btnIvaDitta", "txtIvaDitta", "123", "TfrmPartitaIva", "txtPartitaIva"},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(std::string(c.button) + " " + c.text);
        dialogs.clear();
        set(QLatin1String(c.field), QString::fromUtf8(c.text));
        QString got = QStringLiteral("-");
        // The handler reads the dialog's edit when it opens; "-" remains if that edit is missing.
        dialogs.modalHandlers.push_back([&got, c](QDialog* dlg) {
            if (auto* e = dlg->findChild<QLineEdit*>(QLatin1String(c.edit)))
                got = e->text();
            return int(mrNone);
        });
        click(QLatin1String(c.button));
        ASSERT_EQ(dialogs.modalClasses.size(), 1);
        EXPECT_EQ(dialogs.modalClasses.first(), QLatin1String(c.cls));
        // The field's text reaches the check dialog trimmed, and an empty text is passed too.
        EXPECT_EQ(got, Trim(QString::fromUtf8(c.text)));
        dialogs.modalHandlers.clear();
    }
    // Today's date, without moving the focus.
    Focus(ed(QStringLiteral("txtNote")));
    // impOggi writes today's fixed date and leaves focus in the notes.
    click(QStringLiteral("impOggi"));
    EXPECT_EQ(text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
    EXPECT_EQ(focused(), ctl(QStringLiteral("txtNote")));
}

TEST_F(EstimateWindowTest, TheAdditionalInformationDialogEditsTheHiddenLabels)
{
    set(QStringLiteral("memVeicolo"), QStringLiteral("  TS-1  "));
    set(QStringLiteral("memTarga"), QStringLiteral("5%"));
    QString tag, caption;
    QStringList prefilled, ring;
    // The handler records the tag, caption and prefilled texts, presses Return six times to walk
    // the ring, edits two fields and applies.
    dialogs.modalHandlers.push_back([&](QDialog* dlg) {
        tag = dlg->findChild<QLabel*>(QStringLiteral("lblMemory"))->text();
        caption = dlg->windowTitle();
        for (const char* n : {"txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione", "txtTarga"})
            prefilled << dlg->findChild<QLineEdit*>(QLatin1String(n))->text();
        EXPECT_EQ(dlg->findChild<QLineEdit*>(QStringLiteral("txtMarca"))->maxLength(), 50);
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ring << QApplication::focusWidget()->objectName();
        }
        dlg->findChild<QLineEdit*>(QStringLiteral("txtMarca"))->setText(QStringLiteral(" 10% "));
        dlg->findChild<QLineEdit*>(QStringLiteral("txtVeicolo"))->setText(QStringLiteral("TS-2"));
        Click(dlg->findChild<QPushButton*>(QStringLiteral("btnApplica")));
        return int(mrOk);
    });
    click(QStringLiteral("cmdDatiComputer"));
    EXPECT_EQ(tag, QStringLiteral("preventivi"));
    EXPECT_EQ(caption, QStringLiteral(" Altre informazioni"));
    // The dialog is prefilled from the hidden labels, trimmed ("  TS-1  " becomes TS-1).
    EXPECT_EQ(prefilled, (QStringList{"TS-1", "", "", "", "", "5%"}));
    // Six presses of Return go round the six fields and come back to txtVeicolo.
    EXPECT_EQ(ring, (QStringList{"txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione", "txtTarga", "txtVeicolo"}));
    EXPECT_EQ(text(QStringLiteral("memVeicolo")), QStringLiteral("TS-2"));
    // Apply writes the values back trimmed, and the untouched memTarga keeps 5%.
    EXPECT_EQ(text(QStringLiteral("memMarca")), QStringLiteral("10%"));
    EXPECT_EQ(text(QStringLiteral("memTarga")), QStringLiteral("5%"));

    // "Annulla" writes nothing back.
    dialogs.modalHandlers.push_back([&](QDialog* dlg) {
        dlg->findChild<QLineEdit*>(QStringLiteral("txtVeicolo"))->setText(QStringLiteral("changed"));
        Click(dlg->findChild<QPushButton*>(QStringLiteral("btnAnnulla")));
        return int(mrCancel);
    });
    click(QStringLiteral("cmdDatiComputer"));
    // Annulla leaves the hidden labels as they were.
    EXPECT_EQ(text(QStringLiteral("memVeicolo")), QStringLiteral("TS-2"));
    // Saved with the card; the clearing empties them again.
    fillMinimum();
    click(QStringLiteral("cmdSalva"));
    // The hidden labels are saved with the record, and Nuovo empties them again.
    EXPECT_EQ(fieldOf(file(), 1, QStringLiteral("Marca")), QStringLiteral("10%"));
    click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(text(QStringLiteral("memMarca")), QString());
}

TEST_F(EstimateWindowTest, ToolbarHintsGoToTheStatusLine)
{
    auto* pan = lbl(QStringLiteral("panInfo"));
    const struct { const char* control; const char* hint; } hints[] = {
        {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."},
        {"cmdSalva", "Salva o aggiorna il preventivo corrente."},
        {"cmdUltimo", "Visualizza l'ultimo preventivo in archivio."},
        {"cmdCalcola", "Effettua il calcolo dei totali."},
        {"impCliente", "Importa i dati dall'archivio anagrafico dei Pazienti."},
        {"impMag01", "Importa i dati dell'articolo dal Tariffario Prodotti e Servizi."},
        {"chkEs01", "Contrassegna come articolo esente da IVA."},
        {"btnCancDitta", "Cancella i dati della Ditta emittente."},
        {"cmdDatiComputer", "Apri la finestra per l'inserimento di altre informazioni."},
    };
    for (const auto& h : hints) {
        // An Enter event, as when the mouse moves over a control, puts its hint into panInfo.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(ctl(QLatin1String(h.control)), &enter);
        EXPECT_EQ(pan->text(), QString::fromUtf8(h.hint)) << h.control;
    }
}

} // namespace
