// Record layouts and field codecs: offsets from the table, byte images of stored texts.
#include "TestBase.h"

#include "text/Cp1252.h"
#include "storage/RecordLayout.h"

#include <stdexcept>

using namespace varnholt;

namespace {

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// A short-string field of room n takes n + 1 bytes, the first holding the length: Cognome fills
// 0-30, the Quant rows start at 31, 37 and 43, the Prezzo rows at 49, 60 and 71 (11 bytes each),
// and Esente at 82, giving a size of 85.
TEST(RecordLayout, OffsetsAndSizeFollowTheTable)
{
    // Repeated rows lie column by column: all rows of one field, then the next field.
    const RecordLayout l(FieldKind::ShortString, {{QStringLiteral("Cognome"), 30},
                                                  {QStringLiteral("Quant"), 5, 3},
                                                  {QStringLiteral("Prezzo"), 10, 3},
                                                  {QStringLiteral("Esente"), 2}});
    EXPECT_EQ(l.Size(), 31 + 3 * 6 + 3 * 11 + 3);
    EXPECT_EQ(l.Offset(QStringLiteral("Cognome")), 0);
    EXPECT_EQ(l.Offset(QStringLiteral("Quant")), 31);
    // Rows are counted from 1, so row 3 is the last row of a three-row field and row 4 throws.
    EXPECT_EQ(l.Offset(QStringLiteral("Quant"), 2), 37);
    EXPECT_EQ(l.Offset(QStringLiteral("Quant"), 3), 43);
    EXPECT_EQ(l.Offset(QStringLiteral("Prezzo")), 49);
    EXPECT_EQ(l.Offset(QStringLiteral("Prezzo"), 3), 71);
    EXPECT_EQ(l.Offset(QStringLiteral("Esente")), 82);
    EXPECT_EQ(l.IndexOf(QStringLiteral("Prezzo")), 2);
    // Name lookup is case-sensitive; IndexOf and Room answer -1 for an unknown name, while Offset
    // throws.
    EXPECT_EQ(l.IndexOf(QStringLiteral("prezzo")), -1);
    EXPECT_EQ(l.Room(QStringLiteral("Quant")), 5);
    EXPECT_EQ(l.Room(QStringLiteral("Nessuno")), -1);
    EXPECT_THROW(l.Offset(QStringLiteral("Quant"), 4), std::logic_error);
    EXPECT_THROW(l.Offset(QStringLiteral("Nessuno")), std::logic_error);

    // A NUL-terminated field of room n also takes n + 1 bytes, the last for the NUL: the two Testo
    // rows lie at 0 and 5, so Urgente starts at 10.
    const RecordLayout nul(FieldKind::NulString, {{QStringLiteral("Testo"), 4, 2}, {QStringLiteral("Urgente"), 2}});
    EXPECT_EQ(nul.Size(), 2 * 5 + 3);
    EXPECT_EQ(nul.Offset(QStringLiteral("Urgente")), 10);
}

TEST(RecordLayout, BadTablesAreRefused)
{
    // A room over 255 cannot be given by a one-byte length, so it is refused for short strings;
    // the same room is accepted for NUL strings.
    EXPECT_THROW(RecordLayout(FieldKind::ShortString, {{QStringLiteral("A"), 256}}), std::logic_error);
    EXPECT_THROW(RecordLayout(FieldKind::ShortString, {{QStringLiteral("A"), 3}, {QStringLiteral("A"), 3}}),
                 std::logic_error);
    EXPECT_THROW(RecordLayout(FieldKind::NulString, {{QStringLiteral("A"), 3, 0}}), std::logic_error);
    EXPECT_NO_THROW(RecordLayout(FieldKind::NulString, {{QStringLiteral("A"), 1000}}));
}

TEST(RecordLayout, StoredBytesOfBothKinds)
{
    // Flag fills bytes 0-2, and the Nome rows fill bytes 3-9 and 10-16; Record works on sb
    // directly and sizes it to the layout.
    const RecordLayout sl(FieldKind::ShortString, {{QStringLiteral("Flag"), 2}, {QStringLiteral("Nome"), 6, 2}});
    QByteArray sb;
    Record s(sl, sb);
    ASSERT_EQ(sb.size(), sl.Size());
    s.Set(QStringLiteral("Flag"), FlagText(true));
    s.Set(QStringLiteral("Nome"), QStringLiteral("€àèéìò|ù"), 1); // cut to the room
    s.Set(QStringLiteral("Nome"), QString(), 2);
    // "Sì" is stored as 02 53 EC; the eight-character name keeps its first six characters, with
    // length 06; an empty text stores length 0 and zeroes the rest of its field.
    EXPECT_EQ(sb, hex("0253EC" "0680E0E8E9ECF2" "00000000000000"));
    s.Set(QStringLiteral("Flag"), FlagText(false));
    s.Set(QStringLiteral("Nome"), QStringLiteral("ab"), 1); // the rest of the field is zeroed
    EXPECT_EQ(sb, hex("024E6F" "02616200000000" "00000000000000"));
    EXPECT_EQ(s.Get(QStringLiteral("Nome")), QStringLiteral("ab"));
    EXPECT_EQ(s.Get(QStringLiteral("Nome"), 2), QString());
    // Index 0 is Flag and the row defaults to 1; FlagText(false) was stored as "No" (02 4E 6F).
    EXPECT_EQ(s.Get(0), QStringLiteral("No"));

    const RecordLayout nl(FieldKind::NulString, {{QStringLiteral("Flag"), 2}, {QStringLiteral("Testo"), 4}});
    QByteArray nb;
    Record n(nl, nb);
    n.Set(QStringLiteral("Flag"), FlagText(true));
    n.Set(QStringLiteral("Testo"), QStringLiteral("città"));
    // "città" has five characters, so "citt" fills the room of four and the NUL follows.
    EXPECT_EQ(nb, hex("53EC00" "6369747400"));
    EXPECT_EQ(n.Get(QStringLiteral("Testo")), QStringLiteral("citt"));
    n.Set(QStringLiteral("Testo"), QString());
    EXPECT_EQ(nb, hex("53EC00" "0000000000"));
    EXPECT_EQ(n.Get(QStringLiteral("Flag")), QStringLiteral("Sì"));
}

TEST(RecordLayout, ForeignBytesAreReadWithinTheField)
{
    // Length byte beyond the room: clamped, never reading into the next field.
    EXPECT_EQ(DecodeShortString(hex("FF41424344").constData(), 3), QStringLiteral("ABC"));
    EXPECT_EQ(DecodeShortString(hex("0241424344").constData(), 3), QStringLiteral("AB"));
    // Stale bytes after the length are ignored.
    EXPECT_EQ(DecodeShortString(hex("0053EC").constData(), 2), QString());
    // NUL-terminated: first NUL ends the text; none within the field takes the whole room.
    EXPECT_EQ(DecodeNulString(hex("41004344").constData(), 3), QStringLiteral("A"));
    EXPECT_EQ(DecodeNulString(hex("41424344").constData(), 3), QStringLiteral("ABC"));
    EXPECT_EQ(DecodeNulString(hex("00").constData(), 0), QString());

    // A fills bytes 0-2 and B bytes 3-5; A's length 9 and B's length 3 are both clamped to a room
    // of 2, giving "XY" and "YZ".
    const RecordLayout l(FieldKind::ShortString, {{QStringLiteral("A"), 2}, {QStringLiteral("B"), 2}});
    QByteArray b = hex("09585903595A");
    Record r(l, b);
    EXPECT_EQ(r.Get(QStringLiteral("A")), QStringLiteral("XY"));
    EXPECT_EQ(r.Get(QStringLiteral("B")), QStringLiteral("YZ"));
}

TEST(RecordLayout, StoredFieldsGiveTheBytesTheDecoderReads)
{
    // Short strings: A room 4 (bytes 0-4), B room 3 in two rows (5-8, 9-12). Long length bytes are
    // clamped, stale bytes after the text ignored, trimming takes bytes up to 0x20 but not 0xA0.
    const RecordLayout sl(FieldKind::ShortString, {{QStringLiteral("A"), 4}, {QStringLiteral("B"), 3, 2}});
    // Each case gives the whole record, a field index and a row, and the expected raw and trimmed
    // bytes of that field.
    const struct {
        const char* bytes;
        int index, row;
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"04" "20410920" "035A5A5A" "03000000", 0, 1, "20410920", "41"},
        {"FF" "41424344" "035A5A5A" "03000000", 0, 1, "41424344", "41424344"},
        {"00" "41424344" "035A5A5A" "03000000", 0, 1, "", ""},
        {"03" "A0418000" "0000FF00" "03200020", 1, 2, "200020", ""},
        {"03" "A0418000" "0000FF00" "03200020", 0, 1, "A04180", "A04180"},
        {"03" "A0418000" "02414200" "03200020", 1, 1, "4142", "4142"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const QByteArray b = hex(c.bytes);
        ASSERT_EQ(b.size(), sl.Size());
        const StoredField f(sl, c.index, c.row);
        EXPECT_EQ(f.Offset(), sl.Offset(c.index, c.row));
        // In the last case, B row 1 holds 02 41 42, so its text is 41 42 and its stale 00 is
        // ignored.
        EXPECT_EQ(f.Size(), sl.Field(c.index).room + 1);
        EXPECT_EQ(f.Text(b).toByteArray(), hex(c.text));
        EXPECT_EQ(f.Trimmed(b).toByteArray(), hex(c.trimmed));
        // Record takes a non-const array, so it is given a copy of the record; Get must then agree
        // with the Cp1252 decoding of the raw text.
        QByteArray copy = b;
        EXPECT_EQ(FromCp1252(f.Text(b).toByteArray()), Record(sl, copy).Get(c.index, c.row));
    }

    // NUL-terminated: the first NUL ends the text; a field without one is its whole room.
    const RecordLayout nl(FieldKind::NulString, {{QStringLiteral("A"), 3}, {QStringLiteral("B"), 2}});
    // A fills bytes 0-3 and B bytes 4-6; B has no NUL within its room of 2, so its text is 41 42
    // and the 43 in its terminator slot is not read.
    const QByteArray nb = hex("20410041" "414243");
    EXPECT_EQ(StoredField(nl, 0).Text(nb).toByteArray(), hex("2041"));
    EXPECT_EQ(StoredField(nl, 0).Trimmed(nb).toByteArray(), hex("41"));
    EXPECT_EQ(StoredField(nl, 1).Text(nb).toByteArray(), hex("4142"));
    EXPECT_EQ(StoredField(nl, 1).Offset(), 4);
}

// Stretches are begin and end offsets, sorted by offset whatever order the fields come in: Near
// and Close merge into 0-3010, and Far stays apart.
TEST(RecordLayout, StretchesToReadJoinNearFieldsAndFallBackToTheWholeRecord)
{
    // A card of 40,000 bytes: Near (0-10), Close (3,000-3,010: within 4 kB of Near), Far
    // (20,000-20,010), and Rows, 20 rows of 1,001 from 20,010. A card under 16 kB is read whole.
    const RecordLayout big(FieldKind::NulString, {{QStringLiteral("Near"), 9},
                                                  {QStringLiteral("Gap"), 2989},
                                                  {QStringLiteral("Close"), 9},
                                                  {QStringLiteral("Gap2"), 16989},
                                                  {QStringLiteral("Far"), 9},
                                                  {QStringLiteral("Rows"), 1000, 20}});
    ASSERT_EQ(big.Size(), 40030);
    auto field = [&](const char* name, int row = 1) { return StoredField(big, big.IndexOf(name), row); };
    using Stretches = std::vector<std::pair<int, int>>;
    EXPECT_EQ(StretchesToRead(big, {field("Far"), field("Near"), field("Close")}),
              (Stretches{{0, 3010}, {20000, 20010}}));
    // A field named twice gives a single stretch.
    EXPECT_EQ(StretchesToRead(big, {field("Far"), field("Far")}), (Stretches{{20000, 20010}}));
    EXPECT_TRUE(StretchesToRead(big, {}).empty());
    std::vector<StoredField> rows;
    for (int r = 1; r <= 20; ++r)
        rows.push_back(field("Rows", r));   // half of the card: read whole
    // The twenty rows take 20,020 of 40,030 bytes; an empty answer means the whole record is read.
    EXPECT_TRUE(StretchesToRead(big, rows).empty());
    // Its size is 10 + 15,001 = 15,011 bytes, under 16 kB, so even one small field reads the whole
    // record.
    const RecordLayout small(FieldKind::NulString, {{QStringLiteral("A"), 9}, {QStringLiteral("B"), 15000}});
    EXPECT_TRUE(StretchesToRead(small, {StoredField(small, 0)}).empty());
}

TEST(RecordLayout, FlagsTickOnlyOnSi)
{
    // Only spaces around the text are ignored; the letters and the accented ì must match exactly.
    EXPECT_TRUE(FlagTicked(QStringLiteral("Sì")));
    EXPECT_TRUE(FlagTicked(QStringLiteral(" Sì ")));
    for (const char* other : {"No", "", "SI", "Si", "sì", "S"})
        EXPECT_FALSE(FlagTicked(QString::fromUtf8(other))) << other;
}

// All 256 bytes, including bytes the code page leaves undefined, map to one character each and
// back.
TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = FromCp1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(ToCp1252(text), all);
    EXPECT_TRUE(FitsCp1252(text));
}

