#pragma once
// The Windows-1252 single-byte code page of every stored and exported text.
#include <QByteArray>
#include <QString>

namespace varnholt {

// A character the code page cannot hold becomes '?'.
QByteArray ToCp1252(const QString& text);
char ToCp1252Char(QChar c);
// The byte of a character in the code page; -1 when it has no byte of its own.
int Cp1252ByteOf(char16_t c);
// True for a byte a font draws as nothing: the controls and the code page's five unused bytes.
inline bool IsCp1252ControlByte(int byte)
{
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
           byte == 0x9D;
}
QString FromCp1252(const QByteArray& bytes);
QString FromCp1252(const char* data, int length);
// The character of each byte (256 entries), for code that decodes byte by byte.
const char16_t* Cp1252Characters();
// Decodes size bytes at bytes into the size characters at out: the one decoder of stored text
// (FromCp1252 and the list lines use it). Only 0x80-0x9F differ from Latin-1, so runs without them
// are widened sixteen bytes at a time.
void DecodeCp1252(const char* bytes, qsizetype size, char16_t* out);
// Encodes size characters at text into the size bytes at out. False when a character has no byte
// of its own in the code page (its byte is then '?', as ToCp1252 writes it; a surrogate pair counts
// as two characters here).
bool EncodeCp1252(const char16_t* text, qsizetype size, char* out);
// True when every character of text has a byte of its own in the code page.
bool FitsCp1252(const QString& text);
// The first character of text the code page cannot hold (both halves of a surrogate pair), or an
// empty string when every character fits.
QString FirstOutsideCp1252(const QString& text);

// Searching stored text without decoding it. The letter-case rule is the program's own (only a-z
// and A-Z fold; "à" matches only "à"), and since the code page keeps a-z and A-Z at their ASCII
// bytes, a match on the stored bytes is the match on the decoded text.
//
// The key of a search text: its bytes in the code page with a-z upper-cased. False when the text
// holds a character the code page cannot hold: no stored text can contain it, so the key must
// never hit (key is then left empty).
bool SearchKeyCp1252(const QString& text, QByteArray& key);
// The byte with a-z upper-cased; every other byte as it is.
inline char UpperAZByte(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 32) : c;
}
// True when key (a search key: a-z already upper-cased) occurs in the size bytes at data, letters
// a-z compared without case. An empty key occurs everywhere.
bool ContainsKeyCp1252(const char* data, qsizetype size, const QByteArray& key);

} // namespace varnholt
