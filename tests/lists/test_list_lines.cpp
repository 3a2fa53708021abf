// The lines of a list lie in blocks of Windows-1252 bytes and are decoded when asked for: whatever
// their length, their place in the blocks and their characters (the euro block 0x80-0x9F, or a
// character the code page has none for), each line comes back as it went in, keeps its record
// position through copies, a sort, a clearing and a refill, and a find over them stops where a
// find over the decoded lines stops.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

#include "ListFixtures.h"
#include "lists/ListScan.h"
#include "text/Cp1252.h"
#include "text/Text.h"

using namespace varnholt;
using namespace listtest;

namespace {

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

TEST(ListLines, LinesWrittenFromTheStoredBytesAcrossTheEndsOfTheBlocks)
{
    // Lines of every length up to a whole field, written sixteen bytes at a time, fill the small
    // first block and several large ones: each ends where the next begins, whatever block it ends.
    QByteArray buffer(layout().Size(), '\0');
    Record r(layout(), buffer);
    TListLines lines;
    lines.KeepSortPrefixes();
    QStringList expected;
    for (int i = 0; i < 20000; ++i) {
        const int n = (i * 37) % 251;
        QByteArray bytes(n, 'a');
        for (int k = 0; k < n; ++k)
            bytes[k] = char(0x80 + (i + k) % 128);   // the euro block and the letters above it
        buffer.fill('\0');
        buffer[0] = char(n);
        std::copy(bytes.begin(), bytes.end(), buffer.begin() + 1);
        const TLineBuilder line = TLineBuilder(r).Field(StoredField(layout(), 0), i % 5 ? -1 : 200).Text(u"|");
        lines.Append(line, i);
        expected << line.Line();
    }
    ASSERT_EQ(texts(lines), expected);
    // Sorted, each line keeps its position.
    lines.Sort();
    for (size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines.Text(i), expected.at(int(lines.Position(i)))) << i;
}
