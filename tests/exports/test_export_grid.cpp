// The export grid on small archives of its own: selection with bad records skipped, the row order
// of a sort column, numbering, fields joined and trimmed, computed cells, NUL-ended records, cells
// the code page cannot hold, rows across the grid's blocks, and large cards read by stretches.
#include <QDir>
#include <stdexcept>

#include "TestBase.h"
#include "exports/ExportGrid.h"
#include "storage/RecordFile.h"
#include "storage/RecordLayout.h"
#include "text/Cp1252.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

// Built once on first call, as a function-local static, so the address def() stores in
// TExportDef::layout and every Record that records() makes refer to the same layout for the whole
// run.
const RecordLayout& nulLayout()
{
    static const RecordLayout layout(FieldKind::NulString, {{QStringLiteral("Data"), 10},
                                                            {QStringLiteral("Ora"), 5},
                                                            {QStringLiteral("Nome"), 20},
                                                            {QStringLiteral("Prov"), 2},
                                                            {QStringLiteral("Costo"), 8}});
    return layout;
}

// The texts of one record's five fields, in layout order, as UTF-8; an empty text leaves the field
// empty.
struct Row { const char* data; const char* ora; const char* nome; const char* prov; const char* costo; };

// Each record is set through a Record over a zeroed buffer exactly nulLayout().Size() bytes long,
// which is then appended. The file is therefore fixed-size records back to back in the order
// given, and any bytes a short field leaves unused stay zero.
QByteArray records(const std::vector<Row>& rows)
{
    QByteArray all;
    for (const Row& row : rows) {
        QByteArray buf(nulLayout().Size(), '\0');
        Record r(nulLayout(), buf);
        r.Set(QStringLiteral("Data"), QString::fromUtf8(row.data));
        r.Set(QStringLiteral("Ora"), QString::fromUtf8(row.ora));
        r.Set(QStringLiteral("Nome"), QString::fromUtf8(row.nome));
        r.Set(QStringLiteral("Prov"), QString::fromUtf8(row.prov));
        r.Set(QStringLiteral("Costo"), QString::fromUtf8(row.costo));
        all += buf;
    }
    return all;
}

// Each test runs in a folder of its own: path() names a file in it, and writeFile() and readFile()
// put and take its bytes.
class ExportGridTest : public FolderTest {
protected:
    // The number column, colNum, sits at index 0, and the four columns built here take indexes 1
    // to 4 in the order they are listed. The tests that call Cell and index with plain numbers
    // rely on this.
    TExportDef def()
    {
        TExportDef s;
        s.caption = QStringLiteral(" Prova");
        s.fileName = QStringLiteral("Prova.xls");
        s.sheetName = QStringLiteral("Foglio prova");
        s.helpTitle = QStringLiteral("Prova.");
        s.layout = &nulLayout();
        // The path is asked for when the grid is filled, so it always points into this test's
        // folder.
        s.path = [this] { return path(QStringLiteral("Prova.sca")); };
        TExportColumn nome;
        nome.name = QStringLiteral("colNome");
        nome.gridTitle = QStringLiteral("Nome e provincia");
        nome.fields = {QStringLiteral("Nome"), QStringLiteral("Prov")};
        nome.fileTitle = QStringLiteral("Nome");
        nome.fileWidth = 250;
        TExportColumn costo;
        costo.name = QStringLiteral("colCosto");
        costo.gridTitle = QStringLiteral("Importo");
        costo.fields = {QStringLiteral("Costo")};
        // colNome refuses setData, while this column accepts it, as the edit test checks.
        costo.editable = true;
        costo.fileTitle = QStringLiteral("Importo");
        costo.fileWidth = 200;
        costo.rightAligned = true;
        TExportColumn chiave;   // computed: month, day, hour, minutes
        chiave.name = QStringLiteral("colCodice");
        chiave.gridTitle = QStringLiteral("Codice");
        chiave.source = [](const Record& r) {
            const QString d = FieldText(r, QStringLiteral("Data")), o = FieldText(r, QStringLiteral("Ora"));
            // Worked: Data "15/03/2026" and Ora "09:30" give "03" + "15" + "09" + "30" =
            // "03150930". Sorting on this text therefore orders rows by month, day, hour and
            // minute.
            return d.mid(3, 2) + d.left(2) + o.left(2) + o.mid(3, 2);
        };
        chiave.fileTitle = QStringLiteral("Codice univoco");
        chiave.fileWidth = 150;
        TExportColumn nascosta;  // shown, not exported
        nascosta.name = QStringLiteral("colData");
        nascosta.gridTitle = QStringLiteral("Data");
        nascosta.fields = {QStringLiteral("Data")};
        // colData has no fileTitle, so it shows in the grid but is left out of the written file.
        s.columns = {nome, costo, chiave, nascosta};
        return s;
    }
    static QString FieldText(const Record& r, const QString& f) { return Trim(r.Get(f)); }
    // Reads one column top to bottom by its name, so the tests do not depend on where that column
    // sits.
    QStringList column(const TExportGrid& g, const QString& name)
    {
        QStringList out;
        for (int r = 0; r < g.rowCount(); ++r)
            out << g.Cell(r, g.ColumnOf(name));
        return out;
    }
};

} // namespace

