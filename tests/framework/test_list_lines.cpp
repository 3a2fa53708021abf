// The lines of a list lie in blocks of Windows-1252 bytes and are decoded when asked for: whatever
// their length, their place in the blocks and their characters (the euro block 0x80-0x9F, or a
// character the code page has none for), each line comes back as it went in, keeps its record
// position through copies, a sort, a clearing and a refill, and a find over them stops where a
// find over the decoded lines stops. The list control draws only what shows of a line, and draws
// it as the style draws the whole line.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <vector>

#include "TestSupport.h"
#include "framework/ListWindow.h"
#include "storage/RecordFile.h"
#include "text/Cp1252.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Every character the code page has, 0x80-0x9F included.
QString everyCharacter()
{
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    return FromCp1252(all);
}

// A record of one field ("Testo", room 250) for lines built from stored bytes.
const RecordLayout& layout()
{
    static const RecordLayout l(FieldKind::ShortString, {{QStringLiteral("Testo"), 250}});
    return l;
}

TLineBuilder columns(const Record& r)
{
    return TLineBuilder(r).Text(u"€ ").Field(StoredField(layout(), 0), 12).Text(u" – fine");
}

QStringList texts(const TListLines& lines)
{
    QStringList out;
    for (size_t i = 0; i < lines.size(); ++i)
        out << lines.Text(i);
    return out;
}

std::vector<qint64> positions(const TListLines& lines)
{
    std::vector<qint64> out;
    for (size_t i = 0; i < lines.size(); ++i)
        out.push_back(lines.Position(i));
    return out;
}

} // namespace

TEST(ListLines, EveryLineComesBackAsItWentInWhereverItLies)
{
    // Lines that end exactly at the end of the first block and of a large block, lines that
    // straddle them, one longer than a large block, empty lines, the whole code page, and lines
    // the code page cannot hold (kept as they are).
    QStringList in;
    in << QString() << everyCharacter() << u("Perché € 10,00 – “visita”");
    in << QString(16 * 1024 - in.at(1).size() - in.at(2).size(), QLatin1Char('a'));   // to the first block's end
    for (int i = 0; i < 3000; ++i)
        in << u("riga %1 ").arg(i) + everyCharacter().mid(i % 200, 40) + QString(700 + i % 97, QLatin1Char('x'));
    in << u("Ω e ω non hanno byte") << QString(5 << 20, QLatin1Char('x')) << u("a😀b") << QString() << u("ultima");
    TListLines lines;
    for (int i = 0; i < in.size(); ++i)
        lines.Append(in.at(i), 1000 + i);
    ASSERT_EQ(lines.size(), size_t(in.size()));
    EXPECT_EQ(texts(lines), in);
    for (int i = 0; i < in.size(); ++i) {
        ASSERT_EQ(lines.Position(size_t(i)), 1000 + i);
        QByteArrayView bytes;
        if (FitsCp1252(in.at(i))) {
            ASSERT_TRUE(lines.Bytes(size_t(i), bytes)) << i;
            ASSERT_EQ(bytes.toByteArray(), ToCp1252(in.at(i))) << i;
        } else {
            ASSERT_FALSE(lines.Bytes(size_t(i), bytes)) << i;
        }
    }

    // Copies and moves hold the same lines; the source of a move is empty and takes new lines.
    const TListLines copy = lines;
    EXPECT_EQ(texts(copy), in);
    TListLines assigned;
    assigned.Append(u("da sostituire"), 7);
    assigned = copy;
    EXPECT_EQ(texts(assigned), in);
    EXPECT_EQ(positions(assigned), positions(lines));
    TListLines moved = std::move(lines);
    EXPECT_EQ(texts(moved), in);
    EXPECT_TRUE(lines.empty());
    lines.Append(u("dopo"), 1);
    EXPECT_EQ(texts(lines), QStringList({u("dopo")}));
    EXPECT_EQ(texts(moved), in);

    // Cleared and filled again, with other lines.
    moved.Clear();
    EXPECT_TRUE(moved.empty());
    moved.Append(u("€uro"), 3);
    moved.Append(u("ω"), 4);
    EXPECT_EQ(texts(moved), QStringList({u("€uro"), u("ω")}));
    EXPECT_EQ(positions(moved), std::vector<qint64>({3, 4}));
}

