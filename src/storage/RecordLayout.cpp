/*
 * Computes fixed byte layouts from field tables, finds the offset of each field row and reads and
 * writes field text in a record buffer through the Cp1252 codecs. build lays the fields end to
 * end, each taking rows × (room + 1) bytes, and Record looks up an offset and room there before
 * choosing the codec by the layout's kind. StretchesToRead picks the byte ranges a partial read
 * needs. Bad layouts, unknown fields and rows out of range throw std::logic_error.
 */
#include "storage/RecordLayout.h"

#include <algorithm>

#include "text/Cp1252.h"
#include "text/Text.h"

#include <cstring>
#include <stdexcept>

namespace varnholt {

// Rows 0 to 99 get two zero-padded digits (7 gives "07"); any other row, such as 120 or -1, gets
// its plain number.
QString RowField(const QString& column, int row)
{
    // Built by hand: the layouts name hundreds of rows when they are first used.
    if (row < 0 || row > 99)
        return column + QString::number(row);
    QString name;
    name.reserve(column.size() + 2);
    name += column;
    name += QChar(u'0' + row / 10);
    name += QChar(u'0' + row % 10);
    return name;
}

namespace {

[[noreturn]] void layoutError(const QString& what)
{
    throw std::logic_error(what.toStdString());
}

} // namespace

RecordLayout::RecordLayout(FieldKind kind, std::initializer_list<FieldDef> fields)
    : m_kind(kind), m_fields(fields)
{
    build();
}

RecordLayout::RecordLayout(FieldKind kind, const std::vector<FieldDef>& fields)
    : m_kind(kind), m_fields(fields)
{
    build();
}

void RecordLayout::build()
{
    m_offsets.clear();
    m_index.clear();
    m_offsets.reserve(m_fields.size());
    m_index.reserve(qsizetype(m_fields.size()));
    int offset = 0;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const FieldDef& f = m_fields[i];
        // A room of 0 is allowed; every field needs at least one row.
        if (f.room < 0 || f.rows < 1)
            layoutError(QStringLiteral("bad field size: ") + f.name);
        if (m_kind == FieldKind::ShortString && f.room > 255)
            layoutError(QStringLiteral("length byte cannot hold the room of ") + f.name);
        if (m_index.contains(f.name))
            layoutError(QStringLiteral("duplicate field: ") + f.name);
        m_offsets.push_back(offset);
        m_index.insert(f.name, int(i));
        // Fields A (room 10) and B (room 5, 3 rows) give A at 0, B at 11 and a size of 11 + 18 =
        // 29.
        offset += f.rows * (f.room + 1);
    }
    m_size = offset;
}

int RecordLayout::IndexOf(const QString& name) const
{
    return m_index.value(name, -1);
}

int RecordLayout::Offset(int index, int row) const
{
    if (index < 0 || index >= FieldCount())
        layoutError(QStringLiteral("no field number %1").arg(index));
    const FieldDef& f = m_fields[size_t(index)];
    if (row < 1 || row > f.rows)
        layoutError(QStringLiteral("no row %1 in field ").arg(row) + f.name);
    // For B above, row 3 is at 11 + 2 × 6 = 23.
    return m_offsets[size_t(index)] + (row - 1) * (f.room + 1);
}

int RecordLayout::Offset(const QString& name, int row) const
{
    const int index = IndexOf(name);
    if (index < 0)
        layoutError(QStringLiteral("unknown field: ") + name);
    return Offset(index, row);
}

int RecordLayout::Room(const QString& name) const
{
    const int index = IndexOf(name);
    // Unlike Offset, an unknown name gives -1 instead of throwing.
    return index < 0 ? -1 : m_fields[size_t(index)].room;
}

QString DecodeShortString(const char* p, int room)
{
    int length = uchar(p[0]);
    if (length > room)
        length = room;
    return FromCp1252(p + 1, length);
}

void EncodeShortString(char* p, int room, const QString& text)
{
    QByteArray bytes = ToCp1252(text);
    const int length = int(qMin<qsizetype>(bytes.size(), room));
    p[0] = char(uchar(length));
    std::memcpy(p + 1, bytes.constData(), size_t(length));
    // The rest of the room is zeroed, so the field's room + 1 bytes are all written.
    std::memset(p + 1 + length, 0, size_t(room - length));
}

