/*
 * Implements the text helpers with case rules for ASCII letters only. upperAZ folds a-z and
 * nothing else, and the comparing, sorting and searching functions all build on it, so they agree
 * with one another. The substring helpers reduce counts and positions to 16 bits before cutting.
 * The date readers share one template, dateParts, which checks characters by their codes whether
 * they arrive as UTF-16 units or as bytes, so on-screen text and stored records accept the same
 * dates. DateToStr prints the same form that dateParts reads.
 */
#include "text/Text.h"

namespace varnholt {

namespace {

inline char16_t upperAZ(char16_t c)
{
    // Subtracting 32 maps 'a' (0x61) to 'A' (0x41). Every other code, accented letters included,
    // comes back unchanged.
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

inline bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace

QString Trim(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    // Anything at or below U+0020 counts as blank, so tabs and line ends are trimmed too, while
    // U+00A0 is above the bound and stays.
    while (b < e && s.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20)
        --e;
    // When nothing was cut, the argument itself is returned.
    if (b == 0 && e == s.size())
        return s;
    return s.mid(b, e - b);
}

QString UpperAZ(const QString& s)
{
    QString out = s;
    for (qsizetype i = 0; i < out.size(); ++i) {
        char16_t c = out.at(i).unicode();
        if (c >= u'a' && c <= u'z')
            out[i] = QChar(char16_t(c - 32));
    }
    return out;
}

QString LowerAZ(const QString& s)
{
    QString out = s;
    for (qsizetype i = 0; i < out.size(); ++i) {
        char16_t c = out.at(i).unicode();
        if (c >= u'A' && c <= u'Z')
            out[i] = QChar(char16_t(c + 32));
    }
    return out;
}

int CompareTextAZ(const QString& a, const QString& b)
{
    const qsizetype n = qMin(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        if (pa[i] == pb[i]) // the common case in sorted lists: equal characters need no folding
            continue;
        const int ca = upperAZ(pa[i].unicode());
        const int cb = upperAZ(pb[i].unicode());
        // The result is the difference of the folded codes: "a" against "B" gives 65 - 66 = -1.
        // Letters that differ only in case fold to the same code and the scan goes on.
        if (ca != cb)
            return ca - cb;
    }
    // With a common prefix, the shorter text sorts first: "AB" comes before "abc" and the result
    // is -1.
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::u16string SortKeyAZ(const QString& s)
{
    // The key has the same length as s and folds each unit. Because folding keeps the length, a
    // comparison of keys also puts the shorter of two common-prefix texts first, as CompareTextAZ
    // does.
    std::u16string key(size_t(s.size()), u'\0');
    const char16_t* src = reinterpret_cast<const char16_t*>(s.constData());
    for (size_t i = 0; i < key.size(); ++i)
        key[i] = upperAZ(src[i]);
    return key;
}

bool SameTextAZ(const QString& a, const QString& b)
{
    // A length mismatch can never compare equal, so it is settled before any scan.
    return a.size() == b.size() && CompareTextAZ(a, b) == 0;
}

bool ContainsTextAZ(const QString& haystack, const QString& needle)
{
    // Both sides are folded, so "EMO" finds "Emocromo".
    return UpperAZ(haystack).contains(UpperAZ(needle));
}

// Counts and positions arrive as 16-bit unsigned numbers, as in the callers' own arithmetic:
// a negative count wraps around to a large one.
QString LeftStr(const QString& s, int count)
{
    // A count of -1 becomes 65535, which is at least the size of any shorter text, so the whole
    // text is returned.
    const int n = quint16(count);
    return n >= s.size() ? s : s.left(n);
}

QString RightStr(const QString& s, int count)
{
    const int n = quint16(count);
    return n >= s.size() ? s : s.right(n);
}

QString MidStr(const QString& s, int start, int count)
{
    int first = quint16(start);
    // Position 0 is treated as 1, the first character.
    if (first == 0)
        first = 1;
    // A start past the end gives empty text: MidStr("abc", 4, 1) returns "".
    if (first > s.size())
        return QString();
    return s.mid(first - 1, quint16(count));
}

bool IsStrANumber(const QString& s)
{
    // The empty text has no character to fail the test, so it returns true.
    for (QChar c : s)
        if (!isDigit(c))
            return false;
    return true;
}

namespace {

// The one date rule, on any string of 16-bit or 8-bit characters: exactly "dd/mm/yyyy" (two-digit
// day and month, four-digit year from 0001) naming a real day. Sets the date's parts when it holds.
template <class Ch> bool dateParts(const Ch* s, qsizetype size, int& day, int& month, int& year)
{
    // A length of 10 with slashes at indexes 2 and 5 fixes the shape, so "1/3/2024" fails on
    // length alone.
    if (size != 10 || s[2] != Ch('/') || s[5] != Ch('/'))
        return false;
    // v has ten slots so that each digit's index equals its position in the text; slots 2 and 5
    // stay 0 and are never read.
    int v[10] = {};
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (s[i] < Ch('0') || s[i] > Ch('9'))
            return false;
        v[i] = int(s[i] - Ch('0'));
    }
    day = v[0] * 10 + v[1];
    month = v[3] * 10 + v[4];
    year = ((v[6] * 10 + v[7]) * 10 + v[8]) * 10 + v[9];
    // Year 0000 is refused here. QDate::isValid checks the month range and the days in the month,
    // so "29/02/2023" fails and "29/02/2024" holds.
    return year >= 1 && QDate::isValid(year, month, day);
}

} // namespace

bool IsDate(const QString& s)
{
    int d = 0, m = 0, y = 0;
    return dateParts(s.utf16(), s.size(), d, m, y);
}

QDate StrToDate(const QString& s)
{
    int d = 0, m = 0, y = 0;
    return dateParts(s.utf16(), s.size(), d, m, y) ? QDate(y, m, d) : QDate();
}

bool IsDateBytes(QByteArrayView bytes)
{
    int d = 0, m = 0, y = 0;
    // The same template runs on bytes, so a stored field is judged without decoding it into a
    // QString.
    return dateParts(bytes.data(), bytes.size(), d, m, y);
}

QDate BytesToDate(QByteArrayView bytes)
{
    int d = 0, m = 0, y = 0;
    return dateParts(bytes.data(), bytes.size(), d, m, y) ? QDate(y, m, d) : QDate();
}

QString DateToStr(const QDate& d)
{
    if (!d.isValid())
        return QString();
    // Zero padding makes the output readable by StrToDate: 5 March 2024 prints as "05/03/2024".
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString TimeToStr(const QTime& t)
{
    if (!t.isValid())
        return QString();
    return QStringLiteral("%1:%2:%3")
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'));
}

QString FixedCol(const QString& text, int width)
{
    // Padding with width blanks makes the text reach width before the cut: "ab" at width 4 gives
    // "ab  ", and "abcdef" at width 4 gives "abcd".
    return LeftStr(Trim(text) + QString(qMax(width, 0), QLatin1Char(' ')), width);
}

} // namespace varnholt
