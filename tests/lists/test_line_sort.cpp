// The order of the sorted lists against the plain definition: a stable sort by CompareTextAZ (a-z
// counted as A-Z, everything else by UTF-16 code unit, equal texts in their original order), on
// inputs where a sort that reads a few characters at a time could go wrong.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "lists/LineSort.h"
#include "lists/ListLines.h"
#include "text/Cp1252.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Builds the reference order by stable-sorting the indices 0..n-1 by CompareTextAZ, so texts that
// compare equal keep their input order. It returns the texts in that order and fills positions
// with each one's original index. For example, {"b", "A", "a"} gives {"A", "a", "b"} and positions
// {1, 2, 0}, since "A" and "a" tie and index 1 stays before index 2.
QStringList viaStableSort(const QStringList& texts, std::vector<qint64>& positions)
{
    std::vector<int> order(size_t(texts.size()));
    for (int i = 0; i < texts.size(); ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&texts](int a, int b) { return CompareTextAZ(texts.at(a), texts.at(b)) < 0; });
    QStringList out;
    // Cleared so the caller's vector holds only this call's indices, one per returned text.
    positions.clear();
    for (int i : order) {
        out << texts.at(i);
        positions.push_back(i);
    }
    return out;
}

// Checks one input three ways: SortedOrderAZ with and without given prefixes against the
// reference, byte-taken prefixes against text-taken ones, and TListLines::Sort against the
// reference. The first failed ASSERT ends the check for that input.
void expectSameOrder(const QStringList& texts)
{
    // The order is the same whether the sort prefixes come with the texts or are read by the sort.
    std::vector<const QString*> pointers;
    std::vector<TSortPrefix> prefixes;
    for (const QString& t : texts) {
        // The pointers point into texts, which stays alive and unchanged for the whole call.
        pointers.push_back(&t);
        prefixes.push_back(SortPrefixAZ(t));
    }
    // prefixes is filled in the same order as pointers, so entry i is the prefix of *pointers[i].
    ASSERT_EQ(SortedOrderAZ(pointers, &prefixes), SortedOrderAZ(pointers));

    std::vector<qint64> expectedPositions;
    const QStringList expected = viaStableSort(texts, expectedPositions);
    // Comparing indices rather than texts also checks ties: equal texts must come out in their
    // input order, not just next to each other.
    const std::vector<uint32_t> order = SortedOrderAZ(pointers);
    ASSERT_EQ(order.size(), size_t(expected.size()));
    for (size_t i = 0; i < order.size(); ++i)
        ASSERT_EQ(qint64(order[i]), expectedPositions[i]) << "line " << i << ": " << expected.at(int(i)).toStdString();

    // The sort prefix of a text's stored bytes is the prefix of the text.
    for (const QString& t : texts) {
        // A text with a character the code page cannot hold has no stored bytes, so only its text
        // prefix exists to compare.
        if (!FitsCp1252(t))
            continue;
        const QByteArray bytes = ToCp1252(t);
        const TSortPrefix fromBytes = SortPrefixAZ(bytes.constData(), uint32_t(bytes.size()));
        const TSortPrefix fromText = SortPrefixAZ(t);
        // Every level of the key must match, not only the first, since a later level can still
        // decide the order.
        for (int level = 0; level < TSortPrefix::kLevels; ++level)
            ASSERT_TRUE(fromBytes.key[level] == fromText.key[level]) << t.toStdString() << " level " << level;
    }

    // A list's lines sort the same on their stored bytes (a list with a line the code page cannot
    // hold sorts as strings), whether the prefixes were taken as the lines came or by the sort.
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "prefixes kept" : "prefixes taken by the sort");
        TListLines stored;
        // With kept, the list is told to keep prefixes before any line arrives; otherwise Sort
        // must take them itself.
        if (kept)
            stored.KeepSortPrefixes();
        // Each line's position is its index in texts, so Position(i) after sorting can be compared
        // with expectedPositions directly.
        for (int i = 0; i < texts.size(); ++i)
            stored.Append(texts.at(i), i);
        stored.Sort();
        ASSERT_EQ(stored.size(), size_t(expected.size()));
        for (size_t i = 0; i < stored.size(); ++i) {
            ASSERT_EQ(stored.Text(i), expected.at(int(i))) << "line " << i;
            ASSERT_EQ(stored.Position(i), expectedPositions[i]) << "line " << i;
        }
    }
}

// Puts nuls U+0000 characters between before and after. For example, withNul("a", 1, "b") is the
// three characters a, NUL, b, which should sort after "a" and after "a" followed by one NUL.
QString withNul(const char* before, int nuls, const char* after = "")
{
    return u(before) + QString(nuls, QChar(0)) + u(after);
}

QStringList repeated(const QString& text, int times)
{
    QStringList out;
    for (int i = 0; i < times; ++i)
        out << text;
    return out;
}

// The seed makes each list the same on every run. Each text is prefix plus 0..maxLength characters
// drawn from alphabet; maxLength 6 gives rng() % 7, so lengths 0 to 6.
QStringList randomTexts(unsigned seed, int count, const QString& alphabet, int maxLength, const QString& prefix = {})
{
    std::mt19937 rng(seed);
    QStringList out;
    for (int i = 0; i < count; ++i) {
        QString s = prefix;
        const int n = int(rng() % unsigned(maxLength + 1));
        for (int k = 0; k < n; ++k)
            s += alphabet.at(int(rng() % unsigned(alphabet.size())));
        out << s;
    }
    return out;
}

} // namespace

