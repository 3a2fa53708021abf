#include "framework/ExportWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <cstring>
#include <string>
#include <stdexcept>

#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "lists/LineSort.h"
#include "framework/Theme.h"
#include "platform/Dialogs.h"
#include "heap/Heap.h"
#include "text/Cp1252.h"
#include "storage/Messages.h"
#include "storage/RecordFile.h"
#include "text/Text.h"

using namespace varnholt;

TExportColumn ExportColumn(const QString& name, const QString& title, int gridWidth, const QStringList& fields,
                           bool editable, int fileWidth, const QString& fileTitle)
{
    TExportColumn c;
    c.name = name;
    c.gridTitle = title;
    c.gridWidth = gridWidth;
    c.fields = fields;
    c.editable = editable;
    c.fileTitle = fileTitle.isEmpty() ? title : fileTitle;
    c.fileWidth = fileWidth;
    return c;
}

TExportColumn AmountColumn(TExportColumn column)
{
    column.amount = true;
    return column;
}

// ---- Bytes --------------------------------------------------------------------------------------

namespace {

constexpr size_t kBlockBytes = size_t(2) << 20;

} // namespace

void TExportBytes::Clear()
{
    for (const Block& b : m_blocks)
        FreeLarge(b.data, b.size);
    m_blocks.clear();
    m_row = m_end = m_limit = nullptr;
}

void TExportBytes::Adopt(TExportBytes& other)
{
    m_blocks.reserve(m_blocks.size() + other.m_blocks.size());
    m_blocks.insert(m_blocks.end(), other.m_blocks.begin(), other.m_blocks.end());
    other.m_blocks.clear();
    other.m_row = other.m_end = other.m_limit = nullptr;
}

void TExportBytes::grow(size_t bytes)
{
    // The row begun so far moves with it, so its cells stay together.
    const size_t row = m_row ? size_t(m_end - m_row) : 0;
    const size_t size = LargeBlockSize(std::max(kBlockBytes, row + bytes));
    m_blocks.reserve(m_blocks.size() + 1);   // no block to lose if this throws
    char* data = static_cast<char*>(AllocateLarge(size));
    m_blocks.push_back({data, size});
    if (row)
        std::memcpy(data, m_row, row);
    m_row = data;
    m_end = data + row;
    m_limit = data + size;
}

// ---- Grid ---------------------------------------------------------------------------------------

TExportGrid::TExportGrid(const TExportDef& def, QObject* parent) : QAbstractTableModel(parent)
{
    m_names << QStringLiteral("colNum");
    m_titles << QStringLiteral("N.");
    m_editable.push_back(false);
    for (const TExportColumn& c : def.columns) {
        m_names << c.name;
        m_titles << c.gridTitle;
        m_editable.push_back(c.editable);
    }
}

int TExportGrid::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rowBegin.size());
}

int TExportGrid::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant TExportGrid::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return Cell(index.row(), index.column());
}

bool TExportGrid::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    SetCell(index.row(), index.column(), value.toString());
    return true;
}

QVariant TExportGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_names.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_titles.at(section);
    if (role == Qt::UserRole)
        return m_names.at(section);
    return QVariant();
}

Qt::ItemFlags TExportGrid::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editable[size_t(index.column())])
        f |= Qt::ItemIsEditable;
    return f;
}

int TExportGrid::ColumnOf(const QString& name) const { return int(m_names.indexOf(name)); }

QString TExportGrid::Cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_names.size())
        return QString();
    if (!m_edits.isEmpty()) {
        auto it = m_edits.constFind(key(row, column));
        if (it != m_edits.constEnd())
            return it.value();
    }
    const char* begin = cellBegin(row, column);
    return FromCp1252(begin, int(cellEnd(row, column) - begin));
}

void TExportGrid::SetCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_names.size())
        return;
    m_edits.insert(key(row, column), text);
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void TExportGrid::Clear()
{
    beginResetModel();
    m_bytes.Clear();
    m_rowBegin.clear();
    m_cellEnd.clear();
    m_edits.clear();
    endResetModel();
}

void TExportGrid::BeginFill(qint64 expectedRows)
{
    beginResetModel();
    m_rowBegin.clear();
    m_cellEnd.clear();
    m_edits.clear();
    m_bytes.Clear();
    const qint64 rows = qMax<qint64>(expectedRows, 0);
    m_rowBegin.reserve(size_t(rows));
    m_cellEnd.reserve(size_t(rows) * size_t(m_names.size()));
}

