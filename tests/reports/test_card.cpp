// The medical report window driven through its controls: heading from the settings, numbering,
// the nine-step save, navigation, fields and the buttons that open other windows.
#include <QAbstractButton>
#include <QFileInfo>

#include "ReportFixture.h"
#include "framework/CardScheme.h"
#include "storage/IniFile.h"
#include "storage/Messages.h"

using namespace varnholt;

namespace {

// A save shows kAppended when the card became a new record, and kUpdated when a record already
// saved was rewritten.
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// The line-break sequence is compared exactly, so it must stay as written.
const QString kBadDate = QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                                        "necessario indicare una data valida nel formato gg/mm/anno.");

} // namespace

class ReportCard : public ReportWindowTest {
protected:
    // The six required fields and a valid date.
    void fillRequired()
    {
        edit("txtStudioMedico")->setText(QStringLiteral("Studio Bianchi"));
        edit("txtNumFatt")->setText(QStringLiteral("7/2024"));
        edit("txtData")->setText(QStringLiteral("03/05/2024"));
        edit("txtTipologia")->setText(QStringLiteral("Ecografia"));
        edit("txtPaziente")->setText(QStringLiteral("Rossi Mario"));
        edit("txtCodFisc")->setText(QStringLiteral("RSSMRA80A01H501U"));
    }
    // Process lets queued events run, so focus changes and messages from the click are in place
    // before the test checks them.
    void click(const char* name)
    {
        Click(control(name));
        Process();
    }
};

