// The drug record layout: every offset and room as "Farmaci.qrv" has them, and a record's bytes.
#include "TestSupport.h"

#include "drugs/DrugRecord.h"

using namespace varnholt;

namespace {

// Pins the layout of the drug records in Farmaci.qrv: every field's name in file order, its byte
// offset and its room, and the total size. It also checks how Record::Set writes texts, the
// reorder flag and over-long values into a raw buffer. Pin holds one expected field for the
// table-driven check.
struct Pin { const char* field; int offset; int room; };

// Each field is preceded by one length byte, so the next offset is offset + room + 1. For example,
// Farmaco's 0 + 50 + 1 gives Produttore's 51, and DaOrdinare's 2440 + 2 + 1 gives File01's 2443.
// Desc03's 3698 + 251 reaches the size 3949.
TEST(DrugRecordLayout, EveryOffsetAndRoomOfTheArchive)
{
    const RecordLayout& l = SchedaFarmacoLayout();
    EXPECT_EQ(l.Size(), 3949);
    EXPECT_EQ(l.Kind(), FieldKind::ShortString);
    const Pin pins[] = {
        {"Farmaco", 0, 50},          {"Produttore", 51, 50},        {"Principio", 102, 120},
        {"Composizione", 223, 250},  {"Categoria", 474, 50},        {"TipoRic", 525, 50},
        {"CodMin", 576, 30},         {"Classe", 607, 30},           {"NotaAifa", 638, 50},
        {"Atc", 689, 20},            {"Forma", 710, 50},            {"Regime", 761, 50},
        {"Durata", 812, 50},         {"Periodo", 863, 50},          {"DosaggioBam", 914, 50},
        {"DosaggioAdu", 965, 50},    {"DosaggioAnz", 1016, 50},     {"Conservazione", 1067, 50},
        {"Confezione", 1118, 50},    {"Prezzo", 1169, 15},          {"Indicazioni", 1185, 250},
        {"Controindicazioni", 1436, 250}, {"Interazioni", 1687, 250}, {"Avvertenze", 1938, 250},
        {"Annotazioni", 2189, 250},  {"DaOrdinare", 2440, 2},       {"File01", 2443, 250},
        {"File02", 2694, 250},       {"File03", 2945, 250},         {"Desc01", 3196, 250},
        {"Desc02", 3447, 250},       {"Desc03", 3698, 250},
    };
    ASSERT_EQ(l.FieldCount(), int(std::size(pins)));
    for (int i = 0; i < l.FieldCount(); ++i) {
        const Pin& p = pins[i];
        SCOPED_TRACE(p.field);
        EXPECT_EQ(l.Field(i).name, QLatin1String(p.field)); // the order of the file
        EXPECT_EQ(l.Offset(i), p.offset);
        EXPECT_EQ(l.Room(QLatin1String(p.field)), p.room);
    }
    EXPECT_EQ(l.Offset(QStringLiteral("Desc03")) + 251, l.Size());
}

// Set writes a length byte and then one byte per character. The 15-character name gets length 15
// and "12,50" at Prezzo's offset 1169 gets length 5. Each flag text from FlagText takes two bytes
// behind a length of 2.
TEST(DrugRecordLayout, TextsAndTheFlagAreSingleBytesBehindALengthByte)
{
    QByteArray buf(SchedaFarmacoLayout().Size(), '\0');
    Record r(SchedaFarmacoLayout(), buf);
    r.Set(QStringLiteral("Farmaco"), QStringLiteral("Tachipirina è €"));
    r.Set(QStringLiteral("Prezzo"), QStringLiteral("12,50"));
    r.Set(QStringLiteral("DaOrdinare"), FlagText(true));
    EXPECT_EQ(buf.mid(0, 16), QByteArray("\x0f" "Tachipirina \xe8 \x80", 16));
    EXPECT_EQ(buf.mid(1169, 6), QByteArray("\x05" "12,50"));
    EXPECT_EQ(buf.mid(2440, 3), QByteArray("\x02\x53\xec"));
    r.Set(QStringLiteral("DaOrdinare"), FlagText(false));
    EXPECT_EQ(buf.mid(2440, 3), QByteArray("\x02\x4e\x6f"));
    // A name of exactly 50 characters fills its room; a 51st is cut.
    r.Set(QStringLiteral("Farmaco"), QString(51, QLatin1Char('x')));
    EXPECT_EQ(r.Get(QStringLiteral("Farmaco")), QString(50, QLatin1Char('x')));
    EXPECT_EQ(quint8(buf.at(0)), 50);
    EXPECT_EQ(buf.at(51), '\0'); // Produttore untouched
}

} // namespace
