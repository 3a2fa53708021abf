#include "formats/Spreadsheet.h"

#include <QFile>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/Dialogs.h"
#include "platform/Opener.h"
#include "text/Cp1252.h"
#include "storage/FileIo.h"
#include "storage/Messages.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"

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
    // Every data cell is text in every reader: no number, no date, no formula made of it.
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
    takeBlock(0);
}

TSpreadsheetWriter::~TSpreadsheetWriter() = default;   // a file not closed is dropped, the old one kept

void TSpreadsheetWriter::takeBlock(size_t bytes)
{
    m_block.resize(std::max(kBlockBytes + 65536, bytes));
    m_base = m_block.data();
    m_used = 0;
}

void TSpreadsheetWriter::flush()
{
    if (!m_open)
        fail("file not open", m_path, 0);
    const bool ok = m_file.Write(m_base, qsizetype(m_used));
    m_written = m_file.BytesWritten();
    if (!ok) {
        m_open = false;
        m_file.Cancel();
        fail("write failed", m_path, m_file.Error());
    }
    takeBlock(0);
}

char* TSpreadsheetWriter::room(size_t bytes)
{
    if (m_block.size() - m_used < bytes) {
        // A row larger than a block: the block grows for it.
        m_block.resize(m_used + bytes + 65536);
        m_base = m_block.data();
    }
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

// One of & < > " as its entity; returns the end.
inline char* entity(char* d, char c)
{
    switch (c) {
    case '&': std::memcpy(d, "&amp;", 5); return d + 5;
    case '<': std::memcpy(d, "&lt;", 4); return d + 4;
    case '>': std::memcpy(d, "&gt;", 4); return d + 4;
    default: std::memcpy(d, "&quot;", 6); return d + 6;
    }
}

inline bool special(uchar c) { return c == '&' || c == '<' || c == '>' || c == '"'; }

// Copies bytes of the code page to d with & < > " as entities, every other byte as it is; returns
// the end. d has room for 6 bytes per byte. Runs without those four are copied 16 bytes at a time.
char* escapeBytes(char* d, const uchar* p, const uchar* e)
{
#if defined(__SSE2__)
    const __m128i amp = _mm_set1_epi8('&'), lt = _mm_set1_epi8('<'), gt = _mm_set1_epi8('>'),
                  quot = _mm_set1_epi8('"');
    while (e - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, amp), _mm_cmpeq_epi8(v, lt)),
                                         _mm_or_si128(_mm_cmpeq_epi8(v, gt), _mm_cmpeq_epi8(v, quot)));
        // 16 bytes stored whatever comes: the room of 6 bytes per byte left covers them.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v);
        const unsigned bits = unsigned(_mm_movemask_epi8(hit));
        if (bits == 0) {
            p += 16;
            d += 16;
            continue;
        }
        const int k = __builtin_ctz(bits);
        p += k;
        d = entity(d + k, char(*p));
        ++p;
    }
#endif
    for (; p < e; ++p) {
        if (special(*p))
            d = entity(d, char(*p));
        else
            *d++ = char(*p);
    }
    return d;
}

// The same for a text: each character in the code page ('?' for one it cannot hold; a character
// beyond the 16-bit range is one character, one '?').
char* escapeText(char* d, const char16_t* p, const char16_t* e)
{
    for (; p < e; ++p) {
        const char16_t c = *p;
        if (c < 0x80) {
            if (special(uchar(c)))
                d = entity(d, char(c));
            else
                *d++ = char(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && p + 1 < e && QChar::isLowSurrogate(p[1]))
            ++p;
        *d++ = ToCp1252Char(QChar(c));
    }
    return d;
}

// [b, e) without the characters up to U+0020 at both ends.
template <class Char> inline void trim(const Char*& b, const Char*& e)
{
    while (b < e && *b <= 0x20)
        ++b;
    while (e > b && e[-1] <= 0x20)
        --e;
}

// The opening tags of data cells, each in 48 bytes (copied whole, the room after the tag
// overwritten by the text).
alignas(16) const char kLeft[48] = "<td class=\"t\" style=\"text-align: left;\">";
alignas(16) const char kRight[48] = "<td class=\"t\" style=\"text-align: right;\">";
constexpr size_t kLeftSize = sizeof("<td class=\"t\" style=\"text-align: left;\">") - 1;
constexpr size_t kRightSize = sizeof("<td class=\"t\" style=\"text-align: right;\">") - 1;
static_assert(kLeftSize < 48 && kRightSize < 48, "the room of a cell's tags");
constexpr size_t kCellTags = 48 + 8;   // room of a cell's tags: the opening one, "</td>" in 8

} // namespace