// Showing fills the heading edits from the [Intestazione Studio] section and leaves Rigo 3, which
// is missing there, empty. It clears what an earlier use left on the card, puts focus in
// txtEstremiRic and does not touch the year file. Closing writes the heading back trimmed and
// leaves frmAvvio visible.
TEST_F(ReportCard, ShowTakesTheHeadingFromTheSettingsAndCloseStoresWhatTheCardShows)
{
    writeFile("Varnholt.ini", "[Intestazione Studio]\nDenominazione=Studio Bianchi\nRigo 2=Via Roma 1\n"
                              "Rigo 4=Tel. 06 123\nLuogo=Roma\n");
    // Typed before show() to prove that showing clears what an earlier use left behind.
    edit("txtPaziente")->setText(QStringLiteral("resto di prima"));
    show();
    EXPECT_EQ(edit("txtStudioMedico")->text(), QStringLiteral("Studio Bianchi"));
    EXPECT_EQ(edit("txtIntRigo02")->text(), QStringLiteral("Via Roma 1"));
    EXPECT_EQ(edit("txtIntRigo03")->text(), QString());
    EXPECT_EQ(edit("txtIntRigo04")->text(), QStringLiteral("Tel. 06 123"));
    EXPECT_EQ(edit("txtLuogo")->text(), QStringLiteral("Roma"));
    EXPECT_EQ(edit("txtPaziente")->text(), QString()) << "the card starts clear";
    EXPECT_EQ(edit("txtImporto")->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(edit("txtEstremiRic")->hasFocus());
    EXPECT_FALSE(QFileInfo::exists(path("2024.ref"))) << "showing does not open the year file";

    edit("txtStudioMedico")->setText(QStringLiteral("  Studio Verdi "));
    edit("txtLuogo")->setText(QStringLiteral("Milano"));
    win->close();
    Process();
    const TIniFile ini(path("Varnholt.ini"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Intestazione Studio"), QStringLiteral("Denominazione")),
              QStringLiteral("Studio Verdi"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Intestazione Studio"), QStringLiteral("Luogo")), QStringLiteral("Milano"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Intestazione Studio"), QStringLiteral("Rigo 3")), QString());
    EXPECT_TRUE(Form(QStringLiteral("frmAvvio"))->isVisible());
}

// Inizio is 100 and 2024.ref already holds four records, and the test expects 104. The suffix is
// the open year, 2024, although the test clock's date is in 2026. Everything but the heading
// fields is cleared, and the numbering settings appear in lblInizio and lblSolare.
TEST_F(ReportCard, NuovoNumbersInTheRegistersYearAndKeepsTheHeading)
{
    writeFile("Varnholt.ini", "[Numerazione Referti]\nInizio=100\nIndicazione Anno Solare=Sì\n");
    year({Referto({}), Referto({}), Referto({}), Referto({})});
    show();
    edit("txtStudioMedico")->setText(QStringLiteral("Studio Bianchi"));
    edit("txtLuogo")->setText(QStringLiteral("Roma"));
    edit("txtPaziente")->setText(QStringLiteral("Rossi Mario"));
    memo("txtDiagnosi")->setPlainText(QStringLiteral("vecchia"));
    emergency()->setChecked(true);
    // An attachment, panel 6 and a position are set on purpose, and Nuovo must reset each of them.
    label("lblFile01")->setText(QStringLiteral("/tmp/a.png"));
    win->ShowSection(6);
    label("lblPosizione")->setText(QStringLiteral("3"));

    click("cmdNuovo");
    EXPECT_EQ(edit("txtNumFatt")->text(), QStringLiteral("104/2024")) << "the register's year, not today's";
    // The date and time come from the test clock; impData and impOraFine give the same values
    // later.
    EXPECT_EQ(edit("txtData")->text(), QStringLiteral("12/12/2026"));
    EXPECT_EQ(edit("txtOraInizio")->text(), QStringLiteral("10:30"));
    EXPECT_EQ(edit("txtStudioMedico")->text(), QStringLiteral("Studio Bianchi"));
    EXPECT_EQ(edit("txtLuogo")->text(), QStringLiteral("Roma"));
    EXPECT_EQ(edit("txtPaziente")->text(), QString());
    EXPECT_EQ(memo("txtDiagnosi")->toPlainText(), QString());
    EXPECT_FALSE(emergency()->isChecked());
    EXPECT_EQ(label("lblFile01")->text(), QString());
    EXPECT_EQ(position(), QString());
    EXPECT_EQ(win->Section(), 1) << "the symptoms are shown again";
    EXPECT_TRUE(edit("txtEstremiRic")->hasFocus());
    EXPECT_EQ(label("lblInizio")->text(), QStringLiteral("100"));
    EXPECT_EQ(label("lblSolare")->text(), QStringLiteral("Sì"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// Six required fields are checked in a fixed order. A field holding only spaces counts as missing,
// and a single warning appears with focus moved to that edit. A date that does not exist, or one
// of another year, also stops the save, and nothing is written.
TEST_F(ReportCard, SaveChecksInOrderAndStopsAtTheFirstMissingField)
{
    struct Case { const char* cleared; const char* message; };
    const Case cases[] = {
        {"txtStudioMedico", "Attenzione: per salvare il referto è necessario indicare la denominazione dello Studio Medico."},
        {"txtNumFatt", "Attenzione: per salvare la scheda è necessario indicare il numero progressivo del referto."},
        {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data di emissione del referto."},
        {"txtTipologia", "Attenzione: per salvare il referto è necessario indicare la tipologia di prestazione."},
        {"txtPaziente", "Attenzione: per salvare il referto è necessario indicare il nome del Paziente."},
        {"txtCodFisc", "Attenzione: per salvare il referto è necessario indicare il codice fiscale del Paziente."},
    };
    show();
    for (const Case& c : cases) {
        fillRequired();
        edit(c.cleared)->setText(QStringLiteral("   "));
        // In every case but the tax code this only restores the tax code. For the tax code it
        // leaves a single blank, so exactly one field is blank in each round.
        edit("txtCodFisc")->setText(QString::fromLatin1(c.cleared) == QLatin1String("txtCodFisc")
                                        ? QStringLiteral(" ")
                                        : QStringLiteral("RSSMRA80A01H501U"));
        dialogs.clear();
        click("cmdSalva");
        // Exactly one message proves that checking stops at the first missing field instead of
        // listing them all.
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.cleared;
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.message));
        EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
        EXPECT_TRUE(edit(c.cleared)->hasFocus()) << c.cleared;
    }
    // Practice name and tax code both missing: only the practice name is reported.
    fillRequired();
    // The first and the last field of the order are both empty, and the expected message is the
    // first case's.
    edit("txtStudioMedico")->clear();
    edit("txtCodFisc")->clear();
    dialogs.clear();
    click("cmdSalva");
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(cases[0].message));

    // An impossible date: the amount has already become "0,00", nothing is written.
    fillRequired();
    edit("txtData")->setText(QStringLiteral("31/02/2024"));
    edit("txtImporto")->setText(QStringLiteral("  "));
    dialogs.clear();
    click("cmdSalva");
    EXPECT_EQ(dialogs.lastText(), kBadDate);
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_TRUE(edit("txtData")->hasFocus());
    EXPECT_EQ(edit("txtImporto")->text(), QStringLiteral("0,00"));
    // No year file existed before, so its absence proves nothing was written; the position stays
    // empty because no record was made.
    EXPECT_FALSE(QFileInfo::exists(path("2024.ref")));
    EXPECT_EQ(position(), QString());

    // A date of another year than the register's (today's, as "Nuovo" gives it): refused too.
    click("cmdNuovo");
    fillRequired();
    // fillRequired put in a 2024 date, so the clock's 2026 date is typed again to reach the year
    // check.
    edit("txtData")->setText(QStringLiteral("12/12/2026"));
    dialogs.clear();
    click("cmdSalva");
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: la data 12/12/2026 non appartiene all'anno 2024 "
                                                 "dell'archivio aperto.\n\r\n\rPer poter salvare la scheda è "
                                                 "necessario indicare una data dell'anno 2024, oppure aprire "
                                                 "l'archivio dell'anno 2026."));
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_TRUE(edit("txtData")->hasFocus());
    EXPECT_TRUE(yearFile().isEmpty());
    EXPECT_EQ(position(), QString());
    // 31/12/2024, the last day of the open year, is accepted and becomes the first record.
    edit("txtData")->setText(QStringLiteral("31/12/2024"));
    click("cmdSalva");
    EXPECT_EQ(dialogs.lastText(), kAppended);
    EXPECT_EQ(FieldOf(yearFile(), 1, QStringLiteral("Data")), QStringLiteral("31/12/2024"));
}

