#include "formats/CellEscape.h"

#include <QChar>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/Cp1252.h"

namespace varnholt {

namespace {

// One of & < > " as its entity; returns the end.
inline char* entity(char* d, char c)
{
    switch (c) {
    case '&': std::memcpy(d, "&amp;", 5); return d + 5;
    case '<': std::memcpy(d, "&lt;", 4); return d + 4;
    case '>': std::memcpy(d, "&gt;", 4); return d + 4;
    default: std::memcpy(d, "&quot;", 6); return d + 6;
    }
}

inline bool special(unsigned char c) { return c == '&' || c == '<' || c == '>' || c == '"'; }

} // namespace

char* EscapeCellBytesScalar(char* d, const unsigned char* p, const unsigned char* e)
{
    for (; p < e; ++p) {
        if (special(*p))
            d = entity(d, char(*p));
        else
            *d++ = char(*p);
    }
    return d;
}

#if defined(__SSE2__)
namespace {

// The places of & < > " among 16 bytes, one bit each.
inline unsigned specials16(__m128i v)
{
    const __m128i amp = _mm_set1_epi8('&'), lt = _mm_set1_epi8('<'), gt = _mm_set1_epi8('>'),
                  quot = _mm_set1_epi8('"');
    return unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, amp), _mm_cmpeq_epi8(v, lt)),
                                                   _mm_or_si128(_mm_cmpeq_epi8(v, gt), _mm_cmpeq_epi8(v, quot)))));
}

} // namespace

char* EscapeCellBytesSse2(char* d, const unsigned char* p, const unsigned char* e)
{
    const unsigned char* const begin = p;
    while (e - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // The 16 bytes stored whatever they hold: the room of 6 bytes per byte left covers them.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v);
        const unsigned hits = specials16(v);
        if (hits == 0) {
            p += 16;
            d += 16;
            continue;
        }
        // The bytes before the first of the four are in place; it becomes its entity.
        const int k = __builtin_ctz(hits);
        d = entity(d + k, char(p[k]));
        p += k + 1;
    }
    // The last bytes of a cell of 16 bytes or more: the 16 bytes that end the cell. When none of
    // them is one of the four, the bytes before p among them were copied as they are and end the
    // output, so the 16 are stored over them and the last ones follow.
    if (p < e && e - begin >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(e - 16));
        if (specials16(v) == 0) {
            const std::ptrdiff_t rest = e - p;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + rest - 16), v);
            return d + rest;
        }
    }
    return EscapeCellBytesScalar(d, p, e);
}
#endif

char* EscapeCellBytes(char* d, const unsigned char* p, const unsigned char* e)
{
#if defined(__SSE2__)
    return EscapeCellBytesSse2(d, p, e);
#else
    return EscapeCellBytesScalar(d, p, e);
#endif
}

char* EscapeCellText(char* d, const char16_t* p, const char16_t* e)
{
    for (; p < e; ++p) {
        const char16_t c = *p;
        if (c < 0x80) {
            if (special((unsigned char)c))
                d = entity(d, char(c));
            else
                *d++ = char(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && p + 1 < e && QChar::isLowSurrogate(p[1]))
            ++p;
        *d++ = ToCp1252Char(QChar(c));
    }
    return d;
}

} // namespace varnholt
