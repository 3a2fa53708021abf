#pragma once
// Writing RTF documents: a Windows-1252 file written piece by piece, each piece flushed at once,
// and the protection of the values inserted into the fixed RTF text.
#include <QFile>
#include <QString>

// A value typed by the user, made safe for an RTF document: '\', '{' and '}' become "\\", "\{"
// and "\}"; a character outside Windows-1252 becomes "\uN?" (N the signed 16-bit UTF-16 unit,
// one per unit of a surrogate pair). Everything else stays as typed, so accented letters of the
// code page reach the file as their single bytes.
QString RtfValue(const QString& value);

// A fixed text of the program (no control words) written the way the documents carry their
// accented letters: characters beyond ASCII as "\'hh" (the Windows-1252 byte, lower-case hex),
// characters outside the code page as "\uN?". "finalità" -> "finalit\'e0".
QString RtfFixed(const QString& text);

// An RTF file created (or emptied) at path and written piece by piece. Each piece is RTF text
// as it goes into the document (values already passed through RtfValue); it is converted to
// Windows-1252 and flushed at once, so what was written before an error stays in the file.
class TRtfWriter {
public:
    explicit TRtfWriter(const QString& path);
    ~TRtfWriter();
    bool Create();                     // false when the file cannot be created
    void Write(const QString& piece);  // ignored after the first failure
    bool Close();                      // true when creating, every write and closing succeeded
    bool Ok() const { return m_ok; }

private:
    QFile m_file;
    bool m_ok = false;
};
