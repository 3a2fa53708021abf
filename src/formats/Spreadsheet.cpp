#include "formats/Spreadsheet.h"

#include <QFile>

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

// Rows are handed to the system in blocks of about this size.
constexpr qsizetype kFlushBytes = 65536;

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
    m_pending.reserve(kFlushBytes + 32768);
}

TSpreadsheetWriter::~TSpreadsheetWriter() = default;   // a file not closed is dropped, the old one kept

void TSpreadsheetWriter::flush()
{
    if (!m_open)
        fail("file not open", m_path, 0);
    const bool ok = m_file.Write(m_pending);
    m_written = m_file.BytesWritten();
    m_pending.resize(0); // keeps its room for the next row
    if (!ok) {
        m_open = false;
        m_file.Cancel();
        fail("write failed", m_path, m_file.Error());
    }
}

void TSpreadsheetWriter::pieceBytes(const char* bytes, qsizetype size) { m_pending.append(bytes, size); }

void TSpreadsheetWriter::piece(const QString& text) { m_pending.append(ToCp1252(text)); }

namespace {

// ASCII characters copied as they are (not control characters, not & < > ").
struct PlainTable {
    bool plain[128];
    PlainTable()
    {
        for (int c = 0; c < 128; ++c)
            plain[c] = c != '&' && c != '<' && c != '>' && c != '"';
    }
};
const PlainTable kPlain;

} // namespace

namespace {

// Appends text trimmed (characters up to U+0020 at both ends), escaped and in Windows-1252.
// Char is char16_t (texts) or unsigned char (bytes already in the code page).
template <class Char> void appendCell(QByteArray& out, const Char* p, qsizetype e)
{
    qsizetype b = 0;
    while (b < e && p[b] <= 0x20)
        ++b;
    while (e > b && p[e - 1] <= 0x20)
        --e;
    if (b == e)
        return;
    const qsizetype start = out.size();
    out.resize(start + (e - b) * 6); // room for an entity per character
    char* const base = out.data();
    char* d = base + start;
    for (qsizetype i = b; i < e; ++i) {
        const auto c = p[i];
        if (c < 0x80 && kPlain.plain[c]) {
            *d++ = char(c);
            continue;
        }
        switch (c) {
        case '&': std::memcpy(d, "&amp;", 5); d += 5; break;
        case '<': std::memcpy(d, "&lt;", 4); d += 4; break;
        case '>': std::memcpy(d, "&gt;", 4); d += 4; break;
        case '"': std::memcpy(d, "&quot;", 6); d += 6; break;
        default:
            if constexpr (sizeof(Char) == 1) {
                *d++ = char(c);
            } else {
                // A character beyond the 16-bit range is one character: one '?'.
                if (QChar::isHighSurrogate(c) && i + 1 < e && QChar::isLowSurrogate(p[i + 1]))
                    ++i;
                *d++ = ToCp1252Char(QChar(p[i]));
            }
            break;
        }
    }
    out.resize(d - base);
}

const char kLeft[] = "<td class=\"t\" style=\"text-align: left;\">";
const char kRight[] = "<td class=\"t\" style=\"text-align: right;\">";

} // namespace

void TSpreadsheetWriter::openCell()
{
    const bool right = m_cell < int(m_columns.size()) && m_columns[size_t(m_cell)].rightAligned;
    if (right)
        pieceBytes(kRight, sizeof(kRight) - 1);
    else
        pieceBytes(kLeft, sizeof(kLeft) - 1);
    ++m_cell;
}

void TSpreadsheetWriter::BeginRow()
{
    m_cell = 0;
    pieceBytes("<tr>", 4);
}

void TSpreadsheetWriter::Cell(const QString& text)
{
    openCell();
    appendCell(m_pending, reinterpret_cast<const char16_t*>(text.constData()), text.size());
    pieceBytes("</td>", 5);
}

void TSpreadsheetWriter::CellBytes(const char* bytes, qsizetype size)
{
    openCell();
    appendCell(m_pending, reinterpret_cast<const uchar*>(bytes), size);
    pieceBytes("</td>", 5);
}

void TSpreadsheetWriter::EndRow()
{
    pieceBytes("</tr>", 5);
    if (m_pending.size() >= kFlushBytes)
        flush();
}

void TSpreadsheetWriter::WriteHead(const QString& sheetName, const std::vector<TSpreadsheetColumn>& columns)
{
    m_columns = columns;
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
    if (!m_pending.isEmpty())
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
