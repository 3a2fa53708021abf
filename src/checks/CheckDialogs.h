#pragma once
// What the card windows call from the buttons beside their identifier fields. Each one creates the
// check dialog owned by owner, hands it the text trimmed (whole, even when longer than the dialog's
// edit), shows it modally and frees it. Nothing is returned and the caller's field is not changed.
#include <QString>

class QWidget;

// Tax-code buttons: an empty text or one not made of digits only opens the tax-code check; a text
// of digits only opens the VAT-number check instead.
void OpenTaxCodeCheck(QWidget* owner, const QString& text);
void OpenVatCheck(QWidget* owner, const QString& text);
void OpenCardCheck(QWidget* owner, const QString& text);
void OpenIbanCheck(QWidget* owner, const QString& text);
