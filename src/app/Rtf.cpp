/*
 * Escapes text for RTF and writes it: RtfValue and RtfFixed turn a QString into RTF text, and
 * TRtfWriter writes that text as Windows-1252 bytes. Create must come first. A failed Create,
 * write or flush turns every later Write into a no-op and makes Close return false.
 */
#include "app/Rtf.h"

#include "storage/Cp1252.h"

namespace {

QString UnicodeEscape(QChar c)
{
    // RTF takes N as a signed 16-bit number; "?" is the one fallback character (\uc1).
    const int n = c.unicode() > 0x7FFF ? int(c.unicode()) - 0x10000 : int(c.unicode());
    return QStringLiteral("\\u%1?").arg(n);
}

bool InCodePage(QChar c)
{
    return FitsCp1252(QString(c));
}

} // namespace

QString RtfValue(const QString& value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (QChar c : value) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'{': out += QStringLiteral("\\{"); break;
        case u'}': out += QStringLiteral("\\}"); break;
        default:
            // ASCII and code-page characters pass through unchanged; TRtfWriter's Windows-1252
            // conversion later turns each of them into a single byte.
            if (c.unicode() < 0x80 || InCodePage(c))
                out += c;
            else
                out += UnicodeEscape(c);
        }
    }
    return out;
}

QString RtfFixed(const QString& text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            out += c;
        else if (InCodePage(c))
            out += QStringLiteral("\\'%1").arg(uint(uchar(ToCp1252Char(c))), 2, 16, QLatin1Char('0'));
        else
            out += UnicodeEscape(c);
    }
    return out;
}

TRtfWriter::TRtfWriter(const QString& path) : m_file(path) {}

TRtfWriter::~TRtfWriter()
{
    if (m_file.isOpen())
        m_file.close();
}

bool TRtfWriter::Create()
{
    m_ok = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    return m_ok;
}

void TRtfWriter::Write(const QString& piece)
{
    if (!m_ok)
        return;
    const QByteArray bytes = ToCp1252(piece);
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        m_ok = false;
}

bool TRtfWriter::Close()
{
    if (!m_file.isOpen())
        return false;
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        m_ok = false;
    return m_ok;
}
