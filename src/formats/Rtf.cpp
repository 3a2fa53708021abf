#include "formats/Rtf.h"

#include "text/Cp1252.h"

namespace varnholt {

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

TRtfWriter::~TRtfWriter() = default;   // an unfinished document is dropped

bool TRtfWriter::Create()
{
    m_created = true;
    m_ok = m_file.Open();
    return m_ok;
}

void TRtfWriter::Write(const QString& piece)
{
    if (m_ok && !m_file.Write(ToCp1252(piece)))
        m_ok = false;
}

bool TRtfWriter::Close()
{
    // A Close without Create, or a second Close, touches nothing and reports false.
    if (!m_created)
        return false;
    m_created = false;
    if (!m_ok) {
        m_file.Cancel();
        return false;
    }
    m_ok = m_file.Commit();
    return m_ok;
}

} // namespace varnholt
