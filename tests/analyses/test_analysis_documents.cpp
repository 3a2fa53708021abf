// The analysis sheet printed from the card on screen and the export "Analisi_Cliniche.xls", driven
// through their controls and read back by LibreOffice Calc.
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
#include "analyses/AnalysisRecord.h"
#include "analyses/TfrmAnalisi.h"
#include "analyses/TfrmExpAnalisi.h"
#include "analyses/TfrmStampaAnalisi.h"
#include "framework/CardSheet.h"
#include "platform/Clock.h"
#include "text/Cp1252.h"

using namespace varnholt;

namespace {

// Each row pairs an edit with the title label printed beside its value.
const char* const kRows[][2] = {
    {"txtLaboratorio", "Laboratorio analisi:"}, {"txtDirettore", "Direttore:"},
    {"txtCitta", "Città:"},                     {"txtVia", "Via / Piazza:"},
    {"txtTel", "Telefono:"},                    {"txtEmail", "E-mail:"},
    {"txtOrario", "Orario al pubblico:"},       {"txtRitiro", "Ritiro referti:"},
    {"txtContatto", "Contatto:"},               {"txtEsame", "Nome esame:"},
    {"txtValori", "Valori normali:"},           {"txtUM", "Unità di misura:"},
    {"txtMateriali", "Materiali:"},             {"txtProcedura", "Procedura:"},
    {"txtTempi", "Tempi richiesti:"},           {"txtResponsabile", "Responsabile analisi:"},
    {"txtCosto", "Costo in euro:"},             {"txtPreparazione", "Preparazione:"},
    {"txtControindicazioni", "Controindicazioni:"}, {"txtCollaterali", "Esami collaterali:"},
    {"txtConsigli", "Consigli utili:"},         {"txtAnnotazioni", "Annotazioni:"},
};

// The report seam collects print jobs for inspection, and the fixed clock makes the footer date
// known. Both are reset in TearDown so that later tests do not inherit them.
class AnalysisDocumentsTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
        SetReportSeam(&reports);
        SetFixedNow(QDateTime(QDate(2026, 11, 30), QTime(18, 45, 0)));
    }
    void TearDown() override
    {
        SetFixedNow(QDateTime());
        SetReportSeam(nullptr);
        VarnholtTest::TearDown();
    }
    QWidget* card() { return Form(QStringLiteral("frmAnalisi")); }
    QAbstractItemModel* model(QWidget* f) { return Ctl<QTableView>(f, QStringLiteral("grdRecords"))->model(); }
};

} // namespace

// Each edit is given " v " plus its name, and the print must show "v " plus the name, so the
// leading blank is trimmed. The flag prints "Sì" or "No" from the box as shown, whether or not the
// record was saved.
TEST_F(AnalysisDocumentsTest, TheSheetPrintsTheCardAsShownWithTheFlagLast)
{
    card()->show();
    Process();
    for (const auto& row : kRows)
        Ctl<QLineEdit>(card(), QLatin1String(row[0]))->setText(QStringLiteral(" v ") + QLatin1String(row[0]));
    auto* box = Ctl<QCheckBox>(card(), QStringLiteral("chkMutuabile"));
    for (const bool ticked : {true, false}) {
        box->setChecked(ticked);   // ticked or not, saved or not: printed as shown
        reports.clear();
        TfrmStampaAnalisi f(card());
        f.show();
        Process();
        Click(Ctl<QPushButton>(&f, QStringLiteral("btnStampa")));
        ASSERT_EQ(reports.jobs.size(), 1u);
        const auto& job = reports.jobs[0];
        EXPECT_EQ(job.PageCount(), 1);
        EXPECT_EQ(job.Text(QStringLiteral("titArcataSup")), QStringLiteral("SCHEDA ANALISI CLINICA"));
        for (const auto& row : kRows) {
            const QString name = QLatin1String(row[0]);
            EXPECT_EQ(job.Text(name), QStringLiteral("v ") + name);
            // The title control's name is "tit" plus the field name without "txt".
            EXPECT_EQ(job.Text(QStringLiteral("tit") + name.mid(3)), QString::fromUtf8(row[1]));
        }
        EXPECT_EQ(job.Text(QStringLiteral("titMutuabile")), QStringLiteral("Mutuabile:"));
        EXPECT_EQ(job.Text(QStringLiteral("txtMutuabile")), ticked ? QStringLiteral("Sì") : QStringLiteral("No"));
        EXPECT_EQ(job.Text(QStringLiteral("txtCalce")),
                  QStringLiteral("Stampa eseguita in data 30/11/2026 alle ore 18:45:00"));
    }
    card()->hide();
}

