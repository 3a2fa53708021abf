// The steps of an export to a spreadsheet file: the question before, the file written into the
// program folder as the spreadsheet writer writes it, the failure box, the offer to open the file.
#include <QDir>
#include <QUrl>

#include "TestSupport.h"
#include "framework/SpreadsheetExport.h"

using namespace varnholt;

namespace {

// Builds export jobs over rows held in the fixture, and compares the program folder's file against
// what the writer alone produces for the same job.
class SpreadsheetExportTest : public VarnholtTest {
protected:
    // A 300-wide column and a 200-wide column with the flag set. Every job uses this same layout,
    // so written() and RunSpreadsheetExport see identical columns.
    const std::vector<TSpreadsheetColumn> columns{{QStringLiteral("Descrizione"), 300, false},
                                                  {QStringLiteral("Importo"), 200, true}};
    TSpreadsheetExport job(std::vector<QStringList> rows)
    {
        // The rows are moved into the member so the cell callback, which captures this, still sees
        // them after job() returns. A later call to job() replaces the rows of any earlier job.
        m_rows = std::move(rows);
        TSpreadsheetExport j;
        j.fileName = QStringLiteral("Prova.xls");
        j.sheetName = QStringLiteral("Riepilogo Prova");
        j.columns = columns;
        j.rowCount = int(m_rows.size());
        // QStringList::value returns an empty string for an index past the row's end, so a short
        // row gives empty cells.
        j.cell = [this](int r, int c) { return m_rows[size_t(r)].value(c); };
        return j;
    }
    // The bytes the writer gives for the job's rows, written outside the program folder's file.
    QByteArray written(const TSpreadsheetExport& j)
    {
        // Uses another name so the reference output does not overwrite Prova.xls, the file under
        // test.
        const QString other = path(QStringLiteral("atteso.xls"));
        WriteSpreadsheet(other, j.sheetName, j.columns, j.rowCount, j.cell);
        return readFile(QStringLiteral("atteso.xls"));
    }
    std::vector<QStringList> m_rows;
};

} // namespace

TEST_F(SpreadsheetExportTest, AsksWritesOffersToOpenAndOpensTheQuotedPath)
{
    // The scripted answers are consumed in order: yes to the question before writing, then yes to
    // the offer to open.
    dialogs.answers = {mrYes, mrYes};
    const TSpreadsheetExport j = job({{QStringLiteral("Visita"), QStringLiteral("10,00")}});
    EXPECT_EQ(RunSpreadsheetExport(j), TExportOutcome::Opened);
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
    // The exported file must be byte for byte what the writer produces for the same rows, so the
    // export adds nothing around the writer's output.
    EXPECT_EQ(readFile(QStringLiteral("Prova.xls")), written(j));
}

TEST_F(SpreadsheetExportTest, NoToTheFirstQuestionLeavesAnEarlierFileUntouched)
{
    // A file from an earlier export, used to show that a refusal neither writes nor truncates it.
    writeFile(QStringLiteral("Prova.xls"), "earlier");
    dialogs.answers = {mrNo};
    EXPECT_EQ(RunSpreadsheetExport(job({{QStringLiteral("x"), QStringLiteral("y")}})), TExportOutcome::Declined);
    // Only the first question appears; no success question follows a refusal.
    EXPECT_EQ(dialogs.messages.size(), 1u);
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
    // A job with no rows is written over the two-row file. Matching written(empty) shows that the
    // second export replaces the file rather than appending to it.
    const TSpreadsheetExport empty = job({});
    RunSpreadsheetExport(empty);
    EXPECT_EQ(readFile(QStringLiteral("Prova.xls")), written(empty));
}

TEST_F(SpreadsheetExportTest, ATargetThatCannotBeWrittenShowsTheExportFailureBoxAndNoSuccessQuestion)
{
    // A directory with the target's name makes the file impossible to open for writing, which
    // forces the failure path.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Prova.xls")));
    // Only one answer is scripted because the failure box takes the place of the second question.
    dialogs.answers = {mrYes};
    EXPECT_EQ(RunSpreadsheetExport(job({{QStringLiteral("x"), QString()}})), TExportOutcome::Failed);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // The failure box is plain rather than a confirmation, and its text uses "\n\r" pairs, unlike
    // the "\r\n" of the questions.
    EXPECT_EQ(dialogs.messages[1].type, MsgType::Plain);
    EXPECT_EQ(dialogs.messages[1].text,
              QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                             "Accertarsi che il file di Excel non sia già aperto."));
    EXPECT_TRUE(opener.opened.empty());
}
