// The document calculation without a window: line amounts, the five totals, defaults written into
// empty fields, and where a text that is not a number stops it.
#include "TestSupport.h"

#include "documents/DocumentCalc.h"
#include "text/Numbers.h"

#include <QRegularExpression>
#include <cmath>
#include <random>

using namespace varnholt::documents;

namespace {

// Tests Calculate on a CalcState without any window. Calculate writes defaults into an empty
// quantity or price and computes each line's amount from quantity, price and per-cent discount. It
// sums taxable and exempt lines into five totals, and returns a failure naming field, line and
// fault where a text is no number or an amount would not fit its ten characters. state() turns
// short LineIn lists into the first lines of a state with a VAT rate. fromBytes and
// isStorableAmount drive a randomized check of every written amount, and CalcFailureMessage turns
// a failure into its message text.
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

// The input line and the texts its fields must hold after the calculation.
struct LineCase {
    LineIn in;
    const char* quant;   // shown after the calculation
    const char* prezzo;
    const char* importo;
};

// 3 × 10,00 less 10 per cent is 27,00. An empty quantity becomes "1" and an empty price "0,00",
// and texts with blanks are kept as typed yet still read. The amount keeps four decimals, dropping
// trailing zeros down to two: 3 × 1,2345 × 0,85 = 3,147975 shows 3,148, and 3 × 19,99 × 0,875 =
// 52,47375 shows 52,4738.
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
        // Set so that each case proves the amount is rewritten.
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
    // The discount is kept, and with both quantity and price empty neither gets a default.
    EXPECT_EQ(s.lines[0].sconto, QStringLiteral("50"));
    EXPECT_EQ(s.lines[1].importo, QString());
    EXPECT_EQ(s.lines[3].importo, QString());
    // Only the third line counts: 1 × 2 = 2,00, plus 10 per cent gives 2,20.
    EXPECT_EQ(s.totals.imponibile, QStringLiteral("2,00"));
    EXPECT_EQ(s.totals.fattura, QStringLiteral("2,20"));
}

// The five expected totals, in order: taxable, tax, taxable plus tax, exempt, and document.
struct TotalsCase {
    const char* what;
    std::initializer_list<LineIn> lines;
    const char* rate;
    const char* imponibile, *imposta, *iva, *esente, *fattura;
};

// Totals round half away from zero to the cent, e.g. 1,25 × 22% = 0,275 gives 0,28. The tax comes
// from the unrounded taxable: 3,147975 × 10% = 0,3148 gives 0,31, not the 0,32 of 3,15. Exempt
// amounts are summed before rounding (0,005 + 0,005 gives 0,01), and the document total is taxable
// plus tax plus exempt: 30,50 + 7,35 = 37,85.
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
        // The last line, index 29, is set directly, proving it is summed too.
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

// A blank rate is written back as "0", so taxable plus tax equals the 10,00 taxable.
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

// The first text that does not read stops the calculation and leaves all five totals at 0,00.
// Lines count from 1, so "1,2,3" in the second line reports 2. A point is no decimal separator and
// a lone minus is no number.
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

// NotANumber covers a text that reads beyond a double or as inf or nan; TooLarge covers a result
// that does not fit ten characters.
struct OverflowCase {
    const char* what;
    std::initializer_list<LineIn> lines;
    const char* rate;
    CalcField field;
    CalcFault fault;
    int line;
};

