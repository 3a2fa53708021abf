// Patient card print and preview, therapy and analysis sheets: the reports are filled from the
// card's controls as shown and go through the report seam.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "ReadBack.h"
#include "Fixtures.h"
#include "TestSupport.h"
#include "framework/Logo.h"
#include "patients/PatientCardPrint.h"
#include "patients/TfrmAnteprimaDentale.h"
#include "patients/TfrmStampaDentale.h"
#include "patients/TfrmStampaTerapia.h"
#include "platform/Clock.h"
#include "platform/Report.h"

using namespace varnholt;

namespace {

// Zero-pads to two digits, so N2(7) gives "07" and N2(18) gives "18", matching object suffixes
// such as txtCampo07 or txtTerapia18; a three-digit number is not cut.
QString N2(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

// A stand-in for the patient card window: a top-level window "frmPazienti" holding the named
// controls the documents read (edits, the two province combo edits, the notes as a memo).
class FakeCard {
public:
    // Builds every control the documents look up by name under one panel: the plain fields, four
    // edits for each of the 18 therapy rows, 32 analysis lines, two editable province combos and
    // the notes memo. Nothing is filled until set or fillPatient runs.
    FakeCard()
    {
        window = new QWidget();
        // The window name is what lets a sheet with no owner find this window as the card, as the
        // analysis print test below relies on.
        ClaimWindowName(window, QStringLiteral("frmPazienti"));
        auto* panel = new QWidget(window);   // fields sit inside panels, as on the card
        QStringList names = {"txtCognome", "txtNome", "txtCodFisc", "txtSesso", "txtDataNasc", "txtComuneNasc",
                             "txtIva", "txtIndirizzo", "txtCap", "txtComuneRes", "txtTelCasa", "txtTelUff",
                             "txtTelCel", "txtFax", "txtRecapito", "txtEmail", "txtOrari", "txtIban",
                             "txtIntestatario", "txtProfessione", "txtCarta", "txtScadeCarta", "txtPagamento",
                             "txtMedico", "txtTessera", "txtPrivacy", "txtPeso", "txtAltezza", "txtGruppo",
                             "txtAsl", "txtDisfunzioni", "txtProtesi", "txtHandicap", "txtInterventi",
                             "txtVaccinazioni", "txtMalattie", "txtPatologie", "txtTerapie", "txtFarmaci",
                             "txtAllergie", "txtRaccomandazioni"};
        // Row k adds txtInizioTerapNN, txtFineTerapNN, txtTerapiaNN and txtCostoNN, so k = 3 adds
        // the four names ending in 03.
        for (int k = 1; k <= 18; ++k)
            names << "txtInizioTerap" + N2(k) << "txtFineTerap" + N2(k) << "txtTerapia" + N2(k) << "txtCosto" + N2(k);
        for (int k = 1; k <= 32; ++k)
            names << "txtDente" + N2(k);
        for (const QString& n : names) {
            auto* e = new QLineEdit(panel);
            e->setObjectName(n);
        }
        // The combos hold two items but start at index -1, so an unfilled card shows an empty
        // province; set writes the edit text rather than choosing an item.
        for (const char* n : {"txtProvNasc", "txtProvRes"}) {
            auto* c = new QComboBox(panel);
            c->setObjectName(QString::fromLatin1(n));
            c->setEditable(true);
            c->addItems({"MI", "RM"});
            c->setCurrentIndex(-1);
        }
        // The notes are a QPlainTextEdit, not a line edit, so the documents must read a memo as
        // well.
        auto* note = new QPlainTextEdit(panel);
        note->setObjectName(QStringLiteral("txtNote"));
    }
    // Qt parent ownership frees every control with the window, and also any dialog a test parents
    // to it.
    ~FakeCard() { delete window; }

    // Takes the first widget of that name anywhere below window and writes the text the way its
    // type accepts it. A failed lookup fails the test and returns from set, and a widget of any
    // other type is left unchanged.
    void set(const QString& name, const QString& text)
    {
        QWidget* w = window->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(text);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setEditText(text);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setPlainText(text);
    }

    // Surname and notes carry outer blanks to check trimming, and several fields such as the
    // office phone and blood group stay empty. Weight and allergies are filled so that the card
    // print can be shown to leave them out.
    void fillPatient()
    {
        set("txtCognome", "  Rossi ");
        set("txtNome", "Mario");
        set("txtCodFisc", "RSSMRA80A01F205X");
        set("txtSesso", "M");
        set("txtDataNasc", "01/01/1980");
        set("txtComuneNasc", "Milano");
        set("txtProvNasc", "MI");
        set("txtIva", "01234567890");
        set("txtIndirizzo", "Via Verdi 3");
        set("txtCap", "00100");
        set("txtComuneRes", "Roma");
        set("txtProvRes", "RM");
        set("txtTelCasa", "06 123456");
        set("txtTelCel", "333 1234567");
        set("txtRecapito", "cellulare");
        set("txtEmail", "mario@example.it");
        set("txtOrari", "lunedì mattina");
        set("txtTessera", "80380001");
        set("txtPagamento", "Bonifico");
        set("txtNote", "  Paziente collaborativo  ");
        set("txtProfessione", "Ingegnere");
        set("txtIban", "IT60X0542811101000000123456");
        set("txtIntestatario", "Mario Rossi");
        set("txtMedico", "Dott. Bianchi");
        set("txtRaccomandazioni", "Evitare sforzi");
        set("txtPeso", "78 kg");
        set("txtAllergie", "Penicillina");
    }

    // Owned by FakeCard; tests pass it to the print functions as the card.
    QWidget* window;
};

// Installs a RecordingReportSeam, so every print or preview becomes a recorded job holding its
// operation and its filled report.
class PrintTest : public VarnholtTest {
protected:
    // The seam is installed after base setup and removed before base teardown, so it is in place
    // for the whole test body.
    void SetUp() override
    {
        VarnholtTest::SetUp();
        SetReportSeam(&seam);
    }
    void TearDown() override
    {
        SetReportSeam(nullptr);
        VarnholtTest::TearDown();
    }

    // Shows a sheet window modally and presses one of its buttons.
    void runSheet(TForm& window, const char* button)
    {
        // The handler below runs while the window is shown modally and records whether the pressed
        // button hid it; the check after ShowModalDialog fails if the button left the window open.
        bool closedByItself = false;
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            Click(Ctl<QPushButton>(d, QString::fromLatin1(button)));
            closedByItself = !d->isVisible();
            return 0;
        });
        window.ShowModalDialog();
        EXPECT_TRUE(closedByItself);
    }