QString DecodeNulString(const char* p, int room)
{
    const void* nul = std::memchr(p, 0, size_t(room));
    // Without a NUL inside the room, the whole room is the text.
    const int length = nul ? int(static_cast<const char*>(nul) - p) : room;
    return FromCp1252(p, length);
}

void EncodeNulString(char* p, int room, const QString& text)
{
    QByteArray bytes = ToCp1252(text);
    const int length = int(qMin<qsizetype>(bytes.size(), room));
    std::memcpy(p, bytes.constData(), size_t(length));
    // Zeroes from the end of the text through byte room, the terminator's place: room 5 with 3
    // bytes zeroes 3 bytes.
    std::memset(p + length, 0, size_t(room + 1 - length));
}

QString FlagText(bool ticked)
{
    return ticked ? QStringLiteral("Sì") : QStringLiteral("No");
}

bool FlagTicked(const QString& stored)
{
    // Trim runs first, so stored padding around "Sì" still ticks; empty text unticks.
    return Trim(stored) == QStringLiteral("Sì");
}

Record::Record(const RecordLayout& layout, QByteArray& buffer) : m_layout(layout), m_buffer(buffer)
{
    // The caller's array is grown with zeros, never shrunk; the record keeps references, so the
    // layout and the buffer must outlive it.
    if (m_buffer.size() < m_layout.Size())
        m_buffer.resize(m_layout.Size(), '\0');
}

void Record::Clear()
{
    // Zeroes the whole buffer, including any bytes beyond the layout's size.
    if (!m_buffer.isEmpty())
        std::memset(m_buffer.data(), 0, size_t(m_buffer.size()));
}

QString Record::Get(int index, int row) const
{
    const int offset = m_layout.Offset(index, row);
    const int room = m_layout.Field(index).room;
    const char* p = m_buffer.constData() + offset;
    // The codec follows the layout's kind; every field of one layout is stored the same way.
    return m_layout.Kind() == FieldKind::ShortString ? DecodeShortString(p, room)
                                                     : DecodeNulString(p, room);
}

QString Record::Get(const QString& name, int row) const
{
    const int index = m_layout.IndexOf(name);
    if (index < 0)
        layoutError(QStringLiteral("unknown field: ") + name);
    return Get(index, row);
}

void Record::Set(int index, const QString& value, int row)
{
    const int offset = m_layout.Offset(index, row);
    const int room = m_layout.Field(index).room;
    char* p = m_buffer.data() + offset;
    if (m_layout.Kind() == FieldKind::ShortString)
        EncodeShortString(p, room, value);
    else
        EncodeNulString(p, room, value);
}

void Record::Set(const QString& name, const QString& value, int row)
{
    const int index = m_layout.IndexOf(name);
    if (index < 0)
        layoutError(QStringLiteral("unknown field: ") + name);
    Set(index, value, row);
}

std::vector<std::pair<int, int>> StretchesToRead(const RecordLayout& layout, const std::vector<StoredField>& fields)
{
    constexpr int kSmallRecord = 16384;   // read whole below this size
    constexpr int kGap = 4096;            // fields closer than this are read in one stretch
    std::vector<std::pair<int, int>> stretches;
    // An empty result tells the caller to read the whole record.
    if (layout.Size() < kSmallRecord || fields.empty())
        return stretches;
    std::vector<std::pair<int, int>> spans;
    spans.reserve(fields.size());
    for (const StoredField& f : fields)
        spans.push_back({f.Offset(), f.Offset() + f.Size()});
    // Sorted by start, so each span only needs comparing with the last stretch.
    std::sort(spans.begin(), spans.end());
    for (const auto& s : spans) {
        // Spans [100,111) and [3000,3021) join into [100,3021), because 3000 ≤ 111 + 4096.
        if (!stretches.empty() && s.first <= stretches.back().second + kGap)
            stretches.back().second = std::max(stretches.back().second, s.second);
        else
            stretches.push_back(s);
    }
    int covered = 0;
    for (const auto& s : stretches)
        covered += s.second - s.first;
    // A 20000-byte record whose stretches cover 10000 bytes is read whole.
    if (covered * 2 >= layout.Size())
        stretches.clear();
    return stretches;
}

} // namespace varnholt
