// Randomized, seeded and bounded: field decoders on arbitrary bytes, INI texts of arbitrary shape.
#include "TestBase.h"

#include "text/Cp1252.h"
#include "storage/IniFile.h"
#include "storage/RecordLayout.h"

#include <random>

using namespace varnholt;

namespace {

TEST(Fuzz, FieldDecodersStayWithinTheirField)
{
    // A fixed seed makes every run draw the same fields, so a failing case comes back on each run.
    std::mt19937 rng(20151231);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int iter = 0; iter < 20000; ++iter) {
        // The room runs from 0 to 40, and the field holds room + 1 bytes: for a short string byte
        // 0 is the length and bytes 1 to room the text, so room 5 gives 6 bytes.
        const int room = std::uniform_int_distribution<int>(0, 40)(rng);
        // The field is followed by a guard area of bytes that must never be read into a text.
        QByteArray field(room + 1, '\0');
        for (char& c : field)
            c = char(byte(rng));
        // Every third field gets a NUL somewhere in 0..room, so the NUL-ended decoder also meets
        // texts that stop before their room; room 0 skips this.
        if (iter % 3 == 0 && room > 0)
            field[std::uniform_int_distribution<int>(0, room)(rng)] = '\0';

        const QString s = DecodeShortString(field.constData(), room);
        // The length byte is taken unsigned and capped at the room: a byte of 200 in a room of 40
        // gives 40 characters, and a byte of 3 gives 3.
        ASSERT_EQ(s.size(), qMin(int(uchar(field[0])), room));
        // Converting the decoded text back with ToCp1252 must give exactly the bytes after the
        // length byte, one byte per character.
        ASSERT_EQ(ToCp1252(s), field.mid(1, s.size()));

        const QString n = DecodeNulString(field.constData(), room);
        // The NUL-ended text ends at the first NUL or at the room, and so never reaches the guard
        // byte at index room.
        ASSERT_LE(n.size(), room);
        ASSERT_EQ(ToCp1252(n), field.left(n.size()));
        ASSERT_FALSE(ToCp1252(n).contains('\0'));

        // Re-encoding what was read gives back a field that reads the same.
        QByteArray again(room + 1, 'x');
        // again starts full of 'x' rather than zeros, so a decode that read past what the encoder
        // wrote would pick up 'x' and fail the comparison.
        EncodeShortString(again.data(), room, s);
        ASSERT_EQ(DecodeShortString(again.constData(), room), s);
        EncodeNulString(again.data(), room, n);
        ASSERT_EQ(DecodeNulString(again.constData(), room), n);
    }
}

TEST(Fuzz, RecordsOfRandomBytes)
{
    std::mt19937 rng(46020);
    std::uniform_int_distribution<int> byte(0, 255);
    for (FieldKind kind : {FieldKind::ShortString, FieldKind::NulString}) {
        // B is the one field given a third value and is written at row 2 below, so the write can
        // be checked against bytes on both sides; A has room 0 and C room 255.
        const RecordLayout layout(kind, {{QStringLiteral("A"), 0}, {QStringLiteral("B"), 7, 3},
                                         {QStringLiteral("C"), 255}, {QStringLiteral("D"), 2}});
        for (int iter = 0; iter < 2000; ++iter) {
            QByteArray buffer(layout.Size(), '\0');
            for (char& c : buffer)
                c = char(byte(rng));
            // A copy of the random bytes is kept to prove that reads leave the buffer alone and
            // that the later write changes only its own bytes.
            const QByteArray before = buffer;
            Record r(layout, buffer);
            for (int f = 0; f < layout.FieldCount(); ++f)
                for (int row = 1; row <= layout.Field(f).rows; ++row)
                    ASSERT_LE(r.Get(f, row).size(), layout.Field(f).room);
            ASSERT_EQ(buffer, before); // reading never changes the buffer
            // Writing one field touches only its own bytes.
            r.Set(QStringLiteral("B"), QStringLiteral("zzzzzzzzzz"), 2);
            const int at = layout.Offset(QStringLiteral("B"), 2);
            ASSERT_EQ(buffer.left(at), before.left(at));
            // The test takes row 2 of B to span 8 bytes from its offset (room 7 plus one byte), so
            // everything from at + 8 on belongs to later rows or fields and must be unchanged.
            ASSERT_EQ(buffer.mid(at + 8), before.mid(at + 8));
            // Ten 'z' are cut to the room of 7 on write.
            ASSERT_EQ(r.Get(QStringLiteral("B"), 2), QStringLiteral("zzzzzzz"));
        }
    }
}

TEST(Fuzz, IniTextsSurviveARoundTrip)
{
    std::mt19937 rng(1109);
    const QByteArray pieces[] = {
        "[", "]", "=", ";", " ", "\t", "\n", "\r\n", "\r", "a", "B", "k", "K", "S\xC3\xAC", "\xC3",
        "\xEF\xBB\xBF", "[s]", "[S]\n", "x=y\n", " = ", "\x00", "\xFF", "\xE2\x82\xAC", "Ditta",
    };
    const int pieceCount = int(sizeof pieces / sizeof pieces[0]);
    std::uniform_int_distribution<int> pick(0, pieceCount - 1);
    std::uniform_int_distribution<int> length(0, 60);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int iter = 0; iter < 5000; ++iter) {
        QByteArray text;
        const int n = length(rng);
        for (int i = 0; i < n; ++i)
            text += (i % 7 == 6) ? QByteArray(1, char(byte(rng))) : pieces[pick(rng)];

        TIniFile first;
        first.Parse(text);
        const QByteArray once = first.Serialize();
        // For every random text, even one that parses to nothing, the serialized image begins with
        // the three-byte mark.
        ASSERT_TRUE(once.startsWith("\xEF\xBB\xBF"));
        TIniFile second;
        second.Parse(once);
        // The first pass may normalize the text, but serializing what it wrote and parsing it
        // again must change nothing. The input is printed in hex so that a failing text can be
        // rebuilt by hand.
        ASSERT_EQ(second.Serialize(), once) << text.toHex().toStdString();

        // Writing a value and reading it back through a file image gives the trimmed value.
        second.WriteString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v=1"));
        TIniFile third;
        third.Parse(second.Serialize());
        // Section and key are asked for in capitals, and the value keeps its '=' because only the
        // first '=' on a line parts key from value.
        ASSERT_EQ(third.ReadString(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("v=1"));
    }
}

} // namespace