TEST(ListSortTest, TrickyTextsComeInTheOrderOfAStableSortByCompareTextAZ)
{
    // The 300 blanks make a shared beginning far longer than any sort prefix, so only the full
    // comparison can order these texts.
    const QString padded = u("Rossi Mario") + QString(300, QLatin1Char(' '));
    struct Case {
        const char* name;
        QStringList texts;
    };
    const std::vector<Case> cases = {
        {"no lines", {}},
        {"one line", {u("Aspirina")}},
        {"empty lines", {u(""), u("a"), u(""), u("A"), u("")}},
        {"all equal", repeated(u("Rossi Mario"), 40)},
        {"all empty", repeated(QString(), 30)},
        {"equal but for case", {u("beta"), u("BETA"), u("Beta"), u("bEtA"), u("alfa"), u("ALFA")}},
        {"prefixes of each other",
         {u("Aspirina 10"), u("Asp"), u("ASPIRINA"), u("Aspirina 1"), u("aspirina"), u("Aspirina 2"), u("A"),
          u("Aspirina 1 "), u("Aspirin"), u("")}},
        {"lengths around seven characters",
         {u("abcdefgh"), u("abcdefg"), u("ABCDEF"), u("abcdefgi"), u("abcdefg"), u("abcdefghijklmn"),
          u("abcdefghijklm"), u("abcdefghijklmno"), u("ABCDEFGHIJKLMN")}},
        {"NUL characters", {withNul("a", 1), u("a"), withNul("a", 2), withNul("a", 1, "b"), withNul("", 1),
                            u(""), withNul("abcdefg", 1), u("abcdefg"), withNul("abcdef", 1)}},
        {"accents",
         {u("è"), u("È"), u("e"), u("E"), u("à"), u("Àrgo"), u("é"), u("Èmogas"), u("àcido urico"), u("ù"), u("Ù")}},
        {"letters, underscore, digits, brackets",
         {u("_x"), u("Zeta"), u("zeta"), u("0"), u("9"), u("["), u("`"), u("{"), u("~"), u("@"), u("z_"), u("Z_"),
          u(" a"), u("a ")}},
        {"beyond Latin-1", {u("€ 10"), QString(QChar(0xFFFF)), u("ÿ"), u("’"), u("‘"), u("Ÿ"), u("œ"), u("Œ")}},
        {"the bytes 0x80-0x9F", {u("€ 10"), u("ÿ"), u("’"), u("‘"), u("Ÿ"), u("œ"), u("Œ"), u("z"), u("Z"),
                                 QString(QChar(0x81)), u("\u00A0"), u("a€"), u("a\u0081"), u("aÿ")}},
        {"long shared beginnings",
         {padded + u("3"), padded + u("1"), padded, padded + u("10"), padded.toUpper() + u("2"),
          padded + u("1"), padded.left(150), padded + u("a"), padded + u("A")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run once as given, then repeated five times.
        expectSameOrder(c.texts);
        // Five copies: more lines than the short insertion sort takes, so the keys decide.
        expectSameOrder(c.texts + c.texts + c.texts + c.texts + c.texts);
    }
}

TEST(ListSortTest, ThousandsOfRandomTextsComeInTheSameOrder)
{
    // Eleven characters, NUL and € among them, so short texts drawn from it repeat often.
    const QString small = u("aAbB_ 1èÈ€") + QChar(0);
    const QString wide = u("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-,.àèéìòùÀÈ€");
    struct Case {
        const char* name;
        QStringList texts;
    };
    QStringList sorted = randomTexts(7, 3000, wide, 12);
    // std::sort need not keep ties in order; that does not matter here, since the result only
    // serves as an input that is already in CompareTextAZ order.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return CompareTextAZ(a, b) < 0; });
    QStringList reversed = sorted;
    std::reverse(reversed.begin(), reversed.end());
    QStringList numbered;
    // 7919 shares no factor with 2500, so i and i + 2500 give the same number and each of 0..2499
    // appears exactly twice; for example, i = 1 and i = 2501 both give "Aspirina 419". The numbers
    // are not padded, so "Aspirina 10" sorts before "Aspirina 2".
    for (int i = 0; i < 5000; ++i)
        numbered << u("Aspirina ") + QString::number((i * 7919) % 2500) + u("  Forma: compresse");
    const std::vector<Case> cases = {
        {"small alphabet, many duplicates", randomTexts(1, 4000, small, 6)},
        {"small alphabet, longer", randomTexts(2, 3000, small, 30)},
        {"wide alphabet", randomTexts(3, 4000, wide, 40)},
        {"shared beginning", randomTexts(4, 3000, small, 8, u("Rossi Mario 12345678901234567890"))},
        {"already sorted", sorted},
        {"sorted backwards", reversed},
        {"numbered names, each twice", numbered},
        // Long lists: many levels of partitions.
        {"long list", randomTexts(5, 20000, wide, 20)},
        {"long list, one shared beginning", randomTexts(6, 20000, small, 10, u("Presc. n. 0000"))},
        {"long list, all equal", repeated(u("Rossi Mario"), 12000)},
    };
    // Each case runs once; these lists are already well past the insertion-sort size.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectSameOrder(c.texts);
    }
}
