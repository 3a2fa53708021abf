// The supplier card driven through its controls: save, navigation, duplicate, the field rules, the
// buttons beside the fields, and print, preview and PDF of the card on screen.
#include "CardWindowTest.h"
#include "TestSupport.h"
#include "ReadBack.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "framework/CardScheme.h"
#include "suppliers/SupplierCardPrint.h"
#include "suppliers/SupplierRecord.h"
#include "suppliers/TfrmFornitori.h"

using namespace varnholt;

namespace {

// The archive length in bytes the tests expect after one card is saved; the second save must leave
// it unchanged, so an update rewrites the card and does not add one.
constexpr int kSize = 3643;
// Exact message texts, compared whole against the text the recorded dialogs last showed.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kNoCompany = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta fornitrice.");

using Values = FieldList;

// Builds one raw record from field/value pairs through the supplier layout; a test archive is
// several of these joined end to end.
QByteArray supplier(const Values& values) { return RecordOf(SchedaFornitoreLayout(), values); }

// Reads one field of the card numbered from 1, as the position label counts, out of raw archive
// bytes.
QString fieldOf(const QByteArray& archive, int number, const QString& field)
{
    return FieldOf(SchedaFornitoreLayout(), archive, number, field);
}

// Adds to the card-window fixture a raw reader for the archive and a ready archive of three cards.
class SupplierCardTest : public CardWindowTest<TfrmFornitori> {
protected:
    QByteArray archive() const { return readFile(QStringLiteral("Fornitori.qrv")); }
    // Three cards in file order: ALFA plain, BETA with the call-back flag set, GAMMA with a first
    // attachment, so each position can be told apart by name, flag or attachment.
    void threeRecords()
    {
        writeFile(QStringLiteral("Fornitori.qrv"),
                  supplier({{"Ditta", "ALFA"}}) + supplier({{"Ditta", "BETA"}, {"Ricontatta", "Sì"}}) +
                      supplier({{"Ditta", "GAMMA"}, {"File01", "/tmp/listino.pdf"}}));
    }
};

TEST_F(SupplierCardTest, SavesANewCardTrimmedAndRewritesItOnTheNextSave)
{
    EXPECT_EQ(card->windowTitle(), QStringLiteral(" Varnholt 3.0 - Anagrafica Fornitori"));
    // Blanks are typed around the company so the saved record can be seen to drop them while the
    // editor keeps them.
    TypeText(ed(QStringLiteral("txtDitta")), QStringLiteral("  Ferramenta Rossi  "));
    TypeText(ed(QStringLiteral("txtQuestioni")), QStringLiteral("fattura 12"));
    // Ticking stores Sì on the first save; the click before the second save unticks it, and the
    // rewrite must store No.
    Click(Ctl<QCheckBox>(card.get(), QStringLiteral("chkRicontatta")));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), kAppended);
    EXPECT_EQ(dialogs.lastType(), MsgType::Information);
    // The first save on an empty archive appends, so the position label becomes 1 and the card now
    // counts as stored.
    EXPECT_EQ(pos(), QStringLiteral("1"));
    QByteArray a = archive();
    ASSERT_EQ(a.size(), kSize);
    // The record opens with the company field, holding the trimmed name followed by zero bytes
    // rather than the blanks that were typed.
    EXPECT_EQ(a.left(19), QByteArray("\x10" "Ferramenta Rossi") + QByteArray(2, '\0'));
    EXPECT_EQ(a.mid(2134, 3), QByteArray("\x02\x53\xEC", 3));
    EXPECT_EQ(fieldOf(a, 1, QStringLiteral("Questioni")), QStringLiteral("fattura 12"));
    // The screen keeps what was typed.
    EXPECT_EQ(text(QStringLiteral("txtDitta")), QStringLiteral("  Ferramenta Rossi  "));

    Click(Ctl<QCheckBox>(card.get(), QStringLiteral("chkRicontatta")));
    click(QStringLiteral("cmdSalva"));
    // The card now has a position, so saving again takes the update path and its message, not the
    // append one.
    EXPECT_EQ(dialogs.lastText(), kUpdated);
    a = archive();
    ASSERT_EQ(a.size(), kSize);
    EXPECT_EQ(fieldOf(a, 1, QStringLiteral("Ricontatta")), QStringLiteral("No"));
}

