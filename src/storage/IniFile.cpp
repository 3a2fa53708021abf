#include "storage/IniFile.h"

#include "text/Cp1252.h"
#include "storage/FileIo.h"
#include "storage/Messages.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"
#include "storage/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace varnholt {

namespace {

const char kBom[] = "\xEF\xBB\xBF";

// A line break inside a value would split it into lines of their own.
QString singleLine(const QString& s)
{
    QString out = s;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (out.at(i) == u'\n' || out.at(i) == u'\r')
            out[i] = QLatin1Char(' ');
    return out;
}

} // namespace

TIniFile::TIniFile(const QString& path) : m_path(path)
{
    // A folder, FIFO or device of that name is never opened (it could wait for ever) nor replaced.
    if (IsSpecialFile(path)) {
        m_unread = true;
        return;
    }
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        m_unread = f.error() != QFileDevice::NoError;
        Parse(bytes);
    } else {
        m_unread = QFileInfo::exists(path);
    }
}

void TIniFile::Parse(const QByteArray& bytes)
{
    m_sections.clear();
    m_index.clear();
    // A byte-order mark selects the encoding of the whole file (an editor may save the file as
    // UTF-16); without one the file is UTF-8.
    QByteArrayView data(bytes);
    QString text;
    if (data.startsWith(QByteArrayView(kBom, 3))) {
        text = QString::fromUtf8(data.sliced(3));
    } else if (data.startsWith(QByteArrayView("\xFF\xFE", 2)) || data.startsWith(QByteArrayView("\xFE\xFF", 2))) {
        QStringDecoder utf16(data.at(0) == '\xFF' ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = utf16(data.sliced(2));
    } else {
        // Without a mark: UTF-8 when the bytes are UTF-8, else the Windows-1252 of a hand-saved file.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = utf8(data);
        if (utf8.hasError())
            text = FromCp1252(bytes);
    }
    Section* current = nullptr;
    qsizetype start = 0;
    while (start <= text.size()) {
        // CR LF, LF or a lone CR ends the line.
        qsizetype end = start;
        while (end < text.size() && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        const QString line = Trim(text.mid(start, end - start));
        start = end + 1;
        if (end + 1 < text.size() && text.at(end) == QLatin1Char('\r') && text.at(end + 1) == QLatin1Char('\n'))
            ++start;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) && line.size() >= 2) {
            const QString name = Trim(line.mid(1, line.size() - 2));
            current = findSection(name);
            if (!current)
                current = addSection(name);
            continue;
        }
        if (!current)
            continue; // before the first section
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue; // not a key line
        current->entries.push_back(Entry{Trim(line.left(eq)), Trim(line.mid(eq + 1))});
    }
}

QByteArray TIniFile::Serialize() const
{
    QString text;
    for (const Section& s : m_sections) {
        text += QLatin1Char('[') + s.name + QStringLiteral("]\n");
        for (const Entry& e : s.entries)
            text += e.key + QLatin1Char('=') + e.value + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    return QByteArray(kBom, 3) + text.toUtf8();
}

TIniFile::Section* TIniFile::findSection(const QString& name)
{
    const auto it = m_index.constFind(UpperAZ(name));
    return it == m_index.constEnd() ? nullptr : &m_sections[*it];
}

const TIniFile::Section* TIniFile::findSection(const QString& name) const
{
    const auto it = m_index.constFind(UpperAZ(name));
    return it == m_index.constEnd() ? nullptr : &m_sections[*it];
}

TIniFile::Section* TIniFile::addSection(const QString& name)
{
    m_index.insert(UpperAZ(name), m_sections.size());
    m_sections.push_back(Section{name, {}});
    return &m_sections.back();
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const Section* s = findSection(section);
    if (!s)
        return def;
    for (const Entry& e : s->entries)
        if (SameTextAZ(e.key, key))
            return e.value;
    return def;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    Section* s = findSection(section);
    if (!s)
        s = addSection(singleLine(section));
    for (Entry& e : s->entries)
        if (SameTextAZ(e.key, key)) {
            e.value = singleLine(value);
            return;
        }
    s->entries.push_back(Entry{singleLine(key), singleLine(value)});
}

bool TIniFile::SectionExists(const QString& section) const
{
    return findSection(section) != nullptr;
}

bool TIniFile::UpdateFile()
{
    if (m_path.isEmpty() || m_unread)
        return false;
    // The checked writer never replaces a file the user may not write, and leaves the old file as
    // it was when any byte or the final flush fails.
    return WriteWholeFile(m_path, Serialize());
}

TSettings::TSettings() : m_ini(ProgramFolder() + QStringLiteral("Varnholt.ini")) {}

TSettings::TSettings(const QString& path) : m_ini(path) {}

TSettings::~TSettings()
{
    if (!m_released)
        Release();
}

QString TSettings::Read(const QString& section, const QString& key) const
{
    return m_ini.ReadString(section, key, QString());
}

void TSettings::Write(const QString& section, const QString& key, const QString& value)
{
    m_ini.WriteString(section, key, Trim(value));
}

bool TSettings::Release()
{
    m_released = true;
    return m_ini.UpdateFile();
}

} // namespace varnholt