// A first save appends the card after the stored record and sets the position to its number. A
// second save of the same card rewrites that record in place, so the file still holds two records.
// Texts keep their blanks and line breaks as typed.
TEST_F(ReportCard, SaveAppendsThenRewritesInPlaceWithTextsAsTyped)
{
    // One record is stored, so the new card becomes record 2.
    year({Referto({{"NumFatt", "1"}})});
    show();
    fillRequired();
    edit("txtPaziente")->setText(QStringLiteral("  Rossi Mario "));
    edit("txtImporto")->clear();
    memo("txtSintomi")->setPlainText(QStringLiteral(" febbre\nè alta "));
    emergency()->setChecked(true);
    label("lblFile02")->setText(QStringLiteral("/home/medico/eco.png"));
    label("lblDesc02")->setText(QStringLiteral("Ecografia"));
    click("cmdSalva");
    EXPECT_EQ(dialogs.lastText(), kAppended);
    EXPECT_EQ(dialogs.lastType(), MsgType::Information);
    EXPECT_EQ(position(), QStringLiteral("2"));
    EXPECT_EQ(edit("txtImporto")->text(), QStringLiteral("0,00"));

    QByteArray file = yearFile();
    // Records have the fixed size kSchedaRefertoSize, so a file of twice that size means exactly
    // one record was appended.
    ASSERT_EQ(file.size(), 2 * kSchedaRefertoSize);
    const QByteArray rec = file.mid(kSchedaRefertoSize);
    // These checks read the second record at fixed offsets, where each text ends in a zero byte.
    EXPECT_EQ(rec.mid(1418, 15), QByteArray("  Rossi Mario \0", 15)) << "blanks kept";
    EXPECT_EQ(rec.mid(1784, 15), QByteArray(" febbre\n\xE8 alta \0", 15));
    EXPECT_EQ(rec.mid(25790, 3), QByteArray("\x53\xEC\x00", 3));
    EXPECT_EQ(rec.mid(1402, 5), QByteArray("0,00\0", 5));
    EXPECT_EQ(FieldOf(file, 2, QStringLiteral("File02")), QStringLiteral("/home/medico/eco.png"));
    EXPECT_EQ(FieldOf(file, 2, QStringLiteral("Desc02")), QStringLiteral("Ecografia"));
    // 1407 is the first byte after the five read at 1402 (1402 + 5). The rest of that field must
    // be zeros, not leftovers of a longer value.
    EXPECT_EQ(rec.mid(1407, 11), QByteArray(11, '\0')) << "no stale bytes after a terminator";
    EXPECT_EQ(win->Section(), 1);

    // Saving again rewrites the same record; clearing the mark stores "No".
    emergency()->setChecked(false);
    edit("txtTipologia")->setText(QStringLiteral("Visita"));
    dialogs.clear();
    click("cmdSalva");
    EXPECT_EQ(dialogs.lastText(), kUpdated);
    EXPECT_EQ(position(), QStringLiteral("2"));
    file = yearFile();
    ASSERT_EQ(file.size(), 2 * kSchedaRefertoSize);
    EXPECT_EQ(FieldOf(file, 2, QStringLiteral("Tipologia")), QStringLiteral("Visita"));
    // The same offset, 25790, checked after the first save, now holds No and its terminator in the
    // same record.
    EXPECT_EQ(file.mid(kSchedaRefertoSize + 25790, 3), QByteArray("No\0", 3));
    EXPECT_EQ(FieldOf(file, 1, QStringLiteral("NumFatt")), QStringLiteral("1"));
}

