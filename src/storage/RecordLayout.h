#pragma once
// Record layouts as tables: field name, room in characters, row count; offsets and sizes
// are computed. Repeated rows are stored column by column (all rows of one field together).
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

namespace varnholt {

enum class FieldKind {
    ShortString, // one length byte, then room bytes
    NulString    // room bytes then a NUL: room + 1 bytes, text ends at the first NUL
};

struct FieldDef {
    QString name;
    int room;      // characters
    int rows = 1;  // > 1 for repeated rows
};

// Name of row `row` (1-based) of a repeated column: RowField("DataPrest", 7) == "DataPrest07".
QString RowField(const QString& column, int row);

class RecordLayout {
public:
    RecordLayout(FieldKind kind, std::initializer_list<FieldDef> fields);
    RecordLayout(FieldKind kind, const std::vector<FieldDef>& fields);

    FieldKind Kind() const { return m_kind; }
    int Size() const { return m_size; }
    int FieldCount() const { return int(m_fields.size()); }
    const FieldDef& Field(int index) const { return m_fields[size_t(index)]; }
    // -1 when unknown.
    int IndexOf(const QString& name) const;
    // Byte offset of a field's row (rows are 1-based).
    int Offset(int index, int row = 1) const;
    int Offset(const QString& name, int row = 1) const;
    int Room(const QString& name) const;

private:
    void build();
    FieldKind m_kind;
    std::vector<FieldDef> m_fields;
    std::vector<int> m_offsets;
    QHash<QString, int> m_index;
    int m_size = 0;
};

// One field row's place in a record, looked up once, for the scans, lists and exports that read
// the stored bytes of many records without decoding them. The only reading of the field codec
// outside the decoders below.
class StoredField {
public:
    StoredField(const RecordLayout& layout, int index, int row = 1)
        : m_offset(layout.Offset(index, row)), m_room(layout.Field(index).room), m_kind(layout.Kind())
    {
    }
    // The first byte of the row in the record and the bytes it occupies (room + 1).
    int Offset() const { return m_offset; }
    int Size() const { return m_room + 1; }
    // The text as stored, not decoded: a short string's by its length byte (a length beyond the
    // room clamped to it), a NUL-terminated one up to its first NUL (the whole room without one).
    QByteArrayView Text(const QByteArray& record) const
    {
        const char* p = record.constData() + m_offset;
        if (m_kind == FieldKind::ShortString)
            return QByteArrayView(p + 1, qMin(int(uchar(p[0])), m_room));
        const void* nul = std::memchr(p, 0, size_t(m_room));
        return QByteArrayView(p, nul ? static_cast<const char*>(nul) - p : m_room);
    }
    // The same without the bytes up to 0x20 at both ends (Trim's rule on the stored bytes).
    QByteArrayView Trimmed(const QByteArray& record) const
    {
        const QByteArrayView t = Text(record);
        const char* b = t.data();
        const char* e = b + t.size();
        while (b < e && uchar(*b) <= 0x20)
            ++b;
        while (e > b && uchar(e[-1]) <= 0x20)
            --e;
        return QByteArrayView(b, e - b);
    }

private:
    int m_offset;
    int m_room;
    FieldKind m_kind;
};

// The stretches [from, end) of a record a scan reads when it needs only these fields: the fields
// in record order, those less than 4 kB apart joined into one stretch. Empty when the whole record
// is better read: a record under 16 kB (many are read in one call), or stretches that cover half
// of it or more. The one rule for every list, search and export that reads fields of large cards.
std::vector<std::pair<int, int>> StretchesToRead(const RecordLayout& layout, const std::vector<StoredField>& fields);

// Field codecs. A length byte beyond the room is clamped to it.
QString DecodeShortString(const char* p, int room);
void EncodeShortString(char* p, int room, const QString& text);  // cut to room
QString DecodeNulString(const char* p, int room);
void EncodeNulString(char* p, int room, const QString& text);    // cut to room

// The yes/no flag: "Sì" / "No".
QString FlagText(bool ticked);
// Applies a stored flag to a check box state: only "Sì" ticks; anything else unticks.
bool FlagTicked(const QString& stored);

// A record buffer read and written by field name.
class Record {
public:
    Record(const RecordLayout& layout, QByteArray& buffer);
    const RecordLayout& Layout() const { return m_layout; }
    void Clear(); // zero-fill the whole buffer
    const QByteArray& Buffer() const { return m_buffer; }
    QString Get(int index, int row = 1) const;
    QString Get(const QString& name, int row = 1) const;
    void Set(int index, const QString& value, int row = 1);
    void Set(const QString& name, const QString& value, int row = 1);
    // The record's bytes as stored (scans that work on bytes without decoding every field).
    const QByteArray& Bytes() const { return m_buffer; }

private:
    const RecordLayout& m_layout;
    QByteArray& m_buffer;
};

} // namespace varnholt