// Texts that read as numbers too large for a double, or give amounts that are no decimal fitting
// their ten characters, stop the calculation instead of showing "INF,00" or "1E15,00".
TEST(DocumentCalc, AnAmountThatWouldNotFitItsFieldStopsTheCalculation)
{
    const CalcField rate = CalcField::PercIva, amount = CalcField::Importo;
    const CalcFault nan = CalcFault::NotANumber, big = CalcFault::TooLarge;
    const OverflowCase cases[] = {
        {"rate beyond a double", {{"1", "24", "", false}}, "9E999", rate, nan, 0},
        {"rate inf", {{"1", "24", "", false}}, "inf", rate, nan, 0},
        {"rate nan", {{"1", "24", "", false}}, "nan", rate, nan, 0},
        {"rate 1E300", {{"1", "24", "", false}}, "1E300", CalcField::TotImposta, big, 0},
        {"rate 1E308", {{"1", "24", "", false}}, "1E308", CalcField::TotImposta, big, 0},
        {"rate of ten digits", {{"1", "24", "", false}}, "1234567890", CalcField::TotImposta, big, 0},
        {"price beyond a double", {{"1", "9E999", "", false}}, "22", CalcField::Prezzo, nan, 1},
        {"discount beyond a double", {{"1", "1", "1E400", false}}, "22", CalcField::Sconto, nan, 1},
        {"quantity beyond a double", {{"1E309", "1", "", false}}, "22", CalcField::Quant, nan, 1},
        {"product beyond a double", {{"1E308", "10", "", false}}, "22", amount, big, 1},
        {"negative product beyond a double", {{"1", "1E308", "-1E300", false}}, "22", amount, big, 1},
        {"amount printed with an exponent", {{"1", "1E15", "", false}}, "22", amount, big, 1},
        {"seventeen digits", {{"1", "12345678901234567", "", false}}, "22", amount, big, 1},
        {"eleven characters", {{"999999", "9999999999", "", false}}, "22", amount, big, 1},
        {"four decimals too many", {{"", "", "", false}, {"3", "999999,999", "", false}}, "22", amount, big, 2},
        {"taxable total", {{"1", "9999999", "", false}, {"1", "9999999", "", false}}, "0",
         CalcField::TotImponibile, big, 0},
        {"taxable plus tax", {{"1", "9999999", "", false}}, "22", CalcField::TotIva, big, 0},
        {"exempt total", {{"1", "9999999", "", true}, {"1", "9999999", "", true}}, "0",
         CalcField::TotEsente, big, 0},
        {"document total", {{"1", "5000000", "", false}, {"1", "5000000", "", true}}, "0",
         CalcField::TotFattura, big, 0},
    };
    for (const OverflowCase& c : cases) {
        SCOPED_TRACE(c.what);
        CalcState s = state(c.lines, c.rate);
        const CalcFailure f = Calculate(s);
        EXPECT_EQ(f.field, c.field);
        EXPECT_EQ(f.fault, c.fault);
        EXPECT_EQ(f.line, c.line);
        for (const QString& t : {s.totals.imponibile, s.totals.imposta, s.totals.iva, s.totals.esente, s.totals.fattura})
            EXPECT_EQ(t, QStringLiteral("0,00"));
        // Whatever stopped the calculation, no line amount is left holding an exponent.
        for (const CalcLine& l : s.lines)
            EXPECT_TRUE(l.importo.isEmpty() || !l.importo.contains(QLatin1Char('E'))) << l.importo.toStdString();
    }
    // Right at the edge everything still fits.
    CalcState s = state({{"1", "9999999", "", false}}, "0");
    EXPECT_FALSE(Calculate(s));
    EXPECT_EQ(s.totals.fattura, QStringLiteral("9999999,00"));
}

// Texts given as bytes, separated by 0x01: the VAT rate, then quantity, price and discount of
// line 1, of line 2 and so on.
CalcState fromBytes(const QByteArray& bytes)
{
    // texts[0] is the rate, and each following group of three fills one line. The (k - 1) / 3 <
    // kLines bound drops texts past the last line, and Latin-1 maps each byte to one character.
    const QList<QByteArray> texts = bytes.split('\x01');
    CalcState s;
    s.percIva = QString::fromLatin1(texts.value(0));
    for (int k = 1; k < texts.size() && (k - 1) / 3 < kLines; ++k) {
        CalcLine& l = s.lines[size_t((k - 1) / 3)];
        QString& field = (k - 1) % 3 == 0 ? l.quant : (k - 1) % 3 == 1 ? l.prezzo : l.sconto;
        field = QString::fromLatin1(texts[k]);
    }
    return s;
}

// An amount as the record stores it: minus, digits, comma, two to four decimals, ten characters
// at most, and it reads back as a finite number.
bool isStorableAmount(const QString& text)
{
    // Allows a leading minus and two to four decimals. The size limit and the finite read reject
    // forms the pattern alone would let through.
    static const QRegularExpression form(QStringLiteral("^-?[0-9]+,[0-9]{2,4}$"));
    long double v = 0;
    return text.size() <= 10 && form.match(text).hasMatch() && varnholt::TryStrToFloat(text, v) &&
           std::isfinite(double(v));
}