TEST_F(ExportGridTest, SelectionSkipsBadRecordsAndTheSortColumnOrdersRowsKeepingTheirNumbers)
{
    // The third record has no valid date and the fifth is in April. The empty province and cost
    // fields check how empty fields are handled.
    writeFile(QStringLiteral("Prova.sca"), records({{"15/03/2026", "09:30", "Rossi", "RM", "10,00"},
                                                    {"02/03/2026", "17:00", "  Bianchi ", "", "5"},
                                                    {"xx", "", "Guasto", "", ""},
                                                    {"15/03/2026", "08:05", "Verdi", "MI", ""},
                                                    {"01/04/2026", "08:00", "Neri", "TO", ""}}));
    TExportDef s = def();
    // A select that throws drops only that record: the fill goes on, and the row of "Guasto" never
    // appears.
    s.select = [](const Record& r) {
        const QDate d = StrToDate(Trim(r.Get(QStringLiteral("Data"))));
        if (!d.isValid())
            throw std::runtime_error("bad date");
        return d.month() == 3;
    };
    s.sortColumn = QStringLiteral("colCodice");
    TExportGrid g(s);
    FillExportGrid(s, g);
    // Worked: Rossi, Bianchi and Verdi are kept and numbered 1, 2, 3 in file order; Verdi is 3,
    // not 4, because the skipped record takes no number. Sorting by code gives Bianchi 03021700,
    // Verdi 03150805, Rossi 03150930, so the numbers read 2, 3, 1.
    ASSERT_EQ(g.rowCount(), 3);
    // Each field is trimmed and then joined with a space, and the joined text is not trimmed
    // again. Bianchi, with no province, keeps the trailing space on screen.
    EXPECT_EQ(column(g, QStringLiteral("colNome")), QStringList({"Bianchi ", "Verdi MI", "Rossi RM"}));
    EXPECT_EQ(column(g, QStringLiteral("colNum")), QStringList({"2", "3", "1"}));
    EXPECT_EQ(column(g, QStringLiteral("colCodice")), QStringList({"03021700", "03150805", "03150930"}));

    WriteExportFile(s, g, path(QStringLiteral("Prova.xls")));
    const QByteArray bytes = readFile(QStringLiteral("Prova.xls"));
    // The file header holds only the three columns that have a file title, each with its
    // fileWidth; the number column is not written.
    EXPECT_TRUE(bytes.contains("<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Nome</td>"
                               "<td style=\"text-align: left; font-weight: bold;\" width=200>Importo</td>"
                               "<td style=\"text-align: left; font-weight: bold;\" width=150>Codice univoco</td></tr>"));
    // In the file the joined cell is trimmed ("Bianchi", without the space), and the cost cell is
    // right-aligned as rightAligned asks.
    EXPECT_TRUE(bytes.contains("<tr><td class=\"t\" style=\"text-align: left;\">Bianchi</td><td class=\"t\" style=\"text-align: right;\">5</td>"
                               "<td class=\"t\" style=\"text-align: left;\">03021700</td></tr>"
                               "<tr><td class=\"t\" style=\"text-align: left;\">Verdi MI</td><td class=\"t\" style=\"text-align: right;\"></td>"));
    EXPECT_FALSE(bytes.contains("15/03/2026"));   // the column without a file title stays on screen only
}

