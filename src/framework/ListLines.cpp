#include "framework/ListLines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "framework/LineSort.h"
#include "storage/RecordFile.h"
#include "text/Cp1252.h"
#include "text/Text.h"

using namespace varnholt;

// ---- Line columns -----------------------------------------------------------------------------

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

// ---- Filters ------------------------------------------------------------------------------------

TListFilter ListFilter(const char* edit, const char* caption, const char* field, const char* highlight)
{
    return TListFilter{QLatin1String(edit), QString::fromUtf8(caption), QLatin1String(field), QLatin1String(highlight)};
}

TListFilter FieldFilter(const char* field, const char* caption)
{
    const QString f = QLatin1String(field);
    return TListFilter{QStringLiteral("txt") + f, QString::fromUtf8(caption), f, QStringLiteral("eff") + f};
}

// ---- Line columns from the stored bytes ----------------------------------------------------------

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

bool StoredFieldIs(const Record& record, int index, const QByteArray& text, int row)
{
    const QByteArrayView stored = StoredField(record.Layout(), index, row).Trimmed(record.Bytes());
    return stored.size() == text.size() && std::memcmp(stored.data(), text.constData(), size_t(text.size())) == 0;
}

// ---- The lines of a list ------------------------------------------------------------------------

QString TLineFunction::operator()(const Record& record) const
{
    return m_columns ? m_columns(record).Line() : m_text(record);
}

void TLineFunction::AppendTo(TListLines& lines, const Record& record, qint64 position) const
{
    if (m_columns)
        lines.Append(m_columns(record), position);
    else
        lines.Append(m_text(record), position);
}

namespace {

// The blocks of a list's lines: the first from the heap and small, so that a short list stays
// small, the next ones large blocks of 2 MB (a longer line gets a block of its own).
constexpr size_t kFirstBlock = size_t(16) << 10;
constexpr size_t kBlock = size_t(2) << 20;

} // namespace

void TListLines::BlockFree::operator()(char* block) const
{
    if (large)
        FreeLarge(block, size);
    else
        delete[] block;
}

char* TListLines::room(size_t bytes, size_t align)
{
    // Every line has kSlack bytes after it in its block: the line writers may overwrite them and
    // the sort reads past short lines.
    size_t pad = (align - reinterpret_cast<uintptr_t>(m_free) % align) % align;
    if (!m_free || pad + bytes + kSlack > m_left) {
        Block block;
        if (m_blocks.empty() && bytes + align + kSlack <= kFirstBlock) {
            block = Block(new char[kFirstBlock], BlockFree{kFirstBlock, false});
            m_left = kFirstBlock;
        } else {
            const size_t size = LargeBlockSize(std::max(kBlock, bytes + align + kSlack));
            block = Block(static_cast<char*>(AllocateLarge(size)), BlockFree{size, true});
            m_left = size;
        }
        m_free = block.get();
        m_blocks.push_back(std::move(block));
        pad = (align - reinterpret_cast<uintptr_t>(m_free) % align) % align;
    }
    char* at = m_free + pad;
    m_free = at + bytes;
    m_left -= pad + bytes;
    return at;
}

TSortPrefix TListLines::prefixOf(const Line& line)
{
    if (line.wide)
        return SortPrefixAZ(QString(reinterpret_cast<const QChar*>(line.text), qsizetype(line.size)));
    return SortPrefixAZPadded(line.text, line.size);
}

void TListLines::added()
{
    if (m_keepPrefixes)
        m_prefixes.push_back(prefixOf(m_lines.back()));
}

void TListLines::appendWide(const char16_t* text, qsizetype size, qint64 position)
{
    char* at = room(size_t(size) * sizeof(char16_t), alignof(char16_t));
    std::memcpy(at, text, size_t(size) * sizeof(char16_t));
    m_lines.push_back({at, uint32_t(size), true, position});
    m_anyWide = true;
    added();
}

void TListLines::Append(const QString& text, qint64 position)
{
    const qsizetype n = text.size();
    char* at = room(size_t(n), 1);
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    if (!EncodeCp1252(units, n, at)) {
        // The bytes written stay unused in the block: the line is kept as it is.
        appendWide(units, n, position);
        return;
    }
    m_lines.push_back({at, uint32_t(n), false, position});
    added();
}

