// The prescription window driven through its controls: the ordered save checks, save by append
// and rewrite, new card, practice heading kept in the settings, navigation, the pickers and the
// dialogs of the toolbar.
#include "PrescTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>

#include "framework/ListWindow.h"
#include "storage/IniFile.h"
#include "storage/Messages.h"

using namespace varnholt;

namespace {

// Text of the information box shown when a save appends the card as a new record at the end of the
// year file.
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Text shown when a save rewrites the record the card was loaded from, so the file keeps its size.
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Text shown when a navigation button finds the year file holding no record.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");

// Warning texts of the save checks, in the order the save runs them; CheckCase::check picks entry
// check - 1. The last text names the typed date and the register's year, so it matches only a card
// dated 05/03/2025 saved into the 2026 register.
const char* const kCheckMessages[8] = {
    "Attenzione: per salvare la prescrizione è necessario indicare la denominazione dello Studio Medico.",
    "Attenzione: per salvare la scheda è necessario indicare il numero progressivo della prescrizione.",
    "Attenzione: per salvare la scheda è necessario indicare la data di emissione della prescrizione.",
    "Attenzione: per salvare la scheda è necessario indicare la tipologia di prescrizione.",
    "Attenzione: per salvare la prescrizione è necessario indicare il nome del Paziente.",
    "Attenzione: per salvare la prescrizione è necessario indicare il codice fiscale del Paziente.",
    "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
    "valida nel formato gg/mm/anno.",
    "Attenzione: la data 05/03/2025 non appartiene all'anno 2026 dell'archivio aperto.\n\r\n\rPer poter salvare la "
    "scheda è necessario indicare una data dell'anno 2026, oppure aprire l'archivio dell'anno 2025.",
};

// One refused save: the card starts from fillValid(), gets the listed edits, and the save must
// stop at exactly one check.
struct CheckCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> changes;  // over a valid card
    int check;            // 1..8, the check that must fail
    // Control that must own keyboard focus once the warning is dismissed.
    const char* focus;
};

// Where several fields are wrong, the earliest check in the order wins. "number before date"
// blanks the number, the date and the tax code and still expects check 2. A value of blanks counts
// as empty. The last case shows that every emptiness check runs before the date is parsed: a blank
// patient (check 5) is reported ahead of the unreadable date "xx" (check 7).
TEST_F(PrescWindowTest, SaveChecksRunInOrderAndWriteNothing)
{
    const CheckCase cases[] = {
        {"all blank", {{"txtStudioMedico", ""}, {"txtNumFatt", ""}, {"txtData", ""}, {"txtTipologia", ""},
                       {"txtPaziente", ""}, {"txtCodFisc", ""}}, 1, "txtStudioMedico"},
        {"blank practice", {{"txtStudioMedico", "   "}}, 1, "txtStudioMedico"},
        {"number before date", {{"txtNumFatt", " "}, {"txtData", ""}, {"txtCodFisc", ""}}, 2, "txtNumFatt"},
        {"date before type", {{"txtData", ""}, {"txtTipologia", ""}}, 3, "txtData"},
        {"type", {{"txtTipologia", "  "}}, 4, "txtTipologia"},
        {"patient before tax code", {{"txtPaziente", ""}, {"txtCodFisc", ""}}, 5, "txtPaziente"},
        {"tax code", {{"txtCodFisc", " "}}, 6, "txtCodFisc"},
        {"no such day", {{"txtData", "31/02/2024"}}, 7, "txtData"},
        {"not the date form", {{"txtData", "5/3/2026"}}, 7, "txtData"},
        {"a date of another year than the register's", {{"txtData", "05/03/2025"}}, 8, "txtData"},
        {"a blank patient name is checked before the bad date", {{"txtData", "xx"}, {"txtPaziente", " "}}, 5, "txtPaziente"},
    };
    // Shown once; fillValid() at the top of each pass resets the card, so no case inherits the
    // edits of the one before.
    show();
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        fillValid();
        for (const auto& [name, value] : c.changes)
            set(QLatin1String(name), QString::fromUtf8(value));
        // Cleared so the count below sees only the dialogs of this click.
        dialogs.clear();
        click(QStringLiteral("cmdSalva"));
        // Exactly one box: the save reports the first failing check and stops, it does not list
        // every fault.
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(kCheckMessages[c.check - 1]));
        EXPECT_EQ(QApplication::focusWidget(), ctl(QLatin1String(c.focus)));
        // A refused save must not even create an empty year file.
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("2026.med"))));
        // The position label stays empty: the card is still not tied to any record.
        EXPECT_EQ(pos(), QString());
    }
}