TEST_F(ExportGridTest, SortIgnoresTheCaseOfAToZAndKeepsEqualRowsInFileOrder)
{
    // colData holds 1 to 5 only to tell the rows apart after sorting on the name.
    writeFile(QStringLiteral("Prova.sca"), records({{"1", "", "b", "", ""},
                                                    {"2", "", "B", "", ""},
                                                    {"3", "", "a", "", ""},
                                                    {"4", "", "à", "", ""},
                                                    {"5", "", "A", "", ""}}));
    TExportDef s = def();
    s.sortColumn = QStringLiteral("colNome");
    TExportGrid g(s);
    FillExportGrid(s, g);
    // a and A sort together, as do b and B, each pair in file order (3 before 5, 1 before 2); à is
    // not folded into a and comes last.
    EXPECT_EQ(column(g, QStringLiteral("colData")), QStringList({"3", "5", "1", "2", "4"}));
}

TEST_F(ExportGridTest, EditsAndCellsOutsideTheCodePageKeepTheirTextOnScreenAndBecomeQuestionMarksInTheFile)
{
    TExportDef s = def();
    TExportGrid g(s);
    // SetRows puts the cells in directly, number column first, without reading any archive.
    g.SetRows({{"1", "Łukasz Ω", "  7,5 ", "x", "d"}});
    EXPECT_EQ(g.Cell(0, 1), QStringLiteral("Łukasz Ω"));
    // colNome is not editable, so the edit is refused and the cell keeps its text.
    EXPECT_FALSE(g.setData(g.index(0, 1), QStringLiteral("no")));      // read-only column
    EXPECT_TRUE(g.setData(g.index(0, 2), QStringLiteral("8 € <")));
    EXPECT_EQ(g.Cell(0, 2), QStringLiteral("8 € <"));
    WriteExportFile(s, g, path(QStringLiteral("g.xls")));
    // In the Windows-1252 file, Ł and Ω become "?", € becomes the byte 0x80 and < becomes &lt;.
    // Neither the number column nor colData is written.
    EXPECT_TRUE(readFile(QStringLiteral("g.xls"))
                    .contains("<tr><td class=\"t\" style=\"text-align: left;\">?ukasz ?</td>"
                              "<td class=\"t\" style=\"text-align: right;\">8 \x80 &lt;</td><td class=\"t\" style=\"text-align: left;\">x</td></tr>"));
}

TEST_F(ExportGridTest, AFileErrorLeavesAnEmptyGrid)
{
    // A folder with the archive's name makes opening it as a file fail.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Prova.sca")));
    TExportDef s = def();
    TExportGrid g(s);
    // These rows must not survive the failed fill.
    g.SetRows({{"1", "prima"}});
    // The error reaches the caller, and the grid has been emptied by then.
    EXPECT_THROW(FillExportGrid(s, g), EArchiveError);
    EXPECT_EQ(g.rowCount(), 0);
}