void TListLines::Append(const TLineBuilder& line, qint64 position)
{
    const qsizetype n = line.Length();
    char* at = room(size_t(n), 1);
    if (!line.WriteCp1252(at)) {
        const QString text = line.Line();
        appendWide(reinterpret_cast<const char16_t*>(text.constData()), n, position);
        return;
    }
    m_lines.push_back({at, uint32_t(n), false, position});
    added();
}

TListLines::TListLines(const std::vector<TListLine>& lines)
{
    m_lines.reserve(lines.size());
    for (const TListLine& line : lines)
        Append(line.text, line.position);
}

TListLines::TListLines(const TListLines& other)
{
    *this = other;
}

TListLines& TListLines::operator=(const TListLines& other)
{
    if (this == &other)
        return *this;
    Clear();
    m_lines.reserve(other.m_lines.size());
    for (const Line& line : other.m_lines) {
        const size_t n = line.size * (line.wide ? sizeof(char16_t) : 1);
        char* at = room(n, line.wide ? alignof(char16_t) : 1);
        std::memcpy(at, line.text, n);
        m_lines.push_back({at, line.size, line.wide, line.position});
    }
    m_prefixes = other.m_prefixes;
    m_anyWide = other.m_anyWide;
    m_keepPrefixes = other.m_keepPrefixes;
    return *this;
}

void TListLines::swap(TListLines& other) noexcept
{
    m_lines.swap(other.m_lines);
    m_prefixes.swap(other.m_prefixes);
    m_blocks.swap(other.m_blocks);
    std::swap(m_free, other.m_free);
    std::swap(m_left, other.m_left);
    std::swap(m_anyWide, other.m_anyWide);
    std::swap(m_keepPrefixes, other.m_keepPrefixes);
}

void TListLines::Clear()
{
    TListLines().swap(*this);
}

