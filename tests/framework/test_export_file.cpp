// The export's file byte for byte against a plain writer kept here (trim each cell, then every byte
// as it is but & < > " as entities): stored bytes the code page puts at 0x80-0x9F, control bytes,
// runs of entities at every place of a 16-byte stretch, joined fields, edited and empty cells, a
// right-aligned column, rows across the blocks handed to the file, a row larger than a block, and
// a file that cannot grow past its first block.
#include <QDir>
#include <QTableView>
#include <QThreadPool>

#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include "FileSizeLimit.h"
#include "TestSupport.h"
#include "framework/Controls.h"
#include "framework/ExportWindow.h"
#include "storage/Messages.h"
#include "storage/RecordFile.h"
#include "text/Cp1252.h"

using namespace varnholt;

namespace {

const RecordLayout& layout()
{
    static const RecordLayout l(FieldKind::ShortString, {{QStringLiteral("Testo"), 60},
                                                        {QStringLiteral("Sigla"), 6},
                                                        {QStringLiteral("Importo"), 10}});
    return l;
}

struct Stored { QByteArray testo, sigla, importo; };

// Records with these stored bytes (no codec in between: the bytes are the fixture).
QByteArray records(const std::vector<Stored>& rows)
{
    QByteArray all;
    for (const Stored& row : rows) {
        QByteArray buf(layout().Size(), '\0');
        int at = 0;
        const std::pair<QByteArray, int> fields[] = {{row.testo, 60}, {row.sigla, 6}, {row.importo, 10}};
        for (const auto& [bytes, room] : fields) {
            buf[at] = char(bytes.size());
            std::memcpy(buf.data() + at + 1, bytes.constData(), size_t(bytes.size()));
            at += room + 1;
        }
        all += buf;
    }
    return all;
}

// The plain writer: trimmed, then byte by byte.
QByteArray plainCell(QByteArray bytes, bool right)
{
    while (!bytes.isEmpty() && uchar(bytes.front()) <= 0x20)
        bytes.remove(0, 1);
    while (!bytes.isEmpty() && uchar(bytes.back()) <= 0x20)
        bytes.chop(1);
    QByteArray out = right ? "<td class=\"t\" style=\"text-align: right;\">" : "<td class=\"t\" style=\"text-align: left;\">";
    for (char c : bytes) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out + "</td>";
}

QByteArray trimmed(QByteArray b)
{
    while (!b.isEmpty() && uchar(b.front()) <= 0x20)
        b.remove(0, 1);
    while (!b.isEmpty() && uchar(b.back()) <= 0x20)
        b.chop(1);
    return b;
}

const QByteArray kHeaderRow = "<tr><td style=\"text-align: left; font-weight: bold;\" width=300>Testo</td>"
                              "<td style=\"text-align: left; font-weight: bold;\" width=200>Importo</td>"
                              "<td style=\"text-align: left; font-weight: bold;\" width=90>Riga</td></tr>";

class ExportFileTest : public VarnholtTest {
protected:
    // Testo and Sigla joined by " - ", the amount right-aligned and editable, a computed column.
    TExportDef def(std::function<QString(const Record&)> computed = nullptr)
    {
        TExportDef s;
        s.caption = QStringLiteral(" Prova");
        s.fileName = QStringLiteral("Prova.xls");
        s.sheetName = QStringLiteral("Foglio & prova");
        s.layout = &layout();
        s.path = [this] { return path(QStringLiteral("Prova.dat")); };
        TExportColumn testo = ExportColumn(QStringLiteral("colTesto"), QStringLiteral("Testo"), 300,
                                           {QStringLiteral("Testo"), QStringLiteral("Sigla")}, false, 300);
        testo.joiner = QStringLiteral(" - ");
        TExportColumn importo = ExportColumn(QStringLiteral("colImporto"), QStringLiteral("Importo"), 200,
                                             {QStringLiteral("Importo")}, true, 200);
        importo.rightAligned = true;
        TExportColumn riga = ExportColumn(QStringLiteral("colRiga"), QStringLiteral("Riga"), 90, {}, false, 90);
        riga.source = computed ? computed : [](const Record& r) { return r.Get(QStringLiteral("Sigla")); };
        s.columns = {testo, importo, riga};
        return s;
    }
    static QByteArray head()
    {
        return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
               "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
               "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Foglio &amp; prova"
               "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
               "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
               "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
               "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
               "<style>.t{mso-number-format:\"\\@\";}</style></head><body><table x:str>" +
               kHeaderRow;
    }
    // The file the plain writer gives for these rows (the amount of a row replaced where edited).
    static QByteArray plainFile(const std::vector<Stored>& rows, const std::map<int, QByteArray>& edits = {})
    {
        QByteArray out = head();
        for (size_t r = 0; r < rows.size(); ++r) {
            const Stored& s = rows[r];
            const auto edit = edits.find(int(r));
            out += "<tr>" + plainCell(trimmed(s.testo) + " - " + trimmed(s.sigla), false) +
                   plainCell(edit != edits.end() ? edit->second : trimmed(s.importo), true) +
                   plainCell(s.sigla, false) + "</tr>";
        }
        return out + "</table></body></html>";
    }
};

} // namespace

