// The spreadsheet file: bytes of head, header, rows and tail; escaping; amounts as numbers.
#include <QDir>
#include <QFile>

#include "ReadBack.h"
#include "TestBase.h"
#include "formats/Spreadsheet.h"
#include "text/Cp1252.h"

using namespace varnholt;

namespace {

// Fixed bytes the writer puts before the sheet name. The tests compare whole files byte for byte,
// so any change to the writer's head must be made here as well. The head declares the windows-1252
// charset, which is why the expected cell bytes below are Windows-1252 and not UTF-8.
const QByteArray kHeadBeforeName =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>";
// Rest of the head after the name. It ends with the table opening tag and defines the class t that
// every expected text cell refers to.
const QByteArray kHeadAfterName =
    "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
    "<style>.t{mso-number-format:\"\\@\";}</style></head><body><table x:str>";
const QByteArray kTail = "</table></body></html>";

// Puts the sheet name between the two fixed halves without escaping it, so callers pass only plain
// names.
QByteArray head(const QByteArray& sheet) { return kHeadBeforeName + sheet + kHeadAfterName; }

// Cells of amount columns: the value written for one that reads as an amount, null for text.
struct AmountCase {
    // Raw UTF-8 as handed to the writer, surrounding whitespace included.
    const char* cell;
    // Exact text expected in both the x:num and sdval attributes, and the number Calc must read
    // back.
    const char* value;
};
// Accepted cells use a comma as the decimal mark and an optional leading minus, with no sign after
// the digits, no group marks and no exponent. Leading zeros do not count:
// "0000000000000000000012,30" becomes 12.3. Minus zero becomes 0. The limit is fifteen significant
// digits: "12345678901234,5" is taken, while "99999999999999,99" (sixteen digits) stays text.
// Likewise "0,000000000000001" is taken and "0,0000000000000001" is not.
const AmountCase kAmountCases[] = {
    {"212,50", "212.5"},
    {"50,00", "50"},
    {"0,00", "0"},
    {"-0,50", "-0.5"},
    {"-0", "0"},
    {"-0,00", "0"},
    {"0,5", "0.5"},
    {"007", "7"},
    {" \t12,5 \r\n", "12.5"},
    {"1000000,00", "1000000"},
    {"-9999999,99", "-9999999.99"},
    {"999999999999999", "999999999999999"},
    {"12345678901234,5", "12345678901234.5"},
    {"0,000000000000001", "0.000000000000001"},
    {"0000000000000000000012,30", "12.3"},
    {"1234567890123456", nullptr},   // 16 digits: a double does not keep every such number
    {"99999999999999,99", nullptr},
    {"80380012345678901234", nullptr},
    {"0,0000000000000001", nullptr},
    {"1.234,56", nullptr},
    {"1.5", nullptr},
    {",5", nullptr},
    {"12,", nullptr},
    {"-", nullptr},
    {"", nullptr},
    {"+5", nullptr},
    {"--5", nullptr},
    {"5-", nullptr},
    {"1 234", nullptr},
    {"1,2,3", nullptr},
    {"1e5", nullptr},
    {"0x10", nullptr},
    {"\xe2\x82\xac 5,00", nullptr},
    {"abc", nullptr},
    {"<5>", nullptr},
    {"=1+1", nullptr},
};

// Two amount columns, right- and left-aligned, and a right-aligned column that is no amount.
std::vector<TSpreadsheetColumn> amountColumns()
{
    // Fields in order are name, width, right alignment and amount flag, as the expected cells of
    // the test below bear out.
    return {{QStringLiteral("Importo"), 200, true, true},
            {QStringLiteral("Costo"), 150, false, true},
            {QStringLiteral("% IVA"), 100, true, false}};
}

// Strips every character up to 0x20 from both ends, as the writer does, so " \t12,5 \r\n" becomes
// "12,5". Inner runs of spaces are kept.
QString trimmedText(const char* cell)
{
    QString t = QString::fromUtf8(cell);
    while (!t.isEmpty() && t.front().unicode() <= 0x20)
        t.remove(0, 1);
    while (!t.isEmpty() && t.back().unicode() <= 0x20)
        t.chop(1);
    return t;
}

// Neither column carries an amount flag, so the right-aligned "50,00" of the first test is still
// written as text.
class SpreadsheetFileTest : public FolderTest {
protected:
    std::vector<TSpreadsheetColumn> columns{{QStringLiteral("Descrizione"), 300, false},
                                            {QStringLiteral("Importo"), 200, true}};
};

// Header cells are always left-aligned and bold, whatever the column's own alignment. Only the
// width comes from the column.
const QByteArray kHeaderRow =
    "<tr><td style=\"text-align: left; font-weight: bold;\" width=300>Descrizione</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Importo</td></tr>";

} // namespace