// When the year file cannot be opened, Salva shows the access message in a plain box and Nuovo
// shows it as an error. Neither clears the typed card or sets a position.
TEST_F(ReportCard, SaveFailureIsAPlainBoxAndTheCardKeepsWhatWasTyped)
{
    show();
    label("lblFile")->setText(folder()); // a folder cannot be opened as a year file
    fillRequired();
    click("cmdSalva");
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
    EXPECT_EQ(dialogs.lastType(), MsgType::Plain);
    EXPECT_EQ(position(), QString());
    EXPECT_EQ(edit("txtPaziente")->text(), QStringLiteral("Rossi Mario"));

    dialogs.clear();
    click("cmdNuovo");
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
    // Nuovo also opens the year file, which fails here before anything on the card is cleared.
    EXPECT_EQ(dialogs.lastType(), MsgType::Error);
    EXPECT_EQ(edit("txtPaziente")->text(), QStringLiteral("Rossi Mario")) << "nothing cleared";
}

// Navigation loads a record's texts unchanged but trims attachment paths and descriptions. No and
// the lower-case si both leave the emergency box clear. Moving before the first record or past the
// last one keeps the position and shows no message.
TEST_F(ReportCard, NavigationLoadsTextsAsStoredAttachmentsTrimmedAndKeepsThePanel)
{
    year({Referto({{"NumFatt", "1"}, {"Paziente", "  Primo  "}, {"Emergenza", "Sì"}, {"Diagnosi", "d1"}}),
          Referto({{"NumFatt", "2"}, {"Paziente", "Secondo"}, {"Emergenza", "No"},
                   {"File01", "  /home/medico/lastra.jpg  "}, {"Desc01", " Lastra "}, {"StudioMedico", "Altro studio"}}),
          Referto({{"NumFatt", "3"}, {"Emergenza", "si"}})});
    show();
    // Panel 6 is shown first so the test can check that browsing, unlike Nuovo, does not switch
    // back to panel 1.
    win->ShowSection(6);
    click("cmdPrimo");
    EXPECT_EQ(position(), QStringLiteral("1"));
    EXPECT_EQ(edit("txtPaziente")->text(), QStringLiteral("  Primo  "));
    EXPECT_TRUE(emergency()->isChecked());
    EXPECT_EQ(memo("txtDiagnosi")->toPlainText(), QStringLiteral("d1"));
    EXPECT_EQ(win->Section(), 6) << "browsing keeps the panel shown";
    click("cmdIndietro");
    EXPECT_EQ(position(), QStringLiteral("1"));
    click("cmdAvanti");
    EXPECT_EQ(position(), QStringLiteral("2"));
    EXPECT_FALSE(emergency()->isChecked());
    EXPECT_EQ(label("lblFile01")->text(), QStringLiteral("/home/medico/lastra.jpg"));
    EXPECT_EQ(label("lblDesc01")->text(), QStringLiteral("Lastra"));
    // The heading fields belong to each record, so record 2's practice name replaces the one on
    // screen.
    EXPECT_EQ(edit("txtStudioMedico")->text(), QStringLiteral("Altro studio"));
    click("cmdUltimo");
    EXPECT_EQ(position(), QStringLiteral("3"));
    EXPECT_FALSE(emergency()->isChecked()) << "only \"Sì\" ticks";
    click("cmdAvanti");
    EXPECT_EQ(position(), QStringLiteral("3"));
    EXPECT_TRUE(dialogs.messages.empty());

    // The heading of a browsed report becomes the stored one when the window closes.
    click("cmdIndietro");
    // After cmdIndietro the card shows record 2, so its practice name, not the one from the
    // settings, is written on close.
    win->close();
    Process();
    EXPECT_EQ(TIniFile(path("Varnholt.ini"))
                  .ReadString(QStringLiteral("Intestazione Studio"), QStringLiteral("Denominazione")),
              QStringLiteral("Altro studio"));

    // An empty year file.
    year({});
    show();
    click("cmdPrimo");
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("L'archivio non contiene nessuna scheda."));
    EXPECT_EQ(dialogs.lastType(), MsgType::Information);
}