TEST_F(ExportFileTest, TrickyCellsAreWrittenAsThePlainWriterWritesThem)
{
    // Specials before, at and after the 16th byte, in runs, first and last; bytes 0x80-0x9F
    // (€ … Ÿ in the code page) and control bytes inside a cell stay as they are.
    std::vector<Stored> rows = {
        {"  Rossi & Figli  ", "RM", " 10,00 "},
        {"\x80\x85\x9F caff\xE8 <b>\x8A\x9C</b>", "", ""},
        {"0123456789abcd&0123456789abcdef\"", " x ", "<5>"},
        {"0123456789abcdef&", "\"&\"", "&"},
        {"&&&&<<<<>>>>\"\"\"\"&&&&<<<<>>>>\"\"\"\"zz", "<<", "\"\""},
        {"", "", ""},
        {"\t\x01 ctrl\x01mid\x1F end \x05", "\x7F", "1\x02" "2"},
        {QByteArray(60, 'a'), "ABCDEF", "9999999,99"},
        {"                                                  spazi", "  ", "  "},
        {"0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklm>", "MI", "0,5"},
    };
    // One of the four at every place of a long cell (copied 16 bytes at a time where the
    // processor can), and two side by side.
    for (int k = 0; k < 60; ++k) {
        QByteArray testo(60, 'x');
        testo[k] = "&<>\""[k % 4];
        if (k % 5 == 0 && k + 1 < 60)
            testo[k + 1] = '&';
        rows.push_back({testo, k % 2 ? "AB" : "", ""});
    }
    writeFile(QStringLiteral("Prova.dat"), records(rows));
    const TExportDef s = def();
    TExportGrid grid(s);
    FillExportGrid(s, grid);
    ASSERT_EQ(grid.rowCount(), int(rows.size()));
    for (int r = 0; r < grid.rowCount(); ++r) {
        EXPECT_EQ(grid.Cell(r, 0), QString::number(r + 1));
        EXPECT_EQ(grid.Cell(r, 1), FromCp1252(trimmed(rows[size_t(r)].testo) + " - " + trimmed(rows[size_t(r)].sigla)));
    }
    WriteExportFile(s, grid, path(QStringLiteral("Prova.xls")));
    EXPECT_EQ(readFile(QStringLiteral("Prova.xls")), plainFile(rows));

    // Edited cells: trimmed and escaped like the others, € as 0x80, emptied, and a character the
    // code page cannot hold as '?'.
    grid.SetCell(0, 2, QStringLiteral("  8 € <  "));
    grid.SetCell(3, 2, QString());
    grid.SetCell(5, 2, QStringLiteral("Ω & ok"));
    WriteExportFile(s, grid, path(QStringLiteral("Prova.xls")));
    EXPECT_EQ(readFile(QStringLiteral("Prova.xls")), plainFile(rows, {{0, "8 \x80 <"}, {3, ""}, {5, "? & ok"}}));
}

TEST_F(ExportFileTest, ManyRowsAndARowLargerThanABlockMatchThePlainWriterAndTheGridKeepsEveryCell)
{
    // Computed cells far longer than the fill reserves for them: the grid's room grows many times.
    std::vector<Stored> rows;
    for (int i = 0; i < 3000; ++i)
        rows.push_back({QByteArray::number(i) + (i % 7 == 0 ? " & <x>" : " riga"), i % 3 ? "AB" : "", QByteArray::number(i % 97)});
    rows[1234].sigla = "HUGE";
    writeFile(QStringLiteral("Prova.dat"), records(rows));
    auto long_ = [](const Record& r) {
        const QString sigla = r.Get(QStringLiteral("Sigla"));
        if (sigla == QLatin1String("HUGE"))
            return QString(1500000, QLatin1Char('h')) + QStringLiteral("&\"fine\"");
        return QString(1700, QLatin1Char('x')) + QStringLiteral("<") + sigla;
    };
    const TExportDef s = def(long_);
    TExportGrid grid(s);
    FillExportGrid(s, grid);
    ASSERT_EQ(grid.rowCount(), 3000);
    for (int r = 0; r < 3000; r += 37) {
        EXPECT_EQ(grid.Cell(r, 0), QString::number(r + 1));
        EXPECT_EQ(grid.Cell(r, 2), QString::number(r % 97));
        EXPECT_EQ(grid.Cell(r, 3).size(), 1700 + 1 + (r % 3 ? 2 : 0));
    }
    EXPECT_EQ(grid.Cell(1234, 3).size(), 1500000 + 7);
    EXPECT_EQ(grid.Cell(2999, 0), QStringLiteral("3000"));

    WriteExportFile(s, grid, path(QStringLiteral("Prova.xls")));
    QByteArray expected = head();
    for (const Stored& st : rows) {
        const QByteArray computed = st.sigla == "HUGE" ? QByteArray(1500000, 'h') + "&\"fine\""
                                                        : QByteArray(1700, 'x') + "<" + st.sigla;
        expected += "<tr>" + plainCell(trimmed(st.testo) + " - " + trimmed(st.sigla), false) +
                    plainCell(st.importo, true) + plainCell(computed, false) + "</tr>";
    }
    expected += "</table></body></html>";
    const QByteArray written = readFile(QStringLiteral("Prova.xls"));
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);
}