TEST_F(SpreadsheetFileTest, WritesHeadHeaderRowsAndTailByteForByte)
{
    const QString path = folder() + QStringLiteral("a.xls");
    // The callback is asked for each cell by row and column index. The count of 2 limits r to the
    // two entries of rows.
    WriteSpreadsheet(path, QStringLiteral("Riepilogo Prova"), columns, 2, [](int r, int c) {
        // The second row is all null strings, and each one still becomes an empty cell of the
        // right alignment.
        const QStringList rows[] = {{QStringLiteral("  Visita  di controllo \t"), QStringLiteral("50,00")},
                                    {QString(), QString()}};
        return rows[r].value(c);
    });
    // The leading spaces and the trailing tab go, but the double space inside the description
    // stays.
    const QByteArray expected = head("Riepilogo Prova") + kHeaderRow +
                                "<tr><td class=\"t\" style=\"text-align: left;\">Visita  di controllo</td>"
                                "<td class=\"t\" style=\"text-align: right;\">50,00</td></tr>"
                                "<tr><td class=\"t\" style=\"text-align: left;\"></td><td class=\"t\" style=\"text-align: right;\"></td></tr>" +
                                kTail;
    EXPECT_EQ(readFile(QStringLiteral("a.xls")), expected);
}

TEST_F(SpreadsheetFileTest, NoRowsGivesHeadHeaderAndTailOnly)
{
    // A row count of zero still writes the head, the header row and the tail.
    WriteSpreadsheet(folder() + QStringLiteral("b.xls"), QStringLiteral("Vuoto"), columns, 0,
                     [](int, int) { return QString(); });
    EXPECT_EQ(readFile(QStringLiteral("b.xls")), head("Vuoto") + kHeaderRow + kTail);
}