    // Declared before card, so the card and any report template it holds are destroyed before the
    // seam.
    RecordingReportSeam seam;
    FakeCard card;
};

TEST_F(PrintTest, CardPrintTakesEveryRowFromTheCardAsShown)
{
    // Prints without preview and expects exactly one single-page job from the "Scheda informativa"
    // template.
    card.fillPatient();
    PrintPatientCard(card.window, false);
    ASSERT_EQ(seam.jobs.size(), 1u);
    const auto& job = seam.jobs[0];
    EXPECT_EQ(job.op, RecordingReportSeam::Op::Print);
    EXPECT_EQ(job.PageCount(), 1);
    EXPECT_EQ(job.report->reportName, "Scheda informativa");
    EXPECT_EQ(job.Text("txtTitolo"), "SCHEDA ANAGRAFICA PAZIENTE");

    // A sample of rows, in no fixed order: the surname loses its outer blanks, row 3 joins fiscal
    // code and sex with "  -  Sesso: ", rows 5 and 9 join town and province with "  -  Prov. ",
    // and the note is trimmed.
    const struct { int row; const char* caption; QString value; } rows[] = {
        {1, "Cognome Paziente:", "Rossi"},
        {2, "Nome Paziente:", "Mario"},
        {3, "Codice fiscale:", "RSSMRA80A01F205X  -  Sesso: M"},
        {5, "Comune di nascita:", "Milano  -  Prov. MI"},
        {9, "Comune di residenza:", "Roma  -  Prov. RM"},
        {8, "CAP:", "00100"},
        {16, "Giorni e orari preferiti:", "lunedì mattina"},
        {17, "Tessera sanitaria n.", "80380001"},
        {18, "Modalità di pagamento:", "Bonifico"},
        {19, "Note:", "Paziente collaborativo"},
        {21, "IBAN:", "IT60X0542811101000000123456"},
        {24, "Raccomandazioni mediche:", "Evitare sforzi"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(job.Text("titCampo" + N2(r.row)), QString::fromUtf8(r.caption)) << r.row;
        EXPECT_EQ(job.Text("txtCampo" + N2(r.row)), r.value) << r.row;
    }
    // No clock is set in this test, so the exact footer relies on the time the base fixture
    // provides.
    EXPECT_EQ(job.Text("txtCalce"), "Stampa eseguita in data 12/12/2026 alle ore 10:30:00");
    // The data controller, payment card and medical history are not on the card print.
    const TPreparedPage& page = job.report->PreparedPage(0);
    // Weight and allergies were filled by fillPatient, yet no value row holds them; row 24 still
    // exists on the prepared page, so the scan covered every printed row.
    for (int k = 1; k <= 24; ++k) {
        const QString v = job.Text("txtCampo" + N2(k));
        EXPECT_FALSE(v.contains("78 kg") || v.contains("Penicillina")) << k;
    }
    EXPECT_NE(page.Find("txtCampo24"), nullptr);
}

// Preview of a card that nobody filled: the job is a preview and every row is still printed.
TEST_F(PrintTest, CardPreviewOfAnEmptyCardShowsOnlyTheSeparatorsAndFooter)
{
    PrintPatientCard(card.window, true);
    ASSERT_EQ(seam.jobs.size(), 1u);
    const auto& job = seam.jobs[0];
    EXPECT_EQ(job.op, RecordingReportSeam::Op::Preview);
    for (int k = 1; k <= 24; ++k) {
        // Separators are joined in even around empty values, so row 3 reads "  -  Sesso: " and
        // rows 5 and 9 read "  -  Prov. "; the other 21 rows are empty.
        const QString expected = k == 3 ? "  -  Sesso: " : (k == 5 || k == 9) ? "  -  Prov. " : "";
        EXPECT_EQ(job.Text("txtCampo" + N2(k)), expected) << k;
    }
    EXPECT_EQ(job.Text("txtCalce"), "Stampa eseguita in data 12/12/2026 alle ore 10:30:00");
}

TEST_F(PrintTest, CardLayoutKeepsTheDesignPositionsInMillimetres)
{
    PrintPatientCard(card.window, false);
    ASSERT_EQ(seam.jobs.size(), 1u);
    TReport& r = *seam.jobs[0].report;
    // Portrait page with 10 mm margins. The logo spans 3 to 20 across, and the title runs from 23
    // to 188.
    EXPECT_EQ(r.Page(0)->orientation, TPageOrientation::Portrait);
    EXPECT_EQ(r.Page(0)->margins, QMarginsF(10, 10, 10, 10));
    EXPECT_EQ(r.FindObject("imgLogo")->rect, QRectF(3, 3, 17, 13));
    EXPECT_EQ(r.FindObject("txtTitolo")->rect.left(), 23);
    EXPECT_EQ(r.FindObject("txtTitolo")->rect.size(), QSizeF(165, 9));
    for (int k : {1, 2, 24}) {
        // Rows are 10 mm apart starting at 24: row 2 at 34 and row 24 at 24 + 23 * 10 = 254, each
        // 6 high. Captions run from 3 to 55 and values from 60 to 188, the title's right edge.
        EXPECT_EQ(r.FindObject("titCampo" + N2(k))->rect, QRectF(3, 24 + (k - 1) * 10, 52, 6)) << k;
        EXPECT_EQ(r.FindObject("txtCampo" + N2(k))->rect, QRectF(60, 24 + (k - 1) * 10, 128, 6)) << k;
        // Word wrap is off, so a long value stays on its own line instead of running into the next
        // row 10 mm below.
        EXPECT_FALSE(r.FindText("txtCampo" + N2(k))->wordWrap);
    }
    // The footer sits at 269, below row 24, which ends at 260.
    EXPECT_EQ(r.FindObject("txtCalce")->rect.top(), 269);
    EXPECT_EQ(r.FindObject("txtCalce")->rect.size(), QSizeF(185, 6));
}

TEST_F(PrintTest, TheCardHoldsItsReportRepSchedaAndEveryPrintRefillsIt)
{
    card.fillPatient();
    PrintPatientCard(card.window, false);
    // The template is a TReport child of the card named repScheda, created by the first print.
    auto* repScheda = card.window->findChild<TReport*>(QStringLiteral("repScheda"));
    ASSERT_NE(repScheda, nullptr);
    EXPECT_EQ(repScheda->reportName, "Scheda informativa");
    EXPECT_EQ(repScheda->FindText("txtCampo01")->Text(), "Rossi");

    // The next print and the preview use the same template, filled anew from the card.
    card.set("txtCognome", "Verdi");
    // Emptying the note checks that the old value does not survive the refill.
    card.set("txtNote", "");
    PrintPatientCard(card.window, true);
    // Still exactly one repScheda, so the preview reused the template instead of building a second
    // one.
    EXPECT_EQ(card.window->findChildren<TReport*>(QStringLiteral("repScheda")).size(), 1);
    ASSERT_EQ(seam.jobs.size(), 2u);
    EXPECT_EQ(seam.jobs[1].op, RecordingReportSeam::Op::Preview);
    EXPECT_EQ(seam.jobs[1].Text("txtCampo01"), "Verdi");
    EXPECT_EQ(seam.jobs[1].Text("txtCampo19"), "");
    // The fixed title and caption texts are kept through the refill.
    EXPECT_EQ(seam.jobs[1].Text("txtTitolo"), "SCHEDA ANAGRAFICA PAZIENTE");
    EXPECT_EQ(seam.jobs[1].Text("titCampo19"), "Note:");
}

TEST_F(PrintTest, ValuesArePrintedLiterallyNeverAsMarkup)
{
    card.set("txtCognome", "<b>Rossi</b> & <i>figli</i>");
    PrintPatientCard(card.window, false);
    ASSERT_EQ(seam.jobs.size(), 1u);
    TReportText* t = seam.jobs[0].report->FindText("txtCampo01");
    ASSERT_NE(t, nullptr);
    // Tags and ampersand are kept character for character and no run is bold, so the value is not
    // read as rich text.
    EXPECT_EQ(t->Text(), "<b>Rossi</b> & <i>figli</i>");
    for (const TTextRun& run : t->Runs())
        EXPECT_FALSE(run.bold);
}

TEST_F(PrintTest, CardValuesComeOnlyFromTheCardItself)
{
    // A dialog owned by the card has controls of the same names; they are not the card's.
    card.set("txtCodFisc", "RSSMRA80A01F205X");
    // The dialog is a child of the card window, so FakeCard frees it.
    auto* owned = new QDialog(card.window);
    auto* other = new QLineEdit(owned);
    other->setObjectName("txtCodFisc");
    other->setText("ALTRO");
    // Only the card's own controls count. A missing name gives an empty string, and so does a null
    // card.
    EXPECT_EQ(CardValue(card.window, "txtCodFisc"), "RSSMRA80A01F205X");
    EXPECT_EQ(CardValue(card.window, "txtNonEsiste"), "");
    EXPECT_EQ(CardValue(nullptr, "txtCodFisc"), "");
}

// Therapy sheet printed through its window. Patient and history fields carry label, two blanks and
// value, and the address joins street, town and province with " - ".
TEST_F(PrintTest, TherapySheetPrintsRowsHistoryAndFrameThenCloses)
{
    card.fillPatient();
    card.set("txtInizioTerap01", "01/02/2026");
    card.set("txtFineTerap01", "28/02/2026");
    // The outer blanks of the therapy are dropped on the sheet.
    card.set("txtTerapia01", " Fisioterapia ");
    card.set("txtCosto01", "120,5");        // printed as typed
    // Row 18 is the last therapy row; row 2 is left empty and prints empty.
    card.set("txtTerapia18", "Controllo");
    TfrmStampaTerapia window(card.window);
    runSheet(window, "btnStampa");

    ASSERT_EQ(seam.jobs.size(), 1u);
    const auto& job = seam.jobs[0];
    EXPECT_EQ(job.op, RecordingReportSeam::Op::Print);
    EXPECT_EQ(job.PageCount(), 1);
    // Empty fields keep their label and the two blanks, as the office phone and blood group rows
    // show.
    const struct { const char* object; QString text; } expected[] = {
        {"txtPaziente", "Paziente:  Rossi Mario"},
        {"txtCodFisc", "Codice fiscale:  RSSMRA80A01F205X"},
        {"txtIndirizzo", "Via Verdi 3 - Roma RM"},
        {"txtRecapito", "cellulare"},
        {"txtInizioTerap01", "01/02/2026"},
        {"txtFineTerap01", "28/02/2026"},
        {"txtTerapia01", "Fisioterapia"},
        {"txtCosto01", "120,5"},
        {"txtTerapia02", ""},
        {"txtTerapia18", "Controllo"},
        {"txtTelCasa", "Tel. casa:  06 123456"},
        {"txtTelUff", "Tel. ufficio:  "},
        {"txtGiorni", "Giorni e orari preferiti:  lunedì mattina"},
        {"txtTessera", "Tessera sanitaria n.  80380001"},
        {"txtPagamento", "Modalità di pagamento:  Bonifico"},
        {"txtMedico", "Medico:  Dott. Bianchi"},
        {"txtPeso", "Peso:  78 kg"},
        {"txtGruppo", "Gruppo sanguigno:  "},
        {"txtAllergie", "Allergie accertate:  Penicillina"},
        {"txtRaccomandazioni", "Evitare sforzi"},
        {"txtCalce", "Stampa eseguita in data 12/12/2026 alle ore 10:30:00"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(job.Text(QString::fromLatin1(e.object)), e.text) << e.object;
    // Costs are right-aligned in their column.
    EXPECT_EQ(job.report->FindText("txtCosto01")->hAlign, THAlign::Right);
    // The analysis lines belong to the other sheet.
    EXPECT_EQ(job.report->FindObject("txtDente01"), nullptr);
    // txtInformativa is on the prepared page, while the analysis lines are absent from the therapy
    // template.
    EXPECT_NE(job.report->PreparedPage(0).Find("txtInformativa"), nullptr);
}

TEST_F(PrintTest, AnalysisPreviewNumbersEveryLineAndTakesTheNotes)
{
    card.fillPatient();
    card.set("txtDente01", "Glicemia 90 mg/dl");
    card.set("txtDente32", "Colesterolo 180");
    TfrmAnteprimaDentale window(card.window);
    runSheet(window, "btnStampa");

    ASSERT_EQ(seam.jobs.size(), 1u);
    const auto& job = seam.jobs[0];
    EXPECT_EQ(job.op, RecordingReportSeam::Op::Preview);
    EXPECT_EQ(job.Text("txtDente01"), "1) Glicemia 90 mg/dl");
    EXPECT_EQ(job.Text("txtDente05"), "5) ");
    EXPECT_EQ(job.Text("txtDente32"), "32) Colesterolo 180");
    EXPECT_EQ(job.Text("txtNote"), "Paziente collaborativo");
    EXPECT_EQ(job.Text("txtPaziente"), "Paziente:  Rossi Mario");
    EXPECT_EQ(job.Text("txtEmail"), "E-mail:  mario@example.it");
    // The medical history belongs to the therapy sheet.
    EXPECT_EQ(job.report->FindObject("txtAllergie"), nullptr);
    EXPECT_EQ(job.report->FindObject("txtRaccomandazioni"), nullptr);
}

TEST_F(PrintTest, AnalysisPrintFindsTheStartUpCardWhenItsOwnerIsNotTheCard)
{
    card.fillPatient();
    TfrmStampaDentale window;   // no owner: the start-up card "frmPazienti" is read
    runSheet(window, "btnStampa");
    ASSERT_EQ(seam.jobs.size(), 1u);
    EXPECT_EQ(seam.jobs[0].op, RecordingReportSeam::Op::Print);
    EXPECT_EQ(seam.jobs[0].Text("txtPaziente"), "Paziente:  Rossi Mario");
    EXPECT_EQ(seam.jobs[0].Text("txtDente02"), "2) ");
}

// btnAnnulla must close the window by itself, which runSheet checks, and must leave the seam
// without jobs.
TEST_F(PrintTest, AnnullaClosesWithoutPrinting)
{
    TfrmStampaTerapia window(card.window);
    runSheet(window, "btnAnnulla");
    EXPECT_TRUE(seam.jobs.empty());
}

// The seam keeps every job of the test, so the three blocks expect 1, 2 and then 3 jobs and read
// the newest one; each window is destroyed at the end of its block.
TEST_F(PrintTest, SheetsCarryLogoBmpOrTheBuiltInPicture)
{
    // No file: the built-in picture.
    {
        TfrmStampaTerapia window(card.window);
        runSheet(window, "btnStampa");
        ASSERT_EQ(seam.jobs.size(), 1u);
        EXPECT_EQ(seam.jobs[0].report->FindPicture("imgLogo")->image, BuiltInLogo());
    }
    // A logo of its own.
    QImage logo(30, 20, QImage::Format_RGB32);
    logo.fill(QColor(0, 0, 255));
    // Logo.bmp is written into the test folder, where the sheets find it. The printed picture
    // keeps its 30 by 20 size and its blue pixels.
    ASSERT_TRUE(logo.save(path("Logo.bmp"), "BMP"));
    {
        TfrmStampaDentale window(card.window);
        runSheet(window, "btnStampa");
        ASSERT_EQ(seam.jobs.size(), 2u);
        const QImage printed = seam.jobs[1].report->FindPicture("imgLogo")->image;
        EXPECT_EQ(printed.size(), QSize(30, 20));
        EXPECT_EQ(printed.pixelColor(5, 5), QColor(0, 0, 255));
    }
    // A damaged file: the built-in picture, no message.
    writeFile("Logo.bmp", "BM not really a bitmap");
    {
        // A file with a bitmap signature but no valid image falls back to the built-in picture.
        TfrmAnteprimaDentale window(card.window);
        runSheet(window, "btnStampa");
        ASSERT_EQ(seam.jobs.size(), 3u);
        EXPECT_EQ(seam.jobs[2].report->FindPicture("imgLogo")->image, BuiltInLogo());
    }
    // No message was shown for the damaged file, nor at any other point.
    EXPECT_TRUE(dialogs.messages.empty());
}

// Builds and fills the therapy template directly, without a window, and exports it; the overlong
// therapy still gives a one-page report.
TEST_F(PrintTest, SheetRendersToPdf)
{
    card.fillPatient();
    card.set("txtTerapia01", "Terapia con un testo molto lungo che non entra nella colonna della tabella");
    TReport report;
    BuildSheetReport(report, TPatientSheet::Therapy);
    FillSheetReport(report, TPatientSheet::Therapy, card.window, BuiltInLogo());
    // The report is prepared before it is exported and before its page count is read.
    report.Prepare();
    ASSERT_TRUE(report.ExportPdf(path("Sheet.pdf")));
    // Every PDF file begins with the %PDF signature.
    EXPECT_TRUE(readFile("Sheet.pdf").startsWith("%PDF"));
    EXPECT_EQ(report.PageCount(), 1);
}

// The three patient documents written as PDF and read back by pdftotext: one page each, the
// title, values of the card behind their labels and the time of printing.
TEST_F(PrintTest, EveryPatientDocumentReadsBackFromItsPdf)
{
    // Fixes the time for this test so that each footer has a known text; it is cleared after the
    // loop.
    SetFixedNow(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3)));
    card.fillPatient();
    card.set("txtInizioTerap01", "02/03/2026");
    card.set("txtTerapia01", "Amoxicillina 1 g");
    card.set("txtDente03", "Emocromo nella norma");
    // Each case names its PDF, builds and fills a report, and lists the texts expected on the
    // page.
    struct Case {
        const char* name;
        std::function<void(TReport&)> make;
        QStringList lines;   // each on one line of the page, blanks collapsed
    };
    // The lambdas capture this to reach the fixture's card.
    const std::vector<Case> cases = {
        {"card",
         [this](TReport& r) {
             BuildCardReport(r);
             FillCardReport(r, card.window);
         },
         {"SCHEDA ANAGRAFICA PAZIENTE", "Cognome Paziente: Rossi", "Codice fiscale: RSSMRA80A01F205X - Sesso: M",
          "Comune di residenza: Roma - Prov. RM", "Modalità di pagamento: Bonifico",
          "Raccomandazioni mediche: Evitare sforzi"}},
        {"therapy",
         [this](TReport& r) {
             BuildSheetReport(r, TPatientSheet::Therapy);
             FillSheetReport(r, TPatientSheet::Therapy, card.window, BuiltInLogo());
         },
         {"Paziente: Rossi Mario", "Codice fiscale: RSSMRA80A01F205X", "STORICO TERAPIE",
          "02/03/2026 Amoxicillina 1 g", "Peso: 78 kg", "Allergie accertate: Penicillina", "Evitare sforzi"}},
        {"analyses",
         [this](TReport& r) {
             BuildSheetReport(r, TPatientSheet::Analysis);
             FillSheetReport(r, TPatientSheet::Analysis, card.window, BuiltInLogo());
         },
         {"Paziente: Rossi Mario", "Via Verdi 3 - Roma RM", "ANALISI CLINICHE ED ESITI",
          "3) Emocromo nella norma", "E-mail: mario@example.it", "ANNOTAZIONI", "Paziente collaborativo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TReport report;
        c.make(report);
        report.Prepare();
        const QString file = path(QString::fromLatin1(c.name) + ".pdf");
        ASSERT_TRUE(report.ExportPdf(file));
        QString error;
        const QString text = ReadPdfText(file, true, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // pdftotext ends each page with a form feed, so a single form feed means a single page.
        EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
        QStringList lines;
        // simplified collapses the double blanks the reports put after labels and around
        // separators, so a row 3 caption and value read back as one line with single blanks.
        for (const QString& l : text.split(QLatin1Char('\n')))
            lines << l.simplified();
        const QString page = lines.join(QLatin1Char('\n'));
        // Every case also expects the footer with the fixed time.
        for (const QString& expected : c.lines + QStringList{"Stampa eseguita in data 05/03/2026 alle ore 09:07:03"})
            EXPECT_TRUE(page.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
    // Sets a null QDateTime once all cases have run.
    SetFixedNow(QDateTime());
}

} // namespace