TEST_F(SupplierCardTest, ACompanyOfBlanksIsMissingAndTheFileIsNotOpened)
{
    // A company made only of blanks counts as missing even though another field is filled.
    TypeText(ed(QStringLiteral("txtDitta")), QStringLiteral("   "));
    TypeText(ed(QStringLiteral("txtNote")), QStringLiteral("nota"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), kNoCompany);
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    // After the warning, focus returns to the company editor, and the archive file is never
    // created.
    EXPECT_EQ(QApplication::focusWidget(), ed(QStringLiteral("txtDitta")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Fornitori.qrv"))));
}

// One navigation case: the button, the position label before the click and the label expected
// after.
struct NavCase {
    const char* button;
    const char* before;
    const char* after;
    const char* company; // shown after; nullptr: unchanged (none)
};

TEST_F(SupplierCardTest, NavigationFollowsThePositionLabel)
{
    threeRecords();
    // An empty label counts as no position: Primo, Indietro and Avanti go to 1 and Ultimo to 3.
    // Indietro from 1 and Avanti from 3 stay put and load nothing, so the company keeps its
    // marker.
    const NavCase cases[] = {
        {"cmdPrimo", "", "1", "ALFA"},      {"cmdPrimo", "3", "1", "ALFA"},
        {"cmdIndietro", "", "1", "ALFA"},   {"cmdIndietro", "1", "1", nullptr},
        {"cmdIndietro", "3", "2", "BETA"},  {"cmdAvanti", "", "1", "ALFA"},
        {"cmdAvanti", "2", "3", "GAMMA"},   {"cmdAvanti", "3", "3", nullptr},
        {"cmdUltimo", "", "3", "GAMMA"},    {"cmdUltimo", "1", "3", "GAMMA"},
    };
    for (const NavCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from '" + c.before + "'");
        // Each case starts from a new card, then forces the label and writes a marker into the
        // company editor, so any load shows up as a changed company.
        click(QStringLiteral("cmdNuovo"));
        Ctl<QLabel>(card.get(), QStringLiteral("lblPosizione"))->setText(QLatin1String(c.before));
        ed(QStringLiteral("txtDitta"))->setText(QStringLiteral("shown"));
        // Cleared so the check below proves that moving over a filled archive shows no message at
        // all.
        dialogs.clear();
        click(QLatin1String(c.button));
        EXPECT_EQ(pos(), QLatin1String(c.after));
        EXPECT_EQ(text(QStringLiteral("txtDitta")), c.company ? QLatin1String(c.company) : QLatin1String("shown"));
        EXPECT_TRUE(dialogs.messages.empty());
    }
    // A loaded card shows its flag and attachments.
    click(QStringLiteral("cmdPrimo"));
    // From 1, Avanti reaches BETA with its flag ticked, then GAMMA, whose flag is clear and whose
    // attachment path fills lblFile01.
    click(QStringLiteral("cmdAvanti"));
    EXPECT_TRUE(Ctl<QCheckBox>(card.get(), QStringLiteral("chkRicontatta"))->isChecked());
    click(QStringLiteral("cmdAvanti"));
    EXPECT_FALSE(Ctl<QCheckBox>(card.get(), QStringLiteral("chkRicontatta"))->isChecked());
    EXPECT_EQ(text(QStringLiteral("lblFile01")), QStringLiteral("/tmp/listino.pdf"));
}

TEST_F(SupplierCardTest, AnEmptyArchiveIsToldAndNextEmptiesTheLabel)
{
    // With no archive every button shows the empty message; only Avanti also clears the position
    // label, the other three leave the forced 2 in place.
    for (const char* button : {"cmdPrimo", "cmdUltimo", "cmdIndietro", "cmdAvanti"}) {
        SCOPED_TRACE(button);
        Ctl<QLabel>(card.get(), QStringLiteral("lblPosizione"))->setText(QStringLiteral("2"));
        dialogs.clear();
        click(QLatin1String(button));
        EXPECT_EQ(dialogs.lastText(), kEmpty);
        EXPECT_EQ(pos(), QLatin1String(button) == QLatin1String("cmdAvanti") ? QString() : QStringLiteral("2"));
    }
}

TEST_F(SupplierCardTest, DuplicateKeepsTheFieldsAndFlagAndDropsAttachmentsAndPosition)
{
    threeRecords();
    click(QStringLiteral("cmdUltimo"));
    // GAMMA is stored unflagged, so ticking it here shows that the duplicate takes the flag on
    // screen, not the stored one.
    Click(Ctl<QCheckBox>(card.get(), QStringLiteral("chkRicontatta")));
    // Duplicating clears the position and the attachment label but keeps the fields and flag, so
    // the next save appends the copy as card 4 without the attachment.
    click(QStringLiteral("cmdDuplica"));
    EXPECT_EQ(pos(), QString());
    EXPECT_EQ(text(QStringLiteral("txtDitta")), QStringLiteral("GAMMA"));
    EXPECT_TRUE(Ctl<QCheckBox>(card.get(), QStringLiteral("chkRicontatta"))->isChecked());
    EXPECT_EQ(text(QStringLiteral("lblFile01")), QString());
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(pos(), QStringLiteral("4"));
    EXPECT_EQ(fieldOf(archive(), 4, QStringLiteral("Ditta")), QStringLiteral("GAMMA"));
    EXPECT_EQ(fieldOf(archive(), 4, QStringLiteral("Ricontatta")), QStringLiteral("Sì"));
    EXPECT_EQ(fieldOf(archive(), 4, QStringLiteral("File01")), QString());
    // A new card cannot be duplicated.
    click(QStringLiteral("cmdNuovo"));
    dialogs.clear();
    // A new card has no position, so there is nothing to duplicate and a warning is shown.
    click(QStringLiteral("cmdDuplica"));
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
}

TEST_F(SupplierCardTest, FieldsFollowTheEnterRingAndTheirKeyRules)
{
    // The Enter order ends where it began, so the last step checks that Return on the notes wraps
    // back to the company.
    const QStringList ring = {"txtDitta", "txtTitolare", "txtRecapito", "txtIndirizzoRes", "txtProvRes",
                              "txtComuneRes", "txtCapRes", "txtPagamento", "txtTelCasa", "txtTelUff",
                              "txtTelCel", "txtFax", "txtEmail", "txtCodFisc", "txtCarta", "txtScadeCarta",
                              "txtPartitaIva", "txtIban", "txtArticoli", "txtOfferte", "txtOrdine",
                              "txtQuestioni", "txtNote", "txtDitta"};
    // Stops one short of the end: the last entry only serves as the target of the step before it.
    for (int i = 0; i + 1 < ring.size(); ++i) {
        QWidget* f = ctl(ring[i]);
        Focus(f);
        // While a field has focus, its companion control, eff followed by the field's name past
        // the first three letters, must be visible.
        EXPECT_TRUE(ctl(QStringLiteral("eff") + ring[i].mid(3))->isVisible()) << ring[i].toStdString();
        PressKey(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* now = QApplication::focusWidget();
        QWidget* expected = ctl(ring[i + 1]);
        // Focus may land on a child of the expected control, as with the province combo box's own
        // line edit.
        EXPECT_TRUE(now == expected || now->parentWidget() == expected) << ring[i].toStdString();
    }
    // Every editor is limited to its field's room.
    EXPECT_EQ(ed(QStringLiteral("txtTitolare"))->maxLength(), 120);
    EXPECT_EQ(ed(QStringLiteral("txtPartitaIva"))->maxLength(), 11);
    // The province limit sits on the combo box's line edit, not on the combo itself.
    EXPECT_EQ(Ctl<QComboBox>(card.get(), QStringLiteral("txtProvRes"))->lineEdit()->maxLength(), 2);

    // Blanks are dropped and plain letters upper-cased, but the accented letter is kept as typed.
    TypeText(ed(QStringLiteral("txtCodFisc")), QStringLiteral(" rssmra70à"));
    EXPECT_EQ(text(QStringLiteral("txtCodFisc")), QStringLiteral("RSSMRA70à"));
    // Card and VAT editors keep digits only: 45a3-2 becomes 4532 and 01x2 becomes 012.
    TypeText(ed(QStringLiteral("txtCarta")), QStringLiteral("45a3-2"));
    EXPECT_EQ(text(QStringLiteral("txtCarta")), QStringLiteral("4532"));
    TypeText(ed(QStringLiteral("txtPartitaIva")), QStringLiteral("01x2"));
    EXPECT_EQ(text(QStringLiteral("txtPartitaIva")), QStringLiteral("012"));
    // The postal code takes letters as typed, unlike the VAT and card editors.
    TypeText(ed(QStringLiteral("txtCapRes")), QStringLiteral("00a1"));
    EXPECT_EQ(text(QStringLiteral("txtCapRes")), QStringLiteral("00a1"));
    TypeText(ed(QStringLiteral("txtEmail")), QStringLiteral(" a@b.it "));
    EXPECT_EQ(text(QStringLiteral("txtEmail")), QStringLiteral("a@b.it"));
    auto* prov = Ctl<QComboBox>(card.get(), QStringLiteral("txtProvRes"));
    // The province combo upper-cases what is typed and offers a fixed list of 112 entries.
    TypeText(prov->lineEdit(), QStringLiteral("rm"));
    EXPECT_EQ(prov->currentText(), QStringLiteral("RM"));
    EXPECT_EQ(prov->count(), 112);
}

TEST_F(SupplierCardTest, ButtonsBesideTheFieldsOpenTheirChecksAndTheMail)
{
    // The check opened depends on the field's content: in txtCodFisc an 11-digit value opens the
    // VAT check, while a 16-character code or an empty field opens the fiscal-code check.
    const struct { const char* field; const char* value; const char* button; const char* dialog; } cases[] = {
        {"txtCodFisc", "RSSMRA70A01H501U", "btnCodFisc", "TfrmCodFisc"},
        {"txtCodFisc", "01234567890", "btnCodFisc", "TfrmPartitaIva"},
        {"txtCodFisc", "", "btnCodFisc", "TfrmCodFisc"},
        {"txtPartitaIva", "01234567890", "btnPartitaIva", "TfrmPartitaIva"},
        {"txtCarta", "4532015112830366", "btnCarta", "TfrmCarta"},
        {"txtIban", "IT60X0542811101000000123456", "btnIban", "TfrmIban"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.value);
        ed(QLatin1String(c.field))->setText(QLatin1String(c.value));
        dialogs.clear();
        click(QLatin1String(c.button));
        // The dialog log is cleared before each click, so its first class is the dialog that
        // button raised.
        ASSERT_FALSE(dialogs.modalClasses.isEmpty());
        EXPECT_EQ(dialogs.modalClasses.first(), QLatin1String(c.dialog));
    }
    // The e-mail button hands a mailto URL to the recorded opener rather than showing a dialog.
    ed(QStringLiteral("txtEmail"))->setText(QStringLiteral("ordini@rossi.it?cc=x@y.it"));
    click(QStringLiteral("btnEmail"));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(opener.opened[0].query(), QString()); // the "?" is part of the address, not a parameter
}

TEST_F(SupplierCardTest, HintsAndWindowsOfTheToolbar)
{
    auto* panInfo = Ctl<QLabel>(card.get(), QStringLiteral("panInfo"));
    // An Enter event is sent by hand as well as the mouse move, so the hover text lands in panInfo
    // whichever one the window reacts to.
    QTest::mouseMove(ctl(QStringLiteral("cmdRicontatta")));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(ctl(QStringLiteral("cmdRicontatta")), &enter);
    EXPECT_EQ(panInfo->text(), QStringLiteral("Visualizza l'elenco dei Fornitori da ricontattare."));
    const struct { const char* button; const char* window; } windows[] = {
        {"cmdTrova", "TfrmTrovaFornitori"}, {"cmdRicontatta", "TfrmRicontattaFor"},
        {"cmdEsporta", "TfrmExpFornitori"}, {"cmdFile", "TfrmAllegaCartella"}, {"cmdGuida", "TfrmGuida"},
    };
    for (const auto& w : windows) {
        // OpenedBy records the windows a click opens; each toolbar button must open its named
        // window with the card as owner.
        const OpenedWindow opened = OpenedBy(dialogs, [&] { click(QLatin1String(w.button)); });
        ASSERT_GE(opened.count, 1) << w.button;
        EXPECT_EQ(opened.className, QLatin1String(w.window)) << w.button;
        EXPECT_EQ(opened.owner, card.get()) << w.button;
    }
}

// ---------------------------------------------------------------- print, preview and PDF

TEST_F(SupplierCardTest, PrintAndPreviewShowTheCardAsOnScreen)
{
    // The company has blanks around it and the notes look like markup, to show the print trims the
    // company and prints the notes literally.
    ed(QStringLiteral("txtDitta"))->setText(QStringLiteral("  Ferramenta Rossi "));
    Ctl<QComboBox>(card.get(), QStringLiteral("txtProvRes"))->setEditText(QStringLiteral("RM"));
    ed(QStringLiteral("txtNote"))->setText(QStringLiteral("<b>nota</b> & altro"));
    click(QStringLiteral("cmdStampa"));
    click(QStringLiteral("cmdAnteprima"));
    // Print and preview each add one job to the recorded report seam, in click order, and the
    // print job is inspected.
    ASSERT_EQ(reports.jobs.size(), 2u);
    EXPECT_EQ(reports.jobs[0].op, RecordingReportSeam::Op::Print);
    EXPECT_EQ(reports.jobs[1].op, RecordingReportSeam::Op::Preview);
    const auto& job = reports.jobs[0];
    EXPECT_EQ(job.PageCount(), 1);
    EXPECT_EQ(job.Text(QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"));
    EXPECT_EQ(job.Text(QStringLiteral("titCampo06")), QStringLiteral("Provincia:"));
    EXPECT_EQ(job.Text(QStringLiteral("txtCampo06")), QStringLiteral("RM"));
    EXPECT_EQ(job.Text(QStringLiteral("txtCampo01")), QStringLiteral("Ferramenta Rossi"));
    // The flag was never ticked, so the printed call-back field reads No.
    EXPECT_EQ(job.Text(QStringLiteral("txtCampo23")), QStringLiteral("No"));
    EXPECT_EQ(job.Text(QStringLiteral("txtCampo24")), QStringLiteral("<b>nota</b> & altro"));
    EXPECT_EQ(job.Text(QStringLiteral("txtCalce")), QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00"));
    // Printing and preview never save: the archive file is still absent.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Fornitori.qrv"))));
}

TEST_F(SupplierCardTest, PdfIsWrittenReadBackAndOfferedForOpening)
{
    ed(QStringLiteral("txtDitta"))->setText(QStringLiteral("Farmacia Città"));
    ed(QStringLiteral("txtIban"))->setText(QStringLiteral("IT60X0542811101000000123456"));
    Click(Ctl<QCheckBox>(card.get(), QStringLiteral("chkRicontatta")));
    // The export writes Fornitore.pdf in the test folder and asks whether to open it; with no
    // answer queued the file URL reaches the opener.
    click(QStringLiteral("cmdPDF"));
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.lastType(), MsgType::Confirmation);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                                 "Si vuole aprire il file?"));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(path(QStringLiteral("Fornitore.pdf"))));
    QString error;
    // Reads the text back; simplified() folds runs of blanks and line breaks so a caption and its
    // value match however the page spaces them.
    const QString pdf = ReadPdfText(path(QStringLiteral("Fornitore.pdf")), true, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("SCHEDA ANAGRAFICA FORNITORE")));
    EXPECT_TRUE(pdf.simplified().contains(QStringLiteral("Denominazione Ditta: Farmacia Città")));
    EXPECT_TRUE(pdf.simplified().contains(QStringLiteral("IBAN: IT60X0542811101000000123456")));
    EXPECT_TRUE(pdf.simplified().contains(QStringLiteral("Da ricontattare: Sì")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00")));

    // Again, answering No: the file is replaced and not opened.
    ed(QStringLiteral("txtDitta"))->setText(QStringLiteral("Seconda Ditta"));
    // The queued No answers the next confirmation, so the second export replaces the file but the
    // opener still holds only the first URL.
    dialogs.answers.push_back(mrNo);
    click(QStringLiteral("cmdPDF"));
    EXPECT_EQ(opener.opened.size(), 1u);
    const QString again = ReadPdfText(path(QStringLiteral("Fornitore.pdf")), true, &error);
    EXPECT_TRUE(again.contains(QStringLiteral("Seconda Ditta")));
}

TEST_F(SupplierCardTest, APdfThatCannotBeWrittenIsReportedAndNothingIsAsked)
{
    QDir().mkpath(path(QStringLiteral("Fornitore.pdf"))); // a folder stands where the file should go
    // With a folder in the file's place the write fails: exactly one error message, no
    // confirmation and nothing opened.
    click(QStringLiteral("cmdPDF"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastType(), MsgType::Error);
    EXPECT_TRUE(opener.opened.empty());
}

} // namespace
