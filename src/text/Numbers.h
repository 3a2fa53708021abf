#pragma once
// Numbers as the program reads, prints and rounds them: decimal comma, 15 significant digits,
// 80-bit extended intermediate arithmetic.
#include <QString>
#include <limits>

namespace varnholt {

static_assert(std::numeric_limits<long double>::digits == 64,
              "amount arithmetic needs 80-bit extended long double");

// Reads a number with the decimal comma: blanks at both ends allowed, integer part or fraction
// may be missing (",5", "5,", ","), optional sign and exponent "E"; nothing else.
bool TryStrToFloat(const QString& text, long double& value);
// The same on stored single-byte text (the rule is ASCII: any other byte is not a number).
bool TryStrToFloat(const char* data, qsizetype length, long double& value);
// Prints in the general format: at most 15 significant digits, decimal comma, no thousands
// separator, no trailing zeros, no comma for a whole value.
QString FloatToStr(long double value);
// Rounds the decimal value (as printed with 15 significant digits) to digits decimals,
// half away from zero; digits <= 0 rounds to a whole number.
double Rounder(double value, int digits);

enum class AmountRule {
    Archive, // blank becomes "0,00"
    Line,    // blank stays blank
    Short    // quantities, percentages, VAT rate: blank stays blank, no ",00" completion
};
// The exit rule of an amount field: returns the new text of the field. A text that does not read
// gives "0,00" (Archive, Line) or "" (Short); so does a value whose amount has no decimal form
// (10^15 and above print with an exponent, which no amount reader takes) or, when room is given,
// one that would not fit room characters even without its completing zeros ("1E14" in a field of
// ten): the field never holds an amount cut to another value.
QString FormattaImporto(const QString& text, AmountRule rule = AmountRule::Archive, int room = 0);
// The completion half: ",00" to a text without a comma, "0" after a comma and one digit.
QString CompletaImporto(const QString& text);

} // namespace varnholt