void TExportGrid::BeginRow()
{
    m_bytes.BeginRow();
    m_rowBegin.push_back(m_bytes.RowBegin());
}

void TExportGrid::AddCellBytes(const char* bytes, qsizetype size)
{
    char* d = m_bytes.Room(size_t(size));
    if (size > 0)
        std::memcpy(d, bytes, size_t(size));
    endCell(d + size);
}

void TExportGrid::AddCell(const QString& text)
{
    const QByteArray bytes = ToCp1252(text);
    if (!FitsCp1252(text)) // keep what the code page cannot hold as it is
        m_edits.insert(qint64(m_cellEnd.size()), text); // the key of the cell being added
    AddCellBytes(bytes.constData(), bytes.size());
}

void TExportGrid::EndRow()
{
    // The row's place once its cells are all in (a cell added may have moved it to a new block).
    m_rowBegin.back() = m_bytes.RowBegin();
    // Missing cells are empty.
    while (qint64(m_cellEnd.size()) < qint64(m_rowBegin.size()) * m_names.size())
        m_cellEnd.push_back(quint32(m_bytes.End() - m_bytes.RowBegin()));
}

void TExportGrid::EndFill() { endResetModel(); }

void TExportGrid::SetRows(const std::vector<QStringList>& rows)
{
    BeginFill(qint64(rows.size()));
    for (const QStringList& row : rows) {
        BeginRow();
        for (int c = 0; c < m_names.size(); ++c)
            AddCell(row.value(c));
        EndRow();
    }
    EndFill();
}

void TExportGrid::WriteRows(TSpreadsheetWriter& writer, const std::vector<int>& columns) const
{
    const int rows = rowCount();
    std::vector<TSpreadsheetWriter::TCellBytes> cells(columns.size());
    for (int r = 0; r < rows; ++r) {
        bool edited = false;
        if (!m_edits.isEmpty())
            for (int c : columns)
                edited = edited || m_edits.contains(key(r, c));
        if (!edited) {
            // The row's cells straight from their bytes.
            const char* row = m_rowBegin[size_t(r)];
            const quint32* ends = m_cellEnd.data() + key(r, 0);
            for (size_t i = 0; i < columns.size(); ++i) {
                const int c = columns[i];
                cells[i] = {row + (c == 0 ? 0 : ends[c - 1]), row + ends[c]};
            }
            writer.RowBytes(cells.data(), cells.size());
            continue;
        }
        writer.BeginRow();
        for (int c : columns) {
            auto it = m_edits.constFind(key(r, c));
            if (it != m_edits.constEnd()) {
                writer.Cell(it.value());
                continue;
            }
            const char* begin = cellBegin(r, c);
            writer.CellBytes(begin, qsizetype(cellEnd(r, c) - begin));
        }
        writer.EndRow();
    }
}

void TExportGrid::SortRows(int column)
{
    if (column < 0 || column >= m_names.size())
        return;
    const size_t count = m_rowBegin.size();
    // The texts of the column, in the order of the sorted lists.
    std::vector<QString> texts(count);
    std::vector<const QString*> pointers(count);
    for (size_t r = 0; r < count; ++r) {
        texts[r] = Cell(int(r), column);
        pointers[r] = &texts[r];
    }
    const std::vector<uint32_t> order = SortedOrderAZ(pointers);
    const size_t n = size_t(m_names.size());
    std::vector<const char*> rowBegin(count);
    std::vector<quint32> cellEnd(count * n);
    QHash<qint64, QString> edits;
    for (size_t i = 0; i < count; ++i) {
        const size_t from = order[i];
        rowBegin[i] = m_rowBegin[from];
        std::copy_n(m_cellEnd.begin() + qsizetype(from * n), n, cellEnd.begin() + qsizetype(i * n));
        if (!m_edits.isEmpty())
            for (size_t c = 0; c < n; ++c) {
                auto it = m_edits.constFind(key(int(from), int(c)));
                if (it != m_edits.constEnd())
                    edits.insert(key(int(i), int(c)), it.value());
            }
    }
    beginResetModel();
    m_rowBegin = std::move(rowBegin);
    m_cellEnd = std::move(cellEnd);
    m_edits = std::move(edits);
    endResetModel();
}

