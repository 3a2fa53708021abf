#include "text/Numbers.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace varnholt {

namespace {

locale_t cLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return loc;
}

// The decimal digits of a value rounded to 15 significant digits: value = 0.D x 10^exponent,
// D without trailing zeros ("" for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Decimal toDecimal15(long double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0)
        return d;
    char buf[64];
    // "d.ddddddddddddddde[+-]x"; the radix character is skipped whatever it is.
    std::snprintf(buf, sizeof buf, "%.14Le", std::fabs(value));
    const char* p = buf;
    while (*p && *p != 'e') {
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
        ++p;
    }
    const int e = (*p == 'e') ? std::atoi(p + 1) : 0;
    d.exponent = e + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.negative = false;
    return d;
}

// Parses the (already checked) C-syntax number text exactly, independent of the process locale.
long double parseC(const std::string& text)
{
    return strtold_l(text.c_str(), nullptr, cLocale());
}

// The double nearest to 0.digits x 10^exponent.
double toDouble(bool negative, const std::string& digits, int exponent)
{
    const std::string text = (negative ? "-0." : "0.") + digits + "e" + std::to_string(exponent);
    return strtod_l(text.c_str(), nullptr, cLocale());
}

} // namespace

namespace {

// The number reading on any text whose units unit(k) gives, k from 0 to size - 1.
template <class Unit> bool tryStrToFloat(qsizetype size, Unit unit, long double& value)
{
    qsizetype i = 0;
    qsizetype end = size;
    while (i < end && unit(i) <= 0x20)
        ++i;
    while (end > i && unit(end - 1) <= 0x20)
        --end;

    std::string c;
    c.reserve(size_t(end - i) + 2);
    auto at = [&](qsizetype k) -> char16_t { return k < end ? char16_t(unit(k)) : u'\0'; };
    auto isDigit = [](char16_t ch) { return ch >= u'0' && ch <= u'9'; };

    const bool negative = at(i) == u'-';
    if (at(i) == u'+' || at(i) == u'-')
        c.push_back(char(at(i++)));
    int mantissaDigits = 0, fractionDigits = 0;
    quint64 mantissa = 0;   // the digits as a whole number, while they are 19 at most
    while (isDigit(at(i))) {
        mantissa = mantissa * 10 + (at(i) - u'0');
        c.push_back(char(at(i++)));
        ++mantissaDigits;
    }
    bool comma = false;
    if (at(i) == u',') {
        comma = true;
        ++i;
        c.push_back('.');
        while (isDigit(at(i))) {
            mantissa = mantissa * 10 + (at(i) - u'0');
            c.push_back(char(at(i++)));
            ++mantissaDigits;
            ++fractionDigits;
        }
    }
    if (mantissaDigits == 0 && !comma)
        return false;
    if (mantissaDigits == 0)
        c.push_back('0'); // "," and "-," read as zero
    if (i == end && mantissaDigits <= 19 && fractionDigits <= 27) {
        // Whole digits and 10^fraction are both exact in extended precision, and one division
        // rounds correctly: the same value as the full reading, without it.
        static const long double powers[28] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                               1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                               1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
        const long double v = static_cast<long double>(mantissa) / powers[fractionDigits];
        value = negative ? -v : v;
        return true;
    }
    if (at(i) == u'E' || at(i) == u'e') {
        ++i;
        c.push_back('e');
        if (at(i) == u'+' || at(i) == u'-')
            c.push_back(char(at(i++)));
        int expDigits = 0;
        while (isDigit(at(i))) {
            c.push_back(char(at(i++)));
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != end)
        return false;
    // "5," becomes "5." and ",5" becomes ".5": both are valid C syntax.
    const long double v = parseC(c);
    if (std::isinf(v) || std::isnan(v))
        return false;
    value = v;
    return true;
}

} // namespace

bool TryStrToFloat(const QString& text, long double& value)
{
    return tryStrToFloat(text.size(), [&text](qsizetype k) { return unsigned(text.at(k).unicode()); }, value);
}

bool TryStrToFloat(const char* data, qsizetype length, long double& value)
{
    return tryStrToFloat(length, [data](qsizetype k) { return unsigned(uchar(data[k])); }, value);
}

// Values of 10^15 and above, and below 10^-4, print in exponent form as the general format does:
// mantissa with decimal comma, "E", a minus sign only for negative exponents, no leading zeros
// (1E15, 1,5E20, 1E-5).
QString FloatToStr(long double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    const Decimal d = toDecimal15(value);
    if (d.digits.empty())
        return QStringLiteral("0");
    std::string out;
    if (d.negative)
        out.push_back('-');
    const int n = int(d.digits.size());
    if (d.exponent > 15 || d.exponent < -3) {
        out.push_back(d.digits[0]);
        if (n > 1) {
            out.push_back(',');
            out.append(d.digits, 1, std::string::npos);
        }
        out.push_back('E');
        out.append(std::to_string(d.exponent - 1));
    } else if (d.exponent <= 0) {
        out.append("0,");
        out.append(size_t(-d.exponent), '0');
        out.append(d.digits);
    } else if (n <= d.exponent) {
        out.append(d.digits);
        out.append(size_t(d.exponent - n), '0');
    } else {
        out.append(d.digits, 0, size_t(d.exponent));
        out.push_back(',');
        out.append(d.digits, size_t(d.exponent), std::string::npos);
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

// Rounds the value as it prints (15 significant digits), half away from zero, by decimal digit
// arithmetic, and returns the double nearest to the rounded decimal.
double Rounder(double value, int digits)
{
    if (std::isnan(value) || std::isinf(value))
        return value;
    if (digits < 0)
        digits = 0;
    Decimal d = toDecimal15(value);
    if (d.digits.empty())
        return 0.0;
    // Significant digits that stay: the integer digits plus the wanted decimals.
    const long keep = long(d.exponent) + digits;
    const long n = long(d.digits.size());
    if (keep >= n)
        return toDouble(d.negative, d.digits, d.exponent);
    std::string kept;
    int exponent = d.exponent;
    if (keep < 0) {
        return 0.0;
    } else if (keep == 0) {
        if (d.digits[0] < '5')
            return 0.0;
        kept = "1";
        exponent += 1;
    } else {
        kept = d.digits.substr(0, size_t(keep));
        if (d.digits[size_t(keep)] >= '5') {
            long k = keep - 1;
            while (k >= 0 && kept[size_t(k)] == '9') {
                kept[size_t(k)] = '0';
                --k;
            }
            if (k < 0) {
                kept.insert(kept.begin(), '1');
                exponent += 1;
            } else {
                kept[size_t(k)] = char(kept[size_t(k)] + 1);
            }
        }
    }
    while (!kept.empty() && kept.back() == '0')
        kept.pop_back();
    if (kept.empty())
        return 0.0;
    return toDouble(d.negative, kept, exponent);
}

QString CompletaImporto(const QString& text)
{
    QString s = text;
    if (!s.contains(QLatin1Char(',')))
        s += QStringLiteral(",00");
    const qsizetype n = s.size();
    if (n >= 2 && s.at(n - 2) == QLatin1Char(',') && s.at(n - 1).unicode() >= u'0' &&
        s.at(n - 1).unicode() <= u'9')
        s += QLatin1Char('0');
    return s;
}

QString FormattaImporto(const QString& text, AmountRule rule, int room)
{
    bool blank = true;
    for (QChar c : text)
        if (c.unicode() > 0x20) {
            blank = false;
            break;
        }
    if (blank) {
        switch (rule) {
        case AmountRule::Archive: return QStringLiteral("0,00");
        case AmountRule::Line: return QString();
        case AmountRule::Short: return text;
        }
    }
    const QString failed = rule == AmountRule::Short ? QString() : QStringLiteral("0,00");
    long double v = 0;
    if (!TryStrToFloat(text, v) || !std::isfinite(double(v)))
        return failed;
    const QString printed = FloatToStr(Rounder(double(v), 4));
    // A short field keeps an exponent (it reads back); an amount completed after one would not.
    if (rule != AmountRule::Short && printed.contains(QLatin1Char('E')))
        return failed;
    const QString shown = rule == AmountRule::Short ? printed : CompletaImporto(printed);
    if (room <= 0 || shown.size() <= room)
        return shown;
    // A value that fits only without its completing zeros keeps its value that way.
    return printed.size() <= room ? printed : failed;
}

} // namespace varnholt
