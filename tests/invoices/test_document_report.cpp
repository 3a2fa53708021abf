// The document report of both kinds: objects filled by name from the window on screen, the two
// VAT sentences, the logo and its fallback, print, preview and the PDF read back with pdftotext.
#include "DocumentFixture.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <sys/stat.h>

#include "ReadBack.h"
#include "Unprivileged.h"
#include "documents/DocumentReport.h"
#include "framework/Logo.h"
#include "platform/Report.h"
#include "storage/Messages.h"

using namespace varnholt;

using namespace varnholt::documents;

namespace {

// Drives the invoice and estimate windows through print, preview, PDF and cancel, and checks the
// report jobs the fixture records, the messages shown, the files written and what the opener was
// asked to open. fill builds an unsaved document by pressing cmdNuovo and setting every named
// control, and runAction queues a modal handler that presses btnStampa before clicking a toolbar
// button, because the modal dialog blocks the click until a handler closes it. The tests read
// reports.jobs, dialogs.messages and opener.opened from the fixture; tests that loop clear what
// they reuse and close the window between rounds. PDF content is checked by reading the written
// file back as text.
class DocumentReportTest : public DocumentFixture {
protected:
    // An unsaved invoice (or estimate) on screen.
    TDocumentWindow* fill(bool invoice, bool exempt)
    {
        // open(invoice) picks the window kind, and cmdNuovo starts a blank document so the values
        // below are not mixed with a loaded record.
        TDocumentWindow* w = open(invoice);
        Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
        // One value per control name. The empty issuer VAT number and customer tax code exercise
        // how the report keeps or drops their labels, and the tags in txtRiferimenti check that a
        // value is printed as plain text. The totals are typed, not computed, and agree: 2 × 50,00
        // = 100,00, plus 22% gives 22,00 and 122,00.
        const DocValues values = {
            {"txtNumFatt", "7"}, {"txtData", "15/01/2016"}, {"txtDitta", "Studio Medico Bianchi"},
            {"txtViaDitta", "Via Roma 1"}, {"txtCapDitta", "20100"}, {"txtCittaDitta", "Milano"},
            {"txtProvDitta", "MI"}, {"txtIvaDitta", ""}, {"txtCodFiscDitta", "BNCMRA70A01F205X"},
            {"txtLibero01", "Tel. 02 123456"}, {"txtCliente", "Alfa Servizi srl"}, {"txtViaCliente", "Corso Italia 5"},
            {"txtCapCliente", "10100"}, {"txtCittaCliente", "Torino"}, {"txtProvCliente", "TO"},
            {"txtIvaCliente", "01234567890"}, {"txtCodFiscCliente", ""}, {"txtRiferimenti", "Visita <b>del</b> 3"},
            {"txtPagamento", "Bonifico"}, {"txtNote", "Grazie"}, {"txtQuant01", "2"},
            {"txtCodice01", "V01"}, {"txtDesc01", "Visita specialistica"}, {"txtPrezzo01", "50,00"},
            {"txtPercSconto01", ""}, {"txtImporto01", "100,00"}, {"txtPercIva", "22"},
            {"txtTotImponibile", "100,00"}, {"txtTotImposta", "22,00"}, {"txtTotIva", "122,00"},
            {"txtTotEsente", "0,00"}, {"txtTotFattura", "122,00"}, {"memImmatricolazione", "3 rate"},
        };
        for (const auto& v : values)
            set(w, v.first, v.second);
        // chkSaldata is the box the exempt argument drives; TheBoxChoosesOneOfTheTwoVatSentences
        // shows that it alone picks the VAT sentence.
        Ctl<QCheckBox>(w, QStringLiteral("chkSaldata"))->setChecked(exempt);
        return w;
    }
    // Runs a toolbar dialog and presses its action button.
    void runAction(QWidget* w, const char* button)
    {
        // The handler must be queued before the click: the dialog is modal, so the click returns
        // only after the handler has pressed btnStampa and returned mrOk.
        dialogs.modalHandlers.push_back([](QDialog* d) {
            Click(Ctl<QWidget>(d, QStringLiteral("btnStampa")));
            return int(mrOk);
        });
        // QLatin1String is enough because callers pass plain ASCII control names.
        Click(Ctl<QWidget>(w, QLatin1String(button)));
    }
};

// Prints an invoice and compares each report object, found by name, with the screen value plus the
// label the report adds around it.
TEST_F(DocumentReportTest, ObjectsAreFilledByNameFromTheScreen)
{
    TDocumentWindow* w = fill(true, false);
    runAction(w, "cmdStampa");
    // Exactly one job is expected; none would mean the print action was never reached.
    ASSERT_EQ(reports.jobs.size(), 1u);
    const auto& job = reports.jobs[0];
    EXPECT_EQ(job.op, RecordingReportSeam::Op::Print);
    // The city line joins postcode, city and province with single spaces. An issuer without a VAT
    // number keeps the "P.IVA:" label and then the tax code. Controls with nothing on screen, such
    // as txtBanca, keep only their label or, like txtQuant02, stay empty.
    const struct { const char* object; const char* text; } table[] = {
        {"txtNumFatt", "Fattura n. 7"},
        {"txtData", "Data emissione:  15/01/2016"},
        {"txtDitta", "Studio Medico Bianchi"},
        {"txtCittaDitta", "20100 Milano MI"},
        {"txtIvaDitta", "P.IVA:   C.F. BNCMRA70A01F205X"},   // an issuer without VAT number keeps the label
        {"txtLibero01", "Tel. 02 123456"},
        {"txtCliente", "Alfa Servizi srl"},
        {"txtCittaCliente", "10100 Torino TO"},
        {"txtIvaCliente", "P.IVA: 01234567890"},
        {"txtCodFiscCliente", ""},                             // no bare "C.F. "
        {"txtRiferimenti", "Visita <b>del</b> 3"},             // a value is never markup
        {"txtPagamento", "Pagamento: Bonifico"},
        {"txtBanca", "Banca d'appoggio: "},
        {"txtNote", "Note: Grazie"},
        {"titQuant", "Quant."},
        {"txtQuant01", "2"},
        {"txtDesc01", "Visita specialistica"},
        {"txtImporto01", "100,00"},
        {"txtQuant02", ""},
        {"titTotFattura", "TOT. FATTURA"},
        {"txtTotFattura", "122,00 "},
        {"txtPercIva", "22"},
        {"txtVeicolo", "Tessera sanitaria n.  "},
        {"txtImmatricolazione", "Rateazione:  3 rate"},
        {"txtTarga", "Interessi di mora:  "},
        {"titSpettabile", "Spettabile"},
    };
    // The object name is streamed into the failure so the wrong row can be told apart.
    for (const auto& row : table)
        EXPECT_EQ(job.Text(QLatin1String(row.object)), QString::fromUtf8(row.text)) << row.object;
    // Bold parts are the design's, not the value's.
    TReportText* num = job.report->FindText(QStringLiteral("txtNumFatt"));
    // ASSERT stops the test before the null pointer would be dereferenced below.
    ASSERT_TRUE(num);
    // The heading is one run marked bold, so the bold comes from the report design while the typed
    // value adds none.
    EXPECT_EQ(num->Runs(), (TTextLine{TTextRun{QStringLiteral("Fattura n. 7"), true}}));
    // value(0) gives a default run when Runs() is empty, so a missing run reads as not bold
    // instead of failing.
    EXPECT_FALSE(job.report->FindText(QStringLiteral("txtRiferimenti"))->Runs().value(0).bold);
    // Names without regard to case, positions in millimetres.
    TReportObject* row30 = job.report->FindObject(QStringLiteral("TXTIMPORTO30"));
    ASSERT_TRUE(row30);
    // Rows start at 88 mm and step 5 mm, so row 30 lies 29 steps down: 88 + 145 = 233 mm.
    EXPECT_DOUBLE_EQ(row30->rect.top(), 88 + 5 * 29);
    EXPECT_DOUBLE_EQ(row30->rect.left(), 169);
    // All 30 item rows fit on a single page.
    EXPECT_EQ(job.PageCount(), 1);
}

// Previews an estimate once with the exemption box ticked and once without.
TEST_F(DocumentReportTest, TheBoxChoosesOneOfTheTwoVatSentences)
{
    for (bool exempt : {true, false}) {
        SCOPED_TRACE(exempt);
        // Emptying the job list each round keeps this round's job at index 0.
        reports.clear();
        TDocumentWindow* w = fill(false, exempt);
        // Line boxes change nothing on the page.
        Ctl<QCheckBox>(w, QStringLiteral("chkEs01"))->setChecked(!exempt);
        runAction(w, "cmdAnteprima");
        ASSERT_EQ(reports.jobs.size(), 1u);
        EXPECT_EQ(reports.jobs[0].op, RecordingReportSeam::Op::Preview);
        EXPECT_EQ(reports.jobs[0].Text(QStringLiteral("txtEsenzione")), exempt ? ExemptSentence() : TaxedSentence());
        // The estimate kind changes both the heading and the total title.
        EXPECT_EQ(reports.jobs[0].Text(QStringLiteral("txtNumFatt")), QStringLiteral("Preventivo n. 7"));
        EXPECT_EQ(reports.jobs[0].Text(QStringLiteral("titTotFattura")), QStringLiteral("TOT. PREVENTIVO"));
        // Closing the estimate window and processing events lets the next round's fill open a
        // fresh window.
        frmPreventivi->close();
        Process();
    }
}

TEST_F(DocumentReportTest, LogoIsReadAtEveryShowingWithTheBuiltInPictureInstead)
{
    // A logo file that is not an image must fall back to the built-in picture without any message.
    writeFile(QStringLiteral("Logo.bmp"), QByteArray("not a picture"));
    TDocumentWindow* w = fill(true, false);
    runAction(w, "cmdStampa");
    ASSERT_EQ(reports.jobs.size(), 1u);
    EXPECT_EQ(reports.jobs[0].report->FindPicture(QStringLiteral("imgLogo"))->image, BuiltInLogo());
    EXPECT_TRUE(dialogs.messages.empty());

    // A 40×20 red picture saved with SaveLogo must appear on the next print of the same window, so
    // the logo is read at each printing, not once.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(SaveLogo(red));
    runAction(w, "cmdStampa");
    ASSERT_EQ(reports.jobs.size(), 2u);
    const QImage printed = reports.jobs[1].report->FindPicture(QStringLiteral("imgLogo"))->image;
    EXPECT_EQ(printed.size(), red.size());
    // Pixel (5,5) lies inside the 40×20 image.
    EXPECT_EQ(printed.pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(DocumentReportTest, CancelPrintsNothing)
{
    TDocumentWindow* w = fill(true, false);
    // Pressing btnAnnulla and returning mrCancel must leave the job list empty.
    dialogs.modalHandlers.push_back([](QDialog* d) {
        Click(Ctl<QWidget>(d, QStringLiteral("btnAnnulla")));
        return int(mrCancel);
    });
    Click(Ctl<QWidget>(w, QStringLiteral("cmdStampa")));
    EXPECT_TRUE(reports.jobs.empty());
}

// Each kind writes its own file, read back with pdftotext; No leaves the dialog open and nothing opened.
TEST_F(DocumentReportTest, PdfOfEachKindIsReadBack)
{
    // The invoice row is exempt and the estimate row is taxed, so both sentences get read back
    // from a real file.
    const struct { bool invoice; bool exempt; const char* file; const char* heading; const char* total; } table[] = {
        {true, true, "Fattura.pdf", "Fattura n. 7", "TOT. FATTURA"},
        {false, false, "Preventivo.pdf", "Preventivo n. 7", "TOT. PREVENTIVO"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.file);
        // Messages and opened URLs are cleared so the checks below see only this round.
        dialogs.clear();
        opener.opened.clear();
        TDocumentWindow* w = fill(row.invoice, row.exempt);
        bool stayedOpen = false;
        // No answers the success question, which is why nothing gets opened.
        dialogs.answers = {mrNo};
        // stayedOpen is captured by reference; after btnStampa writes the file the dialog must
        // still be visible, and the handler then returns mrCancel to close it.
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            Click(Ctl<QWidget>(d, QStringLiteral("btnStampa")));
            stayedOpen = d->isVisible();
            return int(mrCancel);
        });
        Click(Ctl<QWidget>(w, QStringLiteral("cmdPDF")));
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(opener.opened.empty());
        // ASSERT guards back(), which must not be called on an empty list.
        ASSERT_FALSE(dialogs.messages.empty());
        EXPECT_EQ(dialogs.messages.back().type, MsgType::Confirmation);
        EXPECT_EQ(dialogs.messages.back().text, PdfDoneQuestion());

        QString error;
        const QString pdf = ReadPdfText(path(QLatin1String(row.file)), true, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // simplified() collapses runs of whitespace, so the double space in the instalment line
        // matches "Rateazione: 3 rate".
        const QString flat = pdf.simplified();
        EXPECT_TRUE(flat.contains(QLatin1String(row.heading))) << flat.toStdString();
        EXPECT_TRUE(flat.contains(QLatin1String(row.total)));
        EXPECT_TRUE(flat.contains(QStringLiteral("Alfa Servizi srl")));
        EXPECT_TRUE(flat.contains(QStringLiteral("Visita specialistica")));
        EXPECT_TRUE(flat.contains(QStringLiteral("Visita <b>del</b> 3")));   // a typed tag prints as typed
        EXPECT_TRUE(flat.contains(QStringLiteral("Rateazione: 3 rate")));
        EXPECT_TRUE(flat.contains(row.exempt ? QStringLiteral("RISCONTRATA PREVALENTE FINALITA' DI TUTELA DELLA SALUTE")
                                             : QStringLiteral("Prestazione sanitaria soggetta a IVA ed esente da imposta di bollo")));
        w->close();
        Process();
    }
    // Each kind wrote only its own file; Yes opens it.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Fattura.pdf"))));
    // With both PDFs on disk, an exempt invoice answered Yes must leave the estimate PDF byte for
    // byte the same and open only the invoice PDF.
    TDocumentWindow* w = fill(true, true);
    const QByteArray before = readFile(QStringLiteral("Preventivo.pdf"));
    dialogs.answers = {mrYes};
    runAction(w, "cmdPDF");
    EXPECT_EQ(readFile(QStringLiteral("Preventivo.pdf")), before);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(path(QStringLiteral("Fattura.pdf"))));
}

// "Sì" to open the PDF or the spreadsheet just written, on a desktop that cannot open it: the user
// is told so in a warning naming the file.
TEST_F(DocumentReportTest, AFileTheDesktopCannotOpenIsNamedInAWarning)
{
    // With refuses set the opener still records the URL, but reports that opening failed.
    opener.refuses = true;
    // Builds the expected warning around the file path in native separators.
    auto notOpened = [this](const char* file) {
        return QStringLiteral("Attenzione: non è stato possibile aprire il file «%1».\n\r\n\r"
                              "Verificare che il file esista e che nel computer sia installato un programma in "
                              "grado di aprirlo.")
            .arg(QDir::toNativeSeparators(path(QLatin1String(file))));
    };
    TDocumentWindow* w = fill(true, false);
    dialogs.answers = {mrYes};
    runAction(w, "cmdPDF");
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(path(QStringLiteral("Fattura.pdf"))));
    // Two messages: the success question first, then the warning.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, PdfDoneQuestion());
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_EQ(dialogs.lastText(), notOpened("Fattura.pdf"));

