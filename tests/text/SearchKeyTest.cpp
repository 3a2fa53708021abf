// Searching stored Windows-1252 bytes: the byte match must give the same verdict as the match on
// the decoded text, whatever the letters (accented, the 0x80-0x9F block, characters the code
// page cannot hold).
#include "TestBase.h"

#include "text/Cp1252.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

bool byteHit(const QString& stored, const QString& filter)
{
    QByteArray key;
    if (!SearchKeyCp1252(filter, key))
        return false;
    const QByteArray bytes = ToCp1252(stored);
    return ContainsKeyCp1252(bytes.constData(), bytes.size(), key);
}

TEST(SearchKey, ByteMatchGivesTheVerdictOfTheDecodedMatch)
{
    struct Case { const char* stored; const char* filter; bool hit; };
    const Case cases[] = {
        {"Aspirina", "pir", true},
        {"Aspirina", "PIRINA", true},
        {"Aspirina", "aspirinaa", false},        // longer than the text
        {"aaab", "AAB", true},                   // a false start before the match
        {"Perché", "perché", true},
        {"Perché", "PERCHÉ", false},             // é and É are two letters
        {"È vero", "è", false},
        {"È vero", "È V", true},
        {"San Donà", "donà", true},
        {"San Donà", "DONÀ", false},
        {"città", "CITTà", true},
        {"Škoda", "škoda", false},               // Š 0x8A / š 0x9A: no folding outside a-z
        {"škoda", "ŠKODA", false},
        {"ÿ", "Ÿ", false},                       // ÿ 0xFF / Ÿ 0x9F
        {"œuvre", "Œ", false},                   // œ 0x9C / Œ 0x8C
        {"{x}", "[X]", false},                   // '{' is not '[' + 32 for this rule
        {"@a", "`A", false},
        {"Prezzo € 5", "€ 5", true},             // 0x80 is a character of its own
        {"Costo? 5", "Ș", false},                // outside the code page: never a '?'
        {"Costo? 5", "o\xf0\x9f\x98\x80", false},   // an emoji: never a '?'
        {"Costo? 5", "?", true},
        {"a\xc2\x81" "b", "\xc2\x81", true},       // an undefined byte stands for its control character
        {"Rossi", "rossi ", false},              // blanks as typed
        {"Rossi Mario", "i m", true},
        {"", "a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.filter);
        EXPECT_EQ(byteHit(u(c.stored), u(c.filter)), c.hit);
        // The rule of the decoded text, where it can be asked (an emoji cannot be stored at all).
        if (FitsCp1252(u(c.stored))) {
            EXPECT_EQ(ContainsTextAZ(u(c.stored), u(c.filter)), c.hit);
        }
    }
}

TEST(SearchKey, KeysAreTheStoredBytesWithAToZUpperCased)
{
    QByteArray key;
    EXPECT_TRUE(SearchKeyCp1252(u("àb€z_{"), key));
    EXPECT_EQ(key, QByteArray("\xe0" "B\x80" "Z_{"));
    EXPECT_FALSE(SearchKeyCp1252(u("aȘ"), key));
    EXPECT_TRUE(key.isEmpty());
    // Every byte folds as the decoded character does.
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        EXPECT_EQ(UpperAZ(FromCp1252(&c, 1)), FromCp1252(QByteArray(1, UpperAZByte(c)))) << b;
    }
    EXPECT_TRUE(ContainsKeyCp1252("abc", 3, QByteArray()));
    EXPECT_FALSE(ContainsKeyCp1252("ab", 2, QByteArray("ABC")));
}

TEST(SearchKey, SortKeysOrderAsTheLetterCaseComparison)
{
    const char* texts[] = {"abc", "ABC", "ab", "", "z", "_", "à", "a", "À", "Èrba", "erba", "Zeta", "€", "ÿ",
                           "rossi mario", "ROSSI MARIA", "\xf0\x9f\x98\x80", "\xef\xbf\xbd"};
    for (const char* a : texts)
        for (const char* b : texts) {
            const int expected = CompareTextAZ(u(a), u(b));
            const std::u16string ka = SortKeyAZ(u(a)), kb = SortKeyAZ(u(b));
            const int got = ka < kb ? -1 : (kb < ka ? 1 : 0);
            EXPECT_EQ(got, (expected > 0) - (expected < 0)) << a << " vs " << b;
        }
}

} // namespace