// ---- Core ---------------------------------------------------------------------------------------

namespace {

// Writes n in decimal at d; returns the end.
char* writeNumber(char* d, quint64 n)
{
    char digits[20];
    int k = 0;
    do {
        digits[k++] = char('0' + n % 10);
        n /= 10;
    } while (n);
    while (k)
        *d++ = digits[--k];
    return d;
}

// A column of the export as the fill copies it: its stored fields, trimmed, joined by the joiner.
struct FillColumn {
    std::vector<StoredField> fields;
    std::string joiner;
    bool computed = false;   // made by the column's source
    size_t bound = 0;        // the most bytes the cell can take (computed: 0)
};

// One step of the fill of a row, the cells in order: a stored field copied (after the joiner of its
// column when it is not the column's first), then the cell ended after the column's last field; or
// a computed cell; or an empty one (a column of no fields).
struct FillStep {
    enum Kind : unsigned char { Field, Computed, Empty };
    Kind kind;
    bool joined;     // a field after the column's first: its joiner goes before it
    bool endsCell;   // the column's last field
    StoredField field;
    const std::string* joiner;
    size_t column;   // index in def.columns
};

} // namespace

namespace {

// Copies the cells of a record whose cells all come from its fields into bytes: the number, then
// the steps. Returns where the row begins; its cell ends go to cellEnd, one per grid column.
inline const char* copyRow(TExportBytes& bytes, quint32* cellEnd, const QByteArray& record, quint64 number,
                           const std::vector<FillStep>& steps, size_t rowBound)
{
    bytes.BeginRow();
    char* d = bytes.Room(rowBound);
    const char* row = d;
    d = writeNumber(d, number);
    *cellEnd++ = quint32(d - row);
    for (const FillStep& step : steps) {
        if (step.kind == FillStep::Field) {
            if (step.joined) {
                std::memcpy(d, step.joiner->data(), step.joiner->size());
                d += step.joiner->size();
            }
            const QByteArrayView text = step.field.Trimmed(record);
            std::memcpy(d, text.data(), size_t(text.size()));
            d += text.size();
            if (!step.endsCell)
                continue;
        }
        *cellEnd++ = quint32(d - row);
    }
    bytes.Take(d);
    return row;
}

// The fill of a large file whose cells all come from fields, in two threads: this one reads the
// file in chunks of about 2 MB into a ring of four, and the chunks read are copied into rows by
// whichever thread takes them first, in order. The helper copies while this thread reads; when
// it is slow to come (a busy machine), this thread copies a chunk itself rather than wait for its
// slot, so it never waits for more than the copy of one chunk. The rows of each chunk are written
// in their places of the grid's lists (a record is a row, every row has its cells).
struct TSplitFill {
    static constexpr qint64 kChunkBytes = qint64(2) << 20;
    static constexpr int kSlots = 3;

    // rowBegin: count places, cellEnd: count times columns places.
    TSplitFill(TRecordFile& file, qint64 count, const std::vector<FillStep>& steps, size_t rowBound,
               const char** rowBegin, quint32* cellEnd, size_t columns)
        : file(file), recordSize(file.RecordSize()), count(count), steps(steps), rowBound(rowBound),
          rowBegin(rowBegin), cellEnd(cellEnd), columns(columns)
    {
        perChunk = qMax<qint64>(1, kChunkBytes / recordSize);
        chunks = (count + perChunk - 1) / perChunk;
        done.assign(size_t(chunks), 0);
        slotBytes = size_t(perChunk) * size_t(recordSize);
        for (char*& slot : ring)
            slot = static_cast<char*>(AllocateLarge(slotBytes));
    }
    ~TSplitFill()
    {
        stopHelper();
        for (char* slot : ring)
            if (slot)
                FreeLarge(slot, slotBytes);
    }