TEST(ListLines, LinesWrittenFromTheStoredBytesEqualTheirDecodedLine)
{
    // Fields with the euro block, cut and padded, and a fixed text with and without a byte.
    QByteArray buffer(layout().Size(), '\0');
    Record r(layout(), buffer);
    TListLines lines;
    std::vector<QString> expected;
    const std::vector<QByteArray> stored = {"", "Rossi", "\x80\x81\x8D\x9F\xA0 \x80", "abcdefghijklmnopq",
                                            QByteArray(250, '\x85'), "  spazi  "};
    for (const QByteArray& bytes : stored) {
        buffer.fill('\0');
        buffer[0] = char(bytes.size());
        std::copy(bytes.begin(), bytes.end(), buffer.begin() + 1);
        lines.Append(columns(r), lines.size());
        expected.push_back(columns(r).Line());
    }
    // A fixed text the code page cannot hold: the line is kept as it is.
    lines.Append(TLineBuilder(r).Text(u"Ω ").Field(StoredField(layout(), 0)), 99);
    expected.push_back(TLineBuilder(r).Text(u"Ω ").Field(StoredField(layout(), 0)).Line());
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines.Text(i), expected[i]) << i;
        EXPECT_EQ(lines.Position(i), i + 1 < expected.size() ? qint64(i) : 99);
        if (i < stored.size()) {
            EXPECT_EQ(lines.Text(i), u("€ ") + FixedCol(Trim(FromCp1252(stored[i])), 12) + u(" – fine")) << i;
        }
    }
}

TEST(ListLines, AFindOverTheStoredLinesStopsWhereAFindOverTheDecodedLinesStops)
{
    const QStringList decoded = {u("uno"), u("Due rossi"), u("Perché € 10"), u("PERCHÉ"), u("Ωmega rossi"),
                                 u("cinque ROSSI"), u("œuvre Œuvre"), QString(), u("sei")};
    TListLines lines;
    for (int i = 0; i < decoded.size(); ++i)
        lines.Append(decoded.at(i), i);
    // Each step: the key typed and the current line before "Trova".
    struct Step {
        const char* key;
        int current;
    };
    const Step steps[] = {{"rossi", -1}, {"rossi", 1}, {"rossi", 4}, {"Rossi", 5}, {"€", 1}, {"é", -1},
                          {"É", 0},      {"ω", 0},     {"Ω", 0},     {"mega", 8}, {"œ", 0}, {"Œ", 6},
                          {"", 3},       {" rossi", 0}, {"ssi ", 1}, {"nessuno", -1}, {"nessuno", 4}};
    QString lastBytes, lastText;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        const int want = FindNextLine(decoded, s.current, u(s.key), lastText);
        EXPECT_EQ(FindNextLine(lines, s.current, u(s.key), lastBytes), want);
        EXPECT_EQ(lastBytes, lastText);
    }
    EXPECT_EQ(FindNextLine(TListLines(), -1, u("uno"), lastBytes), -1);
}

namespace {

const RecordLayout& listLayout()
{
    static const RecordLayout l(FieldKind::ShortString, {{QStringLiteral("Nome"), 30}, {QStringLiteral("Flag"), 2}});
    return l;
}

QByteArray listRecords(const QStringList& names)
{
    QByteArray all;
    for (const QString& name : names) {
        QByteArray buf(listLayout().Size(), '\0');
        Record r(listLayout(), buf);
        r.Set(QStringLiteral("Nome"), name);
        r.Set(QStringLiteral("Flag"), QStringLiteral("Sì"));
        all += buf;
    }
    return all;
}

class ListRefillTest : public VarnholtTest {};

} // namespace

