// The drug sheet printed from the card on screen and the archive export "Archivio_Farmaci.xls",
// driven through their controls and read back by pdftotext and LibreOffice Calc.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <memory>

#include "Fixtures.h"
#include "ReadBack.h"
#include "TestSupport.h"
#include "framework/CardSheet.h"
#include "drugs/DrugRecord.h"
#include "drugs/TfrmExpFarmaci.h"
#include "drugs/TfrmFarmaci.h"
#include "drugs/TfrmStampaFarmaco.h"
#include "platform/Clock.h"
#include "text/Cp1252.h"

using namespace varnholt;

namespace {

// Pairs each card edit with the caption expected on the printed sheet. The report holds the
// caption as "tit" plus the edit name without "txt". The captions are compared exactly as listed,
// including the one without a colon.
const char* const kRows[][2] = {
    {"txtFarmaco", "Nome farmaco:"},         {"txtProduttore", "Produttore:"},
    {"txtPrincipio", "Principio attivo:"},   {"txtComposizione", "Composizione:"},
    {"txtCategoria", "Categoria:"},          {"txtTipoRic", "Tipo ricetta:"},
    {"txtCodMin", "Codice Minsan:"},         {"txtClasse", "Classe:"},
    {"txtNotaAifa", "Nota AIFA:"},           {"txtAtc", "ATC:"},
    {"txtForma", "Forma farmaceutica:"},     {"txtRegime", "Regime S.S.N."},
    {"txtDurata", "Durata trattamento:"},    {"txtPeriodo", "Periodo validità:"},
    {"txtDosaggioBam", "Dosaggio bambini:"}, {"txtDosaggioAdu", "Dosaggio adulti:"},
    {"txtDosaggioAnz", "Dosaggio anziani:"}, {"txtConservazione", "Conservazione:"},
    {"txtConfezione", "Confezione:"},        {"txtPrezzo", "Prezzo in euro:"},
    {"txtIndicazioni", "Indicazioni:"},      {"txtControindicazioni", "Controindicazioni:"},
    {"txtInterazioni", "Interazioni:"},      {"txtAvvertenze", "Avvertenze speciali:"},
    {"txtAnnotazioni", "Annotazioni:"},
};

// Each test gets a recording report seam in place of real printing, and a fixed clock so the
// printed time is predictable. TearDown passes an empty time and a null seam, undoing both in the
// reverse order of SetUp.
class DrugDocumentsTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
        SetReportSeam(&reports);
        SetFixedNow(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3)));
    }
    void TearDown() override
    {
        SetFixedNow(QDateTime());
        SetReportSeam(nullptr);
        VarnholtTest::TearDown();
    }
    // The card is looked up on each call, so it is the same window the printing and export dialogs
    // are given as parent.
    QWidget* card() { return Form(QStringLiteral("frmFarmaci")); }
    QAbstractItemModel* model(QWidget* f) { return Ctl<QTableView>(f, QStringLiteral("grdRecords"))->model(); }
    // Finds a grid column by the name held in its header's UserRole, so tests do not depend on
    // column positions. A missing name records a failure and returns -1.
    int column(QWidget* f, const QString& name)
    {
        QAbstractItemModel* m = model(f);
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == name)
                return c;
        ADD_FAILURE() << "no column " << name.toStdString();
        return -1;
    }
    // The export window is parented to the card and owned by the returned pointer. It is shown and
    // events are processed, so its grid has been filled from the archive before the test reads the
    // model.
    std::unique_ptr<TfrmExpFarmaci> openExport()
    {
        auto f = std::make_unique<TfrmExpFarmaci>(card());
        f->show();
        Process();
        return f;
    }
};

} // namespace

