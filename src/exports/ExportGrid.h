#pragma once
// The grid of an export window without its widgets: the member table of an export (TExportDef),
// the rows of the grid (TExportGrid, a table model), their fill from the archive and their writing
// to the spreadsheet file. The window (framework/ExportWindow.h) shows them; tests and benchmarks
// run them without a window.
#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "formats/Spreadsheet.h"
#include "storage/RecordLayout.h"

struct TExportColumn {
    QString name;         // grid column name, e.g. "colCognome"
    QString gridTitle;
    int gridWidth = 100;
    // The cell of a record: the fields named here, each trimmed, joined by one blank
    // ({"ComuneRes", "ProvRes"} gives "Roma RM", or "Roma " without a province) ...
    QStringList fields;
    // ... joined by this text instead of the blank (the bytes are copied, nothing is decoded) ...
    QString joiner = QStringLiteral(" ");
    // ... or, when set, this text.
    std::function<QString(const varnholt::Record&)> source;
    bool editable = false;
    QString fileTitle;    // empty: not exported
    int fileWidth = 0;
    bool rightAligned = false;
    // The column shows a stored amount (a price, cost, value, amount or total): in the file a cell
    // that reads as an amount is a number (TSpreadsheetColumn), whatever the alignment.
    bool amount = false;
};

// A column of a table of columns: shown in the grid under title, its cell made of fields, written
// to the file under fileTitle (empty: the grid's title).
TExportColumn ExportColumn(const QString& name, const QString& title, int gridWidth, const QStringList& fields,
                           bool editable, int fileWidth, const QString& fileTitle = QString());
// The same column marked as showing an amount.
TExportColumn AmountColumn(TExportColumn column);

struct TExportDef {
    QString caption;      // window caption
    QString fileName;     // "Pazienti.xls", in the program folder
    QString sheetName;
    QString helpTitle;
    const varnholt::RecordLayout* layout = nullptr;
    std::function<QString()> path;           // the file read, asked when the grid is filled
    std::vector<TExportColumn> columns;      // after the row number column "N."
    // Selection: null takes every record. Returning false skips the record; a record whose texts
    // cannot be read is skipped the same way.
    std::function<bool(const varnholt::Record&)> select;
    // Rows ordered by the text of this column (letters a-z without case); empty: file order.
    QString sortColumn;
    // The confirmation asked before the export; empty: the standard one (ExportQuestion()).
    QString question;
};

// The bytes of the grid's cells, in blocks of 2 MB or more from the large blocks of the heap
// (heap/Heap): a block freed by the last grid or list is taken again with its pages already in
// memory, and a new one costs one page fault per 2 MB where the system has huge pages. The cells
// of a row stay together in one block; full blocks never move.
class TExportBytes {
public:
    TExportBytes() = default;
    ~TExportBytes() { Clear(); }
    TExportBytes(const TExportBytes&) = delete;
    TExportBytes& operator=(const TExportBytes&) = delete;

    // Drops every byte, handing the blocks back.
    void Clear();
    // Starts a row at the current end.
    void BeginRow() { m_row = m_end; }
    // Room for bytes more after End(); returns where they go. When the block has less, the row
    // begun goes to a new block with its bytes so far (RowBegin() changes).
    char* Room(size_t bytes)
    {
        if (size_t(m_limit - m_end) < bytes)
            grow(bytes);
        return m_end;
    }
    // Takes the bytes written up to end (a pointer from the last Room).
    void Take(char* end) { m_end = end; }
    const char* RowBegin() const { return m_row; }
    const char* End() const { return m_end; }

private:
    void grow(size_t bytes);
    struct Block {
        char* data;
        size_t size;
    };
    std::vector<Block> m_blocks;
    char* m_row = nullptr;     // the row being added
    char* m_end = nullptr;     // end of the bytes in the last block
    char* m_limit = nullptr;   // end of the last block
};

// The grid's rows. Column 0 is "colNum"; the others follow def.columns. Cells read from the file
// are kept as their Windows-1252 bytes (the cells of a row one after another) and decoded when
// shown; a cell the user edits keeps the text as typed.
class TExportGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TExportGrid(const TExportDef& def, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Qt::DisplayRole: the title; Qt::UserRole: the column name.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int ColumnOf(const QString& name) const;   // -1 when unknown
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    void Clear();
    // Replaces the rows (each list: column 0 first).
    void SetRows(const std::vector<QStringList>& rows);
    // Writes the rows as data rows of the spreadsheet, the given grid columns in order.
    void WriteRows(varnholt::TSpreadsheetWriter& writer, const std::vector<int>& columns) const;
    // Orders the rows by the text of one column, letters a-z without case; equal texts keep their order.
    void SortRows(int column);

    // Filling, row by row: BeginRow, the cells in column order (AddCell / AddCellBytes), EndRow.
    // expectedRows reserves the room of the rows' places at once.
    void BeginFill(qint64 expectedRows);
    void BeginRow();
    void AddCell(const QString& text);
    void AddCellBytes(const char* bytes, qsizetype size);
    void EndRow();
    void EndFill();

private:
    friend void FillExportGrid(const TExportDef& def, TExportGrid& grid);
    qint64 key(int row, int column) const { return qint64(row) * m_names.size() + column; }
    // Where a cell begins and ends in m_bytes.
    const char* cellBegin(int row, int column) const
    {
        return m_rowBegin[size_t(row)] + (column == 0 ? 0 : m_cellEnd[size_t(key(row, column) - 1)]);
    }
    const char* cellEnd(int row, int column) const
    {
        return m_rowBegin[size_t(row)] + m_cellEnd[size_t(key(row, column))];
    }
    // Ends the cell being added at end (a pointer into m_bytes' room).
    void endCell(char* end)
    {
        m_bytes.Take(end);
        m_cellEnd.push_back(quint32(end - m_bytes.RowBegin()));
    }
    QStringList m_names, m_titles;
    std::vector<bool> m_editable;
    TExportBytes m_bytes;                  // the cells of every row, one after another
    std::vector<const char*> m_rowBegin;   // per row: where its first cell begins in m_bytes
    std::vector<quint32> m_cellEnd;   // per row and column: where the cell ends, from the row's begin
    QHash<qint64, QString> m_edits;   // cells whose text differs from their bytes
};

// Reads the file into the grid: every selected record in file order, the n-th numbered n, then the
// rows ordered by def.sortColumn. Raises EArchiveError on a file error (the grid is then empty).
void FillExportGrid(const TExportDef& def, TExportGrid& grid);
// The columns written to the file (those with a file title), in order.
std::vector<varnholt::TSpreadsheetColumn> ExportFileColumns(const TExportDef& def);
// The grid column of each column written to the file, in order.
std::vector<int> ExportedGridColumns(const TExportDef& def);
// Writes the grid into the spreadsheet file at path. Raises ESpreadsheetError.
void WriteExportFile(const TExportDef& def, const TExportGrid& grid, const QString& path);
