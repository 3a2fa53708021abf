// The supplier record: every field at its place in the 3,643 bytes, and the two result lines.
#include <gtest/gtest.h>

#include "suppliers/SupplierRecord.h"

using namespace varnholt;

namespace {

// Each offset is the previous offset plus the previous room plus one, so every field takes its
// room and one byte more. For example, Ditta 0 + 50 + 1 gives Titolare 51, and Desc03 3392 + 250 +
// 1 gives the size 3643.
TEST(SupplierRecord, EveryFieldAtItsOffset)
{
    const struct { const char* field; int offset; int room; } table[] = {
        {"Ditta", 0, 50},           {"Titolare", 51, 120},     {"Recapito", 172, 50},
        {"IndirizzoRes", 223, 50},  {"ProvRes", 274, 2},       {"ComuneRes", 277, 50},
        {"CapRes", 328, 5},         {"Pagamento", 334, 250},   {"TelCasa", 585, 30},
        {"TelUff", 616, 30},        {"TelCel", 647, 30},       {"Fax", 678, 30},
        {"Email", 709, 50},         {"CodFisc", 760, 16},      {"Carta", 777, 30},
        {"ScadeCarta", 808, 30},    {"PartitaIva", 839, 11},   {"Iban", 851, 27},
        {"Articoli", 879, 250},     {"Offerte", 1130, 250},    {"Ordine", 1381, 250},
        {"Questioni", 1632, 250},   {"Note", 1883, 250},       {"Ricontatta", 2134, 2},
        {"File01", 2137, 250},      {"File02", 2388, 250},     {"File03", 2639, 250},
        {"Desc01", 2890, 250},      {"Desc02", 3141, 250},     {"Desc03", 3392, 250},
    };
    const RecordLayout& l = SchedaFornitoreLayout();
    // ASSERT rather than EXPECT: the loop below indexes 30 entries of both the table and the
    // layout, so a different count must stop the test.
    ASSERT_EQ(l.FieldCount(), 30);
    EXPECT_EQ(l.Size(), 3643);
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(table[i].field);
        EXPECT_EQ(l.Field(i).name, QLatin1String(table[i].field));
        EXPECT_EQ(l.Offset(i), table[i].offset);
        EXPECT_EQ(l.Field(i).room, table[i].room);
    }
}

TEST(SupplierRecord, FlagBytesAndLines)
{
    // A zeroed buffer of the layout's size that the Record writes into, so every Set can be read
    // straight back from b.
    QByteArray b(SchedaFornitoreLayout().Size(), '\0');
    Record r(SchedaFornitoreLayout(), b);
    r.Set(QStringLiteral("Ricontatta"), QStringLiteral("Sì"));
    // Three bytes are compared: the flag's room of 2 plus the one extra byte that every field slot
    // has.
    EXPECT_EQ(b.mid(2134, 3), QByteArray("\x02\x53\xEC", 3));

    r.Set(QStringLiteral("Ditta"), QStringLiteral("  Ferramenta Rossi di Mario e Figli srl  "));
    r.Set(QStringLiteral("Titolare"), QStringLiteral("Mario Rossi"));
    r.Set(QStringLiteral("Recapito"), QStringLiteral("333 1234567"));
    r.Set(QStringLiteral("Note"), QStringLiteral(" consegne il lunedì "));
    r.Set(QStringLiteral("Questioni"), QStringLiteral("fattura 12 da verificare"));
    // The expected head is 91 characters. It is Ditta with its outer blanks dropped and then cut
    // to 30, two blanks, Titolare padded to 30, "  Tel. ", Recapito padded to 20, and two blanks.
    const QString head = QStringLiteral("Ferramenta Rossi di Mario e Fi") + QStringLiteral("  ") +
                         QStringLiteral("Mario Rossi                   ") + QStringLiteral("  Tel. ") +
                         QStringLiteral("333 1234567         ") + QStringLiteral("  ");
    // Both lines share the head. FornitoreLine ends with the trimmed Note and RicontattaLine with
    // Questioni.
    EXPECT_EQ(FornitoreLine(r), head + QStringLiteral("consegne il lunedì"));
    EXPECT_EQ(RicontattaLine(r), head + QStringLiteral("fattura 12 da verificare"));
    EXPECT_EQ(head.size(), 91);
}

} // namespace
