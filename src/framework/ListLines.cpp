#include "framework/ListLines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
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
    for (const Piece& p : m_pieces) {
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

bool StoredFieldIs(const Record& record, int index, const QByteArray& text, int row)
{
    const QByteArrayView stored = StoredField(record.Layout(), index, row).Trimmed(record.Bytes());
    return stored.size() == text.size() && std::memcmp(stored.data(), text.constData(), size_t(text.size())) == 0;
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

std::vector<TListLine> ScanList(const TListDef& def, const QString& path, const QStringList& filterTexts)
{
    std::vector<TListLine> lines;
    std::vector<TSortPrefix> prefixes;   // of the lines, for a sorted list
    const std::vector<ActiveFilter> filters =
        def.kind == TListKind::Search ? activeFilters(def, filterTexts) : std::vector<ActiveFilter>();
    TRecordFile file(def.layout->Size());
    file.OpenOrCreate(path);
    {
        // One shared lock and large reads for the whole scan; the filters test the stored bytes,
        // and only the records kept are decoded (by the rule and the line builder).
        TRecordScan scan(file);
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
            lines.push_back({def.line(record), scan.Position()});
            // A sorted list takes each line's sort prefix while the line is in the cache.
            if (def.sorted)
                prefixes.push_back(SortPrefixAZ(lines.back().text));
        }
    }
    file.Close();
    if (def.sorted)
        sortLines(lines, &prefixes);
    return lines;
}

int FindNextLine(const QStringList& lines, int current, const QString& findText, QString& lastKey)
{
    const int n = int(lines.size());
    if (n == 0)
        return -1;
    if (current < 0 || current >= n)
        current = 0;
    const QString key = LowerAZ(findText);
    int result = current;
    if (!key.isEmpty()) {
        const QString upper = UpperAZ(key);
        auto hits = [&](int i) { return UpperAZ(lines.at(i)).contains(upper); };
        if (key != lastKey) {
            for (int i = 0; i < n; ++i)
                if (hits(i)) {
                    result = i;
                    break;
                }
        } else {
            for (int k = 1; k <= n; ++k) {
                const int i = (current + k) % n;
                if (hits(i)) {
                    result = i;
                    break;
                }
            }
        }
    }
    lastKey = key;
    return result;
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