// With no heading in the settings the practice name is empty, so check 1 fails. Once the settings
// hold a Denominazione, showing the window again copies it into txtStudioMedico and the same blank
// card now stops at check 2, the number.
TEST_F(PrescWindowTest, FreshlyShownWindowFailsAtTheNumberOrAtThePractice)
{
    show();
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(kCheckMessages[0]));

    // The heading is written to the settings before the second show, because show() is where the
    // window reads it.
    TSettings s;
    s.Write(QStringLiteral("Intestazione Studio"), QStringLiteral("Denominazione"), QStringLiteral("Studio Rinaldi"));
    s.Release();
    // Hidden and shown again so the show path runs a second time and rereads the settings.
    win->hide();
    show();
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(kCheckMessages[1]));
}

// The file already holds two records, so an append becomes record 3 and the position reads "3".
// Stored text is trimmed and preceded by a length byte: "  Marini Lucia  " becomes the 12
// characters "Marini Lucia" after a byte of 12 (0x0c), and " 2 " becomes "2" after a byte of 1.
// The second save, with the position still 3, rewrites that record in place.
TEST_F(PrescWindowTest, SaveAppendsTrimmedFieldsThenRewritesInPlace)
{
    setYearFile({{{"NumFatt", "1"}}, {{"NumFatt", "2"}}});
    show();
    fillValid();
    set(QStringLiteral("txtPaziente"), QStringLiteral("  Marini Lucia  "));
    set(QStringLiteral("txtQuant05"), QStringLiteral(" 2 "));
    set(QStringLiteral("txtNota07"), QStringLiteral("dopo i pasti"));
    // The attachment path is the text of a label, so it is put there directly rather than typed.
    SetControlTextOf(QStringLiteral("lblFile02"), QStringLiteral("/doc/referto.pdf"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), kAppended);
    EXPECT_EQ(dialogs.lastType(), MsgType::Information);
    EXPECT_EQ(pos(), QStringLiteral("3"));
    QByteArray file = yearFile();
    // Three whole records and nothing more: the append adds exactly one record's bytes.
    ASSERT_EQ(file.size(), 3 * PrescrizioneRecordSize);
    // The slice of the third record, read at fixed offsets below.
    const QByteArray rec = file.mid(2 * PrescrizioneRecordSize);
    EXPECT_EQ(rec.mid(1698, 13), QByteArray("\x0c" "Marini Lucia"));
    EXPECT_EQ(rec.mid(3995, 2), QByteArray("\x01" "2"));
    EXPECT_EQ(PrescField(file, 3, QStringLiteral("Nota07")), QStringLiteral("dopo i pasti"));
    EXPECT_EQ(PrescField(file, 3, QStringLiteral("File02")), QStringLiteral("/doc/referto.pdf"));
    // The tax code filled in by fillValid() is stored unchanged.
    EXPECT_EQ(PrescField(file, 3, QStringLiteral("CodFisc")), QStringLiteral("MRNLCU80A41H501Z"));

    set(QStringLiteral("txtTipologia"), QStringLiteral("Esami"));
    // Same position, so this save must rewrite record 3 instead of appending a fourth.
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), kUpdated);
    EXPECT_EQ(pos(), QStringLiteral("3"));
    file = yearFile();
    EXPECT_EQ(file.size(), 3 * PrescrizioneRecordSize);
    EXPECT_EQ(PrescField(file, 3, QStringLiteral("Tipologia")), QStringLiteral("Esami"));
    // The rewrite touches only its own record: record 2 still carries its number.
    EXPECT_EQ(PrescField(file, 2, QStringLiteral("NumFatt")), QStringLiteral("2"));
}

