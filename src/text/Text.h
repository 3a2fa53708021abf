#pragma once
// Text helpers with the program's own rules: trimming up to U+0020, letter case of a-z only,
// fixed-width columns, strict dd/mm/yyyy dates.
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QTime>
#include <string>

namespace varnholt {

// Removes characters up to U+0020 (blanks and control characters) at both ends; NBSP stays.
QString Trim(const QString& s);
// Only a-z / A-Z change case; accented letters keep theirs.
QString UpperAZ(const QString& s);
QString LowerAZ(const QString& s);
// Compares with a-z folded to A-Z, otherwise by character code (<0, 0, >0).
int CompareTextAZ(const QString& a, const QString& b);
bool SameTextAZ(const QString& a, const QString& b);
// The text with a-z folded to A-Z, for sorting many texts: comparing two keys code unit by code
// unit (std::u16string's <) orders them as CompareTextAZ does, without folding at every comparison.
std::u16string SortKeyAZ(const QString& s);
// True when needle occurs in haystack, letters a-z compared without case.
bool ContainsTextAZ(const QString& haystack, const QString& needle);

// Substrings on 1-based positions; counts and positions are 16-bit unsigned in the callers.
QString LeftStr(const QString& s, int count);
QString RightStr(const QString& s, int count);
QString MidStr(const QString& s, int start, int count);

// Every character is 0-9 (true for the empty text).
bool IsStrANumber(const QString& s);
// Exactly "dd/mm/yyyy" naming a real day.
bool IsDate(const QString& s);
// The date of a text IsDate accepts; an invalid QDate otherwise.
QDate StrToDate(const QString& s);
// The same rule on stored bytes (a trimmed field as the record holds it), without decoding them:
// the scans of year files (summaries, chart, grids, the imminent-appointment alert) decide with it.
bool IsDateBytes(QByteArrayView bytes);
QDate BytesToDate(QByteArrayView bytes);
QString DateToStr(const QDate& d);   // dd/mm/yyyy
QString TimeToStr(const QTime& t);   // hh:mm:ss (long time format)

// A result-list column: the trimmed text padded with blanks and cut to width.
QString FixedCol(const QString& text, int width);

} // namespace varnholt
