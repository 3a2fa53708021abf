// The analysis record layout: every offset and room as "Analisi.qrv" has them, and a record's bytes.
#include "TestSupport.h"

#include "analyses/AnalysisRecord.h"

using namespace varnholt;

namespace {

// One field of the layout: its name, its offset in the record bytes and its room in characters.
struct Pin { const char* field; int offset; int room; };

// Each offset is the previous offset plus its room plus one length byte. For example, Laboratorio
// at 0 with room 50 puts Direttore at 51, and Orario at 306 with room 250 puts Ritiro at 557.
TEST(AnalysisRecordLayout, EveryOffsetAndRoomOfTheArchive)
{
    const RecordLayout& l = SchedaAnalisiLayout();
    EXPECT_EQ(l.Size(), 4336);
    EXPECT_EQ(l.Kind(), FieldKind::ShortString);
    const Pin pins[] = {
        {"Laboratorio", 0, 50},     {"Direttore", 51, 50},      {"Citta", 102, 50},
        {"Via", 153, 50},           {"Tel", 204, 50},           {"Email", 255, 50},
        {"Orario", 306, 250},       {"Ritiro", 557, 120},       {"Contatto", 678, 120},
        {"Esame", 799, 50},         {"Valori", 850, 50},        {"UM", 901, 50},
        {"Materiali", 952, 250},    {"Procedura", 1203, 250},   {"Tempi", 1454, 50},
        {"Responsabile", 1505, 50}, {"Costo", 1556, 15},        {"Preparazione", 1572, 250},
        {"Controindicazioni", 1823, 250}, {"Collaterali", 2074, 250}, {"Consigli", 2325, 250},
        {"Annotazioni", 2576, 250}, {"Mutuabile", 2827, 2},     {"File01", 2830, 250},
        {"File02", 3081, 250},      {"File03", 3332, 250},      {"Desc01", 3583, 250},
        {"Desc02", 3834, 250},      {"Desc03", 4085, 250},
    };
    // Checked first so the loop never indexes past the 29 pins.
    ASSERT_EQ(l.FieldCount(), int(std::size(pins)));
    for (int i = 0; i < l.FieldCount(); ++i) {
        const Pin& p = pins[i];
        SCOPED_TRACE(p.field);
        EXPECT_EQ(l.Field(i).name, QLatin1String(p.field));
        EXPECT_EQ(l.Offset(i), p.offset);
        EXPECT_EQ(l.Room(QLatin1String(p.field)), p.room);
    }
    // 4085 + 1 + 250 = 4336: the record ends where Desc03's room ends, with nothing after it.
    EXPECT_EQ(l.Offset(QStringLiteral("Desc03")) + 251, l.Size());
}

TEST(AnalysisRecordLayout, TextsAndTheFlagAreSingleBytesBehindALengthByte)
{
    QByteArray buf(SchedaAnalisiLayout().Size(), '\0');
    // Record writes into buf, so the checks below read the bytes directly.
    Record r(SchedaAnalisiLayout(), buf);
    r.Set(QStringLiteral("Esame"), QStringLiteral("Emocromo"));
    r.Set(QStringLiteral("Costo"), QStringLiteral("35,00"));
    r.Set(QStringLiteral("Mutuabile"), FlagText(true));
    r.Set(QStringLiteral("Orario"), QString(250, QLatin1Char('h')));
    // Esame sits at offset 799: a length byte of 8, then eight characters of one byte each.
    EXPECT_EQ(buf.mid(799, 9), QByteArray("\x08" "Emocromo"));
    EXPECT_EQ(buf.mid(1556, 6), QByteArray("\x05" "35,00"));
    // The flag text takes two bytes behind a length byte of 2, which fills its room exactly.
    EXPECT_EQ(buf.mid(2827, 3), QByteArray("\x02\x53\xec"));
    // A text as long as its room fits whole: the length byte is 250 and all 250 characters read
    // back.
    EXPECT_EQ(quint8(buf.at(306)), 250);
    EXPECT_EQ(r.Get(QStringLiteral("Orario")).size(), 250);
}

} // namespace