namespace {

const RecordLayout& wideLayout()
{
    // Fields of 400 and 2500 characters make each record several kilobytes, so a few thousand
    // records span many read blocks.
    static const RecordLayout layout(FieldKind::NulString, {{QStringLiteral("Uno"), 400}, {QStringLiteral("Due"), 2500}});
    return layout;
}

// Works like records(): one zeroed buffer per record, with uno and due taken in pairs by index, so
// due needs at least as many entries as uno.
QByteArray wideRecords(const QStringList& uno, const QStringList& due)
{
    QByteArray all;
    for (int i = 0; i < uno.size(); ++i) {
        QByteArray buf(wideLayout().Size(), '\0');
        Record r(wideLayout(), buf);
        r.Set(QStringLiteral("Uno"), uno.at(i));
        r.Set(QStringLiteral("Due"), due.at(i));
        all += buf;
    }
    return all;
}

TExportDef wideDef(const QString& file)
{
    TExportDef s;
    s.caption = QStringLiteral(" Prova");
    s.fileName = QStringLiteral("Prova.xls");
    s.sheetName = QStringLiteral("Foglio prova");
    s.layout = &wideLayout();
    // The file name is captured by value, so the lambda stays valid after wideDef returns.
    s.path = [file] { return file; };
    s.columns = {ExportColumn(QStringLiteral("colUno"), QStringLiteral("Uno"), 250, {QStringLiteral("Uno")}, true, 250),
                 ExportColumn(QStringLiteral("colDue"), QStringLiteral("Due"), 180, {QStringLiteral("Due")}, true, 250)};
    return s;
}

// A text of n characters made of words of the code page, different for every seed.
QString words(int n, int seed)
{
    static const QString pool = QString::fromUtf8("flacone conservare città Perché € “visita” Œuvre ß à Ÿ … ‰ ™ dal calore ");
    QString s;
    // One pool character is taken per step, moving by 7 from a place set by the seed, until n are
    // taken; n = 0 gives an empty text.
    for (int i = 0; s.size() < n; ++i)
        s += pool.at((seed + i * 7) % pool.size());
    return s.left(n);
}

} // namespace

TEST_F(ExportGridTest, RowsKeepTheirCellsAcrossTheBlocksOfTheGrid)
{
    // About 5 MB of cells: rows end near and across the ends of 2 MB blocks; a computed cell after
    // the fields of its row, long enough on some rows to move the row begun to a new block, and once
    // longer than a block.
    const int n = 2000;
    QStringList uno, due;
    for (int i = 0; i < n; ++i) {
        // Uno lengths run from 1 to 400 and Due lengths from 0 to 2499, so every text fits its
        // field and some fill it exactly.
        uno << words(1 + (i * 37) % 400, i);
        due << words((i * 1009) % 2500, i + 3);
    }
    writeFile(QStringLiteral("Largo.sca"), wideRecords(uno, due));
    TExportDef s = wideDef(path(QStringLiteral("Largo.sca")));
    TExportColumn calcolata;
    calcolata.name = QStringLiteral("colCalcolata");
    calcolata.gridTitle = QStringLiteral("Calcolata");
    const auto computed = [](int i) {
        // Row 1500 gets 3 << 20 = 3,145,728 characters, more than one 2 MB block. Every seventh
        // row gets 60,000 characters, and the rest get 0 to 49.
        return i == 1500 ? QString(3 << 20, QLatin1Char('z')) : words(i % 7 == 0 ? 60000 : i % 50, i + 11);
    };
    int row = 0;   // the computed cell goes by the row
    // The counter moves on once per call, so the checks below hold only if the fill calls source
    // once per record, in file order.
    calcolata.source = [&row, computed](const Record&) { return computed(row++); };
    s.columns.push_back(calcolata);
    TExportGrid g(s);
    FillExportGrid(s, g);
    ASSERT_EQ(g.rowCount(), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        // The number column counts rows from 1 in file order.
        ASSERT_EQ(g.Cell(i, 0), QString::number(i + 1));
        ASSERT_EQ(g.Cell(i, 1), Trim(uno.at(i)));
        ASSERT_EQ(g.Cell(i, 2), Trim(due.at(i)));
        ASSERT_EQ(g.Cell(i, 3), computed(i));   // computed cells are kept as given
    }
    // Filled again, as the window does each time it is shown: the same cells.
    row = 0;
    // Filling the same grid again replaces its rows. The counter was reset first; otherwise each
    // computed cell would hold a later row's text.
    FillExportGrid(s, g);
    ASSERT_EQ(g.rowCount(), n);
    EXPECT_EQ(g.Cell(n - 1, 2), Trim(due.at(n - 1)));
    EXPECT_EQ(g.Cell(1500, 3), computed(1500));
    EXPECT_EQ(g.Cell(1499, 1), Trim(uno.at(1499)));
}