// Room of a cell: its opening tag (at most 48 bytes), 6 bytes per character, "</td>".
char* TSpreadsheetWriter::openCell(size_t characters)
{
    char* d = room(kCellTags + 6 * characters);
    if (m_cell < m_right.size() && m_right[m_cell]) {
        std::memcpy(d, kRight, 48);
        d += kRightSize;
    } else {
        std::memcpy(d, kLeft, 48);
        d += kLeftSize;
    }
    ++m_cell;
    return d;
}

void TSpreadsheetWriter::closeCell(char* d)
{
    std::memcpy(d, "</td>\0\0\0", 8);
    m_used = size_t(d + 5 - m_base);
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
    trim(b, e);
    closeCell(escapeText(openCell(size_t(e - b)), b, e));
}

void TSpreadsheetWriter::CellBytes(const char* bytes, qsizetype size)
{
    const uchar* b = reinterpret_cast<const uchar*>(bytes);
    const uchar* e = b + size;
    trim(b, e);
    closeCell(escapeBytes(openCell(size_t(e - b)), b, e));
}

void TSpreadsheetWriter::RowBytes(const TCellBytes* cells, size_t count)
{
    size_t characters = 0;
    for (size_t i = 0; i < count; ++i)
        characters += size_t(cells[i].end - cells[i].begin);
    // Room for the whole row at once: no check per cell.
    char* d = room(16 + count * kCellTags + 6 * characters);
    std::memcpy(d, "<tr>", 4);
    d += 4;
    for (size_t i = 0; i < count; ++i) {
        if (i < m_right.size() && m_right[i]) {
            std::memcpy(d, kRight, 48);
            d += kRightSize;
        } else {
            std::memcpy(d, kLeft, 48);
            d += kLeftSize;
        }
        const uchar* b = reinterpret_cast<const uchar*>(cells[i].begin);
        const uchar* e = reinterpret_cast<const uchar*>(cells[i].end);
        trim(b, e);
        d = escapeBytes(d, b, e);
        std::memcpy(d, "</td>\0\0\0", 8);
        d += 5;
    }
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
    m_right.clear();
    for (const TSpreadsheetColumn& c : m_columns)
        m_right.push_back(c.rightAligned);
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

QString ExportQuestion()
{
    return QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                          "numero di schede presenti in archivio.") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("Si vuole esportare i dati adesso?");
}

QString ExportDoneQuestion()
{
    return QStringLiteral("Le schede in archivio sono state esportate con successo.") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("Si vuole aprire il file di Excel?");
}

QString ExportFailureText()
{
    // The shared first sentence, then the advice of the spreadsheet exports.
    return ExportFailureMessage() + QStringLiteral("\n\r\n\r") +
           QStringLiteral("Accertarsi che il file di Excel non sia già aperto.");
}

TExportOutcome RunSpreadsheetExport(const TSpreadsheetExport& job)
{
    if (MessageDlg(job.question, MsgType::Confirmation) == mrNo)
        return TExportOutcome::Declined;
    const QString path = ProgramFolder() + job.fileName;
    try {
        if (job.writeRows) {
            TSpreadsheetWriter w(path);
            w.WriteHead(job.sheetName, job.columns);
            job.writeRows(w);
            w.WriteTail();
            w.Close();
        } else {
            WriteSpreadsheet(path, job.sheetName, job.columns, job.rowCount, job.cell);
        }
    } catch (const ESpreadsheetError&) {
        ShowMessage(ExportFailureText());
        return TExportOutcome::Failed;
    }
    if (MessageDlg(ExportDoneQuestion(), MsgType::Confirmation) == mrNo)
        return TExportOutcome::Written;
    TMisc::Open(QStringLiteral("\"") + path + QStringLiteral("\""));
    return TExportOutcome::Opened;
}

} // namespace varnholt