TEST_F(DrugDocumentsTest, TheSheetPrintsEveryFieldOfTheCardAsShownAndTheTimeOfPrinting)
{
    card()->show();
    Process();
    for (const auto& row : kRows)
        Ctl<QLineEdit>(card(), QLatin1String(row[0]))->setText(QStringLiteral("  v ") + QLatin1String(row[0]) + QStringLiteral(" "));
    // The name contains markup characters, to check that the sheet prints them literally.
    Ctl<QLineEdit>(card(), QStringLiteral("txtFarmaco"))->setText(QStringLiteral("<b>Tachipirina</b> & C"));
    Ctl<QCheckBox>(card(), QStringLiteral("chkDaOrdinare"))->setChecked(true);

    TfrmStampaFarmaco f(card());
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Stampa scheda corrente"));
    f.show();
    Process();
    Click(Ctl<QPushButton>(&f, QStringLiteral("btnStampa")));
    // Printing closes the dialog. The seam records exactly one portrait print job of one page.
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(reports.jobs.size(), 1u);
    const auto& job = reports.jobs[0];
    EXPECT_EQ(job.op, RecordingReportSeam::Op::Print);
    EXPECT_EQ(job.PageCount(), 1);
    EXPECT_EQ(job.report->Page(0)->orientation, TPageOrientation::Portrait);
    EXPECT_EQ(job.Text(QStringLiteral("titArcataSup")), QStringLiteral("SCHEDA FARMACO"));
    for (const auto& row : kRows) {
        SCOPED_TRACE(row[0]);
        const QString name = QLatin1String(row[0]);
        if (name != QLatin1String("txtFarmaco")) {
            EXPECT_EQ(job.Text(name), QStringLiteral("v ") + name); // trimmed
        }
        EXPECT_EQ(job.Text(QStringLiteral("tit") + name.mid(3)), QString::fromUtf8(row[1]));
    }
    EXPECT_EQ(job.Text(QStringLiteral("txtFarmaco")), QStringLiteral("<b>Tachipirina</b> & C")); // shown as typed, never as markup
    // The footer takes its time from the fixed clock set in SetUp.
    EXPECT_EQ(job.Text(QStringLiteral("txtCalce")), QStringLiteral("Stampa eseguita in data 05/03/2026 alle ore 09:07:03"));
    // Neither the flag nor the attachments are printed.
    EXPECT_EQ(job.report->FindObject(QStringLiteral("txtDaOrdinare")), nullptr);
    card()->hide();
}

TEST_F(DrugDocumentsTest, CancelPrintsNothingAndANewCardPrintsEmptyValues)
{
    card()->show();
    Process();
    {
        TfrmStampaFarmaco f(card());
        f.show();
        Process();
        Click(Ctl<QPushButton>(&f, QStringLiteral("btnAnnulla")));
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(reports.jobs.empty());
    }
    // The card is still new here, so the sheet shows an empty name and the default "0,00" price.
    TfrmStampaFarmaco f(card());
    f.show();
    Process();
    Click(Ctl<QPushButton>(&f, QStringLiteral("btnStampa")));
    ASSERT_EQ(reports.jobs.size(), 1u);
    EXPECT_EQ(reports.jobs[0].Text(QStringLiteral("txtFarmaco")), QString());
    EXPECT_EQ(reports.jobs[0].Text(QStringLiteral("txtPrezzo")), QStringLiteral("0,00"));
    EXPECT_EQ(reports.jobs[0].Text(QStringLiteral("txtCalce")),
              QStringLiteral("Stampa eseguita in data 05/03/2026 alle ore 09:07:03"));
    card()->hide();
}

