#include "lists/LineBuilder.h"

#include <cstdint>
#include <cstring>

#include "text/Cp1252.h"
#include "text/Text.h"

using namespace varnholt;

QString PadCut(const QString& text, int width)
{
    if (width <= 0)
        return QString();
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), QLatin1Char(' '));
}

QString FieldText(const Record& record, const QString& field, int row)
{
    return Trim(record.Get(field, row));
}

void AppendFieldText(QString& line, const Record& record, int index, int width, int row)
{
    // Trimmed as Trim does: the bytes up to 0x20 are the characters up to U+0020.
    const QByteArrayView text = StoredField(record.Layout(), index, row).Trimmed(record.Bytes());
    int n = int(text.size());
    if (width >= 0 && n > width)
        n = width;
    const qsizetype at = line.size();
    line.resize(at + qMax(n, width));
    char16_t* d = reinterpret_cast<char16_t*>(line.data()) + at;
    DecodeCp1252(text.data(), n, d);
    for (int i = n; i < width; ++i)
        d[i] = u' ';
}

bool StoredFieldIs(const Record& record, int index, const QByteArray& text, int row)
{
    const QByteArrayView stored = StoredField(record.Layout(), index, row).Trimmed(record.Bytes());
    return stored.size() == text.size() && std::memcmp(stored.data(), text.constData(), size_t(text.size())) == 0;
}

QString TLineBuilder::Line() const
{
    QString line(m_length, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(line.data());
    for (int k = 0; k < m_count; ++k) {
        const Piece& p = piece(k);
        if (p.text) {
            std::memcpy(d, p.text, size_t(p.size) * sizeof(char16_t));
        } else {
            DecodeCp1252(p.bytes, p.size, d);
            std::fill(d + p.size, d + p.width, u' ');
        }
        d += p.width;
    }
    return line;
}

namespace {

// The bytes of the fixed texts of the lines, by the address of their literal: a list writes the
// same few texts on every line.
struct FixedBytes {
    const char16_t* text = nullptr;
    char bytes[48];
    bool fits = false;
};

const FixedBytes* fixedBytes(const char16_t* text, int size)
{
    if (size > int(sizeof(FixedBytes::bytes)))
        return nullptr;
    thread_local FixedBytes cache[64];
    FixedBytes& slot = cache[(reinterpret_cast<uintptr_t>(text) >> 1) % 64];
    if (slot.text != text) {
        slot.fits = EncodeCp1252(text, size, slot.bytes);
        slot.text = text;
    }
    return &slot;
}

} // namespace

bool TLineBuilder::WriteCp1252(char* out) const
{
    // Copies and blanks go sixteen bytes at a time: what they write past a piece the next piece
    // writes over (past the last one, the room the caller gives). A field is read sixteen bytes
    // at a time only within its record.
    static constexpr char blanks[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    const char* recordEnd = m_bytes.constData() + m_bytes.size();
    bool fits = true;
    for (int k = 0; k < m_count; ++k) {
        const Piece& p = piece(k);
        if (p.text) {
            if (const FixedBytes* fixed = fixedBytes(p.text, p.size)) {
                for (int i = 0; i < p.size; i += 16)
                    std::memcpy(out + i, fixed->bytes + i, 16);
                fits = fits && fixed->fits;
            } else {
                fits = EncodeCp1252(p.text, p.size, out) && fits;
            }
        } else {
            const char* from = p.bytes;
            char* to = out;
            int left = p.size;
            for (; left >= 16; left -= 16, from += 16, to += 16)
                std::memcpy(to, from, 16);
            if (left > 0) {
                if (recordEnd - from >= 16)
                    std::memcpy(to, from, 16);
                else
                    std::memcpy(to, from, size_t(left));
            }
            for (int i = p.size; i < p.width; i += 16)
                std::memcpy(out + i, blanks, 16);
        }
        out += p.width;
    }
    return fits;
}
