#include "formats/Spreadsheet.h"

#include <algorithm>
#include <cstring>

#include "formats/CellEscape.h"
#include "storage/FileIo.h"
#include "text/Cp1252.h"

namespace varnholt {

namespace {

[[noreturn]] void fail(const char* what, const QString& path, int err)
{
    throw ESpreadsheetError(FileErrorText(what, path, err));
}

const char* const kHead[] = {
    "<head>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
    "<!--[if gte mso 9]><xml>",
    "<x:ExcelWorkbook>",
    "<x:ExcelWorksheets>",
    "<x:ExcelWorksheet>",
};

const char* const kOptions[] = {
    "<x:WorksheetOptions>",
    "<x:Selected/>",
    "<x:Panes>",
    "<x:Pane>",
    "<x:Number>1</x:Number>",
    "<x:ActiveRow>3</x:ActiveRow>",
    "</x:Pane>",
    "</x:Panes>",
    "<x:ProtectContents>False</x:ProtectContents>",
    "<x:ProtectObjects>False</x:ProtectObjects>",
    "<x:ProtectScenarios>False</x:ProtectScenarios>",
    "</x:WorksheetOptions>",
    "</x:ExcelWorksheet>",
    "</x:ExcelWorksheets>",
    "</x:ExcelWorkbook>",
    "</xml><![endif]-->",
    // Every data cell is text in every reader (no number, no date, no formula made of it), but
    // the amounts of amount columns, which are numbers of their own.
    "<style>.t{mso-number-format:\"\\@\";}</style>",
    "</head>",
    "<body>",
    "<table x:str>",
};

// Rows are handed to the system in blocks of about this size (few calls, the block still small
// against the file).
constexpr size_t kBlockBytes = size_t(1) << 20;

} // namespace

QString SpreadsheetEscape(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const char16_t c = text.at(i).unicode();
        if (c == u'&' || c == u'<' || c == u'>' || c == u'"')
            break;
        ++i;
    }
    if (i == n)
        return text;
    QString out = text.left(i);
    out.reserve(n + 16);
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        default: out += c; break;
        }
    }
    return out;
}

TSpreadsheetWriter::TSpreadsheetWriter(const QString& path) : m_path(path), m_file(path)
{
    if (!m_file.Open())
        fail("cannot create", path, m_file.Error());
    m_open = true;
}

TSpreadsheetWriter::~TSpreadsheetWriter() = default;   // a file not closed is dropped, the old one kept

void TSpreadsheetWriter::flush()
{
    if (!m_open)
        fail("file not open", m_path, 0);
    m_block.truncate(qsizetype(m_used));
    const bool ok = m_file.WriteBuffer(std::move(m_block));
    m_block = QByteArray();
    m_base = nullptr;
    m_used = 0;
    m_written = m_file.BytesWritten();
    if (!ok) {
        m_open = false;
        m_file.Cancel();
        fail("write failed", m_path, m_file.Error());
    }
}

char* TSpreadsheetWriter::grow(size_t bytes)
{
    if (m_used == 0) {
        // A new block: room for a block of rows, or for the one row that is larger.
        const qsizetype size = qsizetype(std::max(kBlockBytes + 65536, bytes));
        m_block = m_file.Buffer(size);
        m_block.resize(size);
    } else {
        // A row larger than what is left of the block: the block grows for it.
        m_block.resize(qsizetype(m_used + bytes + 65536));
    }
    m_base = m_block.data();
    return m_base + m_used;
}

inline char* TSpreadsheetWriter::room(size_t bytes)
{
    if (size_t(m_block.size()) - m_used < bytes)
        return grow(bytes);
    return m_base + m_used;
}

void TSpreadsheetWriter::pieceBytes(const char* bytes, qsizetype size)
{
    std::memcpy(room(size_t(size)), bytes, size_t(size));
    m_used += size_t(size);
}

void TSpreadsheetWriter::piece(const QString& text)
{
    const QByteArray bytes = ToCp1252(text);
    pieceBytes(bytes.constData(), bytes.size());
}