    // Reads and copies every chunk; the main thread's rows go into bytes.
    void Run(TExportBytes& bytes)
    {
        try {
            helper = std::thread([this] { help(); });
        } catch (const std::exception&) {
            // no thread: every chunk is copied here
        }
        std::unique_lock<std::mutex> lock(mutex);
        for (qint64 k = 0; k < chunks; ++k) {
            if (k >= kSlots) {
                const qint64 previous = k - kSlots;
                while (claimed <= previous)
                    copyClaimed(lock, bytes);
                toMain.wait(lock, [&] { return done[size_t(previous)] != 0; });
                throwHelperFailure();
            }
            lock.unlock();
            const qint64 first = k * perChunk;
            file.ReadBlockAt(first, qMin(perChunk, count - first), ring[k % kSlots]);
            lock.lock();
            read = k + 1;
            toHelper.notify_one();
        }
        while (claimed < chunks)
            copyClaimed(lock, bytes);
        toMain.wait(lock, [&] { return std::all_of(done.begin(), done.end(), [](unsigned char d) { return d != 0; }); });
        throwHelperFailure();
        lock.unlock();
        stopHelper();
    }

    TRecordFile& file;
    const int recordSize;
    const qint64 count;
    const std::vector<FillStep>& steps;
    const size_t rowBound;
    qint64 perChunk = 1;
    qint64 chunks = 0;
    size_t slotBytes = 0;
    char* ring[kSlots] = {};
    const char** const rowBegin;
    quint32* const cellEnd;
    const size_t columns;
    TExportBytes helperBytes;     // the rows the helper copied

private:
    // Copies the next chunk claimed in order; called and returning with the lock held.
    void copyClaimed(std::unique_lock<std::mutex>& lock, TExportBytes& bytes)
    {
        const qint64 c = claimed++;
        lock.unlock();
        std::exception_ptr failure;
        try {
            copy(c, bytes);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        done[size_t(c)] = 1;
        if (failure && !helperFailure)
            helperFailure = failure;
        toMain.notify_one();
    }

    void copy(qint64 c, TExportBytes& bytes)
    {
        const qint64 first = c * perChunk;
        const qint64 n = qMin(perChunk, count - first);
        const char* slot = ring[c % kSlots];
        for (qint64 i = 0; i < n; ++i) {
            const QByteArray record = QByteArray::fromRawData(slot + i * recordSize, recordSize);
            const qint64 row = first + i;
            rowBegin[row] = copyRow(bytes, cellEnd + size_t(row) * columns, record, quint64(row + 1), steps, rowBound);
        }
    }

    void help()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            toHelper.wait(lock, [&] { return stop || claimed < read; });
            if (stop)
                return;
            copyClaimed(lock, helperBytes);
        }
    }

    void throwHelperFailure()
    {
        if (helperFailure)
            std::rethrow_exception(helperFailure);
    }

    void stopHelper()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        toHelper.notify_one();
        if (helper.joinable())
            helper.join();
    }

    std::mutex mutex;
    std::condition_variable toHelper, toMain;
    qint64 read = 0;      // under mutex: chunks read
    qint64 claimed = 0;   // under mutex: chunks taken for copying, in order
    std::vector<unsigned char> done;   // under mutex: per chunk, copied
    bool stop = false;    // under mutex
    std::exception_ptr helperFailure;  // under mutex: a copy that failed
    std::thread helper;
};

// Files from this size on whose cells all come from fields are filled in two threads.
constexpr qint64 kSplitFromBytes = qint64(8) << 20;

} // namespace