// A character the year file cannot hold stops the save after the seven checks, in its own field.
TEST_F(PrescWindowTest, ACharacterOutsideTheCodePageIsRefusedWithNothingWritten)
{
    // The file holds one record; its bytes are kept to prove the refused save leaves it unchanged.
    setYearFile({{{"NumFatt", "1"}}});
    const QByteArray before = yearFile();
    show();
    fillValid();
    set(QStringLiteral("txtNota03"), QStringLiteral("Ștefănescu"));
    // All the field checks pass, so the refusal here comes only from the character that cannot be
    // stored.
    click(QStringLiteral("cmdSalva"));
    // The warning quotes the character it cannot store, so the user knows what to replace.
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: il carattere «Ș» non può essere archiviato. "
                                                 "Sostituirlo e ripetere il salvataggio."));
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    // Focus goes to the edit that holds the character, not to the first field of the card.
    EXPECT_EQ(QApplication::focusWidget(), ctl(QStringLiteral("txtNota03")));
    // Compared byte for byte: nothing at all was written.
    EXPECT_EQ(yearFile(), before);
    EXPECT_EQ(pos(), QString());
    // The euro sign and the accents of the code page are stored.
    set(QStringLiteral("txtNota03"), QStringLiteral("€ 5, però"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), kAppended);
    // The appended card is record 2, so its slice starts one record size into the file. The length
    // byte 9 counts the stored bytes; the euro sign and "ò" take one byte each, so "€ 5, però" is
    // 9 bytes long.
    EXPECT_EQ(yearFile().mid(PrescrizioneRecordSize + 4028 + 2 * 51, 10), QByteArray("\x09\x80 5, per\xf2"));
}

// Each pair is an edit and the maxLength it must have. QLineEdit cuts any longer text to that
// length, so a typed or pasted value cannot outgrow its field in the record.
TEST_F(PrescWindowTest, EveryEditHoldsNoMoreThanItsField)
{
    const std::pair<const char*, int> rooms[] = {
        {"txtStudioMedico", 250}, {"txtNumFatt", 30}, {"txtData", 10}, {"txtCodFiscMed", 16}, {"txtSesso", 1},
        {"txtIndirizzo", 250}, {"txtEsenzione", 50}, {"txtPresc07", 250}, {"txtQuant03", 10}, {"txtNota01", 50},
    };
    for (const auto& [name, room] : rooms) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ed(QLatin1String(name))->maxLength(), room);
    }
}

// Keys of the "Intestazione Studio" section fill the heading edits: Denominazione goes to
// txtStudioMedico, "Rigo 2" to txtIntRigo02, Luogo to txtLuogo and Codice to txtCodFiscMed. A
// missing key ("Rigo 3") gives an empty edit. Closing writes the heading back trimmed, so "
// Rinaldi Marco " is stored as "Rinaldi Marco", and the keys that were not edited keep their
// values.
TEST_F(PrescWindowTest, ShowReadsTheHeadingAndClearsTheCardCloseWritesTheHeadingBack)
{
    TSettings s;
    const QString sec = QStringLiteral("Intestazione Studio");
    s.Write(sec, QStringLiteral("Denominazione"), QStringLiteral("Studio Rinaldi"));
    s.Write(sec, QStringLiteral("Rigo 2"), QStringLiteral("Via Po 3"));
    s.Write(sec, QStringLiteral("Luogo"), QStringLiteral("Forlì"));
    s.Write(sec, QStringLiteral("Codice"), QStringLiteral("RNLMRC70A01D704K"));
    s.Release();
    set(QStringLiteral("txtPaziente"), QStringLiteral("left over"));
    // Leftovers put on the card before showing: show() must clear both the patient and the
    // position.
    Ctl<QLabel>(win, QStringLiteral("lblPosizione"))->setText(QStringLiteral("4"));
    show();
    EXPECT_EQ(text(QStringLiteral("txtStudioMedico")), QStringLiteral("Studio Rinaldi"));
    EXPECT_EQ(text(QStringLiteral("txtIntRigo02")), QStringLiteral("Via Po 3"));
    EXPECT_EQ(text(QStringLiteral("txtIntRigo03")), QString());
    EXPECT_EQ(text(QStringLiteral("txtLuogo")), QStringLiteral("Forlì"));
    EXPECT_EQ(text(QStringLiteral("txtCodFiscMed")), QStringLiteral("RNLMRC70A01D704K"));
    EXPECT_EQ(text(QStringLiteral("txtPaziente")), QString());
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QString());
    EXPECT_EQ(text(QStringLiteral("txtData")), QString());
    EXPECT_EQ(pos(), QString());
    // After show() the cursor waits in the prescription type, not in the heading.
    EXPECT_EQ(QApplication::focusWidget(), ctl(QStringLiteral("txtTipologia")));
    // Showing the window reads nothing from the year file and must not create it.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2026.med"))));

    set(QStringLiteral("txtMedico"), QStringLiteral("  Rinaldi Marco "));
    set(QStringLiteral("txtIntRigo04"), QStringLiteral("Tel. 0543 1234"));
    win->close();
    Process();
    // The ini file is read directly rather than through TSettings, to see what the close actually
    // wrote to disk.
    TIniFile ini(path(QStringLiteral("Varnholt.ini")));
    EXPECT_EQ(ini.ReadString(sec, QStringLiteral("Medico")), QStringLiteral("Rinaldi Marco"));
    EXPECT_EQ(ini.ReadString(sec, QStringLiteral("Rigo 4")), QStringLiteral("Tel. 0543 1234"));
    EXPECT_EQ(ini.ReadString(sec, QStringLiteral("Denominazione")), QStringLiteral("Studio Rinaldi"));
    EXPECT_FALSE(win->isVisible());
}