TEST_F(SpreadsheetFileTest, CellsAreEscapedAndWrittenInWindows1252)
{
    struct Case { QString cell; QByteArray bytes; };
    // &, < and > and the double quote are escaped, and an entity already present is escaped again
    // rather than passed through. The apostrophe stays as it is. ò, à and € become their single
    // Windows-1252 bytes. Each character outside the code page becomes one '?', and the emoji,
    // which is two UTF-16 units, also becomes one '?'.
    const Case cases[] = {
        {QStringLiteral("Rossi & Figli"), "Rossi &amp; Figli"},
        {QStringLiteral("<b>grassetto</b>"), "&lt;b&gt;grassetto&lt;/b&gt;"},
        {QStringLiteral("detto \"Gigi\""), "detto &quot;Gigi&quot;"},
        {QStringLiteral("&amp;"), "&amp;amp;"},
        {QStringLiteral("Niccolò Città €"), "Niccol\xF2 Citt\xE0 \x80"},
        {QStringLiteral("Łukasz Ωmega 😀"), "?ukasz ?mega ?"},
        {QStringLiteral("l'apostrofo"), "l'apostrofo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        // Each case writes the same path again, so every run replaces the file. The column title
        // is escaped by the same rule as the cells.
        WriteSpreadsheet(folder() + QStringLiteral("c.xls"), QStringLiteral("S"), {{QStringLiteral("T & <x>"), 10, false}}, 1,
                         [&c](int, int) { return c.cell; });
        const QByteArray expected = head("S") +
                                    "<tr><td style=\"text-align: left; font-weight: bold;\" width=10>T &amp; &lt;x&gt;</td></tr>"
                                    "<tr><td class=\"t\" style=\"text-align: left;\">" + c.bytes + "</td></tr>" + kTail;
        EXPECT_EQ(readFile(QStringLiteral("c.xls")), expected);
    }
}

// What a spreadsheet program shows is what was stored: no value turns into a number, a date, a
// formula or loses digits, whatever the cell holds and whichever way it is aligned.
TEST_F(SpreadsheetFileTest, CalcShowsEveryCellAsTheTextStored)
{
    // Every value looks to a spreadsheet like a number, a date, a time, a boolean, an error or a
    // formula, or carries a sign, prefix or markup that could be read as something other than
    // text.
    const QStringList values = {
        "00184", "01234567890", "+393331234567", "80380012345678901234", "1e5", "=1+1", "=SUM(A1:A2)",
        "-5", "(5)", "1,5", "1.234,56", "50%", "12:30", "01/02/1980", "2026-12-12", "VERO", "TRUE", "#N/D",
        "'apostrofo", "@nota", "Forlì àèéìòù ÀÉ", "€ 1.000,00", "<b>grassetto</b> & \"virgolette\"", "a < b > c",
        "Dott.ssa D'Angelo"};
    const QString path = folder() + QStringLiteral("Celle.xls");
    // Both columns get the same value, so the right-aligned Importo column is checked too. That
    // column is not flagged as an amount.
    WriteSpreadsheet(path, QStringLiteral("Riepilogo Celle"), columns, int(values.size()),
                     [&values](int r, int) { return values.at(r); });
    QString error;
    // An empty error string means the file could be read back as a sheet.
    const SheetRows rows = ReadSheetBack(path, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // One header row comes first, then one row per value.
    ASSERT_EQ(rows.size(), size_t(values.size()) + 1);
    EXPECT_EQ(rows[0][0].text, QStringLiteral("Descrizione"));
    EXPECT_EQ(rows[0][1].text, QStringLiteral("Importo"));
    for (int r = 0; r < values.size(); ++r) {
        ASSERT_EQ(rows[size_t(r) + 1].size(), 2u) << r;
        for (int c = 0; c < 2; ++c) {
            const SheetCell& cell = rows[size_t(r) + 1][size_t(c)];
            EXPECT_EQ(cell.text, values.at(r)) << "row " << r << " column " << c;
            EXPECT_TRUE(cell.isText) << values.at(r).toStdString() << " column " << c;
        }
    }
}

// An amount column writes a cell that reads as an amount as a number with its exact value (and the
// text as shown between the tags), whichever way the cell reaches the writer (a text, stored bytes,
// a whole row of bytes) and whichever way the column is aligned; every other cell, and every cell
// of a column that is not an amount column, stays text.
TEST_F(SpreadsheetFileTest, AmountCellsThatReadAsAmountsAreWrittenAsNumbers)
{
    const std::vector<TSpreadsheetColumn> amounts = amountColumns();
    // Builds the cell the writer must produce. An amount cell that reads as an amount carries the
    // value twice, and its shown text is the trimmed Windows-1252 text, unescaped. Any other cell
    // is a text cell. Only < and > are escaped here because no case holds & or a quote.
    auto cell = [](const AmountCase& c, bool right, bool amount) -> QByteArray {
        const QByteArray text = ToCp1252(trimmedText(c.cell));
        const QByteArray align = right ? "right" : "left";
        if (amount && c.value)
            return QByteArray("<td x:num=\"") + c.value + "\" sdval=\"" + c.value +
                   "\" sdnum=\"1033;0;#,##0.00\" style=\"text-align: " + align + ";\">" + text + "</td>";
        QByteArray escaped = text;
        escaped.replace("<", "&lt;").replace(">", "&gt;");
        return "<td class=\"t\" style=\"text-align: " + align + ";\">" + escaped + "</td>";
    };
    const char* const ways[] = {"text", "bytes", "row of bytes"};
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(ways[way]);
        {
            // The writer lives in its own block so that it is gone before the file is read back.
            TSpreadsheetWriter w(path(QStringLiteral("Importi.xls")));
            w.WriteHead(QStringLiteral("Importi"), amounts);
            for (const AmountCase& c : kAmountCases) {
                const QString text = QString::fromUtf8(c.cell);
                // The bytes are converted from the untrimmed text, so the two byte paths must trim
                // whitespace in the writer as well.
                const QByteArray bytes = ToCp1252(text);
                if (way == 0) {
                    w.WriteRow(QStringList{text, text, text});
                } else if (way == 1) {
                    w.BeginRow();
                    for (int k = 0; k < 3; ++k)
                        w.CellBytes(bytes.constData(), bytes.size());
                    w.EndRow();
                } else {
                    // A cell given as a begin and end pointer into bytes, which live until
                    // RowBytes returns.
                    const TSpreadsheetWriter::TCellBytes one{bytes.constData(), bytes.constData() + bytes.size()};
                    const TSpreadsheetWriter::TCellBytes row[] = {one, one, one};
                    w.RowBytes(row, 3);
                }
            }
            w.WriteTail();
            w.Close();
        }
        const QByteArray file = readFile(QStringLiteral("Importi.xls"));
        const QByteArray header = "<tr><td style=\"text-align: left; font-weight: bold;\" width=200>Importo</td>"
                                  "<td style=\"text-align: left; font-weight: bold;\" width=150>Costo</td>"
                                  "<td style=\"text-align: left; font-weight: bold;\" width=100>% IVA</td></tr>";
        const QByteArray before = head("Importi") + header;
        ASSERT_TRUE(file.startsWith(before));
        ASSERT_TRUE(file.endsWith(kTail));
        // One row per case, in order.
        QByteArray body = file.mid(before.size(), file.size() - before.size() - kTail.size());
        for (const AmountCase& c : kAmountCases) {
            SCOPED_TRACE(c.cell);
            // Columns in order: right-aligned amount, left-aligned amount, then a right-aligned
            // column that is no amount.
            const QByteArray expected = "<tr>" + cell(c, true, true) + cell(c, false, true) + cell(c, true, false) + "</tr>";
            ASSERT_TRUE(body.startsWith(expected)) << body.left(expected.size() + 40).toStdString() << "\n"
                                                   << expected.toStdString();
            body.remove(0, expected.size());
        }
        // An empty remainder means no extra rows were written.
        EXPECT_TRUE(body.isEmpty());
    }
}

// Calc takes every number cell as its exact value, whichever the alignment, and keeps every other
// cell as the text stored.
TEST_F(SpreadsheetFileTest, CalcReadsTheAmountsAsTheirNumbersAndTheOtherCellsAsText)
{
    const std::vector<TSpreadsheetColumn> amounts = amountColumns();
    const int count = int(std::size(kAmountCases));
    WriteSpreadsheet(path(QStringLiteral("Importi.xls")), QStringLiteral("Importi"), amounts, count,
                     [](int r, int) { return QString::fromUtf8(kAmountCases[r].cell); });
    QString error;
    const SheetRows rows = ReadSheetBack(path(QStringLiteral("Importi.xls")), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(rows.size(), size_t(count) + 1);
    for (int r = 0; r < count; ++r) {
        const AmountCase& c = kAmountCases[r];
        SCOPED_TRACE(c.cell);
        const std::vector<SheetCell>& row = rows[size_t(r) + 1];
        ASSERT_GE(row.size(), 3u);
        const QString text = trimmedText(c.cell);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const SheetCell& read = row[size_t(k)];
            // Only the first two columns are amount columns.
            if (k < 2 && c.value) {
                EXPECT_FALSE(read.isText);
                // The doubles are compared as read, so "-0,00" must come back equal to 0.
                EXPECT_EQ(read.value.toDouble(), QByteArray(c.value).toDouble()) << read.value.toStdString();
            } else {
                EXPECT_EQ(read.text, text);
                // An empty cell, such as the "" case, does not read as text.
                EXPECT_EQ(read.isText, !text.isEmpty());
            }
        }
    }
}