void FillExportGrid(const TExportDef& def, TExportGrid& grid)
{
    grid.Clear();
    const RecordLayout& layout = *def.layout;
    std::vector<FillColumn> columns(def.columns.size());
    for (size_t i = 0; i < def.columns.size(); ++i) {
        FillColumn& c = columns[i];
        c.joiner = ToCp1252(def.columns[i].joiner).toStdString();
        c.computed = bool(def.columns[i].source);
        for (const QString& name : def.columns[i].fields) {
            const int index = layout.IndexOf(name);
            if (index < 0)
                throw std::logic_error("unknown field: " + name.toStdString());
            c.fields.push_back(StoredField(layout, index));
        }
        if (!c.computed)
            for (size_t k = 0; k < c.fields.size(); ++k)
                c.bound += size_t(c.fields[k].Size()) + (k > 0 ? c.joiner.size() : 0);
    }

    // When the cells come straight from fields, only the stretches of each record that hold them
    // are read (a card of the archive is mostly rows the export never shows). Fields close to each
    // other are read in one stretch.
    bool wholeRecord = bool(def.select);
    std::vector<std::pair<int, int>> spans;   // [from, end) in the record
    for (size_t i = 0; i < def.columns.size(); ++i) {
        wholeRecord = wholeRecord || columns[i].computed;
        for (const StoredField& f : columns[i].fields)
            spans.push_back({f.Offset(), f.Offset() + f.Size()});
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int, int>> stretches;
    constexpr int kGap = 4096;
    for (const auto& s : spans) {
        if (!stretches.empty() && s.first <= stretches.back().second + kGap)
            stretches.back().second = qMax(stretches.back().second, s.second);
        else
            stretches.push_back(s);
    }
    if (stretches.empty())
        wholeRecord = true;
    // Stretches pay only on large records; smaller ones are read whole, many in one call.
    constexpr int kLargeRecord = 16384;
    if (layout.Size() < kLargeRecord)
        wholeRecord = true;

    TRecordFile file(layout.Size());
    file.OpenOrCreate(def.path());
    const qint64 count = file.RecordCount();
    // The most bytes the copied cells of a row take: the number, and each column of fields.
    size_t rowBound = 20;
    for (const FillColumn& c : columns)
        rowBound += c.bound;
    std::vector<FillStep> steps;
    for (size_t i = 0; i < columns.size(); ++i) {
        const FillColumn& c = columns[i];
        if (c.computed) {
            steps.push_back({FillStep::Computed, false, false, StoredField(layout, 0), nullptr, i});
            continue;
        }
        if (c.fields.empty())
            steps.push_back({FillStep::Empty, false, false, StoredField(layout, 0), nullptr, i});
        for (size_t k = 0; k < c.fields.size(); ++k)
            steps.push_back({FillStep::Field, k > 0, k + 1 == c.fields.size(), c.fields[k], &c.joiner, i});
    }
    const bool fromFields = !def.select && std::none_of(columns.begin(), columns.end(),
                                                         [](const FillColumn& c) { return c.computed; });
    if (fromFields && layout.Size() < kLargeRecord && count * layout.Size() >= kSplitFromBytes) {
        grid.BeginFill(count);
        try {
            // The scan takes the shared lock for the whole fill, and the count under it; the
            // chunks are read through the file under that lock.
            TRecordScan locked(file, 0, TRecordScan::ReadAhead::Never);
            const qint64 rows = locked.Count();
            const size_t cells = size_t(grid.m_names.size());
            grid.m_rowBegin.resize(size_t(rows));
            grid.m_cellEnd.resize(size_t(rows) * cells);
            TSplitFill split(file, rows, steps, rowBound, grid.m_rowBegin.data(), grid.m_cellEnd.data(), cells);
            split.Run(grid.m_bytes);
            grid.m_bytes.Adopt(split.helperBytes);
        } catch (...) {
            grid.m_rowBegin.clear();   // rows not filled: none is shown
            grid.m_cellEnd.clear();
            grid.EndFill();
            grid.Clear();
            throw;
        }
        file.Close();
        grid.EndFill();
        if (!def.sortColumn.isEmpty())
            grid.SortRows(grid.ColumnOf(def.sortColumn));
        return;
    }
    grid.BeginFill(count);
    try {
        // One shared lock for the whole fill. A selection or computed cells run user code, which
        // stays in this thread: the file is read here too (a second thread only reading ahead saved
        // little, and on a busy machine its waits for each other cost more than that).
        std::unique_ptr<TRecordScan> scan =
            wholeRecord ? std::make_unique<TRecordScan>(file, 0, TRecordScan::ReadAhead::Never)
                        : std::make_unique<TRecordScan>(file, stretches);
        const QByteArray& buffer = scan->Buffer();
        Record record(layout, scan->Buffer());
        quint64 number = 0;
        while (scan->Next()) {
            if (def.select) {
                bool take = false;
                try {
                    take = def.select(record);
                } catch (const EArchiveError&) {
                    throw;
                } catch (const std::exception&) {
                    take = false; // a record that cannot be read is skipped
                }
                if (!take)
                    continue;
            }
            grid.BeginRow();
            // Room for the whole row at once; the cells are copied with no check of their own.
            char* d = grid.m_bytes.Room(rowBound);
            d = writeNumber(d, ++number);
            grid.endCell(d);
            for (const FillStep& step : steps) {
                if (step.kind == FillStep::Field) {
                    if (step.joined) {
                        std::memcpy(d, step.joiner->data(), step.joiner->size());
                        d += step.joiner->size();
                    }
                    const QByteArrayView text = step.field.Trimmed(buffer);
                    std::memcpy(d, text.data(), size_t(text.size()));
                    d += text.size();
                    if (step.endsCell)
                        grid.endCell(d);
                } else if (step.kind == FillStep::Computed) {
                    grid.AddCell(def.columns[step.column].source(record));
                    d = grid.m_bytes.Room(rowBound);
                } else {
                    grid.endCell(d);
                }
            }
            grid.EndRow();
        }
        scan.reset();
        file.Close();
    } catch (...) {
        grid.EndFill();
        grid.Clear();
        throw;
    }
    grid.EndFill();
    if (!def.sortColumn.isEmpty())
        grid.SortRows(grid.ColumnOf(def.sortColumn));
}

std::vector<TSpreadsheetColumn> ExportFileColumns(const TExportDef& def)
{
    std::vector<TSpreadsheetColumn> out;
    for (const TExportColumn& c : def.columns)
        if (!c.fileTitle.isEmpty())
            out.push_back({c.fileTitle, c.fileWidth, c.rightAligned, c.amount});
    return out;
}

namespace {

// Grid column of each exported column.
std::vector<int> exportedGridColumns(const TExportDef& def)
{
    std::vector<int> out;
    for (size_t i = 0; i < def.columns.size(); ++i)
        if (!def.columns[i].fileTitle.isEmpty())
            out.push_back(int(i) + 1);
    return out;
}

} // namespace

void WriteExportFile(const TExportDef& def, const TExportGrid& grid, const QString& path)
{
    TSpreadsheetWriter w(path);
    w.WriteHead(def.sheetName, ExportFileColumns(def));
    grid.WriteRows(w, exportedGridColumns(def));
    w.WriteTail();
    w.Close();
}

// ---- Window -------------------------------------------------------------------------------------

namespace {

// Paints a cell as the style paints it, from the part of its text that can show. The style lays a
// cell's whole text out several times to draw it (wrapped at its words, elided at the right), so a
// long text costs what it holds rather than what shows. Here the characters well past the cell's
// right edge are left out first: the text is cut once its first characters, counted at three
// quarters of their width, are two widest characters wider than the cell, and past a blank
// followed by a next word, so the first line breaks where it did and a second line follows as
// before. Only left-aligned cells of characters of the code page are cut (no control character,
// no soft hyphen, whose width depends on the place); any other cell is drawn from its whole text.
class TCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        shorten(opt);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    }

private:
    void shorten(QStyleOptionViewItem& opt) const
    {
        if (opt.textElideMode != Qt::ElideRight || opt.direction != Qt::LeftToRight ||
            (opt.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) ||
            (opt.displayAlignment & Qt::AlignHorizontal_Mask & ~(Qt::AlignLeft | Qt::AlignLeading)))
            return;
        const QString& text = opt.text;
        if (text.size() < 16)
            return;
        widths(opt.font);
        const qreal needed = opt.rect.width() + 2 * m_widest;
        qreal width = 0;
        bool blank = false;   // a blank seen once the width was reached
        for (qsizetype i = 0; i < text.size(); ++i) {
            const int byte = Cp1252ByteOf(text.at(i).unicode());
            if (byte < 0 || IsCp1252ControlByte(byte) || byte == 0xAD)
                return;
            if (width > needed) {
                if (byte == 0x20) {
                    blank = true;
                } else if (blank) {
                    opt.text.truncate(i + 1);
                    return;
                }
                continue;
            }
            width += 0.75 * advance(byte);
        }
    }

    // The widths of the code page's characters in the font, measured as they are first met.
    void widths(const QFont& font) const
    {
        if (m_metrics && m_font == font)
            return;
        m_font = font;
        m_metrics = std::make_unique<QFontMetricsF>(font);
        m_widest = m_metrics->maxWidth();
        std::fill(std::begin(m_advance), std::end(m_advance), qreal(-1));
    }
    qreal advance(int byte) const
    {
        qreal& a = m_advance[byte];
        if (a < 0) {
            const char b = char(byte);
            a = m_metrics->horizontalAdvance(FromCp1252(&b, 1));
        }
        return a;
    }
    mutable QFont m_font;
    mutable std::unique_ptr<QFontMetricsF> m_metrics;
    mutable qreal m_widest = 0;
    mutable qreal m_advance[256];
};

} // namespace