// Checks edit lengths against the layout, how Enter moves focus, the amount filter and its
// completion, the tax-code filter and highlight, and the date and time buttons.
TEST_F(ReportCard, FieldsKeysAndLimits)
{
    show();
    // Every editor holds what its field can store; the six long texts hold 4,000 characters.
    const RecordLayout& l = SchedaRefertoLayout();
    for (int i = 0; i < l.FieldCount(); ++i) {
        const QString name = QStringLiteral("txt") + l.Field(i).name;
        // Only fields with a QLineEdit named txt plus the field name are checked; the null test
        // skips memos and fields without such an edit.
        if (auto* e = win->findChild<QLineEdit*>(name)) {
            EXPECT_EQ(e->maxLength(), l.Field(i).room) << name.toStdString();
        }
    }
    QPlainTextEdit* sintomi = memo("txtSintomi");
    sintomi->setPlainText(QString(4500, QLatin1Char('x')));
    // 4500 characters are set and 4000 are kept, so the memo enforces its limit even on text set
    // from code.
    EXPECT_EQ(sintomi->toPlainText().size(), 4000);

    // Enter rings through the edits; from the last one and from an editor back to the practice name.
    PressKey(edit("txtAsl"), Qt::Key_Return);
    EXPECT_TRUE(edit("txtPagamento")->hasFocus());
    PressKey(edit("txtMedicoRef"), Qt::Key_Return);
    EXPECT_TRUE(edit("txtStudioMedico")->hasFocus());
    sintomi->setPlainText(QStringLiteral("abc"));
    sintomi->moveCursor(QTextCursor::End);
    // The cursor is at the end, so a line break inserted by Enter would show in the text checked
    // below.
    PressKey(sintomi, Qt::Key_Return);
    EXPECT_TRUE(edit("txtStudioMedico")->hasFocus());
    EXPECT_EQ(sintomi->toPlainText(), QStringLiteral("abc")) << "no line break";

    // The amount takes digits and the comma; leaving it completes the amount.
    QLineEdit* importo = edit("txtImporto");
    importo->clear();
    // Letters and the euro sign are dropped as they are typed, which leaves 12,5.
    TypeText(importo, QStringLiteral("1a2,5€"));
    EXPECT_EQ(importo->text(), QStringLiteral("12,5"));
    // Moving focus away completes 12,5 to two decimals, 12,50; an empty amount becomes 0,00.
    Focus(edit("txtPaziente"));
    EXPECT_EQ(importo->text(), QStringLiteral("12,50"));
    importo->clear();
    // Focus must enter the empty amount and then leave it, because completion happens on leaving.
    Focus(importo);
    Focus(edit("txtPaziente"));
    EXPECT_EQ(importo->text(), QStringLiteral("0,00"));

    // The tax code is upper-cased and trimmed while typed; the highlight follows the focus.
    edit("txtCodFisc")->clear();
    // The leading blank is removed and the letters are raised, so " rss" becomes RSS.
    TypeText(edit("txtCodFisc"), QStringLiteral(" rss"));
    EXPECT_EQ(edit("txtCodFisc")->text(), QStringLiteral("RSS"));
    EXPECT_TRUE(control("effCodFisc")->isVisible());
    Focus(edit("txtAsl"));
    EXPECT_FALSE(control("effCodFisc")->isVisible());

    // Date and time buttons.
    edit("txtData")->clear();
    click("impData");
    EXPECT_EQ(edit("txtData")->text(), QStringLiteral("12/12/2026"));
    click("impOraFine");
    EXPECT_EQ(edit("txtOraFine")->text(), QStringLiteral("10:30"));
}