TEST_F(ExportGridTest, ALargeFileOfFieldsIsFilledInFileOrderWithItsNumbers)
{
    // About 12 MB of records, read in many blocks, cells from fields only (one column joins two
    // fields): the rows come in file order, numbered, and sorted when asked.
    const int n = 4100;
    QStringList uno, due;
    for (int i = 0; i < n; ++i) {
        // The five-digit prefix counts down from 04100 to 00001, so sorting on colUno reverses the
        // file order. words(i % 300, i) can be empty: for i = 0 the text is "04100 ", which trims
        // to "04100".
        uno << QStringLiteral("%1 ").arg(n - i, 5, 10, QLatin1Char('0')) + words(i % 300, i);
        due << words((i * 1009) % 2500, i + 3);
    }
    writeFile(QStringLiteral("Grande.sca"), wideRecords(uno, due));
    TExportDef s = wideDef(path(QStringLiteral("Grande.sca")));
    s.columns.push_back(ExportColumn(QStringLiteral("colEntrambi"), QStringLiteral("Entrambi"), 100,
                                     {QStringLiteral("Uno"), QStringLiteral("Due")}, false, 100));
    // Replaces the space that otherwise joins this column's fields.
    s.columns.back().joiner = QStringLiteral(" | ");
    TExportGrid g(s);
    // One grid is filled twice, first unsorted and then sorted. The sort column is set on s after
    // the grid was built and takes effect at the next fill.
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted);
        s.sortColumn = sorted ? QStringLiteral("colUno") : QString();
        FillExportGrid(s, g);
        ASSERT_EQ(g.rowCount(), n);
        for (int r = 0; r < n; ++r) {
            // Worked: with n = 4100, sorted row 0 holds record 4099, whose prefix 00001 is the
            // smallest. Its number cell still reads 4100, the record's place in the file.
            const int i = sorted ? n - 1 - r : r;
            ASSERT_EQ(g.Cell(r, 0), QString::number(i + 1));
            ASSERT_EQ(g.Cell(r, 1), Trim(uno.at(i)));
            ASSERT_EQ(g.Cell(r, 2), Trim(due.at(i)));
            // Each field is trimmed before the join, and the result is not trimmed again, so an
            // empty Due leaves the cell ending in " | ".
            ASSERT_EQ(g.Cell(r, 3), Trim(uno.at(i)) + QStringLiteral(" | ") + Trim(due.at(i)));
        }
    }
}

namespace {

// A card larger than the stretch rule's bound, its shown fields far apart and the rest filled.
const RecordLayout& cardLayout()
{
    // Note holds 120 rows and Altro 36, each 250 wide, which puts Nome, Prov and Codice far apart
    // in a card of some 39 kB.
    static const RecordLayout layout(FieldKind::ShortString, {{QStringLiteral("Nome"), 40},
                                                              {QStringLiteral("Note"), 250, 120},
                                                              {QStringLiteral("Prov"), 2},
                                                              {QStringLiteral("Altro"), 250, 36},
                                                              {QStringLiteral("Codice"), 16}});
    return layout;
}

} // namespace

