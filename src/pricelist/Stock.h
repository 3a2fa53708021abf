#pragma once
// The arithmetic of the price list: quantities (whole pieces), the stock value (cost x stock) and
// the stock update of the "+" and "-" buttons. Numbers are read and printed with the decimal comma.
#include <QString>

// The exit rule of a quantity field: blank or not a number gives "0"; otherwise the number rounded
// to a whole one (halves away from zero, so a negative stock keeps its value) without decimals.
QString QuantityText(const QString& text);
// The same, telling whether the text could be read (a blank reads as 0).
bool TryQuantityText(const QString& text, QString& result);

// The stock value: cost times stock, rounded to the cent and shown with two decimals
// ("2,50" x "3" gives "7,50"). Blank cost or stock count as 0. False when either is not a number,
// or when the value is 10^15 or more (it has no amount text).
bool StockValue(const QString& cost, const QString& stock, QString& value);

enum class StockMode { Add, Subtract, None };
// The mode named by the label of the stock dialog ("Quantità da aggiungere:" / "Quantità da sottrarre:").
StockMode StockModeOf(const QString& label);
QString StockModeText(StockMode mode);
// The new stock: current plus or minus quantity, in the general number format (no rounding).
// Blank texts count as 0. False when either text is not a number or the result is beyond a
// double; with mode None total is left as it was.
bool StockTotal(StockMode mode, const QString& current, const QString& quantity, QString& total);
