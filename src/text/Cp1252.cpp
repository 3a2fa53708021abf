/*
 * Converts between Windows-1252 bytes and UTF-16 text through one table pair built on first use.
 * The pair is a 256-entry byte-to-character array and a hash back from the 32 characters of
 * 0x80..0x9F. Every other byte is the character of the same number, so byteOf answers those
 * without a lookup. The bulk decoder and encoder copy 16-unit blocks that need no table with SSE2
 * and fall back to per-unit work otherwise. The search helpers upper-case a-z into byte keys and
 * scan stored bytes without decoding them.
 */
#include "text/Cp1252.h"

#include <QHash>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace varnholt {

namespace {

// Bytes 0x80..0x9F. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// stand for the control characters of the same number, so every byte survives a round trip.
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

struct Tables {
    char16_t toUnicode[256];
    QHash<char16_t, char> fromUnicode; // only the characters of 0x80..0x9F
    Tables()
    {
        for (int b = 0; b < 256; ++b)
            toUnicode[b] = char16_t(b);
        // The identity fill comes first, so after this loop the table differs from Latin-1 only in
        // these 32 entries.
        for (int i = 0; i < 32; ++i) {
            toUnicode[0x80 + i] = kHigh[i];
            fromUnicode.insert(kHigh[i], char(0x80 + i));
        }
    }
};

const Tables& tables()
{
    // A function-local static, so the tables are built once, on the first call, with thread-safe
    // initialisation.
    static const Tables t;
    return t;
}

int byteOf(char16_t u)
{
    // Characters below U+0080 and in U+00A0..U+00FF are their own byte. Everything else,
    // U+0080..U+009F included, must be found in the hash, or gets -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    const Tables& t = tables();
    auto it = t.fromUnicode.constFind(u);
    return it == t.fromUnicode.constEnd() ? -1 : int(uchar(it.value()));
}

} // namespace

int Cp1252ByteOf(char16_t c)
{
    return byteOf(c);
}

char ToCp1252Char(QChar c)
{
    int b = byteOf(c.unicode());
    return b < 0 ? '?' : char(b);
}

QByteArray ToCp1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = p[i].unicode();
        // A character outside the 16-bit range is one character: one '?'.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode())) {
            out.append('?');
            ++i;
            continue;
        }
        int b = byteOf(u);
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

void DecodeCp1252(const char* bytes, qsizetype size, char16_t* out)
{
    const char16_t* table = tables().toUnicode;
    const uchar* b = reinterpret_cast<const uchar*>(bytes);
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i a0 = _mm_set1_epi8(char(0xA0));
    for (; i + 16 <= size; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        // As signed bytes 0x80-0x9F are the only ones below 0xA0 (-96) and at or above -128.
        if (_mm_movemask_epi8(_mm_cmplt_epi8(v, a0)) == 0) {
            // Unpacking against zero widens each byte to the character of the same number: the low
            // eight, then the high eight.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(v, zero));
        } else {
            // A block with any byte from 0x80..0x9F is decoded wholly through the table.
            for (qsizetype k = i; k < i + 16; ++k)
                out[k] = table[b[k]];
        }
    }
#endif
    // Handles the tail of fewer than 16 bytes, or every byte when SSE2 is absent.
    for (; i < size; ++i)
        out[i] = table[b[i]];
}

QString FromCp1252(const char* data, int length)
{
    // A null pointer or a length of zero or less gives an empty string.
    if (length <= 0 || !data)
        return QString();
    // Each byte yields one unit, so DecodeCp1252 fills every uninitialised slot.
    QString out(length, Qt::Uninitialized);
    DecodeCp1252(data, length, reinterpret_cast<char16_t*>(out.data()));
    return out;
}

const char16_t* Cp1252Characters()
{
    return tables().toUnicode;
}

QString FromCp1252(const QByteArray& bytes)
{
    return FromCp1252(bytes.constData(), int(bytes.size()));
}

namespace {

// One character into its byte; false when it has none ('?' written).
inline bool encodeOne(char16_t u, char& out)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        out = char(u);
        return true;
    }
    const int b = byteOf(u);
    out = b < 0 ? '?' : char(b);
    return b >= 0;
}

} // namespace

bool EncodeCp1252(const char16_t* text, qsizetype size, char* out)
{
    // Written as "encodeOne(...) && fits" so every character is still encoded, and out fully
    // written, after a failure.
    bool fits = true;
    qsizetype i = 0;
#ifdef __SSE2__
    // Sixteen characters at a time when they are all their own byte: below U+0100 and outside
    // U+0080-U+009F (the characters there have other bytes or none).
    const __m128i high = _mm_set1_epi16(short(0xFF00));
    const __m128i zero = _mm_setzero_si128();
    const __m128i c1 = _mm_set1_epi16(0x80);
    const __m128i c1Size = _mm_set1_epi16(0x20);
    const __m128i minusOne = _mm_set1_epi16(-1);
    auto ownBytes = [&](__m128i v) {
        // A unit is its own byte when its high byte is zero and v - 0x80 is not in 0..0x1F. Units
        // below 0x80 give a negative t, which is how the signed compares exclude them.
        const __m128i latin1 = _mm_cmpeq_epi16(_mm_and_si128(v, high), zero);
        const __m128i t = _mm_sub_epi16(v, c1);   // 0..0x1F in U+0080-U+009F
        const __m128i inC1 = _mm_and_si128(_mm_cmpgt_epi16(t, minusOne), _mm_cmplt_epi16(t, c1Size));
        return _mm_andnot_si128(inC1, latin1);
    };
    for (; i + 16 <= size; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 8));
        // Both masks all ones gives 0xFFFF. Every unit is then at most 0xFF, so the saturating
        // pack is exact.
        if (_mm_movemask_epi8(_mm_and_si128(ownBytes(a), ownBytes(b))) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
        } else {
            for (qsizetype k = i; k < i + 16; ++k)
                fits = encodeOne(text[k], out[k]) && fits;
        }
    }
#endif
    for (; i < size; ++i)
        fits = encodeOne(text[i], out[i]) && fits;
    return fits;
}

bool FitsCp1252(const QString& text)
{
    // Each half of a surrogate pair gives -1, so any such pair makes this false.
    for (QChar c : text)
        if (byteOf(c.unicode()) < 0)
            return false;
    return true;
}

QString FirstOutsideCp1252(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (byteOf(c.unicode()) >= 0)
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            return text.mid(i, 2);
        return QString(c);
    }
    return QString();
}

bool SearchKeyCp1252(const QString& text, QByteArray& key)
{
    key.clear();
    // On failure the key stays empty and false is returned, so a caller must not search with it.
    if (!FirstOutsideCp1252(text).isEmpty())
        return false;
    key = ToCp1252(text);
    for (char& c : key)
        c = UpperAZByte(c);
    return true;
}

bool ContainsKeyCp1252(const char* data, qsizetype size, const QByteArray& key)
{
    const qsizetype m = key.size();
    if (m == 0)
        return true;
    // Data shorter than a non-empty key can hold no match.
    if (size < m)
        return false;
    const char* k = key.constData();
    const char first = k[0];
    // The first byte in both cases (the same byte when it is no letter).
    const char firstLower = (first >= 'A' && first <= 'Z') ? char(first + 32) : first;
    const qsizetype last = size - m;
    for (qsizetype i = 0; i <= last; ++i) {
        const char c = data[i];
        if (c != first && c != firstLower)
            continue;
        qsizetype j = 1;
        // Only the data side is upper-cased, because the key was upper-cased by SearchKeyCp1252.
        while (j < m && UpperAZByte(data[i + j]) == k[j])
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

} // namespace varnholt