TEST_F(DrugDocumentsTest, TheSheetShowsLongValuesWholeOnItsPage)
{
    // Every value of its full room fits its row: read back from the page as a PDF.
    card()->show();
    Process();
    // "Indicazione " is 12 characters, and with 238 x's the value is 250 characters long.
    const QString indications = QStringLiteral("Indicazione ") + QString(238, QLatin1Char('x'));
    Ctl<QLineEdit>(card(), QStringLiteral("txtIndicazioni"))->setText(indications);
    Ctl<QLineEdit>(card(), QStringLiteral("txtFarmaco"))->setText(QString(50, QLatin1Char('W')));
    TfrmStampaFarmaco f(card());
    // The dialog is bypassed: the report is filled from the card and prepared directly, then
    // exported as a PDF, so the real layout can be read back as text.
    FillCardSheetReport(*f.Report(), f.Def(), card());
    f.Report()->Prepare();
    ASSERT_TRUE(f.Report()->ExportPdf(path(QStringLiteral("Scheda.pdf"))));
    QString error;
    const QString text = ReadPdfText(path(QStringLiteral("Scheda.pdf")), false, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QString flat = text;
    // Newlines and blanks are removed, so a long value wrapped over several lines still shows up
    // as one unbroken run.
    flat.remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    EXPECT_TRUE(flat.contains(QString(238, QLatin1Char('x')))) << text.toStdString();
    EXPECT_TRUE(flat.contains(QString(50, QLatin1Char('W'))));
    EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA FARMACO")));
    EXPECT_TRUE(text.contains(QStringLiteral("Periodo validità:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 05/03/2026 alle ore 09:07:03")));
    // pdftotext ends each page with a form feed, so a single form feed means the sheet stayed on
    // one page.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
    card()->hide();
}

TEST_F(DrugDocumentsTest, TheExportGridHasTheColumnsOfTheArchive)
{
    struct Col { const char* name; const char* title; int width; bool editable; };
    const Col cols[] = {
        {"colNum", "N.", 60, false},                          {"colFarmaco", "Nome farmaco", 250, false},
        {"colProduttore", "Produttore", 250, false},          {"colPrincipio", "Principio attivo", 250, false},
        {"colComposizione", "Composizione", 250, true},       {"colCategoria", "Categoria", 250, true},
        {"colTipoRic", "Tipo ricetta", 250, false},           {"colCodMin", "Codice Minsan", 250, false},
        {"colNotaAifa", "Nota AIFA", 180, false},             {"colAtc", "ATC", 180, false},
        {"colForma", "Forma farmaceutica", 250, true},        {"colRegime", "Regime S.S.N.", 250, false},
        {"colDurata", "Durata trattamento", 250, false},      {"colPeriodo", "Periodo validità", 250, false},
        {"colDosaggioBam", "Dosaggio bambini", 250, true},    {"colDosaggioAdu", "Dosaggio adulti", 250, false},
        {"colDosaggioAnz", "Dosaggio anziani", 250, false},   {"colConservazione", "Conservazione", 250, false},
        {"colConfezione", "Confezione", 250, true},           {"colPrezzo", "Prezzo in euro", 200, true},
        {"colIndicazioni", "Indicazioni", 300, true},         {"colControindicazioni", "Controindicazioni", 300, true},
        {"colInterazioni", "Interazioni", 300, false},        {"colAvvertenze", "Avvertenze speciali", 300, true},
        {"colAnnotazioni", "Annotazioni", 300, true},         {"colDaOrdinare", "Da ordinare", 100, true},
    };
    // One record is written so that row 0 exists and the editable flags can be read from real
    // cells.
    writeFile(QStringLiteral("Farmaci.qrv"), RecordBytes(SchedaFarmacoLayout(), {{{"Farmaco", "A"}}}));
    auto f = openExport();
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Esporta Archivio Farmaci in Microsoft Excel"));
    QAbstractItemModel* m = model(f.get());
    auto* view = Ctl<QTableView>(f.get(), QStringLiteral("grdRecords"));
    // The grid has the "N." numbering column plus the 25 card fields, and "Da ordinare" is the
    // last column.
    ASSERT_EQ(m->columnCount(), int(std::size(cols)));
    for (int c = 0; c < m->columnCount(); ++c) {
        SCOPED_TRACE(cols[c].name);
        EXPECT_EQ(m->headerData(c, Qt::Horizontal, Qt::UserRole).toString(), QLatin1String(cols[c].name));
        EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(cols[c].title));
        EXPECT_EQ(view->columnWidth(c), cols[c].width);
        // Only the columns marked true accept edits. The price column is one of them, which the
        // next test relies on.
        EXPECT_EQ(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), cols[c].editable);
    }
}

