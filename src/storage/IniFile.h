#pragma once
// INI text files: UTF-8, written with a byte-order mark (read with or without), LF line ends,
// sections and keys kept in the order first written, names compared without regard to a-z case.
// A file saved by hand keeps its text: without a mark, bytes that are not UTF-8 are read as
// Windows-1252 (an editor's "ANSI"), and CR LF, LF and a lone CR all end a line.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace varnholt {

class TIniFile {
public:
    TIniFile() = default;
    // Reads and parses the whole file when it exists; a missing or unreadable file gives an empty object.
    explicit TIniFile(const QString& path);

    void Parse(const QByteArray& bytes);
    QByteArray Serialize() const;

    QString ReadString(const QString& section, const QString& key, const QString& def = QString()) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    bool SectionExists(const QString& section) const;

    // Writes the whole content back atomically (new file, then rename); false on failure, and
    // false for a file that exists but could not be read, whose content would otherwise be lost.
    bool UpdateFile();
    QString Path() const { return m_path; }

private:
    struct Entry { QString key; QString value; };
    struct Section { QString name; std::vector<Entry> entries; };
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;
    Section* addSection(const QString& name);
    QString m_path;
    std::vector<Section> m_sections;
    QHash<QString, size_t> m_index;   // section name folded to A-Z -> position in m_sections
    bool m_unread = false; // the file exists but could not be read: never written over
};

// The settings object of "Varnholt.ini": open, read, write, release. Release writes the whole
// file back every time (so the first use creates it) and returns false when the write failed;
// the caller tells the user (storage never shows a box). The destructor releases what was not
// released yet and cannot report: call Release where a failure matters.
class TSettings {
public:
    TSettings(); // opens ProgramFolder() + "Varnholt.ini"
    explicit TSettings(const QString& path);
    ~TSettings(); // releases if not yet released
    QString Read(const QString& section, const QString& key) const;
    void Write(const QString& section, const QString& key, const QString& value); // value trimmed
    bool Release();

private:
    TIniFile m_ini;
    bool m_released = false;
};

} // namespace varnholt