// New keeps the heading (practice and doctor) and clears everything else: prescriptions, the
// patient's tax code, the attachment descriptions and the position. It dates the card with the
// fixture's fixed today and proposes a number from the record count: with one record in the file
// and no numbering settings, it proposes "2".
TEST_F(PrescWindowTest, NewKeepsTheHeadingClearsTheRestAndDatesToday)
{
    setYearFile({{{"NumFatt", "1"}}});
    show();
    set(QStringLiteral("txtStudioMedico"), QStringLiteral("Studio Rinaldi"));
    set(QStringLiteral("txtMedico"), QStringLiteral("Rinaldi Marco"));
    set(QStringLiteral("txtPresc03"), QStringLiteral("Tachipirina"));
    set(QStringLiteral("txtCodFisc"), QStringLiteral("X"));
    SetControlTextOf(QStringLiteral("lblDesc01"), QStringLiteral("referto"));
    Ctl<QLabel>(win, QStringLiteral("lblPosizione"))->setText(QStringLiteral("1"));
    click(QStringLiteral("cmdNuovo"));
    // A successful New shows no box.
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(text(QStringLiteral("txtStudioMedico")), QStringLiteral("Studio Rinaldi"));
    EXPECT_EQ(text(QStringLiteral("txtMedico")), QStringLiteral("Rinaldi Marco"));
    EXPECT_EQ(text(QStringLiteral("txtPresc03")), QString());
    EXPECT_EQ(text(QStringLiteral("txtCodFisc")), QString());
    EXPECT_EQ(text(QStringLiteral("lblDesc01")), QString());
    EXPECT_EQ(pos(), QString());
    EXPECT_EQ(text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget(), ctl(QStringLiteral("txtTipologia")));
}

// One numbering setup and the number New must propose for it.
struct NumberCase {
    const char* inizio;   // nullptr: no key
    const char* solare;
    // Records written to the year file before New is clicked.
    int records;
    const char* year;     // the register's year (lblAnno)
    const char* number;   // proposed; nullptr: the access error
};

