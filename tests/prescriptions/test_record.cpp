// The prescription record layout: offsets, rooms and size as the year file has them.
#include "TestSupport.h"

#include "prescriptions/PrescriptionRecord.h"

using namespace varnholt;

namespace {

// One expected field position: name, start offset in the record and its room in characters.
struct Pin { const char* field; int offset; int room; };

TEST(PrescriptionRecordLayout, OffsetsAndRoomsOfTheYearFile)
{
    const RecordLayout& l = SchedaPrescrizioneLayout();
    // The record size is both the layout's size and the constant that the year-file code steps by.
    EXPECT_EQ(l.Size(), 5891);
    EXPECT_EQ(l.Size(), PrescrizioneRecordSize);
    EXPECT_EQ(l.FieldCount(), 48);
    EXPECT_EQ(l.Kind(), FieldKind::ShortString);

    // Each field takes its room plus one length byte, so offsets chain. StudioMedico spans 0 to
    // 250, so IntRigo02 starts at 251. Quant01 at 3951 steps by 11 to Quant05 at 3995.
    const Pin pins[] = {
        {"StudioMedico", 0, 250}, {"IntRigo02", 251, 250}, {"IntRigo03", 502, 250},
        {"IntRigo04", 753, 250}, {"NumFatt", 1004, 30}, {"Data", 1035, 10}, {"Luogo", 1046, 50},
        {"Medico", 1097, 50}, {"CodFiscMed", 1148, 16}, {"Tipologia", 1165, 250},
        {"Priorita", 1416, 30}, {"Quesito", 1447, 250}, {"Paziente", 1698, 50}, {"Sesso", 1749, 1},
        {"DataNasc", 1751, 10}, {"CodFisc", 1762, 16}, {"Recapito", 1779, 30}, {"Tessera", 1810, 50},
        {"Asl", 1861, 30}, {"Indirizzo", 1892, 250}, {"Esenzione", 2143, 50},
        {"Presc01", 2194, 250}, {"Presc02", 2445, 250}, {"Presc03", 2696, 250}, {"Presc04", 2947, 250},
        {"Presc05", 3198, 250}, {"Presc06", 3449, 250}, {"Presc07", 3700, 250},
        {"Quant01", 3951, 10}, {"Quant05", 3995, 10}, {"Quant07", 4017, 10},
        {"Nota01", 4028, 50}, {"Nota02", 4079, 50}, {"Nota07", 4334, 50},
        {"File01", 4385, 250}, {"File02", 4636, 250}, {"File03", 4887, 250},
        {"Desc01", 5138, 250}, {"Desc02", 5389, 250}, {"Desc03", 5640, 250},
    };
    for (const Pin& p : pins) {
        SCOPED_TRACE(p.field);
        EXPECT_EQ(l.Offset(QLatin1String(p.field)), p.offset);
        EXPECT_EQ(l.Room(QLatin1String(p.field)), p.room);
    }
    // The last field, Desc03, ends exactly at the record's end: 5640 + 251 = 5891.
    EXPECT_EQ(l.Offset(QStringLiteral("Desc03")) + 251, 5891);
    EXPECT_EQ(RowField(QStringLiteral("Quant"), 5), QStringLiteral("Quant05"));
}

// Known bytes: a length byte, then Windows-1252 characters; a value longer than its room is cut.
TEST(PrescriptionRecordLayout, FieldsAreLengthPrefixedWindows1252AndCutToTheirRoom)
{
    const RecordLayout& l = SchedaPrescrizioneLayout();
    QByteArray buffer(l.Size(), '\0');
    Record r(l, buffer);
    r.Set(QStringLiteral("Priorita"), QStringLiteral("Urgenza €"));
    r.Set(QStringLiteral("Quant05"), QStringLiteral("2 scatole ciascuna"));
    r.Set(QStringLiteral("Sesso"), QStringLiteral("F"));
    // "Urgenza €" is 9 characters, each one byte here. So the length byte holds 9, and the field
    // uses 10 bytes.
    EXPECT_EQ(buffer.mid(1416, 10), QByteArray("\x09Urgenza \x80", 10));
    // The 18-character quantity is cut to its room of 10, and the length byte says 10.
    EXPECT_EQ(buffer.mid(3995, 11), QByteArray("\x0a" "2 scatole ", 11));
    EXPECT_EQ(buffer.mid(1749, 2), QByteArray("\x01" "F", 2));
    EXPECT_EQ(r.Get(QStringLiteral("Quant05")), QStringLiteral("2 scatole "));
    // Row 5's text and row 4's quantity are untouched.
    EXPECT_EQ(buffer.at(3198), '\0');
    // Offset 3984 is Quant04's length byte, just before Quant05 at 3995.
    EXPECT_EQ(buffer.at(3984), '\0');
}

} // namespace