TEST_F(DrugDocumentsTest, TheExportWritesTheGridAsShownAndCalcReadsItBack)
{
    const FieldValues tachipirina = {
        {"Farmaco", "Tachipirina"}, {"Produttore", "Angelini"}, {"Principio", "paracetamolo"},
        {"Composizione", "500 mg"}, {"Categoria", "analgesici"}, {"TipoRic", "RR"}, {"CodMin", "012345678"},
        {"Classe", "A"}, {"NotaAifa", "66"}, {"Atc", "N02BE01"}, {"Forma", "compresse"}, {"Regime", "SSN"},
        {"Durata", "5 giorni"}, {"Periodo", "30 giorni"}, {"DosaggioBam", "½ compressa"},
        {"DosaggioAdu", "1 compressa"}, {"DosaggioAnz", "1 compressa"}, {"Conservazione", "sotto 25 °C"},
        {"Confezione", "20 compresse"}, {"Prezzo", "5,90"}, {"Indicazioni", "febbre & dolore"},
        {"Controindicazioni", "epatopatie"}, {"Interazioni", "nessuna"}, {"Avvertenze", "<non superare>"},
        {"Annotazioni", "città"}, {"DaOrdinare", "Sì"}, {"File01", "/tmp/x.pdf"}};
    // This record has no class, to show how the Minsan column joins code and class when the class
    // is empty.
    const FieldValues noClass = {{"Farmaco", "Senza classe"}, {"CodMin", "987"}, {"DaOrdinare", "No"}};
    const QByteArray archive = RecordBytes(SchedaFarmacoLayout(), {tachipirina, noClass});
    writeFile(QStringLiteral("Farmaci.qrv"), archive);
    auto f = openExport();
    QAbstractItemModel* m = model(f.get());
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->index(0, column(f.get(), QStringLiteral("colNum"))).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(m->index(1, column(f.get(), QStringLiteral("colNum"))).data().toString(), QStringLiteral("2"));
    EXPECT_EQ(m->index(0, column(f.get(), QStringLiteral("colCodMin"))).data().toString(),
              QStringLiteral("012345678 - Classe: A"));
    EXPECT_EQ(m->index(1, column(f.get(), QStringLiteral("colCodMin"))).data().toString(),
              QStringLiteral("987 - Classe: "));
    // A price edited on screen goes to the file; the archive stays as it was.
    ASSERT_TRUE(m->setData(m->index(0, column(f.get(), QStringLiteral("colPrezzo"))), QStringLiteral(" 6,10 ")));

    // The two answers are used in order by the two messages the export shows. The second, which
    // offers to open the file, is answered No.
    dialogs.answers = {mrYes, mrNo};
    Click(Ctl<QWidget>(f.get(), QStringLiteral("cmdEsporta")));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text,
              QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?"));
    // The export leaves the archive file unchanged, and the window stays open.
    EXPECT_EQ(readFile(QStringLiteral("Farmaci.qrv")), archive);
    EXPECT_TRUE(f->isVisible());

    const QByteArray bytes = readFile(QStringLiteral("Archivio_Farmaci.xls"));
    EXPECT_TRUE(bytes.contains("<x:Name>Archivio Farmaci</x:Name>"));
    QByteArray header = "<tr>";
    // The exported header has no numbering column, and some widths differ from the grid: Nota AIFA
    // and ATC use 200 and "Da ordinare" uses 120. Titles are written in CP1252.
    const struct { const char* title; int width; } heads[] = {
        {"Nome farmaco", 250}, {"Produttore", 250}, {"Principio attivo", 250}, {"Composizione", 250},
        {"Categoria", 250}, {"Tipo ricetta", 250}, {"Codice Minsan", 250}, {"Nota AIFA", 200}, {"ATC", 200},
        {"Forma farmaceutica", 250}, {"Regime S.S.N.", 250}, {"Durata trattamento", 250},
        {"Periodo validità", 250}, {"Dosaggio bambini", 250}, {"Dosaggio adulti", 250},
        {"Dosaggio anziani", 250}, {"Conservazione", 250}, {"Confezione", 250}, {"Prezzo in euro", 200},
        {"Indicazioni", 300}, {"Controindicazioni", 300}, {"Interazioni", 300}, {"Avvertenze speciali", 300},
        {"Annotazioni", 300}, {"Da ordinare", 120}};
    for (const auto& h : heads)
        header += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(h.width) + ">" +
                  ToCp1252(QString::fromUtf8(h.title)) + "</td>";
    header += "</tr>";
    EXPECT_TRUE(bytes.contains(header));
    // No cell, the price included, is right-aligned.
    EXPECT_FALSE(bytes.contains("text-align: right")); // every column left-aligned, the price too
    EXPECT_TRUE(bytes.contains(ToCp1252(QStringLiteral("città"))));
    EXPECT_TRUE(bytes.contains("987 - Classe:</td>"));  // the trailing blank trimmed

    QString error;
    const SheetRows rows = ReadSheetBack(path(QStringLiteral("Archivio_Farmaci.xls")), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // Calc reads back the header row plus one row per record, with 25 cells in each.
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[0].size(), 25u);
    EXPECT_EQ(rows[0][0].text, QStringLiteral("Nome farmaco"));
    EXPECT_EQ(rows[0][24].text, QStringLiteral("Da ordinare"));
    const QStringList want = {
        "Tachipirina", "Angelini", "paracetamolo", "500 mg", "analgesici", "RR", "012345678 - Classe: A", "66",
        "N02BE01", "compresse", "SSN", "5 giorni", "30 giorni", "½ compressa", "1 compressa", "1 compressa",
        "sotto 25 °C", "20 compresse", "6,10", "febbre & dolore", "epatopatie", "nessuna", "<non superare>",
        "città", "Sì"};
    ASSERT_GE(rows[1].size(), size_t(want.size()));
    // Index 18 is "Prezzo in euro". The trimmed " 6,10 " comes back as the number 6.1, and every
    // other cell comes back as the text shown in the grid.
    const int price = 18;   // a number; every other cell the text shown
    for (int c = 0; c < want.size(); ++c) {
        if (c != price) {
            EXPECT_EQ(rows[1][size_t(c)].text, want[c]) << c;
        }
    }
    EXPECT_FALSE(rows[1][price].isText);
    EXPECT_EQ(rows[1][price].value, QStringLiteral("6.1"));
    EXPECT_EQ(rows[2][0].text, QStringLiteral("Senza classe"));
    // Calc also reads the second record's joined Minsan value without its trailing blank.
    EXPECT_EQ(rows[2][6].text, QStringLiteral("987 - Classe:"));
}

TEST_F(DrugDocumentsTest, AnEmptyArchiveExportsTheHeaderRowOnly)
{
    auto f = openExport();
    // With no archive file, the grid has no rows and the export still runs.
    EXPECT_EQ(model(f.get())->rowCount(), 0);
    dialogs.answers = {mrYes, mrNo};
    Click(Ctl<QWidget>(f.get(), QStringLiteral("cmdEsporta")));
    const QByteArray bytes = readFile(QStringLiteral("Archivio_Farmaci.xls"));
    // Only the header row is written, and the file still ends with the closing tags.
    EXPECT_EQ(bytes.count("<tr>"), 1);
    EXPECT_TRUE(bytes.endsWith("</tr></table></body></html>"));
}
