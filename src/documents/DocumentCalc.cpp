/*
 * Computes a document's line amounts and totals in place and reports the first value that cannot
 * be read or stored. Calculate steps through every line and then the totals. Each step reads texts
 * through readNumber and writes amounts through fittingAmount or roundedAmount, and any of these
 * may throw Stop. Calculate catches it, sets all five totals to "0,00" and returns the failure,
 * which CalcFailureMessage turns into an Italian warning.
 */
#include "documents/DocumentCalc.h"

#include <cmath>

#include "text/Numbers.h"
#include "text/Text.h"

using namespace varnholt;

namespace varnholt::documents {

namespace {

// Carries the failure from inside a step to Calculate; only stop() throws it.
struct Stop {
    CalcFailure failure;
};

// Never returns, so the helpers that call it last need no return statement after it.
[[noreturn]] void stop(CalcField field, int line, CalcFault fault) { throw Stop{{field, line, fault}}; }

// A text read as a number: it must read, and its value must be one a double can hold.
long double readNumber(const QString& text, CalcField field, int line)
{
    long double v = 0;
    // A value readable as a long double but too large for a double becomes infinite when narrowed
    // and is refused as NotANumber.
    if (!TryStrToFloat(text, v) || !std::isfinite(double(v)))
        stop(field, line, CalcFault::NotANumber);
    return v;
}

// The room of the record field an amount is stored in.
int roomOf(CalcField field)
{
    // Every field that is not a total, line amounts included, is measured against the room of
    // Importo01.
    const char* name = "Importo01";
    switch (field) {
    case CalcField::TotImponibile: name = "TotImponibile"; break;
    case CalcField::TotImposta: name = "TotImposta"; break;
    case CalcField::TotIva: name = "TotIva"; break;
    case CalcField::TotEsente: name = "TotEsente"; break;
    case CalcField::TotFattura: name = "TotFattura"; break;
    default: break;
    }
    return SchedaDocumentoLayout().Room(QLatin1String(name));
}

// An optional minus, digits, a comma and digits: no exponent, no "INF" or "NAN".
bool isDecimal(const QString& text)
{
    // Moves i past a run of decimal digits and reports whether at least one was there.
    auto digits = [&text](qsizetype& i) {
        const qsizetype from = i;
        while (i < text.size() && text.at(i).unicode() >= u'0' && text.at(i).unicode() <= u'9')
            ++i;
        return i > from;
    };
    // "-12,50" passes; "12", "12," and "1,5e3" fail because the comma or the digits after it are
    // missing or something follows them.
    qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (!digits(i) || i == text.size() || text.at(i) != QLatin1Char(','))
        return false;
    ++i;
    return digits(i) && i == text.size();
}

// The value rounded to digits and completed to an amount; a value that gives no decimal fitting
// its field stops the calculation.
QString fittingAmount(double value, int digits, CalcField field, int line)
{
    // A value that is not finite goes straight to TooLarge. A finite one also fails when its
    // completed text is not a plain decimal or is longer than the field's room.
    if (std::isfinite(value)) {
        const QString text = CompletaImporto(FloatToStr(Rounder(value, digits)));
        if (isDecimal(text) && text.size() <= roomOf(field))
            return text;
    }
    stop(field, line, CalcFault::TooLarge);
}

// The same through the general number text of the value read back, which first rounds it to 15
// significant digits.
QString roundedAmount(double value, int digits, CalcField field, int line)
{
    if (!std::isfinite(value))
        stop(field, line, CalcFault::TooLarge);
    // The round trip through the number text removes binary noise first: 0.1 * 3, stored as
    // 0.30000000000000004, reads back as 0.3 before the rounding.
    return fittingAmount(double(readNumber(FloatToStr(value), field, line)), digits, field, line);
}

void lineStep(CalcLine& l, int line)
{
    const QString q = Trim(l.quant);
    const QString p = Trim(l.prezzo);
    if (q.isEmpty() && p.isEmpty()) {
        l.importo.clear(); // takes no part: counts 0
        return;
    }
    // A line with only a price gets quantity 1, and one with only a quantity gets price "0,00";
    // these defaults are written back into the line.
    if (q.isEmpty())
        l.quant = QStringLiteral("1");
    if (p.isEmpty())
        l.prezzo = QStringLiteral("0,00");
    const QString s = Trim(l.sconto);
    // The discount is a percentage of the line amount: price 10, quantity 3 and discount 10 give
    // 30 - 3 = 27.
    const double d = s.isEmpty() ? 0.0 : double(readNumber(s, CalcField::Sconto, line));
    const long double price = readNumber(Trim(l.prezzo), CalcField::Prezzo, line);
    const long double quantity = readNumber(Trim(l.quant), CalcField::Quant, line);
    double a = double(price * quantity);
    const double discount = double((long double)a * d / 100.0L);
    a = double((long double)a - discount);
    // Line amounts keep four decimals; the totals are rounded to two.
    l.importo = roundedAmount(a, 4, CalcField::Importo, line);
}

double lineAmount(const CalcLine& l, int line)
{
    const QString t = Trim(l.importo);
    return t.isEmpty() ? 0.0 : double(readNumber(t, CalcField::Importo, line));
}

void totalsStep(CalcState& st)
{
    double taxable = 0, exempt = 0;
    for (int i = 0; i < kLines; ++i) {
        // Line numbers in failures start at 1; the totals use 0, which CalcFailureMessage reads as
        // "no line".
        const double a = lineAmount(st.lines[size_t(i)], i + 1);
        if (st.lines[size_t(i)].esente)
            exempt = double((long double)exempt + a);
        else
            taxable = double((long double)taxable + a);
    }
    CalcTotals t;
    t.imponibile = roundedAmount(taxable, 2, CalcField::TotImponibile, 0);
    // A blank VAT rate is written back as "0" so the record shows what was used.
    if (Trim(st.percIva).isEmpty())
        st.percIva = QStringLiteral("0");
    const long double rate = readNumber(st.percIva, CalcField::PercIva, 0);
    // The tax is taken from the unrounded taxable sum. For example, taxable 123.45 at 22 gives
    // 27.159, stored as 27.16, so the VAT-inclusive total is 123.45 + 27.16 = 150.61.
    const double tax = double(rate * (long double)taxable / 100.0L);
    t.imposta = fittingAmount(tax, 2, CalcField::TotImposta, 0);
    // What is shown adds up: the VAT-inclusive total from the rounded taxable and tax, the
    // document total from the rounded VAT-inclusive and exempt totals.
    const double shownTaxable = Rounder(taxable, 2);
    const double vatIncl = Rounder(double((long double)shownTaxable + (long double)Rounder(tax, 2)), 2);
    t.iva = fittingAmount(vatIncl, 2, CalcField::TotIva, 0);
    t.esente = roundedAmount(exempt, 2, CalcField::TotEsente, 0);
    const double shownExempt = Rounder(exempt, 2);
    // With an exempt total of 10 added to the example above, the document total is 160.61.
    t.fattura = fittingAmount(double((long double)vatIncl + shownExempt), 2, CalcField::TotFattura, 0);
    st.totals = t;
}

} // namespace

CalcFailure Calculate(CalcState& state)
{
    try {
        for (int i = 0; i < kLines; ++i)
            lineStep(state.lines[size_t(i)], i + 1);
        totalsStep(state);
        return {};
    } catch (const Stop& stop) {
        const QString zero = QStringLiteral("0,00");
        state.totals = {zero, zero, zero, zero, zero};
        return stop.failure;
    }
}

QString CalcFailureMessage(const CalcFailure& f)
{
    const QString paragraph = QStringLiteral("\n\r\n\r");
    // A TooLarge failure on a field in this table names what to correct. A TooLarge failure on any
    // other field falls through to the "not a valid number" text.
    if (f.fault == CalcFault::TooLarge) {
        // What would not fit, and what to correct.
        static const struct { CalcField field; const char* what; const char* fix; } tooLarge[] = {
            {CalcField::Importo, "l'importo della riga %1", "la quantità o il prezzo"},
            {CalcField::TotImponibile, "il totale imponibile", "le quantità o i prezzi"},
            {CalcField::TotImposta, "il totale dell'imposta", "l'aliquota IVA"},
            {CalcField::TotIva, "il totale IVA inclusa", "le quantità, i prezzi o l'aliquota IVA"},
            {CalcField::TotEsente, "il totale esente", "le quantità o i prezzi"},
            {CalcField::TotFattura, "il totale del documento", "le quantità, i prezzi o l'aliquota IVA"},
        };
        for (const auto& t : tooLarge) {
            if (t.field != f.field)
                continue;
            QString what = QString::fromUtf8(t.what);
            if (f.line > 0)
                what = what.arg(f.line);
            return QStringLiteral("Attenzione: ") + what + QStringLiteral(" è troppo grande per essere archiviato.") +
                   paragraph + QStringLiteral("Correggere ") + QString::fromUtf8(t.fix) +
                   QStringLiteral(" e ripetere il salvataggio.");
        }
    }
    QString what;
    switch (f.field) {
    case CalcField::Quant: what = QStringLiteral("la quantità della riga %1"); break;
    case CalcField::Prezzo: what = QStringLiteral("il prezzo della riga %1"); break;
    case CalcField::Sconto: what = QStringLiteral("la percentuale di sconto della riga %1"); break;
    case CalcField::Importo:
        what = f.line > 0 ? QStringLiteral("l'importo della riga %1") : QStringLiteral("un totale del documento");
        break;
    case CalcField::PercIva: what = QStringLiteral("l'aliquota IVA"); break;
    case CalcField::TotImponibile: what = QStringLiteral("il totale imponibile"); break;
    case CalcField::TotImposta: what = QStringLiteral("il totale dell'imposta"); break;
    case CalcField::TotIva: what = QStringLiteral("il totale IVA inclusa"); break;
    case CalcField::TotEsente: what = QStringLiteral("il totale esente"); break;
    case CalcField::TotFattura: what = QStringLiteral("il totale del documento"); break;
    // CalcField::None gives an empty message.
    case CalcField::None: return QString();
    }
    if (f.line > 0)
        what = what.arg(f.line);
    return QStringLiteral("Attenzione: ") + what + QStringLiteral(" non è un numero valido.") + paragraph +
           QStringLiteral("Correggere il valore indicato e ripetere il salvataggio.");
}

} // namespace varnholt::documents