// Each section button shows its own pan and tmp panels and hides the others. It hides itself,
// keeps the other five buttons visible and puts focus in its memo. The loop runs from Diagnosi
// back to Sintomi, so it starts from a panel other than the first.
TEST_F(ReportCard, SectionButtonsShowOnePanelAtATime)
{
    show();
    const char* const names[] = {"Sintomi", "Referto", "Esami", "Interventi", "Farmaci", "Diagnosi"};
    for (int s = 5; s >= 0; --s) {
        click((QByteArray("cmd") + names[s]).constData());
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(control((QByteArray("pan") + names[i]).constData())->isVisible(), i == s) << names[i];
            EXPECT_EQ(control((QByteArray("tmp") + names[i]).constData())->isVisible(), i == s) << names[i];
            EXPECT_EQ(control((QByteArray("cmd") + names[i]).constData())->isVisible(), i != s) << names[i];
        }
        EXPECT_TRUE(memo((QByteArray("txt") + names[s]).constData())->hasFocus());
    }
}

// Each button opens one modal dialog of the listed class, and the report window stays visible
// afterwards. Every dialog but the patient lookup has the window as parent. lblMemory and the
// caption are checked only where a case gives a value: nullptr skips the check, while an empty
// string expects an empty label.
TEST_F(ReportCard, ButtonsOpenTheirDialogsWithTheReportsTag)
{
    show();
    struct Case { const char* button; const char* dialogClass; const char* memory; const char* caption; };
    const Case cases[] = {
        {"cmdTrova", "TfrmTrovaReferti", "referti", " Trova referti in archivio"},
        {"cmdDuplica", "TfrmRefertiEmergenze", "", " Riepilogo referti per casi di emergenza"},
        {"cmdEsporta", "TfrmExpReferti", nullptr, " Esporta archivio referti in Microsoft Excel"},
        {"cmdNumerazione", "TfrmNumerazione", "referti", "Impostazione inizio numerazione referti"},
        {"cmdFile", "TfrmAllegaCartella", "referti", nullptr},
        {"impPaziente", "TfrmTrovaPazienti", "referti", nullptr},
        {"cmdGuida", "TfrmGuida", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        QString memory, caption;
        dialogs.clear();
        // Records the lblMemory text and the caption while the dialog is up, so the test can check
        // them after the click.
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            if (auto* m = d->findChild<QLabel*>(QStringLiteral("lblMemory")))
                memory = m->text();
            caption = d->windowTitle();
            if (QLatin1String(c.button) != QLatin1String("impPaziente")) { // the lookup's start-up instance
                EXPECT_EQ(d->parentWidget(), win) << c.button;
            }
            return 0;
        });
        click(c.button);
        ASSERT_EQ(dialogs.modalClasses.size(), 1) << c.button;
        EXPECT_EQ(dialogs.modalClasses.first(), QLatin1String(c.dialogClass)) << c.button;
        if (c.memory) {
            EXPECT_EQ(memory, QLatin1String(c.memory)) << c.button;
        }
        if (c.caption) {
            EXPECT_EQ(caption, QLatin1String(c.caption)) << c.button;
        }
        EXPECT_TRUE(win->isVisible()) << c.button;
    }
    // The tax-code button: a tax code, or a number made of digits only.
    for (const auto& t : {std::pair<const char*, const char*>{" rssmra80a01h501u ", "TfrmCodFisc"},
                          {"", "TfrmCodFisc"}, {"01234567890", "TfrmPartitaIva"}}) {
        edit("txtCodFisc")->setText(QLatin1String(t.first));
        dialogs.clear();
        click("btnCodFisc");
        ASSERT_EQ(dialogs.modalClasses.size(), 1) << t.first;
        EXPECT_EQ(dialogs.modalClasses.first(), QLatin1String(t.second)) << t.first;
    }
}

// An Enter event, as a hovering mouse sends, must put each control's hint in panInfo.
TEST_F(ReportCard, HoverHintsGoToTheStatusLine)
{
    show();
    const std::pair<const char*, const char*> hints[] = {
        {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo referto."},
        {"cmdDuplica", "Visualizza il riepilogo dei referti riferiti a casi di emergenza."},
        {"cmdStampa", "Esporta e stampa il referto corrente."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei referti."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdDiagnosi", "Visualizza la sezione relativa alle conclusioni diagnostiche."},
        {"chkEmergenza", "Contrassegna come referto riferito a caso di emergenza."},
        {"impOraInizio", "Inserisci l'ora corrente."},
        {"impPaziente", "Importa i dati dall'Archivio Pazienti."},
        {"btnCodFisc", "Controlla il codice fiscale."},
    };
    QLabel* info = label("panInfo");
    for (const auto& h : hints) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control(h.first), &enter);
        EXPECT_EQ(info->text(), QString::fromUtf8(h.second)) << h.first;
    }
}
