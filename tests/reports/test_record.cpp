// The medical report record: NUL-terminated arrays packed without gaps, texts kept as typed.
#include <cstring>

#include "TestSupport.h"
#include "reports/ReportRecord.h"

using namespace varnholt;

namespace {

// One field: its name, its byte offset in the record and the size of its array, terminator
// included.
struct Pinned {
    const char* field;
    int offset;
    int bytes;
};

// Fields are listed in layout order with no gaps: each offset is the previous offset plus its
// bytes, e.g. NumFatt at 1004 = 753 + 251. The last, Desc03, ends at 27048 + 251 = 27299.
const Pinned kFields[] = {
    {"StudioMedico", 0, 251},  {"IntRigo02", 251, 251},  {"IntRigo03", 502, 251},   {"IntRigo04", 753, 251},
    {"NumFatt", 1004, 31},     {"Data", 1035, 11},       {"Luogo", 1046, 51},       {"OraInizio", 1097, 6},
    {"OraFine", 1103, 6},      {"EstremiRic", 1109, 121}, {"MedicoRic", 1230, 51},  {"Tipologia", 1281, 121},
    {"Importo", 1402, 16},     {"Paziente", 1418, 51},   {"Sesso", 1469, 2},        {"DataNasc", 1471, 11},
    {"CodFisc", 1482, 17},     {"Recapito", 1499, 31},   {"Tessera", 1530, 51},     {"Asl", 1581, 31},
    {"Pagamento", 1612, 121},  {"MedicoRef", 1733, 51},  {"Sintomi", 1784, 4001},   {"Referto", 5785, 4001},
    {"Esami", 9786, 4001},     {"Interventi", 13787, 4001}, {"Farmaci", 17788, 4001}, {"Diagnosi", 21789, 4001},
    {"Emergenza", 25790, 3},   {"File01", 25793, 251},   {"File02", 26044, 251},    {"File03", 26295, 251},
    {"Desc01", 26546, 251},    {"Desc02", 26797, 251},   {"Desc03", 27048, 251},
};

} // namespace

TEST(ReportRecord, EveryFieldSitsAtItsOffsetAndTheRecordIs27299Bytes)
{
    const RecordLayout& l = SchedaRefertoLayout();
    EXPECT_EQ(l.Kind(), FieldKind::NulString);
    EXPECT_EQ(l.Size(), 27299);
    EXPECT_EQ(kSchedaRefertoSize, l.Size());
    ASSERT_EQ(l.FieldCount(), int(std::size(kFields)));
    for (int i = 0; i < l.FieldCount(); ++i) {
        const Pinned& p = kFields[i];
        EXPECT_EQ(l.Field(i).name, QLatin1String(p.field)) << i;
        EXPECT_EQ(l.Offset(i), p.offset) << p.field;
        // Room excludes the terminator, e.g. NumFatt's 31 bytes give room for 30 characters.
        EXPECT_EQ(l.Room(QLatin1String(p.field)) + 1, p.bytes) << p.field;
    }
}

TEST(ReportRecord, TextsKeepTheirBlanksAndEndInOneNul)
{
    const RecordLayout& l = SchedaRefertoLayout();
    // Filled with 0x7f so the checks can see exactly which bytes each Set wrote.
    QByteArray buf(l.Size(), '\x7f'); // stale bytes everywhere
    Record r(l, buf);
    // Thirty characters fill NumFatt's room of 30, leaving only the final byte for the NUL.
    r.Set(QStringLiteral("NumFatt"), QStringLiteral("123456789012345678901234567890")); // full room
    r.Set(QStringLiteral("Paziente"), QStringLiteral("  Rossi Mario "));
    r.Set(QStringLiteral("Luogo"), QString());
    r.Set(QStringLiteral("Emergenza"), FlagText(true));
    // Sesso has room for one character, so "MF" keeps only "M".
    r.Set(QStringLiteral("Sesso"), QStringLiteral("MF")); // longer than the room: cut
    r.Set(QStringLiteral("Sintomi"), QString(4500, QLatin1Char('s')));
    // CR LF is stored as typed; each accented letter takes one byte.
    r.Set(QStringLiteral("Diagnosi"), QStringLiteral("perché\r\nè così"));

    // Room full: the terminator is the last byte of the array.
    EXPECT_EQ(buf.mid(1004, 31), QByteArray("123456789012345678901234567890") + '\0');
    // The 14 characters, leading and trailing blanks included, followed by their NUL make 15
    // bytes.
    EXPECT_EQ(buf.mid(1418, 15), QByteArray("  Rossi Mario \0", 15));
    EXPECT_EQ(buf.at(1046), '\0') << "an empty field is one NUL at its start";
    EXPECT_EQ(buf.mid(25790, 3), QByteArray("\x53\xEC\x00", 3)) << "\"Sì\" in Windows-1252";
    EXPECT_EQ(buf.mid(1469, 2), QByteArray("M\0", 2));
    EXPECT_EQ(buf.mid(1784, 4001), QByteArray(4000, 's') + '\0') << "4,500 characters keep their first 4,000";
    // Fourteen bytes for fourteen characters, the line break as its two bytes.
    EXPECT_EQ(buf.mid(21789, 14), QByteArray("perch\xE9\r\n\xE8 cos\xEC\0", 14));
    EXPECT_EQ(buf.at(5785), '\x7f') << "fields not set are not touched";

    EXPECT_EQ(r.Get(QStringLiteral("Paziente")), QStringLiteral("  Rossi Mario "));
    // A full room reads back all 30 characters.
    EXPECT_EQ(r.Get(QStringLiteral("NumFatt")).size(), 30);
    EXPECT_EQ(r.Get(QStringLiteral("Diagnosi")), QStringLiteral("perché\r\nè così"));
    EXPECT_EQ(r.Get(QStringLiteral("Emergenza")), QStringLiteral("Sì"));
}

TEST(ReportRecord, ReadingStopsAtTheFirstNulOrTheEndOfTheArray)
{
    const RecordLayout& l = SchedaRefertoLayout();
    // The buffer is zeroed, so unset fields read as empty.
    QByteArray buf(l.Size(), '\0');
    // Bytes after a terminator carry no meaning.
    std::memcpy(buf.data() + 1035, "01/02/2024\0", 11);
    // "zz" after the NUL is ignored when reading.
    std::memcpy(buf.data() + 1097, "10:\0zz", 6);
    // The tax code fills all 16 characters of its room before the NUL.
    std::memcpy(buf.data() + 1482, "RSSMRA80A01H501U\0", 17);
    Record r(l, buf);
    EXPECT_EQ(r.Get(QStringLiteral("Data")), QStringLiteral("01/02/2024"));
    EXPECT_EQ(r.Get(QStringLiteral("OraInizio")), QStringLiteral("10:"));
    EXPECT_EQ(r.Get(QStringLiteral("CodFisc")), QStringLiteral("RSSMRA80A01H501U"));
}
