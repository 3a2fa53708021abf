#pragma once
// The spreadsheet file of every export: an HTML table under an ".xls" name, written piece by
// piece in Windows-1252 with no line breaks. Only the bytes: the steps around an export (the
// questions, the failure box, opening the file) are the window's (framework/SpreadsheetExport.h).
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

#include "storage/WholeFile.h"

namespace varnholt {

// Raised by every failed create, write or close of a spreadsheet file.
class ESpreadsheetError : public std::runtime_error {
public:
    explicit ESpreadsheetError(const std::string& what) : std::runtime_error(what) {}
};

// One column of the file: its bold header text, its width and the alignment of its data cells.
// A data cell of an amount column whose trimmed text reads as an amount (an optional minus, digits,
// optionally a comma and decimals; at most 15 digits without the leading zeros of the whole part
// and the trailing zeros of the decimals) is written as a number both Excel and Calc take, with
// the text as shown between its tags; every other cell is text in every reader.
struct TSpreadsheetColumn {
    QString title;
    int width = 0;
    bool rightAligned = false;
    bool amount = false;
};

// Texts of cells are written with & < > " as character entities; everything else stays as it is.
QString SpreadsheetEscape(const QString& text);

// Writes one file piece by piece. The pieces reach the disk in blocks of whole rows of about 1 MB
// (the head with the header row at once), each block handed to the checked writer whole, without
// a copy, so no more than the blocks it has not written yet are ever held in memory. The file is
// written whole through the checked writer: it replaces one of that name only when Close finds
// every block and the final flush written; any failure raises ESpreadsheetError and leaves the old
// file as it was.
class TSpreadsheetWriter {
public:
    // Starts the new file (the old one of that name stays until Close).
    explicit TSpreadsheetWriter(const QString& path);
    ~TSpreadsheetWriter();
    TSpreadsheetWriter(const TSpreadsheetWriter&) = delete;
    TSpreadsheetWriter& operator=(const TSpreadsheetWriter&) = delete;

    // The fixed head with the sheet name, then the header row.
    void WriteHead(const QString& sheetName, const std::vector<TSpreadsheetColumn>& columns);
    // One data row; a cell is written trimmed (blanks and control characters at both ends), an
    // amount as a number. Missing cells are written empty.
    void WriteRow(const QStringList& cells);
    // Row by row without building a list: cell(column) gives each text.
    void WriteRow(const std::function<QString(int column)>& cell);
    // A row cell by cell: BeginRow, one Cell or CellBytes per column in order, EndRow.
    void BeginRow();
    void Cell(const QString& text);
    // A cell already in Windows-1252 (trimmed and escaped here like any other).
    void CellBytes(const char* bytes, qsizetype size);
    void EndRow();
    // A whole row of cells already in Windows-1252, the same as BeginRow, CellBytes for each, EndRow.
    struct TCellBytes {
        const char* begin;
        const char* end;
    };
    void RowBytes(const TCellBytes* cells, size_t count);
    void WriteTail();
    void Close();

    qint64 BytesWritten() const { return m_written; }

private:
    void piece(const QString& text);
    void pieceBytes(const char* bytes, qsizetype size);
    // Room for bytes more in the block; returns where they go.
    char* room(size_t bytes);
    // Room for the next cell of this many characters; returns where it goes.
    char* cellRoom(size_t characters);
    // Ends the cell whose closing tag ends at d.
    void endCell(char* d);
    // Hands the block to the file; the next bytes start a new one.
    void flush();
    // Room for bytes more, when the block has less (a new block, or the block grown for a row
    // larger than a block).
    char* grow(size_t bytes);
    QString m_path;
    QByteArray m_block;          // the rows not yet handed to the file; its size is its room
    char* m_base = nullptr;      // m_block's bytes
    size_t m_used = 0;           // bytes of m_block in use
    size_t m_cell = 0;           // next column of the row being written
    std::vector<unsigned char> m_kind;   // per column: how its data cells are written
    size_t m_amountRoom = 0;     // room a row needs for the number tags of its amount cells
    TWholeFile m_file;
    bool m_open = false;
    qint64 m_written = 0;
    std::vector<TSpreadsheetColumn> m_columns;
};

// Writes a whole file: head, rowCount rows from cell(row, column), tail. Raises ESpreadsheetError.
void WriteSpreadsheet(const QString& path, const QString& sheetName,
                      const std::vector<TSpreadsheetColumn>& columns, int rowCount,
                      const std::function<QString(int row, int column)>& cell);

} // namespace varnholt