// The sheet is exported to PDF and its text read back. The 240-character run must survive whole,
// and the listed lines must appear after blank runs are collapsed.
TEST_F(AnalysisDocumentsTest, TheSheetReadsBackFromItsPdfWithLongValuesWholeAndTheFlag)
{
    card()->show();
    Process();
    const QString preparation = QStringLiteral("Digiuno ") + QString(240, QLatin1Char('x'));
    Ctl<QLineEdit>(card(), QStringLiteral("txtPreparazione"))->setText(preparation);
    Ctl<QLineEdit>(card(), QStringLiteral("txtLaboratorio"))->setText(QStringLiteral("Laboratorio Città Alta"));
    Ctl<QLineEdit>(card(), QStringLiteral("txtCosto"))->setText(QStringLiteral("40,50"));
    Ctl<QCheckBox>(card(), QStringLiteral("chkMutuabile"))->setChecked(true);
    TfrmStampaAnalisi f(card());
    FillCardSheetReport(*f.Report(), f.Def(), card());
    f.Report()->Prepare();
    ASSERT_TRUE(f.Report()->ExportPdf(path(QStringLiteral("Analisi.pdf"))));
    QString error;
    const QString text = ReadPdfText(path(QStringLiteral("Analisi.pdf")), true, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QString flat = text;
    // Removing line breaks and spaces joins a value that the page layout wrapped over several
    // lines.
    flat.remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    EXPECT_TRUE(flat.contains(QString(240, QLatin1Char('x')))) << text.toStdString();
    QStringList lines;
    for (const QString& l : text.split(QLatin1Char('\n')))
        lines << l.simplified();
    for (const char* line : {"SCHEDA ANALISI CLINICA", "Laboratorio analisi: Laboratorio Città Alta",
                             "Costo in euro: 40,50", "Mutuabile: Sì",
                             "Stampa eseguita in data 30/11/2026 alle ore 18:45:00"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // Exactly one form feed is expected in the read-back text, matching the one page checked in
    // the print test.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
    card()->hide();
}

// The export grid must show a number column followed by one column per field, with set titles,
// widths and editable cells. The file's width differs from the grid's for Preparazione (300
// against 250) and Mutuabile (100 against 120).
TEST_F(AnalysisDocumentsTest, TheExportHasItsColumnsAndCalcReadsTheEditedGridBack)
{
    struct Col { const char* name; const char* title; int width; bool editable; int fileWidth; };
    const Col cols[] = {
        {"colLaboratorio", "Laboratorio analisi", 250, false, 250}, {"colDirettore", "Direttore", 250, false, 250},
        {"colCitta", "Città", 250, false, 250},                     {"colVia", "Via o Piazza", 250, true, 250},
        {"colTel", "Telefono", 200, true, 200},                     {"colEmail", "E-mail", 250, false, 250},
        {"colOrario", "Orario al pubblico", 300, false, 300},       {"colRitiro", "Ritiro referti", 250, false, 250},
        {"colContatto", "Contatto", 250, false, 250},               {"colEsame", "Nome esame", 250, true, 250},
        {"colValori", "Valori normali", 250, false, 250},           {"colUM", "Unità di misura", 250, false, 250},
        {"colMateriali", "Materiali", 250, false, 250},             {"colProcedura", "Procedura", 250, true, 250},
        {"colTempi", "Tempi richiesti", 250, false, 250},           {"colResponsabile", "Responsabile analisi", 250, false, 250},
        {"colCosto", "Costo in euro", 200, false, 200},             {"colPreparazione", "Preparazione", 300, true, 250},
        {"colControindicazioni", "Controindicazioni", 300, true, 300}, {"colCollaterali", "Esami collaterali", 300, true, 300},
        {"colConsigli", "Consigli utili", 300, true, 300},          {"colAnnotazioni", "Annotazioni", 300, true, 300},
        {"colMutuabile", "Mutuabile", 100, true, 120},
    };
    const FieldValues rec = {{"Laboratorio", "Lab & C."}, {"Citta", "00184 Roma RM"}, {"Tel", "06 111"},
                             {"Esame", "Emocromo"}, {"UM", "µg/dl"}, {"Costo", "35,00"}, {"Mutuabile", "Sì"},
                             {"Annotazioni", "=1+1"}, {"File01", "/tmp/a.pdf"}};
    const QByteArray archive = RecordBytes(SchedaAnalisiLayout(), {rec});
    writeFile(QStringLiteral("Analisi.qrv"), archive);
    auto f = std::make_unique<TfrmExpAnalisi>(card());
    f->show();
    Process();
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Esporta archivio Analisi Cliniche in Microsoft Excel"));
    QAbstractItemModel* m = model(f.get());
    auto* view = Ctl<QTableView>(f.get(), QStringLiteral("grdRecords"));
    // Column 0 is the row number column, colNum, 60 wide; the field columns start at 1.
    ASSERT_EQ(m->columnCount(), int(std::size(cols)) + 1);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::UserRole).toString(), QStringLiteral("colNum"));
    EXPECT_EQ(view->columnWidth(0), 60);
    for (int c = 1; c < m->columnCount(); ++c) {
        const Col& col = cols[c - 1];
        SCOPED_TRACE(col.name);
        EXPECT_EQ(m->headerData(c, Qt::Horizontal, Qt::UserRole).toString(), QLatin1String(col.name));
        EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(col.title));
        EXPECT_EQ(view->columnWidth(c), col.width);
        EXPECT_EQ(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), col.editable);
    }
    // Index 5 is colTel because of the number column in front. The trailing blank is set to check
    // that the read-back value comes without it.
    ASSERT_TRUE(m->setData(m->index(0, 5), QStringLiteral("06 999 ")));   // colTel
    // The two answers are given in order to the two questions that the export asks.
    dialogs.answers = {mrYes, mrNo};
    Click(Ctl<QWidget>(f.get(), QStringLiteral("cmdEsporta")));
    // Editing the grid and exporting must leave the archive file byte for byte as it was.
    EXPECT_EQ(readFile(QStringLiteral("Analisi.qrv")), archive);

    const QByteArray bytes = readFile(QStringLiteral("Analisi_Cliniche.xls"));
    EXPECT_TRUE(bytes.contains("<x:Name>Analisi Cliniche</x:Name>"));
    QByteArray header = "<tr>";
    for (const Col& col : cols)
        header += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(col.fileWidth) + ">" +
                  ToCp1252(QString::fromUtf8(col.title)) + "</td>";
    EXPECT_TRUE(bytes.contains(header + "</tr>"));
    // No cell is right-aligned, not even the numeric cost.
    EXPECT_FALSE(bytes.contains("text-align: right"));
    // The cost is a number, left-aligned as its column.
    EXPECT_TRUE(bytes.contains("<td x:num=\"35\" sdval=\"35\" sdnum=\"1033;0;#,##0.00\" style=\"text-align: left;\">35,00</td>"));

    QString error;
    const SheetRows rows = ReadSheetBack(path(QStringLiteral("Analisi_Cliniche.xls")), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The rows read back are the header and one record. The header has 23 cells, one per field
    // column, with no number column.
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 23u);
    ASSERT_GE(rows[1].size(), 23u);
    EXPECT_EQ(rows[0][2].text, QStringLiteral("Città"));
    EXPECT_EQ(rows[1][0].text, QStringLiteral("Lab & C."));
    EXPECT_EQ(rows[1][2].text, QStringLiteral("00184 Roma RM"));
    // The edited telephone comes back without its trailing blank.
    EXPECT_EQ(rows[1][4].text, QStringLiteral("06 999"));
    EXPECT_EQ(rows[1][11].text, QStringLiteral("µg/dl"));
    // Index 16 is the cost, which Calc reads as the number 35, not as text.
    EXPECT_FALSE(rows[1][16].isText);
    EXPECT_EQ(rows[1][16].value, QStringLiteral("35"));
    EXPECT_EQ(rows[1][22].text, QStringLiteral("Sì"));
}

// With no records, the grid is empty and the file holds only the header row, closing the table
// right after it.
TEST_F(AnalysisDocumentsTest, AnEmptyArchiveExportsTheHeaderRowOnly)
{
    auto f = std::make_unique<TfrmExpAnalisi>(card());
    f->show();
    Process();
    EXPECT_EQ(model(f.get())->rowCount(), 0);
    dialogs.answers = {mrYes, mrNo};
    Click(Ctl<QWidget>(f.get(), QStringLiteral("cmdEsporta")));
    const QByteArray bytes = readFile(QStringLiteral("Analisi_Cliniche.xls"));
    EXPECT_EQ(bytes.count("<tr>"), 1);
    EXPECT_TRUE(bytes.endsWith("</tr></table></body></html>"));
}
