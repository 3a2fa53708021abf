#include "documents/DocumentCalc.h"

#include "text/Numbers.h"
#include "text/Text.h"

using namespace varnholt;

namespace varnholt::documents {

namespace {

struct Stop {
    CalcFailure failure;
};

long double readNumber(const QString& text, CalcField field, int line)
{
    long double v = 0;
    if (!TryStrToFloat(text, v))
        throw Stop{{field, line}};
    return v;
}

// The general number text of a value, read back, rounded to digits and completed to an amount.
QString roundedAmount(double value, int digits, CalcField field, int line)
{
    const double back = double(readNumber(FloatToStr(value), field, line));
    return CompletaImporto(FloatToStr(Rounder(back, digits)));
}

void lineStep(CalcLine& l, int line)
{
    const QString q = Trim(l.quant);
    const QString p = Trim(l.prezzo);
    if (q.isEmpty() && p.isEmpty()) {
        l.importo.clear(); // takes no part: counts 0
        return;
    }
    if (q.isEmpty())
        l.quant = QStringLiteral("1");
    if (p.isEmpty())
        l.prezzo = QStringLiteral("0,00");
    const QString s = Trim(l.sconto);
    const double d = s.isEmpty() ? 0.0 : double(readNumber(s, CalcField::Sconto, line));
    const long double price = readNumber(Trim(l.prezzo), CalcField::Prezzo, line);
    const long double quantity = readNumber(Trim(l.quant), CalcField::Quant, line);
    double a = double(price * quantity);
    const double discount = double((long double)a * d / 100.0L);
    a = double((long double)a - discount);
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
        const double a = lineAmount(st.lines[size_t(i)], i + 1);
        if (st.lines[size_t(i)].esente)
            exempt = double((long double)exempt + a);
        else
            taxable = double((long double)taxable + a);
    }
    CalcTotals t;
    t.imponibile = roundedAmount(taxable, 2, CalcField::Importo, 0);
    if (Trim(st.percIva).isEmpty())
        st.percIva = QStringLiteral("0");
    const long double rate = readNumber(st.percIva, CalcField::PercIva, 0);
    const double tax = double(rate * (long double)taxable / 100.0L);
    t.imposta = CompletaImporto(FloatToStr(Rounder(tax, 2)));
    // What is shown adds up: the VAT-inclusive total from the rounded taxable and tax, the
    // document total from the rounded VAT-inclusive and exempt totals.
    const double shownTaxable = Rounder(taxable, 2);
    const double vatIncl = Rounder(double((long double)shownTaxable + (long double)Rounder(tax, 2)), 2);
    t.iva = CompletaImporto(FloatToStr(vatIncl));
    t.esente = roundedAmount(exempt, 2, CalcField::Importo, 0);
    const double shownExempt = Rounder(exempt, 2);
    t.fattura = CompletaImporto(FloatToStr(Rounder(double((long double)vatIncl + shownExempt), 2)));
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
    QString what;
    switch (f.field) {
    case CalcField::Quant: what = QStringLiteral("la quantità della riga %1"); break;
    case CalcField::Prezzo: what = QStringLiteral("il prezzo della riga %1"); break;
    case CalcField::Sconto: what = QStringLiteral("la percentuale di sconto della riga %1"); break;
    case CalcField::Importo:
        what = f.line > 0 ? QStringLiteral("l'importo della riga %1") : QStringLiteral("un totale del documento");
        break;
    case CalcField::PercIva: what = QStringLiteral("l'aliquota IVA"); break;
    case CalcField::None: return QString();
    }
    if (f.line > 0)
        what = what.arg(f.line);
    return QStringLiteral("Attenzione: ") + what + QStringLiteral(" non è un numero valido.") +
           QStringLiteral("\n\r\n\r") +
           QStringLiteral("Correggere il valore indicato e ripetere il salvataggio.");
}

} // namespace varnholt::documents
