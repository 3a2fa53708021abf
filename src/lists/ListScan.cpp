#include "lists/ListScan.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "storage/RecordFile.h"
#include "text/Cp1252.h"
#include "text/Text.h"

using namespace varnholt;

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

// The stretches of a record the scan reads: those holding the line's fields (every row of each)
// and the typed filters' fields, by the one rule of the scans. Empty: whole records.
std::vector<std::pair<int, int>> stretches(const TListDef& def, const std::vector<ActiveFilter>& filters)
{
    if (def.lineFields.isEmpty())
        return {};
    std::vector<StoredField> fields;
    for (const QString& name : def.lineFields) {
        const int index = def.layout->IndexOf(name);
        if (index < 0)
            throw std::logic_error("unknown line field: " + name.toStdString());
        for (int row = 1; row <= def.layout->Field(index).rows; ++row)
            fields.emplace_back(*def.layout, index, row);
    }
    for (const ActiveFilter& f : filters)
        fields.push_back(f.field);
    return StretchesToRead(*def.layout, fields);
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
        const std::vector<std::pair<int, int>> spans = stretches(def, filters);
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