    dialogs.clear();
    // The export asks two questions; Yes to both reaches the step that opens the spreadsheet.
    dialogs.answers = {mrYes, mrYes};
    // The export dialog's own cmdEsporta writes the file before the questions.
    dialogs.modalHandlers.push_back([](QDialog* d) {
        Click(Ctl<QWidget>(d, QStringLiteral("cmdEsporta")));
        return int(mrOk);
    });
    Click(Ctl<QWidget>(w, QStringLiteral("cmdEsporta")));
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[1], QUrl::fromLocalFile(path(QStringLiteral("Fatture.xls"))));
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_EQ(dialogs.lastText(), notOpened("Fatture.xls"));
}

// A PDF that cannot be written (a folder in its place, a program folder that may not be written)
// shows the archive-access message and no success question; nothing is opened and the old file
// stays byte for byte.
TEST_F(DocumentReportTest, AnUnwritablePdfShowsTheArchiveAccessMessageAndKeepsTheOldFile)
{
    for (bool invoice : {true, false}) {
        const QString pdf = invoice ? QStringLiteral("Fattura.pdf") : QStringLiteral("Preventivo.pdf");
        SCOPED_TRACE(pdf.toStdString());
        TDocumentWindow* w = fill(invoice, false);
        // mkpath puts a directory where the PDF would go, so writing the file must fail.
        ASSERT_TRUE(QDir().mkpath(path(pdf)));   // a folder in the file's place
        dialogs.clear();
        runAction(w, "cmdPDF");
        // A single Error message, with no success question after it.
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].type, MsgType::Error);
        EXPECT_EQ(dialogs.messages[0].text, ArchiveAccessMessage());
        EXPECT_TRUE(opener.opened.empty());
        EXPECT_TRUE(QFileInfo(path(pdf)).isDir());
        // The directory is removed so neither the next round nor the read-only part finds it.
        ASSERT_TRUE(QDir(path(pdf)).removeRecursively());
        w->close();
        Process();
    }

    // A read-only program folder holding the PDFs of an earlier export.
    writeFile(QStringLiteral("Fattura.pdf"), QByteArray("%PDF-1.4\n% fattura precedente\n%%EOF\n"));
    writeFile(QStringLiteral("Preventivo.pdf"), QByteArray("%PDF-1.4\n% preventivo precedente\n%%EOF\n"));
    const QByteArray oldInvoice = readFile(QStringLiteral("Fattura.pdf"));
    const QByteArray oldEstimate = readFile(QStringLiteral("Preventivo.pdf"));
    TDocumentWindow* invoice = fill(true, false);
    TDocumentWindow* estimate = fill(false, false);
    ::chmod(QFile::encodeName(folder()).constData(), 0555);
    auto* self = this;
    // Mode 0555 keeps the folder readable but refuses writes to a process without privilege, so
    // the checks run through EXPECT_AS_UNPRIVILEGED; the lambda reaches the fixture through self
    // and uses CHECK_THAT, returning true at its end.
    EXPECT_AS_UNPRIVILEGED(folder(), ([self, invoice, estimate] {
        for (TDocumentWindow* w : {invoice, estimate}) {
            self->dialogs.clear();
            self->runAction(w, "cmdPDF");
            CHECK_THAT(self->dialogs.messages.size() == 1);
            CHECK_THAT(self->dialogs.messages[0].type == MsgType::Error);
            CHECK_THAT(self->dialogs.messages[0].text == ArchiveAccessMessage());
            CHECK_THAT(self->opener.opened.empty());
        }
        return true;
    }));
    // Both old files must be unchanged after the refused writes.
    EXPECT_EQ(readFile(QStringLiteral("Fattura.pdf")), oldInvoice);
    EXPECT_EQ(readFile(QStringLiteral("Preventivo.pdf")), oldEstimate);
    // Listing files, hidden ones included, whose names contain ".pdf" must give only the two old
    // PDFs, so no partial or temporary file is left behind.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".pdf")),
              (QStringList{QStringLiteral("Fattura.pdf"), QStringLiteral("Preventivo.pdf")}));
}

} // namespace
