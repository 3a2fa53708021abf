// Number texts with the decimal comma, decimal rounding and the amount-field exit rule.
#include "TestBase.h"

#include "text/Numbers.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <locale.h>
#include <string>

using namespace varnholt;

namespace {

// Decodes the literals as UTF-8, so that cases such as "€5" reach the parser as those characters.
QString u(const char* s) { return QString::fromUtf8(s); }

TEST(Numbers, ReadingTexts)
{
    // Surrounding whitespace is ignored, a lone "," or "-," reads as 0, and "1E4000" lies beyond
    // double's range but within long double's, unlike "1E99999" among the bad cases.
    const std::pair<const char*, long double> good[] = {
        {"5", 5}, {" 5 ", 5}, {"\t7,25\r\n", 7.25L}, {",5", 0.5L}, {"5,", 5}, {",", 0},
        {"-,", 0}, {"+1,5", 1.5L}, {"-2", -2}, {"1E3", 1000}, {"1,5e-2", 0.015L}, {"2e+2", 200},
        {"0,1", 0.1L}, {"000123,4500", 123.45L}, {"1E4000", 1e4000L}, {"-0", 0},
        {"12345678901234567890", 12345678901234567890.0L},
    };
    for (const auto& [text, expected] : good) {
        // The -99 start proves that the parser writes the result.
        long double v = -99;
        EXPECT_TRUE(TryStrToFloat(u(text), v)) << text;
        EXPECT_EQ(v, expected) << text; // exact: parsed straight to extended precision
    }
    // A point as separator, grouping, trailing signs, hex, inf/nan, currency and non-ASCII digits
    // are all refused.
    const char* bad[] = {"", "   ", "5.5", "1.000,5", "1 000", "abc", "5,5,5", "E5", ",E5x", "1E",
                         "1E+", "--1", "+", "-", "5a", "0x10", "inf", "nan", "1E99999", "1,5 %",
                         "€5", "5€", "١"};
    for (const char* text : bad) {
        long double v = 42;
        EXPECT_FALSE(TryStrToFloat(u(text), v)) << text;
        EXPECT_EQ(v, 42) << text; // untouched on failure
    }
}

// Stored amounts are read from their bytes; plain digit texts take a short way that must give
// exactly the value the full reading gives.
TEST(Numbers, ReadingBytesGivesTheSameValues)
{
    // Failing texts are included on purpose: both overloads must also agree on refusing. "\x80"
    // "5" is split so that the 5 is not read as part of the hex escape.
    const char* texts[] = {"5", " 5 ", "\t7,25\r\n", ",5", "5,", ",", "-,", "+1,5", "-2", "1E3", "0,1", "-0",
                           "000123,4500", "12345678901234567890", "9999999999999999999", "0,0000000000000000000000000001",
                           "1234567890,123456789", "0,49", "100,49", "-2,5", "", "5.5", "1 000", "abc", "5,5,5",
                           "\x80" "5", "5\xA0", "inf"};
    // A C locale object makes strtold_l read '.' whatever the process locale is.
    locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    for (const char* text : texts) {
        long double fromBytes = 42, fromText = 43;
        const bool okBytes = TryStrToFloat(text, qsizetype(std::strlen(text)), fromBytes);
        const bool okText = TryStrToFloat(QString::fromLatin1(text), fromText);
        EXPECT_EQ(okBytes, okText) << text;
        if (okBytes && okText) {
            // memcmp, not ==, so that -0 and +0 count as different; 10 bytes are compared, the
            // long double's value bytes.
            EXPECT_EQ(std::memcmp(&fromBytes, &fromText, 10), 0) << text;
        }
    }
    // Many digit texts against the C library's reading of the same number.
    unsigned seed = 12345;
    // A fixed-seed linear congruential generator: every run checks the same 4000 texts, 15 bits
    // per draw.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int n = 0; n < 4000; ++n) {
        // digits runs from 1 to 19 and fraction from 0 to digits: 3 digits with fraction 3 put the
        // comma first, as in ",123"; fraction 0 puts no comma at all.
        const int digits = 1 + int(next() % 19), fraction = int(next() % (digits + 1));
        std::string t = next() % 4 == 0 ? "-" : "";
        for (int i = 0; i < digits; ++i) {
            if (i == digits - fraction)
                t += ',';
            t += char('0' + next() % 10);
        }
        std::string cText = t;
        std::replace(cText.begin(), cText.end(), ',', '.');
        const long double expected = strtold_l(cText.c_str(), nullptr, c);
        long double v = 0;
        ASSERT_TRUE(TryStrToFloat(t.c_str(), qsizetype(t.size()), v)) << t;
        ASSERT_EQ(std::memcmp(&v, &expected, 10), 0) << t;
    }
    freelocale(c);
}