// The number proposed is Inizio plus the number of records in the file. "100" with 4 records gives
// 104, and Indicazione Anno Solare "Sì" adds "/" and the register's year: "104/2026". A missing or
// empty Inizio acts as 1 (0 records give "1", 2 records give "3"), while an explicit "0" with 0
// records gives "0". An Inizio that cannot be read raises the archive access error and leaves
// number and date empty.
TEST_F(PrescWindowTest, NewProposesStartPlusCountWithTheRegistersYear)
{
    const NumberCase cases[] = {
        {nullptr, nullptr, 0, "2026", "1"},   {"100", "Sì", 4, "2026", "104/2026"},
        {"100", "No", 4, "2026", "104"},      {"100", nullptr, 4, "2026", "104"},
        {"", "Sì", 2, "2024", "3/2024"},      {"0", "No", 0, "2026", "0"},
        {"abc", "Sì", 1, "2026", nullptr},
    };
    show();
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.inizio ? c.inizio : "-") + " " + (c.solare ? c.solare : "-"));
        // Settings file removed so each case sees only the keys it writes itself.
        QFile::remove(path(QStringLiteral("Varnholt.ini")));
        TSettings s;
        if (c.inizio)
            s.Write(QStringLiteral("Numerazione Prescrizioni"), QStringLiteral("Inizio"), QLatin1String(c.inizio));
        if (c.solare)
            s.Write(QStringLiteral("Numerazione Prescrizioni"), QStringLiteral("Indicazione Anno Solare"), QString::fromUtf8(c.solare));
        s.Release();
        const QString file = QLatin1String(c.year) + QStringLiteral(".med");
        // Filler records: only their count matters, their own numbers are never read.
        std::vector<PrescFields> records(size_t(c.records), PrescFields{{"NumFatt", "x"}});
        writeFile(file, PrescFile(records));
        // The window is pointed at this case's year file and year through its labels, so the year
        // suffix comes from lblAnno and not from the date ("3/2024" in a 2024 register).
        SetControlTextOf(QStringLiteral("lblFile"), path(file));
        SetControlTextOf(QStringLiteral("lblAnno"), QLatin1String(c.year));
        set(QStringLiteral("txtPaziente"), QStringLiteral("Rossi"));
        dialogs.clear();
        click(QStringLiteral("cmdNuovo"));
        // The patient is cleared in both branches, including the one that ends in the access
        // error.
        EXPECT_EQ(text(QStringLiteral("txtPaziente")), QString());
        if (c.number) {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QString::fromUtf8(c.number));
            EXPECT_EQ(text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
        } else {
            EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
            EXPECT_EQ(dialogs.lastType(), MsgType::Error);
            EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QString());
            EXPECT_EQ(text(QStringLiteral("txtData")), QString());
        }
    }
}

// With a folder at the year file's path, New cannot count the records: it reports the access error
// and leaves the filled card untouched. Save passes every check and then fails on the same file,
// leaving no position and the number fillValid() put in.
TEST_F(PrescWindowTest, FileErrorsLeaveTheCardAsItWas)
{
    show();
    // The year file's path names a folder: it can be neither opened nor created.
    QDir().mkpath(path(QStringLiteral("2026.med")));
    fillValid();
    click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
    EXPECT_EQ(dialogs.lastType(), MsgType::Error);
    EXPECT_EQ(text(QStringLiteral("txtPaziente")), QStringLiteral("Marini Lucia"));
    dialogs.clear();
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
    EXPECT_EQ(pos(), QString());
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("7/2026"));
}

// From a card with no position, both Avanti and Indietro land on record 1. Loading a record sets
// every field, attachment labels and heading included. A field the loaded record leaves empty is
// cleared on screen: record 2 has no File03 or Quant05, so record 1's values disappear.
TEST_F(PrescWindowTest, NavigationLoadsEveryFieldAttachmentsAndHeadingIncluded)
{
    setYearFile({{{"StudioMedico", "Studio Uno"}, {"NumFatt", "1"}, {"Quant05", "3"}, {"File03", "/a/b c.pdf"},
                  {"Desc03", "esame"}, {"Nota07", "n7"}},
                 {{"StudioMedico", "Studio Due"}, {"NumFatt", "2"}, {"Paziente", "Rossi Ugo"}}});
    show();
    click(QStringLiteral("cmdAvanti"));   // from a new card: record 1
    EXPECT_EQ(pos(), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("txtStudioMedico")), QStringLiteral("Studio Uno"));
    EXPECT_EQ(text(QStringLiteral("txtQuant05")), QStringLiteral("3"));
    EXPECT_EQ(text(QStringLiteral("txtNota07")), QStringLiteral("n7"));
    EXPECT_EQ(text(QStringLiteral("lblFile03")), QStringLiteral("/a/b c.pdf"));
    EXPECT_EQ(text(QStringLiteral("lblDesc03")), QStringLiteral("esame"));
    click(QStringLiteral("cmdUltimo"));
    EXPECT_EQ(pos(), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("txtStudioMedico")), QStringLiteral("Studio Due"));
    EXPECT_EQ(text(QStringLiteral("lblFile03")), QString());
    EXPECT_EQ(text(QStringLiteral("txtQuant05")), QString());
    click(QStringLiteral("cmdNuovo"));
    click(QStringLiteral("cmdIndietro"));  // from a new card: record 1 too
    EXPECT_EQ(pos(), QStringLiteral("1"));
    EXPECT_TRUE(dialogs.messages.empty());

    // The year file is emptied after the window has loaded from it; navigation reads the file
    // again at each click, so it reports the empty archive and clears the position.
    writeFile(QStringLiteral("2026.med"), QByteArray());
    click(QStringLiteral("cmdAvanti"));
    EXPECT_EQ(dialogs.lastText(), kEmpty);
    EXPECT_EQ(pos(), QString());
}

