// The patient record layout: offsets, rooms and size as the archive file has them.
#include "TestSupport.h"

#include "patients/PatientRecord.h"

using namespace varnholt;

namespace {

// One expected field of the patient record: its name, the offset of its first byte in the record
// and its room in characters. Each field takes its room plus one byte, so Nome starts at 51 = 0 +
// 50 + 1.
struct Pin { const char* field; int offset; int room; };

TEST(PatientRecordLayout, OffsetsAndRoomsOfTheArchive)
{
    const RecordLayout& l = SchedaPazienteLayout();
    // 46020 is the byte size of one stored record, the same figure the card window tests use to
    // cut the archive file into records.
    EXPECT_EQ(l.Size(), 46020);
    EXPECT_EQ(l.FieldCount(), 538);
    EXPECT_EQ(l.Kind(), FieldKind::ShortString);

    // Numbered rows lie room + 1 bytes apart, so Terapia18 is at 1899 + 17 × 251 = 6166. The gaps
    // give the row counts: (1701 − 1503) / 11 = 18 therapy rows and (7707 − 6651) / 11 = 96
    // service rows.
    const Pin pins[] = {
        {"Cognome", 0, 50}, {"Nome", 51, 50}, {"CodFisc", 102, 16}, {"Sesso", 119, 1},
        {"DataNasc", 121, 10}, {"ComuneNasc", 132, 50}, {"ProvNasc", 183, 2}, {"Iva", 186, 11},
        {"Indirizzo", 198, 50}, {"Cap", 249, 5}, {"ComuneRes", 255, 50}, {"ProvRes", 306, 2},
        {"TelCasa", 309, 30}, {"TelUff", 340, 30}, {"TelCel", 371, 30}, {"Fax", 402, 30},
        {"Recapito", 433, 30}, {"Email", 464, 50}, {"Orari", 515, 250}, {"Iban", 766, 27},
        {"Intestatario", 794, 50}, {"Professione", 845, 50}, {"Carta", 896, 50},
        {"ScadeCarta", 947, 30}, {"Pagamento", 978, 120}, {"Medico", 1099, 50},
        {"Tessera", 1150, 50}, {"Note", 1201, 250}, {"Privacy", 1452, 50},
        {"InizioTerap01", 1503, 10}, {"InizioTerap18", 1503 + 17 * 11, 10},
        {"FineTerap01", 1701, 10}, {"Terapia01", 1899, 250}, {"Terapia18", 1899 + 17 * 251, 250},
        {"Costo01", 6417, 12}, {"Costo18", 6417 + 17 * 13, 12},
        {"DataPrest01", 6651, 10}, {"DataPrest17", 6827, 10}, {"DataPrest50", 7190, 10},
        {"OraPrest01", 7707, 5}, {"TipoPrest01", 8283, 250}, {"TipoPrest50", 20582, 250},
        {"ImpPrest01", 32379, 12}, {"ImpPrest17", 32587, 12}, {"ImpPrest50", 33016, 12},
        {"Dente01", 33627, 250}, {"Dente32", 41408, 250},
        {"Peso", 41659, 20}, {"Altezza", 41680, 20}, {"Gruppo", 41701, 20}, {"Asl", 41722, 30},
        {"Disfunzioni", 41753, 250}, {"Protesi", 42004, 250}, {"Handicap", 42255, 250},
        {"Interventi", 42506, 250}, {"Vaccinazioni", 42757, 250}, {"Malattie", 43008, 250},
        {"Patologie", 43259, 250}, {"Terapie", 43510, 250}, {"Farmaci", 43761, 250},
        {"Allergie", 44012, 250}, {"Raccomandazioni", 44263, 250},
        {"File01", 44514, 250}, {"File02", 44765, 250}, {"File03", 45016, 250},
        {"Desc01", 45267, 250}, {"Desc02", 45518, 250}, {"Desc03", 45769, 250},
    };
    for (const Pin& p : pins) {
        // The trace names the field in any failure below, so a wrong pin shows which field moved.
        SCOPED_TRACE(p.field);
        EXPECT_EQ(l.Offset(QLatin1String(p.field)), p.offset);
        EXPECT_EQ(l.Room(QLatin1String(p.field)), p.room);
    }
    // The last field ends exactly at the record's end.
    EXPECT_EQ(l.Offset(QStringLiteral("Desc03")) + 251, 46020);
    // RowField writes the row number with two digits, 7 giving "07", as every numbered name pinned
    // above does.
    EXPECT_EQ(RowField(QStringLiteral("DataPrest"), 7), QStringLiteral("DataPrest07"));
}

} // namespace