namespace {

// [b, e) without the characters up to U+0020 at both ends.
template <class Char> inline void trim(const Char*& b, const Char*& e)
{
    while (b < e && *b <= 0x20)
        ++b;
    while (e > b && e[-1] <= 0x20)
        --e;
}

// The opening tags of text cells, each in 48 bytes (copied whole, the room after the tag
// overwritten by the text).
alignas(16) const char kLeft[48] = "<td class=\"t\" style=\"text-align: left;\">";
alignas(16) const char kRight[48] = "<td class=\"t\" style=\"text-align: right;\">";
constexpr size_t kLeftSize = sizeof("<td class=\"t\" style=\"text-align: left;\">") - 1;
constexpr size_t kRightSize = sizeof("<td class=\"t\" style=\"text-align: right;\">") - 1;
static_assert(kLeftSize < 48 && kRightSize < 48, "the room of a cell's tags");
constexpr size_t kCellTags = 48 + 8;   // room of a cell's tags: the opening one, "</td>" in 8

// How a column's data cells are written.
enum : unsigned char { kRightAligned = 1, kAmountColumn = 2 };

// The most digits of an amount written as a number: a decimal of up to 15 digits comes back from
// a double as written, in Excel and Calc alike (16 may not: 99999999999999,99 reads 1E+14).
constexpr ptrdiff_t kAmountDigits = 15;
// Room of an amount's value: a minus, "0", the point, the digits.
constexpr size_t kValueRoom = 4 + size_t(kAmountDigits);

// The pieces of a number cell around its value: Calc's format is in US English because Calc
// reads a number whose format is of another language as 0.
constexpr char kNumberOpen[] = "<td x:num=\"";
constexpr char kNumberSdval[] = "\" sdval=\"";
constexpr char kNumberLeft[] = "\" sdnum=\"1033;0;#,##0.00\" style=\"text-align: left;\">";
constexpr char kNumberRight[] = "\" sdnum=\"1033;0;#,##0.00\" style=\"text-align: right;\">";
// Room of a number cell's tags beyond those of a text cell.
constexpr size_t kNumberTags = 128;
static_assert(sizeof(kNumberOpen) + sizeof(kNumberSdval) + sizeof(kNumberRight) + 2 * kValueRoom + 8 <=
                  kNumberTags, "the room of a number cell's tags");

// The value of an amount text written at v with a decimal point: no leading zeros in the whole
// part ("0" when it has none), no trailing zeros in the decimals, no point when none is left, no
// minus for zero. Returns its end, or nullptr when [b, e) is no amount: an optional minus, digits,
// optionally a comma and digits, with at most kAmountDigits digits once those zeros are left out.
// The digits are copied, so the value is exactly the text's.
template <class Char> char* amountValue(char* v, const Char* b, const Char* e)
{
    const bool minus = b < e && *b == '-';
    const Char* whole = minus ? b + 1 : b;
    const Char* p = whole;
    while (p < e && *p >= '0' && *p <= '9')
        ++p;
    const Char* wholeEnd = p;
    if (wholeEnd == whole)
        return nullptr;
    const Char* decimals = p;
    const Char* decimalsEnd = p;
    if (p < e && *p == ',') {
        decimals = ++p;
        while (p < e && *p >= '0' && *p <= '9')
            ++p;
        decimalsEnd = p;
        if (decimalsEnd == decimals)
            return nullptr;
    }
    if (p != e)
        return nullptr;
    while (whole < wholeEnd && *whole == '0')
        ++whole;
    while (decimalsEnd > decimals && decimalsEnd[-1] == '0')
        --decimalsEnd;
    if ((wholeEnd - whole) + (decimalsEnd - decimals) > kAmountDigits)
        return nullptr;
    if (minus && (whole < wholeEnd || decimals < decimalsEnd))
        *v++ = '-';
    if (whole == wholeEnd)
        *v++ = '0';
    for (; whole < wholeEnd; ++whole)
        *v++ = char(*whole);
    if (decimals < decimalsEnd) {
        *v++ = '.';
        for (; decimals < decimalsEnd; ++decimals)
            *v++ = char(*decimals);
    }
    return v;
}

template <size_t N> inline char* put(char* d, const char (&text)[N])
{
    std::memcpy(d, text, N - 1);
    return d + N - 1;
}

// The cell of an amount column as a number when its trimmed text [b, e) is an amount: the value
// for Excel and for Calc, the column's alignment, the text as shown (digits, minus and comma only,
// nothing to escape). Returns the end of the cell, or nullptr (nothing written) for any other
// text. d has room for kNumberTags bytes and the text.
template <class Char> char* numberCell(char* d, bool right, const Char* b, const Char* e)
{
    char value[kValueRoom];
    const char* valueEnd = amountValue(value, b, e);
    if (!valueEnd)
        return nullptr;
    const size_t size = size_t(valueEnd - value);
    d = put(d, kNumberOpen);
    std::memcpy(d, value, size);
    d = put(d + size, kNumberSdval);
    std::memcpy(d, value, size);
    d = right ? put(d + size, kNumberRight) : put(d + size, kNumberLeft);
    for (; b < e; ++b)
        *d++ = char(*b);
    return put(d, "</td>");
}

inline char* escape(char* d, const uchar* b, const uchar* e) { return EscapeCellBytes(d, b, e); }
inline char* escape(char* d, const char16_t* b, const char16_t* e) { return EscapeCellText(d, b, e); }

// One data cell of a column of this kind from its text [b, e), trimmed here; returns its end.
// d has room for kCellTags bytes, 6 bytes per character and, in an amount column, kNumberTags more.
template <class Char> inline char* dataCell(char* d, unsigned char kind, const Char* b, const Char* e)
{
    trim(b, e);
    if (kind & kAmountColumn)
        if (char* end = numberCell(d, kind & kRightAligned, b, e))
            return end;
    if (kind & kRightAligned) {
        std::memcpy(d, kRight, 48);
        d += kRightSize;
    } else {
        std::memcpy(d, kLeft, 48);
        d += kLeftSize;
    }
    d = escape(d, b, e);
    std::memcpy(d, "</td>\0\0\0", 8);
    return d + 5;
}

} // namespace