// Keys are typed one at a time: the leading blank is dropped and the letters are raised to
// capitals as they arrive, in the patient's tax code and in the doctor's alike.
TEST_F(PrescWindowTest, TaxCodesBecomeTrimmedUpperCaseWhileTyped)
{
    show();
    for (const char* name : {"txtCodFisc", "txtCodFiscMed"}) {
        SCOPED_TRACE(name);
        TypeText(ed(QLatin1String(name)), QStringLiteral(" mrnlcu80"));
        EXPECT_EQ(text(QLatin1String(name)), QStringLiteral("MRNLCU80"));
    }
}

// Each pair is where Return moves focus from a given edit. Prescription rows run prescription,
// quantity, note, then the next row; the last note (txtNota07) wraps back to the practice name at
// the top.
TEST_F(PrescWindowTest, EnterMovesAlongTheRingRowByRowAndBackToTheTop)
{
    show();
    const std::pair<const char*, const char*> steps[] = {
        {"txtIntRigo04", "txtNumFatt"}, {"txtEsenzione", "txtPresc01"}, {"txtPresc01", "txtQuant01"},
        {"txtQuant01", "txtNota01"}, {"txtNota01", "txtPresc02"}, {"txtNota07", "txtStudioMedico"},
        {"txtCodFiscMed", "txtTipologia"}, {"txtQuesito", "txtPaziente"},
    };
    for (const auto& [from, to] : steps) {
        SCOPED_TRACE(from);
        PressKey(ctl(QLatin1String(from)), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), ctl(QLatin1String(to)));
    }
}

// The pickers open the lookups of other archives with the tag of their row.
TEST_F(PrescWindowTest, RowPickersOpenTheDrugAndAnalysisLookupsWithTheRowTag)
{
    show();
    // A picker button, the lookup window it must open and the tag that lookup must carry.
    struct Pick { const char* button; const char* window; const char* tag; };
    const Pick picks[] = {
        {"impFarmaci01", "frmTrovaFarmaci", "presc01"}, {"impFarmaci07", "frmTrovaFarmaci", "presc07"},
        {"impEsami03", "frmTrovaAnalisi", "presc03"},   {"impEsami06", "frmTrovaAnalisi", "presc06"},
        {"impPaziente", "frmTrovaPazienti", "prescrizioni"},
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.button);
        QString shown, tag;
        // The handler records which dialog opened and its tag, then returns mrNone so nothing is
        // picked and the card stays as it is.
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            shown = d->objectName();
            tag = TextOf(d, QStringLiteral("lblMemory"));
            return int(mrNone);
        });
        click(QLatin1String(p.button));
        EXPECT_EQ(shown, QLatin1String(p.window));
        // The lookups of the other archives carry the tag in lblMemory once they are lists.
        if (Form(QLatin1String(p.window))->findChild<QLabel*>(QStringLiteral("lblMemory"))) {
            EXPECT_EQ(tag, QLatin1String(p.tag));
        }
    }
}