TExportWindow::TExportWindow(const QString& className, TExportDef def, QWidget* owner)
    : TForm(className, owner), m_def(std::move(def))
{
    setWindowTitle(m_def.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetFixedClientSize(862, 560);
}

void TExportWindow::BuildContent()
{
    m_grid = new TExportGrid(m_def, this);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 4);
    auto* toolbar = new QHBoxLayout();
    cmdEsporta = new TImage(QStringLiteral("cmdEsporta"), this);
    cmdEsporta->setText(QStringLiteral("Excel"));
    cmdGuida = new TImage(QStringLiteral("cmdGuida"), this);
    cmdGuida->setText(QStringLiteral("Guida"));
    cmdEsci = new TImage(QStringLiteral("cmdEsci"), this);
    cmdEsci->setText(QStringLiteral("Esci"));
    for (TImage* i : {cmdEsporta, cmdGuida, cmdEsci}) {
        i->setAlignment(Qt::AlignCenter);
        i->setMinimumSize(56, 40);
        i->setFrameShape(QFrame::StyledPanel);
        toolbar->addWidget(i);
    }
    toolbar->addStretch();
    lay->addLayout(toolbar);

    grdRecords = new QTableView(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setModel(m_grid);
    grdRecords->setItemDelegate(new TCellDelegate(grdRecords));
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    grdRecords->setColumnWidth(0, 60);
    // Each column as wide as its table says, or as its header text where that is longer.
    const QFontMetrics header(grdRecords->horizontalHeader()->font());
    for (size_t i = 0; i < m_def.columns.size(); ++i) {
        const QString title = m_grid->headerData(int(i) + 1, Qt::Horizontal).toString();
        grdRecords->setColumnWidth(int(i) + 1, qMax(m_def.columns[i].gridWidth,
                                                     header.horizontalAdvance(title) + theme::HeaderPadding));
    }
    lay->addWidget(grdRecords, 1);

    panInfo = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    lay->addWidget(panInfo);

    SetHint(cmdEsporta, panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    SetHint(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    SetHint(cmdEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    ClearHintOnHover(this, panInfo);
    ClearHintOnHover(grdRecords->viewport(), panInfo);

    connect(cmdEsporta, &TImage::clicked, this, [this] { cmdEsportaClick(); });
    connect(cmdGuida, &TImage::clicked, this, [this] { cmdGuidaClick(); });
    connect(cmdEsci, &TImage::clicked, this, [this] { cmdEsciClick(); });
}

TExportGrid* TExportWindow::Grid()
{
    EnsureBuilt();
    return m_grid;
}

void TExportWindow::FormShow() { FillGrid(); }

void TExportWindow::FillGrid()
{
    EnsureBuilt();
    m_filled = false;
    try {
        FillExportGrid(m_def, *m_grid);
        m_filled = true;
    } catch (const EArchiveError&) {
        // No export over a grid that could not be filled.
        m_grid->Clear();
        MessageDlg(ArchiveAccessMessage(), MsgType::Error);
    }
    cmdEsporta->setEnabled(m_filled);
}

void TExportWindow::cmdEsportaClick()
{
    EnsureBuilt();
    if (!m_filled)
        return;
    // A cell being edited keeps what was typed: the editor hands it to the grid on losing focus.
    QWidget* focused = QApplication::focusWidget();
    if (focused && grdRecords->viewport()->isAncestorOf(focused))
        grdRecords->setFocus(Qt::OtherFocusReason);
    const std::vector<int> map = exportedGridColumns(m_def);
    TSpreadsheetExport job;
    job.fileName = m_def.fileName;
    job.sheetName = m_def.sheetName;
    job.columns = ExportFileColumns(m_def);
    TExportGrid* grid = m_grid;
    job.writeRows = [grid, map](TSpreadsheetWriter& w) { grid->WriteRows(w, map); };
    job.question = m_def.question;
    RunSpreadsheetExport(job);
}

void TExportWindow::cmdGuidaClick() { ShowHelp(this, m_def.helpTitle); }