QString TListLines::Text(size_t i) const
{
    const Line& line = m_lines[i];
    if (line.wide)
        return QString(reinterpret_cast<const QChar*>(line.text), qsizetype(line.size));
    QString text(qsizetype(line.size), Qt::Uninitialized);
    DecodeCp1252(line.text, line.size, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

bool TListLines::Bytes(size_t i, QByteArrayView& bytes) const
{
    const Line& line = m_lines[i];
    if (line.wide)
        return false;
    bytes = QByteArrayView(line.text, qsizetype(line.size));
    return true;
}

QStringList TListLines::Texts() const
{
    QStringList texts;
    texts.reserve(qsizetype(m_lines.size()));
    for (size_t i = 0; i < m_lines.size(); ++i)
        texts << Text(i);
    return texts;
}

TListLines::operator std::vector<TListLine>() const
{
    std::vector<TListLine> lines;
    lines.reserve(m_lines.size());
    for (size_t i = 0; i < m_lines.size(); ++i)
        lines.push_back((*this)[i]);
    return lines;
}

void TListLines::Sort()
{
    const size_t n = m_lines.size();
    if (m_prefixes.size() != n) {
        m_prefixes.clear();
        m_prefixes.reserve(n);
        for (const Line& line : m_lines)
            m_prefixes.push_back(prefixOf(line));
    }
    std::vector<uint32_t, LargeAllocator<uint32_t>> order(n);
    if (m_anyWide) {
        // Lines of both kinds: sorted as strings, which every line can be.
        const QStringList texts = Texts();
        std::vector<const QString*> pointers;
        pointers.reserve(size_t(texts.size()));
        for (const QString& t : texts)
            pointers.push_back(&t);
        const std::vector<TSortPrefix> prefixes(m_prefixes.begin(), m_prefixes.end());
        const std::vector<uint32_t> sorted = SortedOrderAZ(pointers, &prefixes);
        std::copy(sorted.begin(), sorted.end(), order.begin());
    } else {
        SortOrderAZ(uint32_t(n), [this](uint32_t i) { return TSortBytes{m_lines[i].text, m_lines[i].size}; },
                    m_prefixes.data(), order.data());
    }
    decltype(m_prefixes)().swap(m_prefixes);
    m_keepPrefixes = false;
    // In place, cycle by cycle (line j takes the line at order[j]).
    constexpr uint32_t placed = UINT32_MAX;
    for (size_t i = 0; i < n; ++i) {
        if (order[i] == placed || order[i] == i) {
            order[i] = placed;
            continue;
        }
        const Line first = m_lines[i];
        size_t j = i;
        for (;;) {
            const size_t from = order[j];
            order[j] = placed;
            if (from == i) {
                m_lines[j] = first;
                break;
            }
            m_lines[j] = m_lines[from];
            j = from;
        }
    }
}

// ---- Core ---------------------------------------------------------------------------------------

bool FilterTakesPart(const QString& text) { return !Trim(text).isEmpty(); }

int FiltersTakingPart(const QStringList& texts)
{
    int n = 0;
    for (const QString& t : texts)
        n += FilterTakesPart(t) ? 1 : 0;
    return n;
}

bool FilterHits(const QString& field, const QString& text)
{
    return !text.isEmpty() && ContainsTextAZ(field, text);
}

namespace {

// A filter that takes part: where its field's row lies in the record and its search key.
struct ActiveFilter {
    StoredField field;
    QByteArray key;   // Windows-1252, a-z upper-cased, blanks as typed
    bool possible;    // false: the text holds a character no stored text can hold
};

std::vector<ActiveFilter> activeFilters(const TListDef& def, const QStringList& texts)
{
    std::vector<ActiveFilter> out;
    for (size_t i = 0; i < def.filters.size() && int(i) < texts.size(); ++i) {
        const QString& t = texts.at(int(i));
        if (!FilterTakesPart(t))
            continue;
        const int index = def.layout->IndexOf(def.filters[i].field);
        if (index < 0)
            throw std::logic_error("unknown filter field: " + def.filters[i].field.toStdString());
        QByteArray key;
        const bool possible = SearchKeyCp1252(t, key);
        out.push_back({StoredField(*def.layout, index, def.filters[i].row), key, possible});
    }
    return out;
}

bool filtersHit(const std::vector<ActiveFilter>& filters, const QByteArray& record)
{
    for (const ActiveFilter& f : filters) {
        if (!f.possible)
            return false;
        const QByteArrayView text = f.field.Text(record);
        if (!ContainsKeyCp1252(text.data(), text.size(), f.key))
            return false;
    }
    return true;
}

} // namespace

namespace {

void sortLines(std::vector<TListLine>& lines, const std::vector<TSortPrefix>* prefixes)
{
    std::vector<const QString*> texts(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        texts[i] = &lines[i].text;
    std::vector<uint32_t> order = SortedOrderAZ(texts, prefixes);
    // In place, cycle by cycle (line j takes the line at order[j]): no second vector of lines.
    constexpr uint32_t placed = UINT32_MAX;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == placed || order[i] == i) {
            order[i] = placed;
            continue;
        }
        TListLine first = std::move(lines[i]);
        size_t j = i;
        for (;;) {
            const size_t from = order[j];
            order[j] = placed;
            if (from == i) {
                lines[j] = std::move(first);
                break;
            }
            lines[j] = std::move(lines[from]);
            j = from;
        }
    }
}

} // namespace

void SortListLines(std::vector<TListLine>& lines)
{
    sortLines(lines, nullptr);
}

namespace {

// The stretches of a record a scan needs: the line's fields and the filters', joined where less
// than a page lies between them. Empty (whole records) when the list names no fields or the
// stretches cover most of the record.
std::vector<std::pair<int, int>> neededSpans(const TListDef& def, const std::vector<ActiveFilter>& filters)
{
    std::vector<std::pair<int, int>> spans;
    if (def.lineFields.isEmpty())
        return spans;
    for (const QString& name : def.lineFields) {
        const int index = def.layout->IndexOf(name);
        if (index < 0)
            throw std::logic_error("unknown line field: " + name.toStdString());
        for (int row = 1; row <= def.layout->Field(index).rows; ++row) {
            const StoredField f(*def.layout, index, row);
            spans.push_back({f.Offset(), f.Offset() + f.Size()});
        }
    }
    for (const ActiveFilter& f : filters)
        spans.push_back({f.field.Offset(), f.field.Offset() + f.field.Size()});
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int, int>> joined;
    int covered = 0;
    for (const auto& s : spans) {
        if (!joined.empty() && s.first <= joined.back().second + 4096) {
            joined.back().second = std::max(joined.back().second, s.second);
        } else {
            joined.push_back(s);
        }
    }
    for (const auto& s : joined)
        covered += s.second - s.first;
    if (covered * 2 > def.layout->Size())
        joined.clear();
    return joined;
}

} // namespace

TListLines ScanList(const TListDef& def, const QString& path, const QStringList& filterTexts)
{
    TListLines lines;
    if (def.sorted)
        lines.KeepSortPrefixes();
    const std::vector<ActiveFilter> filters =
        def.kind == TListKind::Search ? activeFilters(def, filterTexts) : std::vector<ActiveFilter>();
    TRecordFile file(def.layout->Size());
    file.OpenOrCreate(path);
    {
        // One shared lock and large reads for the whole scan (only the stretches the list needs of
        // large records); the filters test the stored bytes, and only the records kept are decoded
        // (by the rule and the line builder).
        const std::vector<std::pair<int, int>> spans = neededSpans(def, filters);
        std::optional<TRecordScan> scanned;
        if (spans.empty())
            scanned.emplace(file);
        else
            scanned.emplace(file, spans);
        TRecordScan& scan = *scanned;
        Record record(*def.layout, scan.Buffer());
        while (scan.Next()) {
            if (!filters.empty() && !filtersHit(filters, scan.Buffer()))
                continue;
            if (def.rule) {
                bool listed;
                try {
                    listed = def.rule(record);
                } catch (const EArchiveError&) {
                    throw;
                } catch (const std::exception&) {
                    listed = false; // a record whose texts cannot be read is skipped
                }
                if (!listed)
                    continue;
            }
            def.line.AppendTo(lines, record, scan.Position());
        }
    }
    file.Close();
    if (def.sorted)
        lines.Sort();
    return lines;
}

namespace {

// Find-next over n lines, hits(i, upper) telling whether line i holds the key (upper-cased a-z).
template <class Hits>
int findNext(int n, int current, const QString& findText, QString& lastKey, Hits&& hits)
{
    if (n == 0)
        return -1;
    if (current < 0 || current >= n)
        current = 0;
    const QString key = LowerAZ(findText);
    int result = current;
    if (!key.isEmpty()) {
        const QString upper = UpperAZ(key);
        auto hit = hits(upper);
        if (key != lastKey) {
            for (int i = 0; i < n; ++i)
                if (hit(i)) {
                    result = i;
                    break;
                }
        } else {
            for (int k = 1; k <= n; ++k) {
                const int i = (current + k) % n;
                if (hit(i)) {
                    result = i;
                    break;
                }
            }
        }
    }
    lastKey = key;
    return result;
}

} // namespace

int FindNextLine(const QStringList& lines, int current, const QString& findText, QString& lastKey)
{
    return findNext(int(lines.size()), current, findText, lastKey, [&lines](const QString& upper) {
        return [&lines, upper](int i) { return UpperAZ(lines.at(i)).contains(upper); };
    });
}

int FindNextLine(const TListLines& lines, int current, const QString& findText, QString& lastKey)
{
    return findNext(int(lines.size()), current, findText, lastKey, [&lines](const QString& upper) {
        // The key in the code page, matched on the stored bytes as on the decoded text; a key with
        // a character the code page cannot hold is in no stored line.
        QByteArray key;
        const bool possible = SearchKeyCp1252(upper, key);
        return [&lines, upper, key, possible](int i) {
            QByteArrayView bytes;
            if (lines.Bytes(size_t(i), bytes))
                return possible && ContainsKeyCp1252(bytes.data(), bytes.size(), key);
            return UpperAZ(lines.Text(size_t(i))).contains(upper);
        };
    });
}

TPickedRecord FindPickedRecord(const TListDef& def, const QString& path, const QString& chosenLine,
                               qint64 position)
{
    TPickedRecord picked;
    const QString wanted = Trim(chosenLine);
    TRecordFile file(def.layout->Size());
    file.OpenOrCreate(path);
    const qint64 count = file.RecordCount();
    Record record(*def.layout, file.Buffer());
    // Reads the record at pos and takes it when its line still equals the chosen one.
    auto takeIfSame = [&](qint64 pos) {
        file.ReadAt(pos);
        if (Trim(def.line(record)) != wanted)
            return false;
        picked.found = true;
        picked.position = pos;
        picked.buffer = QByteArray(file.Buffer().constData(), file.Buffer().size());
        return true;
    };
    if (position >= 0 && position < count && takeIfSame(position)) {
        file.Close();
        return picked;
    }
    // The file changed since the list was built: the last record whose line still equals it.
    {
        TRecordScan scan(file);
        Record scanned(*def.layout, scan.Buffer());
        while (scan.Next())
            if (Trim(def.line(scanned)) == wanted) {
                picked.found = true;
                picked.position = scan.Position();
                picked.buffer = QByteArray(scan.Data(), def.layout->Size());
            }
    }
    file.Close();
    return picked;
}
