// Text helpers: trimming, a-z letter case, substrings, all-digit texts, strict dates, columns.
#include "TestBase.h"

#include "storage/Messages.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"

#include <QCoreApplication>

using namespace varnholt;

namespace {

// Decodes the literal as UTF-8, so the accented and other non-ASCII test texts reach the helpers
// as the characters written in the source.
QString u(const char* s) { return QString::fromUtf8(s); }

TEST(Text, TrimRemovesBlanksAndControlsAtBothEndsOnly)
{
    // Controls such as 0x01 and 0x1F are cut at the ends like blanks, but a tab inside the text
    // stays, and an all-blank text trims to an empty QString.
    const std::pair<QString, QString> cases[] = {
        {u("  a b  "), u("a b")},
        {u("\t\r\n\x01" "a\x1f"), u("a")},
        {u("\u00A0a\u00A0"), u("\u00A0a\u00A0")}, // NBSP is not a blank here
        {u("   "), QString()},
        {QString(), QString()},
        {u("a\tb"), u("a\tb")},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Trim(in), out) << in.toStdString();
}

TEST(Text, LetterCaseTouchesOnlyAToZ)
{
    // Only a-z and A-Z change case; à, ì, ÿ and À pass through as they are.
    EXPECT_EQ(UpperAZ(u("àbcz ìxÿ")), u("àBCZ ìXÿ"));
    EXPECT_EQ(LowerAZ(u("ÀBCZ ÌX")), u("Àbcz Ìx"));

    struct Case { const char* a; const char* b; int sign; };
    const Case cases[] = {
        {"abc", "ABC", 0}, {"a", "b", -1}, {"B", "a", 1}, {"ab", "abc", -1}, {"", "", 0},
        {"", "a", -1},
        {"z", "_", -1},  // folded to 'Z' (0x5A) before comparing with '_' (0x5F)
        {"à", "a", 1},   // accented letters compare by code
        {"À", "à", -1},  // and keep their case
        {"rossi mario", "ROSSI MARIA", 1},
    };
    for (const Case& c : cases) {
        const int r = CompareTextAZ(u(c.a), u(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        // SameTextAZ must agree with CompareTextAZ returning zero on every case.
        EXPECT_EQ(SameTextAZ(u(c.a), u(c.b)), c.sign == 0) << c.a << " vs " << c.b;
    }
    EXPECT_TRUE(ContainsTextAZ(u("Aspirina"), u("PIR")));
    // À and à are different letters for this rule, so only the filter with the lowercase à finds
    // "Città".
    EXPECT_FALSE(ContainsTextAZ(u("Città"), u("CITTÀ")));
    EXPECT_TRUE(ContainsTextAZ(u("Città"), u("CITTà")));
}

TEST(Text, Substrings)
{
    EXPECT_EQ(LeftStr(u("abc"), 0), QString());
    EXPECT_EQ(LeftStr(u("abc"), 2), u("ab"));
    EXPECT_EQ(LeftStr(u("abc"), 5), u("abc"));
    EXPECT_EQ(RightStr(u("abc"), 5), u("abc"));
    EXPECT_EQ(RightStr(u("abc"), 2), u("bc"));
    EXPECT_EQ(RightStr(u("abc"), 0), QString());
    // MidStr counts from 1; for example, start 4 with count 2 on "05/03/2015" takes characters 4
    // and 5, which is the month "03".
    EXPECT_EQ(MidStr(u("abcdef"), 0, 2), u("ab")); // start 0 counts as 1
    EXPECT_EQ(MidStr(u("abcdef"), 1, 2), u("ab"));
    EXPECT_EQ(MidStr(u("abcdef"), 3, 10), u("cdef"));
    EXPECT_EQ(MidStr(u("abcdef"), 6, 1), u("f"));
    // A start one past the last character yields an empty text, not an error.
    EXPECT_EQ(MidStr(u("abcdef"), 7, 1), QString());
    EXPECT_EQ(MidStr(u("05/03/2015"), 4, 2), u("03"));
    // Counts are 16-bit unsigned: a negative count wraps to a large one.
    EXPECT_EQ(LeftStr(u("abc"), -1), u("abc"));
}

TEST(Text, AllDigitTexts)
{
    EXPECT_TRUE(IsStrANumber(u("0123")));
    // An empty text has no character to reject, so it counts as all digits; Arabic-Indic digits
    // are refused.
    EXPECT_TRUE(IsStrANumber(QString()));
    for (const char* s : {"12 3", "1,5", "-1", "12a", "١٢"})
        EXPECT_FALSE(IsStrANumber(u(s))) << s;
}

TEST(Text, DatesAreStrictDayMonthYear)
{
    // 2016 and 2000 are leap years, and 1900 is not (a century year must divide by 400). Day and
    // month take exactly two digits and the year four, with slashes and no blanks; a fullwidth
    // digit is refused.
    const std::pair<const char*, bool> cases[] = {
        {"29/02/2016", true},  {"29/02/2000", true},  {"01/01/2015", true},  {"31/12/9999", true},
        {"29/02/2015", false}, {"29/02/1900", false}, {"31/04/2015", false}, {"15/13/2015", false},
        {"00/01/2015", false}, {"01/00/2015", false}, {"01/01/0000", false},
        {"1/1/2015", false},   {"01/1/2015", false},  {"01/01/15", false},   {"01-01-2015", false},
        {" 01/01/2015", false}, {"01/01/2015 ", false}, {"", false},         {"01/01/2015x", false},
        {"0a/01/2015", false}, {"０1/01/2015", false},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(IsDate(u(text)), valid) << text;
        EXPECT_EQ(StrToDate(u(text)).isValid(), valid) << text;
        // The same rule on the stored bytes the scans read.
        EXPECT_EQ(IsDateBytes(QByteArrayView(text)), valid) << text;
        // The byte parser must yield the very same QDate as the text parser, both for accepted and
        // for refused input.
        EXPECT_EQ(BytesToDate(QByteArrayView(text)), StrToDate(u(text))) << text;
    }
    EXPECT_FALSE(IsDateBytes("\xB9" "1/01/2015"));   // a superscript one is no digit
    EXPECT_EQ(StrToDate(u("05/03/2015")), QDate(2015, 3, 5));
    EXPECT_EQ(DateToStr(QDate(2015, 3, 5)), u("05/03/2015"));
    // A year below 1000 is padded with zeros to four digits.
    EXPECT_EQ(DateToStr(QDate(987, 12, 31)), u("31/12/0987"));
    EXPECT_EQ(TimeToStr(QTime(9, 5, 7)), u("09:05:07"));
    EXPECT_EQ(TimeToStr(QTime(23, 59, 0)), u("23:59:00"));
}

TEST(Text, FixedWidthColumns)
{
    // The text is trimmed, then cut or padded with blanks to the width; for example, "  ASA  " at
    // width 5 becomes "ASA" plus two blanks.
    EXPECT_EQ(FixedCol(u("Aspirina compresse"), 10), u("Aspirina c"));
    EXPECT_EQ(FixedCol(u("ASA"), 10), u("ASA       "));
    EXPECT_EQ(FixedCol(u("  ASA  "), 5), u("ASA  "));
    EXPECT_EQ(FixedCol(QString(), 3), u("   "));
    EXPECT_EQ(FixedCol(u("abc"), 0), QString());
}

class ProgramFolderTest : public FolderTest {};

TEST_F(ProgramFolderTest, FolderEndsWithSeparator)
{
    // A missing final '/' is added and an existing one is not doubled; an empty folder falls back
    // to the application's directory.
    SetProgramFolder(QStringLiteral("/srv/studio"));
    EXPECT_EQ(ProgramFolder(), QStringLiteral("/srv/studio/"));
    SetProgramFolder(QStringLiteral("/srv/studio/"));
    EXPECT_EQ(ProgramFolder(), QStringLiteral("/srv/studio/"));
    SetProgramFolder(QString());
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

TEST(Messages, ArchiveAndExportTexts)
{
    // The texts are compared verbatim, including the "\n\r\n\r" line breaks.
    EXPECT_EQ(ArchiveAccessMessage(),
              u("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                "programma."));
    EXPECT_EQ(ExportFailureMessage(), u("Attenzione: il sistema non permette di esportare i dati."));
}

} // namespace
