// The codec widens and narrows runs of sixteen characters at once when none of them needs the
// table: whatever falls in a run (a euro, a character with no byte, a control of 0x80-0x9F), at
// whatever place, the bytes and characters are those of one character at a time.
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

#include "text/Cp1252.h"

using namespace varnholt;

namespace {

// The reference: one character at a time.
QByteArray encodedOneByOne(const QString& text, bool& fits)
{
    QByteArray out;
    fits = true;
    for (QChar c : text) {
        out.append(ToCp1252Char(c));
        fits = fits && (ToCp1252Char(c) != '?' || c == QLatin1Char('?'));
    }
    return out;
}

} // namespace

TEST(Cp1252Runs, EveryCharacterAtEveryPlaceOfARunEncodesAndDecodesAsAlone)
{
    // Characters the runs must tell apart: the edges of Latin-1 and of 0x80-0x9F, the euro and
    // the other characters with bytes in 0x80-0x9F, the controls that keep their own byte, and
    // characters with no byte at all.
    const std::vector<char16_t> specials = {0x007F, 0x0080, 0x0081, 0x008D, 0x009F, 0x00A0, 0x00FF, 0x0100,
                                            0x20AC, 0x0152, 0x2122, 0x0142, 0x03A9, 0x7F00, 0x8000, 0xFFFF,
                                            0xD83D, 0x0000};
    const QString plain = QStringLiteral("Rossi Mario àèìòù 0123456789 Città di Castello");
    for (char16_t special : specials) {
        for (int at : {0, 1, 7, 8, 15, 16, 17, 31, 32, 40}) {
            QString text = plain;
            text[at] = QChar(special);
            SCOPED_TRACE(std::to_string(int(special)) + " at " + std::to_string(at));
            bool fitsAlone = false;
            const QByteArray expected = encodedOneByOne(text, fitsAlone);
            QByteArray bytes(text.size(), '\0');
            const bool fits = EncodeCp1252(reinterpret_cast<const char16_t*>(text.constData()), text.size(), bytes.data());
            EXPECT_EQ(bytes, expected);
            EXPECT_EQ(fits, fitsAlone);
            EXPECT_EQ(fits, FitsCp1252(text));
            // And back: each byte is the character of the code page's table.
            std::vector<char16_t> decoded(size_t(expected.size()));
            DecodeCp1252(expected.constData(), expected.size(), decoded.data());
            for (qsizetype i = 0; i < expected.size(); ++i)
                ASSERT_EQ(decoded[size_t(i)], Cp1252Characters()[uchar(expected.at(i))]) << i;
            if (fits) {
                EXPECT_EQ(FromCp1252(bytes), text);
            }
        }
    }
}