// Each toolbar button opens exactly one modal dialog of the listed class. The later steps check
// what the numbering dialog is told, the check of a doctor's code made only of digits, the date
// button and the help text.
TEST_F(PrescWindowTest, ToolbarOpensItsDialogsAndTheDateButtonPutsToday)
{
    show();
    const std::pair<const char*, const char*> opens[] = {
        {"cmdTrova", "TfrmTrovaPrescrizioni"}, {"cmdEsporta", "TfrmExpPrescrizioni"},
        {"cmdAnteprima", "TfrmAnteprimaPresc"}, {"cmdStampa", "TfrmStampaPresc"},
        {"cmdFile", "TfrmAllegaCartella"}, {"cmdNumerazione", "TfrmNumerazione"},
        {"btnLogo", "TfrmLogo"}, {"cmdGuida", "TfrmGuida"},
        {"btnCodFisc", "TfrmCodFisc"},
    };
    for (const auto& [button, cls] : opens) {
        SCOPED_TRACE(button);
        dialogs.clear();
        click(QLatin1String(button));
        // Exactly one modal per click: a button must not open a second dialog or open none.
        ASSERT_EQ(dialogs.modalClasses.size(), 1);
        EXPECT_EQ(dialogs.modalClasses.front(), QLatin1String(cls));
    }
    // The register has no duplicate.
    EXPECT_EQ(win->findChild<QWidget*>(QStringLiteral("cmdDuplica")), nullptr);
    // The numbering dialog is told its register and its caption.
    QString tag, caption;
    dialogs.modalHandlers.push_back([&](QDialog* d) {
        tag = TextOf(d, QStringLiteral("lblMemory"));
        caption = d->windowTitle();
        return int(mrNone);
    });
    click(QStringLiteral("cmdNumerazione"));
    EXPECT_EQ(tag, QStringLiteral("prescrizioni"));
    EXPECT_EQ(caption, QStringLiteral("Impostazione inizio numerazione prescrizioni"));
    // A tax code of digits only is checked as a VAT number.
    set(QStringLiteral("txtCodFiscMed"), QStringLiteral("01234567890"));
    dialogs.clear();
    click(QStringLiteral("btnCodFiscMed"));
    // value(0) gives an empty string when no modal opened, so the check fails instead of reading
    // past the list.
    EXPECT_EQ(dialogs.modalClasses.value(0), QStringLiteral("TfrmPartitaIva"));

    click(QStringLiteral("impData"));
    // The date button writes the fixture's fixed today into the date edit.
    EXPECT_EQ(text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));

    // The help tells about this window, in six paragraphs.
    QString title, body;
    dialogs.modalHandlers.push_back([&](QDialog* d) {
        title = TextOf(d, QStringLiteral("lblTitolo"));
        body = TextOf(d, QStringLiteral("txtGuida"));
        // mrOk closes the help dialog as if confirmed, after its title and body have been read.
        return int(mrOk);
    });
    click(QStringLiteral("cmdGuida"));
    EXPECT_EQ(title, QStringLiteral("Emissione Prescrizioni."));
    // Any run of CR, LF or U+2029 separators counts as one break, and SkipEmptyParts drops the
    // empty pieces, so blank lines between paragraphs are not counted as paragraphs.
    const QRegularExpression breaks(QStringLiteral("[\\r\\n\\x{2029}]+"));
    EXPECT_EQ(body.split(breaks, Qt::SkipEmptyParts).size(), 6) << body.toStdString();
}

// An Enter event is sent straight to each control, as the mouse would on hover, and panInfo must
// then show that control's hint.
TEST_F(PrescWindowTest, HoverHintsTellWhatEachButtonDoes)
{
    show();
    QLabel* panInfo = Ctl<QLabel>(win, QStringLiteral("panInfo"));
    const std::pair<const char*, const char*> hints[] = {
        {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova prescrizione."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle prescrizioni."},
        {"impFarmaci04", "Importa i dati dall'Archivio Farmaci."},
        {"impEsami02", "Importa i dati dall'Archivio Analisi Cliniche."},
        {"btnLogo", "Carica il logo dello Studio Medico."},
    };
    for (const auto& [control, hint] : hints) {
        SCOPED_TRACE(control);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(ctl(QLatin1String(control)), &enter);
        EXPECT_EQ(panInfo->text(), QString::fromUtf8(hint));
    }
}

} // namespace

#include "patients/PatientRecord.h"