TEST_F(ExportGridTest, LargeCardsGiveTheSameCellsByStretchesAsByWholeRecords)
{
    // Cards of some 39 kB: the shown fields are read as stretches of their own, the rows of notes
    // between them not at all; a computed column makes the fill read whole cards. Same cells.
    const RecordLayout& l = cardLayout();
    // The card must stay larger than 16384 bytes for this test to read by stretches.
    ASSERT_GT(l.Size(), 16384);
    const int n = 300;
    QByteArray all;
    for (int i = 0; i < n; ++i) {
        QByteArray buf(l.Size(), '\0');
        Record r(l, buf);
        // Every row of Note and Altro is filled with text, so the bytes between the shown fields
        // are never zero.
        for (int row = 1; row <= 120; ++row)
            r.Set(QStringLiteral("Note"), words(250, i + row), row);
        for (int row = 1; row <= 36; ++row)
            r.Set(QStringLiteral("Altro"), words(250, i * 3 + row), row);
        // Two leading spaces plus 1 to 38 characters keep Nome within its 40, and trimming removes
        // the spaces.
        r.Set(QStringLiteral("Nome"), QStringLiteral("  ") + words(1 + i % 38, i));
        // Cards with i % 5 == 0 have no province, so their cell ends in the joining space.
        r.Set(QStringLiteral("Prov"), i % 5 ? QStringLiteral("RM") : QString());
        // Worked: i = 7 gives "C000007 ", which the grid shows trimmed as "C000007".
        r.Set(QStringLiteral("Codice"), QStringLiteral("C%1 ").arg(i, 6, 10, QLatin1Char('0')));
        all += buf;
    }
    writeFile(QStringLiteral("Schede.dat"), all);
    TExportDef s;
    s.layout = &l;
    s.path = [this] { return path(QStringLiteral("Schede.dat")); };
    s.columns = {ExportColumn(QStringLiteral("colNome"), QStringLiteral("Nome"), 200,
                              {QStringLiteral("Nome"), QStringLiteral("Prov")}, false, 200),
                 ExportColumn(QStringLiteral("colCodice"), QStringLiteral("Codice"), 100, {QStringLiteral("Codice")},
                              false, 100)};
    // Checks that the plain definition really reads by stretches: the two stored fields it shows
    // must give a non-empty list.
    ASSERT_FALSE(StretchesToRead(l, {StoredField(l, l.IndexOf(QStringLiteral("Nome"))),
                                     StoredField(l, l.IndexOf(QStringLiteral("Codice")))})
                     .empty());
    // A copy with a computed column, which reads Note row 120 from the Record and so makes the
    // fill read whole cards; both definitions must give the same Nome and Codice cells.
    TExportDef whole = s;
    TExportColumn computed;
    computed.name = QStringLiteral("colNota");
    computed.gridTitle = QStringLiteral("Nota");
    computed.source = [](const Record& r) { return r.Get(QStringLiteral("Note"), 120).left(5); };
    whole.columns.push_back(computed);
    for (const TExportDef* def : {&s, &whole}) {
        SCOPED_TRACE(def == &s ? "stretches" : "whole cards");
        TExportGrid g(*def);
        FillExportGrid(*def, g);
        ASSERT_EQ(g.rowCount(), n);
        for (int i = 0; i < n; ++i) {
            const QString nome = Trim(words(1 + i % 38, i));
            // Nome is trimmed, then joined to Prov with a space; with no province, the space
            // stays.
            ASSERT_EQ(g.Cell(i, 1), i % 5 ? nome + QStringLiteral(" RM") : nome + QStringLiteral(" ")) << i;
            ASSERT_EQ(g.Cell(i, 2), QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0'))) << i;
        }
        if (def == &whole) {
            // Only the whole-card definition has column 3; row 7's note 120 was made with seed 7 +
            // 120.
            EXPECT_EQ(g.Cell(7, 3), words(250, 7 + 120).left(5));
        }
    }
}