TEST(Numbers, ReadingIgnoresTheProcessLocale)
{
    // The name is copied because a later setlocale call may overwrite the returned string. If both
    // setlocale calls fail, the locale is unchanged, so the skip needs no restore.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    // Any locale with another radix character will do; skip when none is installed.
    if (!std::setlocale(LC_NUMERIC, "it_IT.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no comma locale installed";
    long double v = 0;
    EXPECT_TRUE(TryStrToFloat(u("2,75"), v));
    EXPECT_EQ(v, 2.75L);
    EXPECT_EQ(FloatToStr(2.75L), u("2,75"));
    // EXPECT failures do not return, so the locale is restored in either case.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Numbers, PrintingInTheGeneralFormat)
{
    // At most 15 significant digits: 1/3 gives fifteen 3s, and 0.1+0.2 rounds to 0,3. Exponent
    // form starts at 1E15 and below 0,0001. Negative zero prints "0".
    const std::pair<long double, const char*> cases[] = {
        {13, "13"}, {12.5L, "12,5"}, {0, "0"}, {-0.0L, "0"}, {0.1L, "0,1"}, {-1.25L, "-1,25"},
        {1.0L / 3, "0,333333333333333"}, {2.0L / 3, "0,666666666666667"}, {100, "100"},
        {double(0.1) + double(0.2), "0,3"}, {1234567.891L, "1234567,891"},
        {999999999999999.0L, "999999999999999"}, {1e15L, "1E15"}, {1.5e20L, "1,5E20"},
        {-1.5e20L, "-1,5E20"}, {123456789012345678.0L, "1,23456789012346E17"},
        {0.0001L, "0,0001"}, {0.00012L, "0,00012"}, {0.00001L, "1E-5"}, {1.5e-7L, "1,5E-7"},
        {5.1235L, "5,1235"}, {1000000, "1000000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FloatToStr(value), u(text)) << text;
    EXPECT_EQ(FloatToStr(std::numeric_limits<long double>::infinity()), u("INF"));
    EXPECT_EQ(FloatToStr(std::nanl("")), u("NAN"));
}

TEST(Numbers, RounderRoundsTheDecimalHalfAwayFromZero)
{
    struct Case { double value; int digits; double expected; };
    // 2.675 is held in binary slightly below the half yet gives 2,68: the decimal half is what
    // counts. Negative digits act like 0, and 20 digits leave the value as it is.
    const Case cases[] = {
        {0.495, 2, 0.50},  {0.825, 2, 0.83},   {2.675, 2, 2.68},   {0.015, 2, 0.02},
        {-2, 0, -2},       {-2.5, 0, -3},      {2.5, 0, 3},        {0.49999, 0, 0},
        {2.5, -3, 3},      {0.5, 0, 1},        {-0.5, 0, -1},      {-2.35, 1, -2.4},
        {-2.36, 1, -2.4},  {2.35, 1, 2.4},     {2.34, 1, 2.3},     {0.995, 2, 1.0},
        {99.995, 2, 100},  {-99.995, 2, -100}, {5.12345, 4, 5.1235}, {0.00005, 4, 0.0001},
        {0.00004, 4, 0},   {0.005, 2, 0.01},   {0.0049, 2, 0},     {1e-20, 4, 0},
        {123456.78905, 4, 123456.7891},        {0.1 + 0.2, 4, 0.3}, {1e20, 4, 1e20},
        {12.5, 4, 12.5},   {1.23456789, 20, 1.23456789},           {0, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rounder(c.value, c.digits), c.expected) << c.value << " digits " << c.digits;
    // signbit is needed because EXPECT_EQ treats -0 and 0 as equal.
    EXPECT_FALSE(std::signbit(Rounder(-0.001, 2))); // no negative zero to print as "-0"
}

TEST(Numbers, AmountFieldExitRule)
{
    struct Case { const char* text; AmountRule rule; const char* expected; };
    const AmountRule A = AmountRule::Archive, L = AmountRule::Line, S = AmountRule::Short;
    // Archive completes to two decimals, keeps up to four and rounds beyond four (5,12345 gives
    // 5,1235); unreadable text gives 0,00. Line keeps an empty text empty. Short drops trailing
    // zeros (3,00 gives 3), returns blanks unchanged and unreadable text as empty.
    const Case cases[] = {
        {"5", A, "5,00"},       {"5,5", A, "5,50"},         {"5,125", A, "5,125"},
        {"5,12345", A, "5,1235"}, {"abc", A, "0,00"},       {"", A, "0,00"},
        {"   ", A, "0,00"},     {"12", A, "12,00"},         {"0", A, "0,00"},
        {"0,1", A, "0,10"},     {"1000000", A, "1000000,00"}, {" 7,25 ", A, "7,25"},
        {"1.000,5", A, "0,00"}, {"-3", A, "-3,00"},         {"0,495", A, "0,495"},
        {"0,00005", A, "0,0001"}, {"0,00004", A, "0,00"},   {",", A, "0,00"},
        {"2,675", A, "2,675"},  {"1E400", A, "0,00"},       {"9E999", A, "0,00"},
        // 10^15 and above print with an exponent: completed, it would no longer read.
        {"1E15", A, "0,00"},    {"1E15", L, "0,00"},        {"1E15", S, "1E15"},
        {"999999999999999", A, "999999999999999,00"},
        {"", L, ""},            {"  ", L, ""},              {"5", L, "5,00"},
        {"abc", L, "0,00"},     {"12,3", L, "12,30"},
        {"", S, ""},            {"  ", S, "  "},            {"3,00", S, "3"},
        {"1,50", S, "1,5"},     {"2", S, "2"},              {"abc", S, ""},
        {"0,12345", S, "0,1235"}, {"22", S, "22"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormattaImporto(u(c.text), c.rule), u(c.expected)) << c.text << " rule " << int(c.rule);
    EXPECT_EQ(FormattaImporto(u("7")), u("7,00")); // archive rule by default

    // With the room of its field: an amount that fits only without its completing zeros keeps its
    // value; one that does not fit at all is not cut to another value.
    struct RoomCase { const char* text; AmountRule rule; int room; const char* expected; };
    // room counts characters. "12345678,5" has 10; completed it would have 11, so it stays as it
    // is. 1E9 expands to 10 digits and fits; 1E10 would need 11 and gives 0,00. With room 0 the
    // completion is not limited.
    const RoomCase rooms[] = {
        {"12345678,5", A, 10, "12345678,5"}, {"1234567890", L, 10, "1234567890"}, {"123456789", A, 10, "123456789"},
        {"1E9", A, 10, "1000000000"},         {"1E10", A, 10, "0,00"},             {"1E14", L, 10, "0,00"},
        {"1E6", S, 6, ""},                    {"0,5", A, 10, "0,50"},              {"12", A, 0, "12,00"},
    };
    for (const RoomCase& c : rooms)
        EXPECT_EQ(FormattaImporto(u(c.text), c.rule, c.room), u(c.expected)) << c.text << " room " << c.room;
}

TEST(Numbers, CompletionOfAmountTexts)
{
    // Pads to two decimals when there are none or one; "5," stays as it is, an empty text gives
    // ",00", and exponent or non-digit texts are left untouched.
    const std::pair<const char*, const char*> cases[] = {
        {"5", "5,00"}, {"5,5", "5,50"}, {"5,", "5,"}, {"5,25", "5,25"}, {"5,125", "5,125"},
        {"", ",00"}, {"1,5E20", "1,5E20"}, {"0,x", "0,x"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CompletaImporto(u(in)), u(out)) << in;
}

} // namespace
