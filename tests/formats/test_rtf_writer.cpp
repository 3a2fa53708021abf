// RTF helpers: protection of inserted values, escapes of fixed texts, the Windows-1252 writer.
#include <QDir>

#include "TestBase.h"
#include "formats/Rtf.h"

using namespace varnholt;

namespace {

TEST(RtfValue, ProtectsControlCharactersAndCharactersOutsideTheCodePage)
{
    const struct { QString in; QString out; } cases[] = {
        {"Studio Rossi", "Studio Rossi"},
        {"a\\b", "a\\\\b"},
        {"{x}", "\\{x\\}"},
        {"\\par }", "\\\\par \\}"},
        {"Forlì è € œ", "Forlì è € œ"},                  // in the code page: kept as typed
        {"Łódź", "\\u321?ód\\u378?"},                    // ó is in the code page: kept
        {"Ł", "\\u321?"},
        {QString::fromUtf8("😀"), "\\u-10179?\\u-8704?"},  // one escape per UTF-16 unit
        {QString(QChar(0x4E2D)), "\\u20013?"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RtfValue(c.in), c.out) << c.in.toStdString();
}

TEST(RtfFixed, WritesAccentedLettersAsHexEscapes)
{
    EXPECT_EQ(RtfFixed("finalità e modalità"), "finalit\\'e0 e modalit\\'e0");
    EXPECT_EQ(RtfFixed("nonché è"), "nonch\\'e9 \\'e8");
    EXPECT_EQ(RtfFixed("€"), "\\'80");
    EXPECT_EQ(RtfFixed("Ł"), "\\u321?");
    EXPECT_EQ(RtfFixed("testo semplice"), "testo semplice");
}

class RtfWriterTest : public FolderTest {};

// Pieces follow each other with no separator, and ì and € are written as the bytes 0xEC and 0x80.
TEST_F(RtfWriterTest, WritesPiecesInWindows1252WithNothingBetweenThem)
{
    TRtfWriter w(path("doc.rtf"));
    ASSERT_TRUE(w.Create());
    w.Write("{\\rtf1 ");
    w.Write(RtfValue("Forlì {€} Ł"));
    w.Write("}");
    ASSERT_TRUE(w.Close());
    EXPECT_EQ(readFile("doc.rtf"), QByteArray("{\\rtf1 Forl\xEC \\{\x80\\} \\u321?}"));
}

// Create truncates the file, so the longer earlier text leaves nothing behind.
TEST_F(RtfWriterTest, ReplacesAnEarlierFile)
{
    writeFile("doc.rtf", "una versione precedente, piu' lunga");
    TRtfWriter w(path("doc.rtf"));
    ASSERT_TRUE(w.Create());
    w.Write("{}");
    ASSERT_TRUE(w.Close());
    EXPECT_EQ(readFile("doc.rtf"), "{}");
}

// A folder at the path makes Create fail. Write is still called, and both Ok and Close report the
// failure.
TEST_F(RtfWriterTest, AFileThatCannotBeCreatedFails)
{
    ASSERT_TRUE(QDir(folder()).mkdir("doc.rtf"));
    TRtfWriter w(path("doc.rtf"));
    EXPECT_FALSE(w.Create());
    w.Write("{}");
    EXPECT_FALSE(w.Ok());
    EXPECT_FALSE(w.Close());
}

} // namespace
