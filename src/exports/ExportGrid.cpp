/*
 * Holds an export as a table model whose cells are stored as Windows-1252 bytes. Each row is one
 * contiguous run inside large blocks, kept as a row pointer plus one end offset per cell. A hash
 * of texts overrides cells that were edited or that the code page cannot hold. A fill runs
 * BeginFill, then BeginRow, the cells and EndRow for each row, then EndFill. SortRows reorders
 * rows in place, and WriteExportFile streams them to the sheet, taking bytes directly when a row
 * has no override. Column 0 is the row number, so definition column i is grid column i + 1.
 */
#include "exports/ExportGrid.h"

#include <algorithm>
#include <cstring>

#include "lists/LineSort.h"
#include "lists/Permutation.h"
#include "heap/Heap.h"
#include "text/Cp1252.h"

using namespace varnholt;

// Builds a column with no source that is not an amount. An empty fileTitle falls back to the grid
// title, so the column stays off the sheet only when both are empty.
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

// Marks the column as an amount, which ExportFileColumns passes on to the sheet.
TExportColumn AmountColumn(TExportColumn column)
{
    column.amount = true;
    return column;
}

// ---- Bytes --------------------------------------------------------------------------------------

namespace {

// Smallest block requested: 2 MiB, so many rows share one block.
constexpr size_t kBlockBytes = size_t(2) << 20;

} // namespace

void TExportBytes::Clear()
{
    for (const Block& b : m_blocks)
        FreeLarge(b.data, b.size);
    m_blocks.clear();
    m_row = m_end = m_limit = nullptr;
}

void TExportBytes::grow(size_t bytes)
{
    // The row begun so far moves with it, so its cells stay together.
    const size_t row = m_row ? size_t(m_end - m_row) : 0;
    // Room for the moved row plus the new bytes: a 3 MiB row in progress plus 100 more bytes asks
    // for just over 3 MiB, not 2.
    const size_t size = LargeBlockSize(std::max(kBlockBytes, row + bytes));
    m_blocks.reserve(m_blocks.size() + 1);   // no block to lose if this throws
    char* data = static_cast<char*>(AllocateLarge(size));
    m_blocks.push_back({data, size});
    // The partial row's bytes stay behind, unused, in the old block. Its offsets in m_cellEnd
    // count from the row's start, so they still hold after the copy.
    if (row)
        std::memcpy(data, m_row, row);
    m_row = data;
    m_end = data + row;
    m_limit = data + size;
}

// ---- Grid ---------------------------------------------------------------------------------------

TExportGrid::TExportGrid(const TExportDef& def, QObject* parent) : QAbstractTableModel(parent)
{
    // Grid column 0 is the row number and is read-only; every definition column follows at its
    // index plus one.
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
    // One row per row begun; as a flat table, no index has children.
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
    // Only editable columns accept an edit, and only as EditRole; the text is kept as an override
    // while the bytes stay as they were.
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
    // UserRole gives the column's control name, the name that ColumnOf looks up.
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
    // An override wins over the stored bytes; the hash lookup is skipped while there are no
    // overrides.
    if (!m_edits.isEmpty()) {
        auto it = m_edits.constFind(key(row, column));
        if (it != m_edits.constEnd())
            return it.value();
    }
    const char* begin = cellBegin(row, column);
    // A cell's bytes run from the previous cell's end offset to its own: for offsets {1, 9} over
    // "1Aspirina", column 1 is bytes 1 to 9.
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
    // Drops bytes, rows and overrides inside a model reset, so views re-read an empty grid.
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
    // A negative expected count reserves nothing; the model stays in reset until EndFill.
    const qint64 rows = qMax<qint64>(expectedRows, 0);
    m_rowBegin.reserve(size_t(rows));
    // One end offset per cell: rows times columns, with the number column included.
    m_cellEnd.reserve(size_t(rows) * size_t(m_names.size()));
}

void TExportGrid::BeginRow()
{
    m_bytes.BeginRow();
    // Provisional: EndRow sets it again once the row's cells have settled in their block.
    m_rowBegin.push_back(m_bytes.RowBegin());
}

void TExportGrid::AddCellBytes(const char* bytes, qsizetype size)
{
    // Room may move the row to a new block; the returned pointer is where this cell's bytes go,
    // and their end closes the cell.
    char* d = m_bytes.Room(size_t(size));
    if (size > 0)
        std::memcpy(d, bytes, size_t(size));
    endCell(d + size);
}

void TExportGrid::AddCell(const QString& text)
{
    // The lossy bytes are still written so the row's offsets stay in step, and Cell and WriteRows
    // find the override first.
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

// Replaces every row from texts; a cell past the end of a list comes out empty through
// QStringList::value.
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
        // A row is written from its bytes unless one of its exported cells has an override.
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
                // Column 0 starts at the row's start, and any other column at the previous cell's
                // end.
                cells[i] = {row + (c == 0 ? 0 : ends[c - 1]), row + ends[c]};
            }
            writer.RowBytes(cells.data(), cells.size());
            continue;
        }
        // A row with an override goes cell by cell: overrides as text, the other cells as their
        // bytes.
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
    // order[i] is the old index of the row that goes to place i, which is how the remap of the
    // edits below reads it.
    std::vector<uint32_t> order = SortedOrderAZ(pointers);
    const size_t n = size_t(m_names.size());
    // The edited cells follow their rows.
    QHash<qint64, QString> edits;
    if (!m_edits.isEmpty())
        for (size_t i = 0; i < count; ++i)
            for (size_t c = 0; c < n; ++c) {
                auto it = m_edits.constFind(key(int(order[i]), int(c)));
                if (it != m_edits.constEnd())
                    edits.insert(key(int(i), int(c)), it.value());
            }
    beginResetModel();
    // Swaps whole rows, meaning the pointer and its n end offsets, which count from the row's
    // start and so move unchanged; the bytes themselves stay where they are.
    ApplyOrder(order.data(), count, [this, n](size_t a, size_t b) {
        std::swap(m_rowBegin[a], m_rowBegin[b]);
        std::swap_ranges(m_cellEnd.begin() + qsizetype(a * n), m_cellEnd.begin() + qsizetype(a * n + n),
                         m_cellEnd.begin() + qsizetype(b * n));
    });
    // The overrides were rekeyed to the new row numbers before the swaps.
    m_edits = std::move(edits);
    endResetModel();
}

// ---- File ---------------------------------------------------------------------------------------

std::vector<TSpreadsheetColumn> ExportFileColumns(const TExportDef& def)
{
    // Uses the same test as ExportedGridColumns, so the sheet's column list and the grid columns
    // written line up one for one.
    std::vector<TSpreadsheetColumn> out;
    for (const TExportColumn& c : def.columns)
        if (!c.fileTitle.isEmpty())
            out.push_back({c.fileTitle, c.fileWidth, c.rightAligned, c.amount});
    return out;
}

std::vector<int> ExportedGridColumns(const TExportDef& def)
{
    std::vector<int> out;
    for (size_t i = 0; i < def.columns.size(); ++i)
        if (!def.columns[i].fileTitle.isEmpty())
            out.push_back(int(i) + 1);
    return out;
}

// Writes the header, then the rows, then the tail, then closes the file, in that order.
void WriteExportFile(const TExportDef& def, const TExportGrid& grid, const QString& path)
{
    TSpreadsheetWriter w(path);
    w.WriteHead(def.sheetName, ExportFileColumns(def));
    grid.WriteRows(w, ExportedGridColumns(def));
    w.WriteTail();
    w.Close();
}