// 20000 byte strings, each of up to 24 pieces, plus one fixed input, run through Calculate with
// random exempt flags. Whatever the result, every total and every non-empty line amount must have
// the stored form, and any failure must have a message. The separator 0x01 is listed three times,
// so it is picked more often than any other piece, and the fixed seed 1131 makes every run draw
// the same inputs.
TEST(DocumentCalc, EveryAmountItWritesIsAFiniteDecimalThatFitsItsField)
{
    const QByteArray pieces[] = {
        "0", "1", "9", "24", "99999", "9999999999", "12345678901234567", ",", ",5", "E", "e", "E999", "E-5",
        "E+15", "1E308", "9E999", "61E1131", "9111E112", "-", "+", " ", "\x18", "inf", "nan", "INF", ".",
        "\x01", "\x01", "\x01",
    };
    const int pieceCount = int(sizeof pieces / sizeof pieces[0]);
    std::mt19937 rng(1131);
    std::uniform_int_distribution<int> pick(0, pieceCount - 1), length(0, 24), coin(0, 3);
    std::vector<QByteArray> inputs = {QByteArray("61E1131\x01" "9111E112\x01\x18" "24")};
    for (int iter = 0; iter < 20000; ++iter) {
        QByteArray bytes;
        for (int n = length(rng); n > 0; --n)
            bytes += pieces[pick(rng)];
        inputs.push_back(bytes);
    }
    for (const QByteArray& bytes : inputs) {
        CalcState s = fromBytes(bytes);
        for (CalcLine& l : s.lines)
            l.esente = coin(rng) == 0;
        const CalcFailure f = Calculate(s);
        const CalcTotals& t = s.totals;
        for (const QString& total : {t.imponibile, t.imposta, t.iva, t.esente, t.fattura})
            ASSERT_TRUE(isStorableAmount(total)) << bytes.toHex().constData() << " gives " << total.toStdString();
        for (size_t i = 0; i < s.lines.size(); ++i) {
            const QString& a = s.lines[i].importo;
            ASSERT_TRUE(a.isEmpty() || isStorableAmount(a)) << bytes.toHex().constData() << " line " << i + 1
                                                             << " gives " << a.toStdString();
        }
        // The failure tests true only when something stopped the calculation, matching
        // EXPECT_FALSE on success above.
        if (f) {
            ASSERT_FALSE(CalcFailureMessage(f).isEmpty());
        }
    }
}

// A line failure names the field and its 1-based line, then "\n\r\n\r" and the instruction; a
// default failure gives an empty text. TooLarge messages say what to correct: the quantity or
// price for a line amount, the VAT rate for the tax total.
TEST(DocumentCalc, TheFailureMessageNamesTheField)
{
    EXPECT_EQ(CalcFailureMessage({CalcField::Quant, 3}),
              QStringLiteral("Attenzione: la quantità della riga 3 non è un numero valido.\n\r\n\r"
                             "Correggere il valore indicato e ripetere il salvataggio."));
    EXPECT_TRUE(CalcFailureMessage({CalcField::PercIva, 0}).startsWith(QStringLiteral("Attenzione: l'aliquota IVA ")));
    EXPECT_TRUE(CalcFailureMessage({CalcField::Prezzo, 12}).contains(QStringLiteral("il prezzo della riga 12")));
    EXPECT_TRUE(CalcFailureMessage({CalcField::Sconto, 30}).contains(QStringLiteral("sconto della riga 30")));
    EXPECT_EQ(CalcFailureMessage({}), QString());
    // An amount that would not fit names the amount and what to correct.
    EXPECT_EQ(CalcFailureMessage({CalcField::Importo, 3, CalcFault::TooLarge}),
              QStringLiteral("Attenzione: l'importo della riga 3 è troppo grande per essere archiviato.\n\r\n\r"
                             "Correggere la quantità o il prezzo e ripetere il salvataggio."));
    EXPECT_EQ(CalcFailureMessage({CalcField::TotImposta, 0, CalcFault::TooLarge}),
              QStringLiteral("Attenzione: il totale dell'imposta è troppo grande per essere archiviato.\n\r\n\r"
                             "Correggere l'aliquota IVA e ripetere il salvataggio."));
    EXPECT_TRUE(CalcFailureMessage({CalcField::TotFattura, 0, CalcFault::TooLarge})
                    .startsWith(QStringLiteral("Attenzione: il totale del documento è troppo grande")));
}

} // namespace