TEST(Cp1252, CharactersAndTheirBytes)
{
    struct Case { const char* utf8; const char* hex; };
    const Case cases[] = {
        {"Sì", "53EC"},
        {"€", "80"},
        {"àèéìòù", "E0E8E9ECF2F9"},
        {"‚ƒ„…†‡ˆ‰Š‹Œ", "82838485868788898A8B8C"},
        {"Ž‘’“”•–—˜™š›œžŸ", "8E9192939495969798999A9B9C9E9F"},
        {"\u00A0ÿ", "A0FF"},
        {"ł", "3F"},           // not in the code page
        {"\u0080", "3F"},      // byte 0x80 is the euro, not this control character
        {"a😀b", "613F62"},     // one character outside 16 bits: one '?'
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.utf8);
        EXPECT_EQ(ToCp1252(text).toHex().toUpper(), QByteArray(c.hex)) << c.utf8;
    }
    EXPECT_EQ(FromCp1252(hex("80E0")), QStringLiteral("€à"));
    // An undefined byte such as 0x81 is read as the character with the same code, which is why the
    // round trip above holds.
    EXPECT_EQ(FromCp1252(hex("81")), QString(QChar(0x81)));
    EXPECT_EQ(ToCp1252Char(QChar(0x20AC)), '\x80');
    EXPECT_EQ(ToCp1252Char(QChar(0x0142)), '?');
    // FitsCp1252 is false as soon as one character, here ł, has no byte.
    EXPECT_FALSE(FitsCp1252(QStringLiteral("ał")));
}

} // namespace
