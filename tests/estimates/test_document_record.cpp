// The document record: every offset and room of the year files ".pre" and ".fat".
#include "TestSupport.h"

#include "documents/DocumentRecord.h"

using namespace varnholt;

using namespace varnholt::documents;

namespace {

// One expected field of the record: its name, the byte offset where its stored length byte sits,
// and how many characters it can hold.
struct Pin { const char* field; int offset; int room; };

TEST(DocumentRecordLayout, HeaderAndClosingFieldsLieWhereTheYearFilesHaveThem)
{
    // Layout shared by the estimate window tests, which read saved records through it.
    const RecordLayout& l = SchedaDocumentoLayout();
    EXPECT_EQ(l.Size(), 4926);
    EXPECT_EQ(l.Size(), kRecordSize);
    EXPECT_EQ(l.FieldCount(), 246);
    EXPECT_EQ(l.Kind(), FieldKind::ShortString);
    // Each field takes its room plus one length byte, and the next field starts right after it.
    // NumFatt at 0 with room 30 ends before Data at 31, and Saldata at 4923 with 2 + 1 bytes ends
    // the record at 4926.
    const Pin pins[] = {
        {"NumFatt", 0, 30}, {"Data", 31, 20}, {"Ditta", 52, 50}, {"ViaDitta", 103, 50},
        {"CapDitta", 154, 12}, {"CittaDitta", 167, 50}, {"ProvDitta", 218, 2}, {"IvaDitta", 221, 30},
        {"CodFiscDitta", 252, 30}, {"Libero01", 283, 50}, {"Libero02", 334, 50}, {"Cliente", 385, 50},
        {"ViaCliente", 436, 50}, {"CapCliente", 487, 12}, {"CittaCliente", 500, 50},
        {"ProvCliente", 551, 2}, {"IvaCliente", 554, 30}, {"CodFiscCliente", 585, 30},
        {"Riferimenti", 616, 50}, {"Pagamento", 667, 50}, {"Banca", 718, 50}, {"Iban", 769, 50},
        {"Veicolo", 820, 50}, {"Marca", 871, 50}, {"Colore", 922, 50}, {"Immatricolazione", 973, 50},
        {"Alimentazione", 1024, 50}, {"Targa", 1075, 50},
        {"TotImponibile", 4606, 10}, {"PercIva", 4617, 10}, {"TotImposta", 4628, 10}, {"TotIva", 4639, 10},
        {"TotEsente", 4650, 10}, {"TotFattura", 4661, 10}, {"Note", 4672, 250}, {"Saldata", 4923, 2},
    };
    for (const Pin& p : pins) {
        // SCOPED_TRACE puts the field name into any failure message from the loop.
        SCOPED_TRACE(p.field);
        EXPECT_EQ(l.Offset(QLatin1String(p.field)), p.offset);
        EXPECT_EQ(l.Room(QLatin1String(p.field)), p.room);
    }
}

TEST(DocumentRecordLayout, TheThirtyLinesAreStoredColumnByColumn)
{
    const RecordLayout& l = SchedaDocumentoLayout();
    struct Column { const char* name; int first; int room; };
    // The seven columns form contiguous blocks. Quant starts at 1126, just after Targa (1075 +
    // 51), and its thirty 7-byte slots end at 1336, where Codice begins. Es ends at 4606, the
    // offset of TotImponibile.
    const Column columns[] = {
        {"Quant", 1126, 6}, {"Codice", 1336, 20}, {"Desc", 1966, 55}, {"Prezzo", 3646, 10},
        {"PercSconto", 3976, 6}, {"Importo", 4186, 10}, {"Es", 4516, 2},
    };
    for (const Column& c : columns)
        for (int line = 1; line <= kLines; ++line) {
            SCOPED_TRACE(LineField(c.name, line).toStdString());
            // Line n of a column sits n − 1 slots of room + 1 bytes after its first: Desc18 is
            // 1966 + 17 × 56 = 2918, and Es30 is 4516 + 29 × 3 = 4603.
            EXPECT_EQ(l.Offset(LineField(c.name, line)), c.first + (line - 1) * (c.room + 1));
            EXPECT_EQ(l.Room(LineField(c.name, line)), c.room);
        }
    EXPECT_EQ(l.Offset(QStringLiteral("Desc18")), 2918);
    EXPECT_EQ(l.Offset(QStringLiteral("Es30")), 4603);
    // LineField pads the line number to two digits.
    EXPECT_EQ(LineField("Quant", 7), QStringLiteral("Quant07"));
}

TEST(DocumentRecordLayout, FlagsAndCutTextsHaveTheirBytes)
{
    const RecordLayout& l = SchedaDocumentoLayout();
    // Record writes straight into this buffer, so the raw bytes can be read back with mid().
    QByteArray buffer(l.Size(), '\0');
    Record r(l, buffer);
    r.Set(QStringLiteral("Es30"), FlagText(true));
    r.Set(QStringLiteral("Saldata"), FlagText(false));
    r.Set(QStringLiteral("Desc01"), QString(60, QLatin1Char('d')));
    EXPECT_EQ(buffer.mid(4603, 3), QByteArray::fromHex("0253EC"));
    EXPECT_EQ(buffer.mid(4923, 3), QByteArray::fromHex("024E6F"));
    // The first byte of a field holds the stored length, here the 55 characters kept.
    EXPECT_EQ(quint8(buffer.at(1966)), 55); // a 60-character description keeps its first 55
    EXPECT_EQ(r.Get(QStringLiteral("Desc01")), QString(55, QLatin1Char('d')));
}

} // namespace