// Room of a cell: its tags (a number's included), 6 bytes per character.
char* TSpreadsheetWriter::cellRoom(size_t characters)
{
    return room(kCellTags + kNumberTags + 6 * characters);
}

void TSpreadsheetWriter::endCell(char* d)
{
    m_used = size_t(d - m_base);
    ++m_cell;
}

void TSpreadsheetWriter::BeginRow()
{
    m_cell = 0;
    pieceBytes("<tr>", 4);
}

void TSpreadsheetWriter::Cell(const QString& text)
{
    const char16_t* b = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* e = b + text.size();
    const unsigned char kind = m_cell < m_kind.size() ? m_kind[m_cell] : 0;
    endCell(dataCell(cellRoom(size_t(e - b)), kind, b, e));
}

void TSpreadsheetWriter::CellBytes(const char* bytes, qsizetype size)
{
    const uchar* b = reinterpret_cast<const uchar*>(bytes);
    const uchar* e = b + size;
    const unsigned char kind = m_cell < m_kind.size() ? m_kind[m_cell] : 0;
    endCell(dataCell(cellRoom(size_t(size)), kind, b, e));
}

void TSpreadsheetWriter::RowBytes(const TCellBytes* cells, size_t count)
{
    size_t characters = 0;
    for (size_t i = 0; i < count; ++i)
        characters += size_t(cells[i].end - cells[i].begin);
    // Room for the whole row at once: no check per cell.
    char* d = room(16 + count * kCellTags + m_amountRoom + 6 * characters);
    std::memcpy(d, "<tr>", 4);
    d += 4;
    const size_t kinds = std::min(count, m_kind.size());
    for (size_t i = 0; i < count; ++i)
        d = dataCell(d, i < kinds ? m_kind[i] : 0, reinterpret_cast<const uchar*>(cells[i].begin),
                     reinterpret_cast<const uchar*>(cells[i].end));
    std::memcpy(d, "</tr>", 5);
    m_used = size_t(d + 5 - m_base);
    if (m_used >= kBlockBytes)
        flush();
}

void TSpreadsheetWriter::EndRow()
{
    pieceBytes("</tr>", 5);
    if (m_used >= kBlockBytes)
        flush();
}

void TSpreadsheetWriter::WriteHead(const QString& sheetName, const std::vector<TSpreadsheetColumn>& columns)
{
    m_columns = columns;
    m_kind.clear();
    m_amountRoom = 0;
    for (const TSpreadsheetColumn& c : m_columns) {
        m_kind.push_back((c.rightAligned ? kRightAligned : 0) | (c.amount ? kAmountColumn : 0));
        if (c.amount)
            m_amountRoom += kNumberTags;
    }
    static const char kOpen[] = "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                                "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                                "xmlns=\"http://www.w3.org/TR/REC-html40\">";
    pieceBytes(kOpen, sizeof(kOpen) - 1);
    for (const char* p : kHead)
        pieceBytes(p, qsizetype(std::strlen(p)));
    piece(QStringLiteral("<x:Name>") + SpreadsheetEscape(sheetName) + QStringLiteral("</x:Name>"));
    for (const char* p : kOptions)
        pieceBytes(p, qsizetype(std::strlen(p)));

    pieceBytes("<tr>", 4);
    for (const TSpreadsheetColumn& c : m_columns)
        piece(QStringLiteral("<td style=\"text-align: left; font-weight: bold;\" width=") +
              QString::number(c.width) + QLatin1Char('>') + SpreadsheetEscape(c.title) +
              QStringLiteral("</td>"));
    pieceBytes("</tr>", 5);
    flush();
}

void TSpreadsheetWriter::WriteRow(const std::function<QString(int column)>& cell)
{
    BeginRow();
    for (int c = 0; c < int(m_columns.size()); ++c)
        Cell(cell(c));
    EndRow();
}

void TSpreadsheetWriter::WriteRow(const QStringList& cells)
{
    WriteRow([&cells](int c) { return c < cells.size() ? cells.at(c) : QString(); });
}

void TSpreadsheetWriter::WriteTail()
{
    pieceBytes("</table>", 8);
    pieceBytes("</body>", 7);
    pieceBytes("</html>", 7);
    flush();
}

void TSpreadsheetWriter::Close()
{
    if (!m_open)
        return;
    if (m_used > 0)
        flush();
    m_open = false;
    if (!m_file.Commit())
        fail("close failed", m_path, m_file.Error());
}

void WriteSpreadsheet(const QString& path, const QString& sheetName,
                      const std::vector<TSpreadsheetColumn>& columns, int rowCount,
                      const std::function<QString(int row, int column)>& cell)
{
    TSpreadsheetWriter w(path);
    w.WriteHead(sheetName, columns);
    for (int r = 0; r < rowCount; ++r)
        w.WriteRow([&cell, r](int c) { return cell(r, c); });
    w.WriteTail();
    w.Close();
}

} // namespace varnholt
