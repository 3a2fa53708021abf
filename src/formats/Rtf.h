#pragma once
// Writing RTF documents: a Windows-1252 file written piece by piece through the checked whole-file
// writer, and the protection of the values inserted into the fixed RTF text.
#include <QString>

#include "storage/WholeFile.h"

namespace varnholt {

// A value typed by the user, made safe for an RTF document: '\', '{' and '}' become "\\", "\{"
// and "\}"; a character outside Windows-1252 becomes "\uN?" (N the signed 16-bit UTF-16 unit,
// one per unit of a surrogate pair). Everything else stays as typed, so accented letters of the
// code page reach the file as their single bytes.
QString RtfValue(const QString& value);

// A fixed text of the program (no control words) written the way the documents carry their
// accented letters: characters beyond ASCII as "\'hh" (the Windows-1252 byte, lower-case hex),
// characters outside the code page as "\uN?". "finalità" -> "finalit\'e0".
QString RtfFixed(const QString& text);

// An RTF file written whole at path, piece by piece. Each piece is RTF text as it goes into the
// document (values already passed through RtfValue), converted to Windows-1252. The new document
// replaces an old one only when Close finds every piece and the final flush written; after any
// failure the old document stays as it was.
class TRtfWriter {
public:
    explicit TRtfWriter(const QString& path);
    ~TRtfWriter();
    bool Create();                     // false when the file cannot be created
    void Write(const QString& piece);  // ignored after the first failure
    bool Close();                      // true when creating, every write and the replacing succeeded
    bool Ok() const { return m_ok; }

private:
    TWholeFile m_file;
    bool m_ok = false;
    bool m_created = false;
};

} // namespace varnholt
