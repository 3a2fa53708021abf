#pragma once
// The Windows-1252 single-byte code page of every stored and exported text.
#include <QByteArray>
#include <QString>

// A character the code page cannot hold becomes '?'.
QByteArray ToCp1252(const QString& text);
char ToCp1252Char(QChar c);
QString FromCp1252(const QByteArray& bytes);
QString FromCp1252(const char* data, int length);
// True when every character of text has a byte of its own in the code page.
bool FitsCp1252(const QString& text);
// The first character of text the code page cannot hold (both halves of a surrogate pair), or an
// empty string when every character fits.
QString FirstOutsideCp1252(const QString& text);