namespace {

// The patient lookup opened by the window's button writes the picked patient into the card:
// name and surname in one field, the address joined with single blanks (an empty postcode keeps
// its blank), and nothing else of the card changes.
TEST_F(PrescWindowTest, PatientPickFillsThePatientBlockOnly)
{
    // A zero-filled buffer the size of one patient record; Record writes the fields into it, and
    // the buffer becomes a Pazienti.qrv holding that single patient.
    QByteArray buf(SchedaPazienteLayout().Size(), '\0');
    Record r(SchedaPazienteLayout(), buf);
    // Cap is empty and Indirizzo has outer blanks. The card joins the trimmed address, the
    // postcode, the town and the province with single blanks, so the empty postcode leaves two
    // blanks: "Via Roma 1  Forlì FC".
    const std::pair<const char*, const char*> patient[] = {
        {"Cognome", "Bertolucci"}, {"Nome", "Maria"}, {"CodFisc", "BRTMRA80A41D704Z"}, {"Sesso", "F"},
        {"DataNasc", "01/01/1980"}, {"Recapito", "333 1"}, {"Tessera", "8038"}, {"Asl", "Romagna"},
        {"Indirizzo", " Via Roma 1 "}, {"Cap", ""}, {"ComuneRes", "Forlì"}, {"ProvRes", "FC"},
    };
    for (const auto& [field, value] : patient)
        r.Set(QLatin1String(field), QString::fromUtf8(value));
    writeFile(QStringLiteral("Pazienti.qrv"), buf);
    setYearFile({{{"NumFatt", "1"}}});
    show();
    // Record 1 is loaded first, and the type is then edited without saving, to show that the pick
    // keeps unsaved edits and the position.
    click(QStringLiteral("cmdAvanti"));
    set(QStringLiteral("txtTipologia"), QStringLiteral("Esami"));
    // The handler drives the lookup as a user would: it types "bert" in lowercase, searches,
    // selects the first row and double-clicks it to pick.
    dialogs.modalHandlers.push_back([](QDialog* d) {
        auto* lookup = static_cast<TListWindow*>(d);
        d->findChild<QLineEdit*>(QStringLiteral("txtCognome"))->setText(QStringLiteral("bert"));
        lookup->btnCercaClick();
        lookup->lstRecords->setCurrentRow(0);
        lookup->lstRecordsDblClick();
        return int(mrOk);
    });
    click(QStringLiteral("impPaziente"));
    const std::pair<const char*, const char*> expected[] = {
        {"txtPaziente", "Bertolucci Maria"}, {"txtCodFisc", "BRTMRA80A41D704Z"}, {"txtSesso", "F"},
        {"txtDataNasc", "01/01/1980"}, {"txtRecapito", "333 1"}, {"txtTessera", "8038"}, {"txtAsl", "Romagna"},
        {"txtIndirizzo", "Via Roma 1  Forlì FC"}, {"txtTipologia", "Esami"}, {"txtNumFatt", "1"},
    };
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(text(QLatin1String(name)), QString::fromUtf8(value));
    }
    // The pick neither saves the card nor detaches it from record 1.
    EXPECT_EQ(pos(), QStringLiteral("1"));
}

} // namespace

namespace {

// From the year window to a saved prescription in that year's file.
TEST_F(PrescWindowTest, YearWindowOpensTheRegisterOfTheYearAndASaveLandsInItsFile)
{
    // lblFile is cleared so that the register's file can come only from the year window.
    SetControlTextOf(QStringLiteral("lblFile"), QString());
    auto* menu = static_cast<TForm*>(Form(QStringLiteral("frmMenuPrescrizioni")));
    menu->Show();
    Process();
    // The year typed in the menu chooses both the register's caption and the file 2025.med.
    Ctl<QLineEdit>(menu, QStringLiteral("txtAnnoPreventivi"))->setText(QStringLiteral("2025"));
    Click(Ctl<QWidget>(menu, QStringLiteral("btnApriPreventivi")));
    Process();
    ASSERT_TRUE(win->isVisible());
    EXPECT_EQ(win->windowTitle(), QStringLiteral(" Varnholt 3.0 - Archivio prescrizioni anno 2025"));
    // The register is made the active window so the clicks and focus checks below act on it.
    QApplication::setActiveWindow(win);
    dialogs.clear();
    click(QStringLiteral("cmdNuovo"));
    // 2025.med is still empty and no numbering is set, so New proposes "1".
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("1"));
    fillValid();
    set(QStringLiteral("txtNumFatt"), QStringLiteral("7/2025"));
    set(QStringLiteral("txtData"), QStringLiteral("05/03/2025"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), kAppended);
    // The save created 2025.med holding exactly one record.
    EXPECT_EQ(readFile(QStringLiteral("2025.med")).size(), PrescrizioneRecordSize);
    win->close();
    Process();
    // Closing the register brings back frmAvvio.
    EXPECT_TRUE(Form(QStringLiteral("frmAvvio"))->isVisible());
}

} // namespace
