#pragma once
// The calculation of a document ("Calcola"): line amounts and the five totals, computed from the
// texts the window shows and giving back the texts it must show. No widgets here: the window
// copies its fields in, runs Calculate and copies the result back.
//
// Line step, for lines 1..30: a line with neither quantity nor price takes no part (its amount is
// emptied and counts 0); otherwise an empty quantity becomes "1", an empty price "0,00", and the
// amount is price x quantity less the discount per cent, rounded to 4 decimals and completed
// ("27,00", "3,148"). Totals step: the taxable and exempt sums of the line amounts as shown, the
// tax at the VAT rate (an empty rate becomes "0"), the VAT-inclusive total from the rounded
// taxable and tax, the document total from the rounded VAT-inclusive and exempt totals, so the
// shown figures always add up. Values read from texts are 80-bit extended; values kept between
// steps are doubles; Rounder rounds the decimal value half away from zero.
//
// A text that is not a number stops the calculation where it is met: earlier lines keep their new
// amounts, the failing line keeps the defaults already written, and all five totals read "0,00".
// A quantity, price, discount or rate must also have a value a double can hold. Every amount the
// calculation writes is a decimal that fits its record field ("-1234,5678" at most ten
// characters): a result that would not (an overflow to infinity, a value of 10^15 or more that
// prints with an exponent, more digits than the field holds) stops the calculation the same way.
#include <QString>
#include <array>

#include "documents/DocumentRecord.h"

namespace varnholt::documents {

struct CalcLine {
    QString quant;     // txtQuantNN
    QString prezzo;    // txtPrezzoNN
    QString sconto;    // txtPercScontoNN
    QString importo;   // txtImportoNN
    bool esente = false; // chkEsNN
};

struct CalcTotals {
    QString imponibile, imposta, iva, esente, fattura;
};

enum class CalcField { None, Quant, Prezzo, Sconto, Importo, PercIva,
                       TotImponibile, TotImposta, TotIva, TotEsente, TotFattura };

enum class CalcFault {
    NotANumber, // a text read as a number does not read
    TooLarge    // an amount written would not be a decimal that fits its field
};

struct CalcState {
    std::array<CalcLine, kLines> lines;
    QString percIva;   // txtPercIva
    CalcTotals totals;
};

struct CalcFailure {
    CalcField field = CalcField::None; // None: the calculation went through
    int line = 0;                      // 1..30 for line fields, 0 for the VAT rate and the totals
    CalcFault fault = CalcFault::NotANumber;
    explicit operator bool() const { return field != CalcField::None; }
};

// Runs the calculation on state in place; returns where it stopped, if it did.
CalcFailure Calculate(CalcState& state);

// The warning of a save whose calculation stopped: it names the field that does not read, or the
// amount that would not fit and what to correct.
QString CalcFailureMessage(const CalcFailure& failure);

} // namespace varnholt::documents
