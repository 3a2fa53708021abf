#pragma once
// The identifier checks themselves, free of any window: Italian tax code, Italian VAT number with
// its issuing office, payment card number (Luhn) with its type, and IBAN (MOD 97-10).
#include <QString>

// Tax code: true when the code has 16 characters and its 16th equals the check character of the
// first 15. Only the check character is tested, not the structure of the other characters.
bool CheckCF(const QString& code);
// The check character of the first 15 characters of a code; a null QChar when the code is shorter
// or holds a character the conversion tables do not know (such a code is reported as wrong).
QChar CheckCharCF(const QString& code);

// VAT number: exactly 11 decimal digits whose 11th is the check digit of the first 10.
bool CheckPIVA(const QString& number);
// The town of the VAT office with the given three-digit code ("015" -> "Milano 1"); empty when unknown.
QString UfficioIva(const QString& code);

// Payment card: 0 when the digits among the first 20 characters do not pass the Luhn check (or
// there is none); otherwise the first digit minus 2 (1 for 3, 2 for 4, 3 for 5, 4 for 6, ...).
int Vc(const QString& text);
// The card type that result r of Vc names, for a number whose trimmed text is given; empty when
// no type applies (unknown prefix, or r outside 1..4).
QString TipoCarta(const QString& trimmedText, int r);

// IBAN: blanks removed, then valid when CalculateDigits is 1.
bool CheckIBAN(const QString& text);
// Remainder modulo 97 of the rearranged IBAN; 0 when a character is neither a digit nor a letter.
int CalculateDigits(const QString& text);
// A..Z become "10".."35"; every other character stays.
QString ChangeAlpha(const QString& text);