TEST_F(ListRefillTest, AFlagListClosedAndShownAgainListsTheFileAsItIsThen)
{
    writeFile(QStringLiteral("Prova.qrv"), listRecords({u("Rossi"), u("Verdi"), u("Bianchi")}));
    TListDef s;
    s.kind = TListKind::Flag;
    s.caption = QStringLiteral(" Prova");
    s.layout = &listLayout();
    s.path = [this] { return path(QStringLiteral("Prova.qrv")); };
    static const StoredField nome(listLayout(), 0);
    s.line = [](const Record& r) { return TLineBuilder(r).Text(u"Nome: ").Field(nome, 10).Text(u"|"); };
    s.rule = [](const Record& r) { return StoredFieldIs(r, 1, QByteArrayLiteral("S\xEC")); };
    s.sorted = true;
    s.countText = QStringLiteral("Il presente elenco contiene ");
    auto* w = new TListWindow(QStringLiteral("TfrmProvaLista"), s);
    w->show();
    Process();
    auto* lst = Ctl<TListBox>(w, QStringLiteral("lstRecords"));
    EXPECT_EQ(ListLines(lst), QStringList({u("Nome: Bianchi   |"), u("Nome: Rossi     |"), u("Nome: Verdi     |")}));
    w->close();
    Process();
    EXPECT_EQ(lst->count(), 0);

    // Another workstation changed the file meanwhile: the list shows it as it is now.
    writeFile(QStringLiteral("Prova.qrv"), listRecords({u("Verdi"), u("Œdipo €"), u("Ánna"), u("Rossi")}));
    w->show();
    Process();
    EXPECT_EQ(ListLines(lst), QStringList({u("Nome: Rossi     |"), u("Nome: Verdi     |"), u("Nome: Ánna      |"),
                                           u("Nome: Œdipo €   |")}));
    EXPECT_EQ(lst->position(3), 1);
    EXPECT_EQ(lst->model()->data(lst->model()->index(3, 0)).toString(), u("Nome: Œdipo €   |"));
    EXPECT_EQ(Ctl<QLabel>(w, QStringLiteral("lblTrovate"))->text(), u("Il presente elenco contiene 4 schede."));
    // The find runs over the new lines.
    TypeText(Ctl<QLineEdit>(w, QStringLiteral("txtTrova")), u("€"));
    Click(Ctl<QPushButton>(w, QStringLiteral("btnTrova")));
    EXPECT_EQ(lst->currentRow(), 3);
    delete w;
}

namespace {

// The rows of a list control as grabbed at a horizontal scroll position.
QImage rowsAt(QListView* view, int scroll)
{
    view->horizontalScrollBar()->setValue(scroll);
    QApplication::processEvents();
    return view->viewport()->grab().toImage();
}

} // namespace

TEST(ListBox, RowsShowWhatTheStyleDrawsOfTheWholeLines)
{
    // Lines shorter and longer than the row, with every character of the code page (the controls
    // among them), a character it lacks, and blanks and tabs, at every place the viewport can show.
    QStringList texts = {u("Rossi Mario 12                  Data: 12/03/2026  Ora: 10:15  Note: ") + QString(300, QLatin1Char('x')),
                         u("Perché € 10,00 – “visita” Œuvre Š Ÿ … ‰ ™ àèìòù ß ÿ"), QString(), u("\tcon\ttab\te\x01controlli\x7f"),
                         u("Ω fuori dal codice ") + QString(200, QLatin1Char('y')), u("breve")};
    const QString all = everyCharacter();
    for (int i = 0; i < all.size(); i += 40)
        texts << all.mid(i, 40) + QString(i, QLatin1Char('-')) + all.mid(i, 40);
    TListLines lines;
    for (int i = 0; i < texts.size(); ++i)
        lines.Append(texts.at(i), i);
    for (const int itemWidth : {1600, 700}) {
        SCOPED_TRACE(itemWidth);
        TListBox box;
        box.setFixedSize(801, 273 * 3);
        FillListBox(&box, lines, itemWidth);
        box.show();
        QApplication::processEvents();
        const int last = box.horizontalScrollBar()->maximum();
        const std::vector<int> scrolls = {0, 1, last / 3, last / 2 + 7, last - 1, last};
        std::vector<QImage> shown;
        for (const int scroll : scrolls)
            shown.push_back(rowsAt(&box, scroll));
        // The same rows drawn by the style from the whole lines.
        box.setItemDelegate(new QStyledItemDelegate(&box));
        for (size_t k = 0; k < scrolls.size(); ++k) {
            SCOPED_TRACE(scrolls[k]);
            EXPECT_TRUE(rowsAt(&box, scrolls[k]) == shown[k]);
        }
    }
    // A line with a control character is drawn with text shaping, which shows the control as a box.
    TListBox box;
    FillListBox(&box, lines, 1600);
    const auto font = [&box](int row) { return box.model()->data(box.model()->index(row, 0), Qt::FontRole).value<QFont>(); };
    EXPECT_EQ(font(3).styleStrategy() & QFont::PreferNoShaping, 0);
    EXPECT_EQ(font(4).styleStrategy() & QFont::PreferNoShaping, 0);
    EXPECT_NE(font(1).styleStrategy() & QFont::PreferNoShaping, 0);
}