TEST_F(ExportFileTest, AFileThatCannotGrowPastItsFirstBlockShowsTheFailureBoxAndKeepsTheOldFile)
{
    std::vector<Stored> rows;
    for (int i = 0; i < 20000; ++i)
        rows.push_back({"Descrizione di una riga piuttosto lunga & completa " + QByteArray::number(i), "RM", "12,50"});
    writeFile(QStringLiteral("Prova.dat"), records(rows));
    writeFile(QStringLiteral("Prova.xls"), "il vecchio file");
    const TExportDef s = def();
    // In a child whose files cannot pass 1.5 MB: the export (about 4 MB) fails after a block or more.
    // Qt's pool threads started by earlier tests' painting are ended first: the child has none of
    // them, and its painting would wait for them for ever.
    QThreadPool::globalInstance()->waitForDone();
    const std::optional<QString> report = RunWithFileSizeLimit(1500000, [&] {
        auto* w = new TExportWindow(QStringLiteral("TfrmProvaExport"), s);
        w->show();
        Process();
        dialogs.clear();
        dialogs.answers = {mrYes, mrNo};
        Click(Ctl<QWidget>(w, QStringLiteral("cmdEsporta")));
        QStringList out{QString::number(w->Grid()->rowCount())};
        for (const auto& m : dialogs.messages)
            out << m.text;
        delete w;
        return out.join(QChar(0x1F));
    });
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->split(QChar(0x1F)), QStringList({QStringLiteral("20000"), ExportQuestion(), ExportFailureText()}));
    EXPECT_EQ(readFile(QStringLiteral("Prova.xls")), QByteArray("il vecchio file"));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")), QStringList());

    // With room the same export replaces it, as the plain writer would have written it.
    dialogs.answers = {mrYes, mrNo};
    auto* w = new TExportWindow(QStringLiteral("TfrmProvaExport"), s);
    w->show();
    Process();
    Click(Ctl<QWidget>(w, QStringLiteral("cmdEsporta")));
    EXPECT_EQ(readFile(QStringLiteral("Prova.xls")), plainFile(rows));
    delete w;
}

TEST_F(ExportFileTest, AFileCutShortWhileTheGridFillsLeavesNoRowsAndOffersNoExport)
{
    // Large enough to be read in many blocks: the cut lands after rows were already copied.
    const std::vector<Stored> rows(200000, Stored{"Una riga di prova & basta", "RM", "1,00"});
    const QByteArray bytes = records(rows);
    // The computed cell of the tenth row cuts the file to cutAt bytes, as another workstation could.
    auto cutting = [this](qint64 cutAt) {
        auto seen = std::make_shared<int>(0);
        return def([this, cutAt, seen](const Record& r) {
            if (++*seen == 10)
                QFile::resize(path(QStringLiteral("Prova.dat")), cutAt);
            return r.Get(QStringLiteral("Sigla"));
        });
    };
    for (const qint64 cutAt : {qint64(0), qint64(layout().Size()) * 150000 + 7}) {
        SCOPED_TRACE(cutAt);
        writeFile(QStringLiteral("Prova.dat"), bytes);
        const TExportDef s = cutting(cutAt);
        TExportGrid grid(s);
        EXPECT_THROW(FillExportGrid(s, grid), EArchiveError);
        EXPECT_EQ(grid.rowCount(), 0);
    }

    writeFile(QStringLiteral("Prova.dat"), bytes);
    auto* w = new TExportWindow(QStringLiteral("TfrmProvaExport"), cutting(5000));
    w->show();
    Process();
    EXPECT_EQ(w->Grid()->rowCount(), 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, ArchiveAccessMessage());
    EXPECT_FALSE(Ctl<QWidget>(w, QStringLiteral("cmdEsporta"))->isEnabled());
    delete w;
}
