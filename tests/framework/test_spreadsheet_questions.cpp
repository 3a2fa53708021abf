// The steps around a spreadsheet's writing: the question before it, the offer to open it after, and
// the failure box instead of that offer.
#include <QDir>
#include <QFile>

#include "TestSupport.h"
#include "formats/Spreadsheet.h"

using namespace varnholt;

namespace {

// The exact bytes the writer puts before any row: an HTML page whose workbook XML names the sheet.
// That name must equal the sheetName set in job(), or the prefix check below fails.
const QByteArray kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Riepilogo Prova"
    "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
    "<style>.t{mso-number-format:\"\\@\";}</style></head><body><table x:str>";
// The header row holds each column's title in a bold, left-aligned cell with the width given in
// the job. The widths 300 and 200 and the titles must match the columns set in job().
const QByteArray kHeaderRow =
    "<tr><td style=\"text-align: left; font-weight: bold;\" width=300>Descrizione</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Importo</td></tr>";
// The closing markup after the last row.
const QByteArray kTail = "</table></body></html>";

class SpreadsheetExportTest : public VarnholtTest {
protected:
    TSpreadsheetExport job(std::vector<QStringList> rows)
    {
        // The rows live in the fixture because the cell lambda below captures this and reads them
        // when the export runs. A new job() replaces the earlier rows.
        m_rows = std::move(rows);
        TSpreadsheetExport j;
        j.fileName = QStringLiteral("Prova.xls");
        j.sheetName = QStringLiteral("Riepilogo Prova");
        // The columns are built inline for each job. kHeaderRow depends on exactly these titles
        // and widths.
        j.columns = {{QStringLiteral("Descrizione"), 300, false}, {QStringLiteral("Importo"), 200, true}};
        j.rowCount = int(m_rows.size());
        // A column index past a row's end yields an empty QString from value(), not an
        // out-of-range read.
        j.cell = [this](int r, int c) { return m_rows[size_t(r)].value(c); };
        return j;
    }
    std::vector<QStringList> m_rows;
};

} // namespace

TEST_F(SpreadsheetExportTest, ExportAsksWritesOffersToOpenAndOpensTheQuotedPath)
{
    // Two yes answers in order: export now, then open the file.
    dialogs.answers = {mrYes, mrYes};
    EXPECT_EQ(RunSpreadsheetExport(job({{QStringLiteral("Visita"), QStringLiteral("10,00")}})), TExportOutcome::Opened);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].type, MsgType::Confirmation);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
                             "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"));
    EXPECT_EQ(dialogs.messages[1].type, MsgType::Confirmation);
    EXPECT_EQ(dialogs.messages[1].text,
              QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?"));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(path(QStringLiteral("Prova.xls"))));
    // Only the prefix is checked here, so this test pins the head but not the markup of the
    // "Visita" row.
    EXPECT_TRUE(readFile(QStringLiteral("Prova.xls")).startsWith(kHead));
}

TEST_F(SpreadsheetExportTest, NoToTheFirstQuestionLeavesAnEarlierFileUntouched)
{
    // An earlier file whose bytes must survive a refusal.
    writeFile(QStringLiteral("Prova.xls"), "earlier");
    dialogs.answers = {mrNo};
    EXPECT_EQ(RunSpreadsheetExport(job({{QStringLiteral("x"), QStringLiteral("y")}})), TExportOutcome::Declined);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    // Declining before writing leaves the earlier bytes as they were.
    EXPECT_EQ(readFile(QStringLiteral("Prova.xls")), QByteArray("earlier"));
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(SpreadsheetExportTest, NoToTheSecondQuestionWritesWithoutOpeningAndASecondExportReplacesTheFirst)
{
    dialogs.answers = {mrYes, mrNo};
    EXPECT_EQ(RunSpreadsheetExport(job({{QStringLiteral("primo"), QString()}, {QStringLiteral("secondo"), QString()}})),
              TExportOutcome::Written);
    EXPECT_TRUE(opener.opened.empty());
    dialogs.answers = {mrYes, mrNo};
    // A second export, with no rows, over the two-row file just written.
    RunSpreadsheetExport(job({}));
    // With zero rows the file is exactly head, header row and tail. This shows that the header row
    // is written even without data, and that the earlier two-row file was replaced rather than
    // appended to.
    EXPECT_EQ(readFile(QStringLiteral("Prova.xls")), kHead + kHeaderRow + kTail);
}

TEST_F(SpreadsheetExportTest, ATargetThatCannotBeWrittenShowsTheExportFailureBoxAndNoSuccessQuestion)
{
    // A directory in the file's place makes writing fail.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Prova.xls")));
    dialogs.answers = {mrYes};
    EXPECT_EQ(RunSpreadsheetExport(job({{QStringLiteral("x"), QString()}})), TExportOutcome::Failed);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // The failure box is plain, not a question, and uses "\n\r" line pairs.
    EXPECT_EQ(dialogs.messages[1].type, MsgType::Plain);
    EXPECT_EQ(dialogs.messages[1].text,
              QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                             "Accertarsi che il file di Excel non sia già aperto."));
    // After a failure nothing is opened.
    EXPECT_TRUE(opener.opened.empty());
}
