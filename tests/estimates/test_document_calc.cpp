// The document calculation without a window: line amounts, the five totals, defaults written into
// empty fields, and where a text that is not a number stops it.
#include "TestSupport.h"

#include "documents/DocumentCalc.h"

using namespace varnholt::documents;

namespace {

struct LineIn { const char* quant; const char* prezzo; const char* sconto; bool esente; };

CalcState state(std::initializer_list<LineIn> lines, const char* rate)
{
    CalcState s;
    int i = 0;
    for (const LineIn& l : lines) {
        CalcLine& c = s.lines[size_t(i++)];
        c.quant = QString::fromUtf8(l.quant);
        c.prezzo = QString::fromUtf8(l.prezzo);
        c.sconto = QString::fromUtf8(l.sconto);
        c.esente = l.esente;
    }
    s.percIva = QString::fromUtf8(rate);
    return s;
}

struct LineCase {
    LineIn in;
    const char* quant;   // shown after the calculation
    const char* prezzo;
    const char* importo;
};

TEST(DocumentCalc, OneLineShowsItsAmountAndDefaults)
{
    const LineCase cases[] = {
        {{"3", "10,00", "10", false}, "3", "10,00", "27,00"},
        {{"", "5,5", "", false}, "1", "5,5", "5,50"},
        {{"2", "", "", false}, "2", "0,00", "0,00"},
        {{"3", "1,2345", "15", false}, "3", "1,2345", "3,148"},
        {{"1", "0,015", "", false}, "1", "0,015", "0,015"},
        {{"1", "1,25", "", false}, "1", "1,25", "1,25"},
        {{"3", "19,99", "12,5", false}, "3", "19,99", "52,4738"},
        {{"2", "10", "150", false}, "2", "10", "-10,00"},   // a discount above 100 per cent
        {{" 2 ", " 3,5 ", " ", false}, " 2 ", " 3,5 ", "7,00"}, // blanks around, blank discount
        {{"0,5", "0,01", "", false}, "0,5", "0,01", "0,005"},
        {{"1E2", "1", "", false}, "1E2", "1", "100,00"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(std::string(c.in.quant) + " x " + c.in.prezzo + " - " + c.in.sconto);
        CalcState s = state({c.in}, "22");
        s.lines[0].importo = QStringLiteral("old");
        EXPECT_FALSE(Calculate(s));
        EXPECT_EQ(s.lines[0].quant, QString::fromUtf8(c.quant));
        EXPECT_EQ(s.lines[0].prezzo, QString::fromUtf8(c.prezzo));
        EXPECT_EQ(s.lines[0].importo, QString::fromUtf8(c.importo));
    }
}

TEST(DocumentCalc, ALineWithoutQuantityAndPriceTakesNoPart)
{
    // Only a discount, a description-only line, and a line that still shows an old amount: none
    // is read, each amount is emptied and counts nothing.
    CalcState s = state({{"", "", "50", false}, {"", "", "", false}, {"1", "2", "", false}}, "10");
    s.lines[0].importo = QStringLiteral("12,00");
    s.lines[1].importo = QStringLiteral("99,00");
    s.lines[3].importo = QStringLiteral("5,00"); // beyond the filled lines
    EXPECT_FALSE(Calculate(s));
    EXPECT_EQ(s.lines[0].importo, QString());
    EXPECT_EQ(s.lines[0].quant, QString());
    EXPECT_EQ(s.lines[0].prezzo, QString());
    EXPECT_EQ(s.lines[0].sconto, QStringLiteral("50"));
    EXPECT_EQ(s.lines[1].importo, QString());
    EXPECT_EQ(s.lines[3].importo, QString());
    EXPECT_EQ(s.totals.imponibile, QStringLiteral("2,00"));
    EXPECT_EQ(s.totals.fattura, QStringLiteral("2,20"));
}

struct TotalsCase {
    const char* what;
    std::initializer_list<LineIn> lines;
    const char* rate;
    const char* imponibile, *imposta, *iva, *esente, *fattura;
};

TEST(DocumentCalc, TotalsRoundHalfAwayAndAddUp)
{
    const TotalsCase cases[] = {
        {"1 x 1,25", {{"1", "1,25", "", false}}, "22", "1,25", "0,28", "1,53", "0,00", "1,53"},
        {"3 x 19,99 less 12,5", {{"3", "19,99", "12,5", false}}, "22", "52,47", "11,54", "64,01", "0,00", "64,01"},
        {"3 x 10 less 10", {{"3", "10,00", "10", false}}, "22", "27,00", "5,94", "32,94", "0,00", "32,94"},
        {"taxable and exempt", {{"2", "12,50", "", false}, {"1", "7,35", "", true}}, "22",
         "25,00", "5,50", "30,50", "7,35", "37,85"},
        // A tax of 0,495 and of 0,015 rounds up to the cent.
        {"1 x 2,25", {{"1", "2,25", "", false}}, "22", "2,25", "0,50", "2,75", "0,00", "2,75"},
        {"1 x 0,30 at 5", {{"1", "0,30", "", false}}, "5", "0,30", "0,02", "0,32", "0,00", "0,32"},
        {"1 x 0,015", {{"1", "0,015", "", false}}, "22", "0,02", "0,00", "0,02", "0,00", "0,02"},
        {"3 x 1,2345 less 15 at 10", {{"3", "1,2345", "15", false}}, "10", "3,15", "0,31", "3,46", "0,00", "3,46"},
        // 1,004 at 50: 1,00 + 0,50 shows 1,50, not the 1,51 of the unrounded sum.
        {"shown totals add up", {{"1", "1,004", "", false}}, "50", "1,00", "0,50", "1,50", "0,00", "1,50"},
        {"exempt amounts add up", {{"1", "1,004", "", false}, {"1", "0,005", "", true}, {"1", "0,005", "", true}}, "50",
         "1,00", "0,50", "1,50", "0,01", "1,51"},
        {"everything exempt", {{"2", "3", "", true}, {"1", "0,5", "", true}}, "22", "0,00", "0,00", "0,00", "6,50", "6,50"},
        {"no line filled in", {}, "", "0,00", "0,00", "0,00", "0,00", "0,00"},
        {"negative amounts", {{"2", "10", "150", false}}, "22", "-10,00", "-2,20", "-12,20", "0,00", "-12,20"},
        {"rate with decimals", {{"1", "100", "", false}}, "10,5", "100,00", "10,50", "110,50", "0,00", "110,50"},
        {"line 30 counts", {}, "22", "1,00", "0,22", "1,22", "0,00", "1,22"},
    };
    for (const TotalsCase& c : cases) {
        SCOPED_TRACE(c.what);
        CalcState s = state(c.lines, c.rate);
        if (std::string(c.what) == "line 30 counts") {
            s.lines[29].quant = QStringLiteral("1");
            s.lines[29].prezzo = QStringLiteral("1");
        }
        EXPECT_FALSE(Calculate(s));
        EXPECT_EQ(s.totals.imponibile, QLatin1String(c.imponibile));
        EXPECT_EQ(s.totals.imposta, QLatin1String(c.imposta));
        EXPECT_EQ(s.totals.iva, QLatin1String(c.iva));
        EXPECT_EQ(s.totals.esente, QLatin1String(c.esente));
        EXPECT_EQ(s.totals.fattura, QLatin1String(c.fattura));
    }
}

TEST(DocumentCalc, AnEmptyRateBecomesZeroAndStays)
{
    CalcState s = state({{"1", "10", "", false}}, "  ");
    EXPECT_FALSE(Calculate(s));
    EXPECT_EQ(s.percIva, QStringLiteral("0"));
    EXPECT_EQ(s.totals.iva, QStringLiteral("10,00"));
}

struct FailCase {
    const char* what;
    std::initializer_list<LineIn> lines;
    const char* rate;
    CalcField field;
    int line;
};

TEST(DocumentCalc, ATextThatIsNoNumberStopsWhereItIsMet)
{
    const FailCase cases[] = {
        {"quantity with two commas", {{"1", "1", "", false}, {"1,2,3", "", "", false}}, "22", CalcField::Quant, 2},
        {"price with a point", {{"1", "1.5", "", false}}, "22", CalcField::Prezzo, 1},
        {"discount with letters", {{"1", "1", "dieci", false}}, "22", CalcField::Sconto, 1},
        // The discount is read first, then the price, then the quantity.
        {"discount before price", {{"x", "y", "z", false}}, "22", CalcField::Sconto, 1},
        {"price before quantity", {{"x", "y", "", false}}, "22", CalcField::Prezzo, 1},
        {"rate", {{"1", "1", "", false}}, "22%", CalcField::PercIva, 0},
        {"a minus alone", {{"-", "1", "", false}}, "22", CalcField::Quant, 1},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.what);
        CalcState s = state(c.lines, c.rate);
        const CalcFailure f = Calculate(s);
        EXPECT_EQ(f.field, c.field);
        EXPECT_EQ(f.line, c.line);
        for (const QString& t : {s.totals.imponibile, s.totals.imposta, s.totals.iva, s.totals.esente, s.totals.fattura})
            EXPECT_EQ(t, QStringLiteral("0,00"));
    }
}

TEST(DocumentCalc, AFailingLineKeepsItsOldAmountAndLaterLinesAreUntouched)
{
    CalcState s = state({{"2", "5", "", false}, {"", "", "", false}, {"1,2,3", "", "", false},
                         {"", "", "", false}, {"4", "4", "", false}}, "22");
    s.lines[2].importo = QStringLiteral("7,00");
    s.lines[4].importo = QStringLiteral("1,00");
    const CalcFailure f = Calculate(s);
    EXPECT_EQ(f.field, CalcField::Quant);
    EXPECT_EQ(f.line, 3);
    EXPECT_EQ(s.lines[0].importo, QStringLiteral("10,00"));
    EXPECT_EQ(s.lines[2].prezzo, QStringLiteral("0,00")); // the default is written before the read
    EXPECT_EQ(s.lines[2].importo, QStringLiteral("7,00"));
    EXPECT_EQ(s.lines[4].importo, QStringLiteral("1,00"));
    EXPECT_EQ(s.lines[4].quant, QStringLiteral("4"));
}

TEST(DocumentCalc, TheFailureMessageNamesTheField)
{
    EXPECT_EQ(CalcFailureMessage({CalcField::Quant, 3}),
              QStringLiteral("Attenzione: la quantità della riga 3 non è un numero valido.\n\r\n\r"
                             "Correggere il valore indicato e ripetere il salvataggio."));
    EXPECT_TRUE(CalcFailureMessage({CalcField::PercIva, 0}).startsWith(QStringLiteral("Attenzione: l'aliquota IVA ")));
    EXPECT_TRUE(CalcFailureMessage({CalcField::Prezzo, 12}).contains(QStringLiteral("il prezzo della riga 12")));
    EXPECT_TRUE(CalcFailureMessage({CalcField::Sconto, 30}).contains(QStringLiteral("sconto della riga 30")));
    EXPECT_EQ(CalcFailureMessage({}), QString());
}

} // namespace
