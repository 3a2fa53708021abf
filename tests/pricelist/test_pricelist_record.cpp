// The price-list record (3,136 bytes), its result line, the reorder rule and the stock arithmetic.
#include <gtest/gtest.h>

#include <stdexcept>

#include "pricelist/PriceListRecord.h"
#include "pricelist/Stock.h"

using namespace varnholt;

namespace {

// Starts from a zero-filled buffer of the layout's size and writes each pair through a Record over
// b. The test at 256 reads those bytes from the returned b.
QByteArray item(std::initializer_list<std::pair<const char*, QString>> values)
{
    QByteArray b(SchedaArticoloLayout().Size(), '\0');
    Record r(SchedaArticoloLayout(), b);
    for (const auto& v : values)
        r.Set(QLatin1String(v.first), v.second);
    return b;
}

// Each field begins one byte after the end of the field before it. For example, Descrizione at 0
// with room 55 puts Prezzo at 56. The last field, Desc03, at 2885 with room 250, ends the record
// at 3136.
TEST(PriceListRecord, EveryFieldAtItsOffset)
{
    const struct { const char* field; int offset; int room; } table[] = {
        {"Descrizione", 0, 55},    {"Prezzo", 56, 10},       {"Tipologia", 67, 50},
        {"Tempi", 118, 250},       {"Supplementi", 369, 20}, {"Personale", 390, 250},
        {"Note", 641, 250},        {"Marca", 892, 50},       {"Collocazione", 943, 120},
        {"Giacenza", 1064, 15},    {"Sottoscorta", 1080, 15},{"Costo", 1096, 15},
        {"Valore", 1112, 15},      {"Fornitore", 1128, 250}, {"Ordine", 1379, 250},
        {"File01", 1630, 250},     {"File02", 1881, 250},    {"File03", 2132, 250},
        {"Desc01", 2383, 250},     {"Desc02", 2634, 250},    {"Desc03", 2885, 250},
    };
    const RecordLayout& l = SchedaArticoloLayout();
    // ASSERT guards the loop, which indexes all 21 layout fields.
    ASSERT_EQ(l.FieldCount(), 21);
    EXPECT_EQ(l.Size(), 3136);
    for (int i = 0; i < 21; ++i) {
        SCOPED_TRACE(table[i].field);
        EXPECT_EQ(l.Field(i).name, QLatin1String(table[i].field));
        EXPECT_EQ(l.Offset(i), table[i].offset);
        EXPECT_EQ(l.Field(i).room, table[i].room);
    }
    // The euro sign of a price is stored as the Windows-1252 byte 0x80.
    QByteArray b = item({{"Prezzo", QStringLiteral("€ 5")}});
    // The four bytes start at Prezzo's offset, 56.
    EXPECT_EQ(b.mid(56, 4), QByteArray("\x03\x80\x20\x35", 4));
}

// The line is built from fixed columns: description 35, "  Tipo: " 8, type 25, "  Importo: € " 13,
// price 10, "  Giacenza: " 12, stock 12 and "  Note: " 8. Together these make 123 characters, and
// the notes follow.
TEST(PriceListRecord, ResultLine)
{
    QByteArray b = item({{"Descrizione", QStringLiteral("Visita specialistica")},
                         {"Tipologia", QStringLiteral("Prestazione")},
                         {"Prezzo", QStringLiteral("80,00")},
                         {"Giacenza", QStringLiteral("0")}});
    Record r(SchedaArticoloLayout(), b);
    const QString line = ArticoloLine(r);
    EXPECT_EQ(line.size(), 123);
    EXPECT_EQ(line, QStringLiteral("Visita specialistica               ") + QStringLiteral("  Tipo: ") +
                        QStringLiteral("Prestazione              ") + QStringLiteral("  Importo: € ") +
                        QStringLiteral("80,00     ") + QStringLiteral("  Giacenza: ") +
                        QStringLiteral("0           ") + QStringLiteral("  Note: "));
    // A long description is cut at 35 characters; the notes start at character 124, whole.
    r.Set(QStringLiteral("Descrizione"), QString(55, QLatin1Char('x')));
    r.Set(QStringLiteral("Note"), QStringLiteral("  solo su richiesta "));
    const QString cut = ArticoloLine(r);
    EXPECT_EQ(cut.left(36), QString(35, QLatin1Char('x')) + QLatin1Char(' '));
    // The stored notes "  solo su richiesta " come back without their leading and trailing spaces.
    EXPECT_EQ(cut.mid(123), QStringLiteral("solo su richiesta"));
}

TEST(PriceListRecord, ReorderMembership)
{
    // A record is listed when stock is at most threshold. The spaces around " 10 " are tolerated,
    // and "2,5" is read with a decimal comma.
    const struct { const char* stock; const char* threshold; bool listed; } cases[] = {
        {"5", "5", true}, {"6", "5", false}, {"-2", "0", true}, {"0", "0", true},
        {"4", "5", true}, {" 10 ", "9", false}, {"2,5", "2,5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stock) + " / " + c.threshold);
        QByteArray b = item({{"Giacenza", QLatin1String(c.stock)}, {"Sottoscorta", QLatin1String(c.threshold)}});
        EXPECT_EQ(DaRiordinare(Record(SchedaArticoloLayout(), b)), c.listed);
    }
    // Stock that does not parse makes DaRiordinare throw std::invalid_argument instead of
    // returning a membership.
    for (const char* bad : {"", "abc", "1,2,3"}) {
        QByteArray b = item({{"Giacenza", QLatin1String(bad)}, {"Sottoscorta", QStringLiteral("3")}});
        EXPECT_THROW(DaRiordinare(Record(SchedaArticoloLayout(), b)), std::invalid_argument) << bad;
    }
}

// Results are rounded to the cent with halves going up: 12,3456 × 7 = 86,4192 gives 86,42, and
// 0,125 gives 0,13. An empty cost and stock count as zero.
TEST(Stock, ValueIsCostTimesStockRoundedToTheCent)
{
    const struct { const char* cost; const char* stock; const char* value; } cases[] = {
        {"2,50", "3", "7,50"},    {"0,3333", "3", "1,00"}, {"12,3456", "7", "86,42"},
        {"2,50", "7", "17,50"},   {"", "", "0,00"},        {"0,005", "1", "0,01"},
        {"1,5", "-2", "-3,00"},   {"0,125", "1", "0,13"},  {"3", "0", "0,00"},
        {"0,1", "3", "0,30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cost) + " x " + c.stock);
        // The sentinel shows that a failed call leaves value as it was.
        QString value = QStringLiteral("untouched");
        ASSERT_TRUE(StockValue(QString::fromUtf8(c.cost), QString::fromUtf8(c.stock), value));
        EXPECT_EQ(value, QString::fromUtf8(c.value));
    }
    QString value = QStringLiteral("untouched");
    EXPECT_FALSE(StockValue(QStringLiteral("a"), QStringLiteral("3"), value));
    EXPECT_FALSE(StockValue(QStringLiteral("2"), QStringLiteral("1,2,3"), value));
    // Values with no amount text: an exponent ("1E20,00" reads as no number) or beyond a double.
    EXPECT_FALSE(StockValue(QStringLiteral("1E20"), QStringLiteral("1"), value));
    // The product 9 999 998 990 000 001 is refused, while 999 999 890 000 001 at 319 is accepted.
    EXPECT_FALSE(StockValue(QStringLiteral("999999999"), QStringLiteral("9999999"), value));
    EXPECT_FALSE(StockValue(QStringLiteral("1E308"), QStringLiteral("10"), value));
    // None of the five failed calls above wrote into value.
    EXPECT_EQ(value, QStringLiteral("untouched"));
    EXPECT_TRUE(StockValue(QStringLiteral("99999999"), QStringLiteral("9999999"), value));
    EXPECT_EQ(value, QStringLiteral("999999890000001,00"));
}

// Quantities round to whole numbers with halves away from zero (12,5 gives 13 and -2,5 gives -3).
// Blank text and a lone comma give 0 and succeed. Text that does not parse shows "0" and reports
// failure, and QuantityText returns the same text as TryQuantityText in every case.
TEST(Stock, QuantitiesAreWholeNumbers)
{
    const struct { const char* typed; const char* shown; bool ok; } cases[] = {
        {"12", "12", true},   {"12,5", "13", true}, {"12,34567", "12", true}, {",5", "1", true},
        {"5,", "5", true},    {",", "0", true},     {"1,2,3", "0", false},    {"", "0", true},
        {"   ", "0", true},   {"-2", "-2", true},   {"-2,5", "-3", true},     {"abc", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QString shown;
        EXPECT_EQ(TryQuantityText(QString::fromUtf8(c.typed), shown), c.ok);
        EXPECT_EQ(shown, QString::fromUtf8(c.shown));
        EXPECT_EQ(QuantityText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown));
    }
}

TEST(Stock, AddAndSubtract)
{
    const QString add = QStringLiteral("Quantità da aggiungere:");
    const QString sub = QStringLiteral("Quantità da sottrarre:");
    // The mode comes from the label text, and leading spaces are ignored. Any other label gives
    // None.
    EXPECT_EQ(StockModeOf(QStringLiteral("  ") + add), StockMode::Add);
    EXPECT_EQ(StockModeOf(sub), StockMode::Subtract);
    EXPECT_EQ(StockModeOf(QStringLiteral("Quantità:")), StockMode::None);

    // Totals keep decimals ("1,5" + 1 gives "2,5"), go negative freely, and treat two empty texts
    // as 0.
    const struct { StockMode mode; const char* current; const char* quantity; const char* total; } cases[] = {
        {StockMode::Add, "10", "5", "15"},        {StockMode::Subtract, "10", "12", "-2"},
        {StockMode::Subtract, "3", "5", "-2"},    {StockMode::Add, "", "", "0"},
        {StockMode::Add, "20", "5", "25"},        {StockMode::Add, "1,5", "1", "2,5"},
        {StockMode::Subtract, "-2", "3", "-5"},
    };
    for (const auto& c : cases) {
        QString total = QStringLiteral("x");
        ASSERT_TRUE(StockTotal(c.mode, QLatin1String(c.current), QLatin1String(c.quantity), total));
        EXPECT_EQ(total, QLatin1String(c.total)) << c.current << " " << c.quantity;
    }
    // With None the call succeeds without touching total, so the "7" survives.
    QString total = QStringLiteral("7");
    EXPECT_TRUE(StockTotal(StockMode::None, QStringLiteral("1"), QStringLiteral("2"), total));
    EXPECT_EQ(total, QStringLiteral("7"));
    // "1a" does not parse, so the call fails.
    EXPECT_FALSE(StockTotal(StockMode::Add, QStringLiteral("1a"), QStringLiteral("2"), total));
    // A sum beyond a double has no number to show (pasted texts only).
    EXPECT_FALSE(StockTotal(StockMode::Add, QStringLiteral("1E308"), QStringLiteral("1E308"), total));
    EXPECT_FALSE(StockTotal(StockMode::Subtract, QStringLiteral("-1E308"), QStringLiteral("1E308"), total));
    // total still holds "7" after the three failures.
    EXPECT_EQ(total, QStringLiteral("7"));
}

} // namespace
