#include "pricelist/Stock.h"

#include <cmath>

#include "text/Numbers.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

// A blank text reads as 0; anything else must be a finite number.
bool readNumber(const QString& text, long double& value)
{
    if (Trim(text).isEmpty()) {
        value = 0;
        return true;
    }
    return TryStrToFloat(text, value) && std::isfinite(double(value));
}

} // namespace

bool TryQuantityText(const QString& text, QString& result)
{
    long double v = 0;
    if (!readNumber(text, v)) {
        result = QStringLiteral("0");
        return false;
    }
    result = FloatToStr(Rounder(double(v), 0));
    return true;
}

QString QuantityText(const QString& text)
{
    QString result;
    TryQuantityText(text, result);
    return result;
}

bool StockValue(const QString& cost, const QString& stock, QString& value)
{
    long double c = 0, s = 0;
    if (!readNumber(cost, c) || !readNumber(stock, s))
        return false;
    // The product is kept as a double, printed, read back and rounded to the cent.
    const double product = double(c * s);
    long double shown = 0;
    if (!std::isfinite(product) || !TryStrToFloat(FloatToStr(product), shown))
        return false;
    const QString rounded = FloatToStr(Rounder(double(shown), 2));
    if (rounded.contains(QLatin1Char('E')))
        return false; // 10^15 and above: no amount text, completed or not, would read back
    value = CompletaImporto(rounded);
    return true;
}

StockMode StockModeOf(const QString& label)
{
    const QString t = Trim(label);
    if (t == StockModeText(StockMode::Add))
        return StockMode::Add;
    if (t == StockModeText(StockMode::Subtract))
        return StockMode::Subtract;
    return StockMode::None;
}

QString StockModeText(StockMode mode)
{
    switch (mode) {
    case StockMode::Add: return QStringLiteral("Quantità da aggiungere:");
    case StockMode::Subtract: return QStringLiteral("Quantità da sottrarre:");
    case StockMode::None: break;
    }
    return QString();
}

bool StockTotal(StockMode mode, const QString& current, const QString& quantity, QString& total)
{
    long double c = 0, q = 0;
    if (!readNumber(current, c) || !readNumber(quantity, q))
        return false;
    if (mode == StockMode::None)
        return true;
    const double result = double(mode == StockMode::Add ? c + q : c - q);
    if (!std::isfinite(result))
        return false; // beyond a double: no number to show
    total = FloatToStr(result);
    return true;
}
