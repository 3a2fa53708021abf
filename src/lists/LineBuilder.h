#pragma once
// The columns of a list line: trimmed fields padded or cut to a width, and fixed texts, written
// straight from a record's stored bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <vector>

#include "storage/RecordLayout.h"

// text followed by width blanks, cut to its first width characters (the text is not trimmed:
// callers join trimmed fields first).
QString PadCut(const QString& text, int width);
// A field of the record, trimmed.
QString FieldText(const varnholt::Record& record, const QString& field, int row = 1);
// Appends the field's stored text to line, trimmed, then padded with blanks or cut to width
// (FixedCol(FieldText(...), width)), or whole when width < 0. Lists build a line for every record
// they show: this decodes the stored bytes straight into the line, without a string per field.
void AppendFieldText(QString& line, const varnholt::Record& record, int index, int width = -1, int row = 1);
// True when the field's stored text, trimmed, is exactly text (given in Windows-1252: the flag
// "Sì" is "S\xEC"): the flag lists test every record of the file this way without decoding it.
bool StoredFieldIs(const varnholt::Record& record, int index, const QByteArray& text, int row = 1);

// Builds a list line straight from the stored bytes of a record: trimmed fields in columns of fixed
// width and fixed texts. A list writes it into its block of lines as it is (TListLines, no string a
// line); Line() decodes it into one string. Field(f, width) is FixedCol(FieldText(...), width);
// Field(f) the whole trimmed text.
class TLineBuilder {
public:
    explicit TLineBuilder(const varnholt::Record& record) : m_bytes(record.Bytes()) {}
    TLineBuilder(const TLineBuilder& other)
        : m_bytes(other.m_bytes), m_count(other.m_count), m_length(other.m_length), m_more(other.m_more)
    {
        std::copy(other.m_pieces, other.m_pieces + std::min(other.m_count, kPieces), m_pieces);
    }
    TLineBuilder& operator=(const TLineBuilder&) = delete;
    TLineBuilder& Field(const varnholt::StoredField& field, int width = -1)
    {
        const QByteArrayView text = field.Trimmed(m_bytes);
        int n = int(text.size());
        if (width >= 0 && n > width)
            n = width;
        return add({text.data(), nullptr, n, width < 0 ? n : width});
    }
    // A fixed text: a UTF-16 literal (u"  Prezzo: € "); its bytes are kept by its address.
    template <size_t N> TLineBuilder& Text(const char16_t (&text)[N])
    {
        return add({nullptr, text, int(N - 1), int(N - 1)});
    }
    // The line: allocated once at its length and written piece by piece.
    QString Line() const;
    // Its length in characters.
    qsizetype Length() const { return m_length; }
    // Writes the line's Length() bytes in Windows-1252 to out, which has 16 bytes of room more
    // that may be overwritten; false when a fixed text holds a character the code page has no
    // byte for.
    bool WriteCp1252(char* out) const;

private:
    struct Piece {
        const char* bytes;     // a field's stored bytes (Windows-1252), or
        const char16_t* text;  // a fixed text
        int size;              // characters taken
        int width;             // characters the piece fills (blanks after the field)
    };
    // The pieces of a line: the first ones in the builder, any more after them.
    static constexpr int kPieces = 24;
    TLineBuilder& add(const Piece& piece)
    {
        if (m_count < kPieces)
            m_pieces[m_count] = piece;
        else
            m_more.push_back(piece);
        ++m_count;
        m_length += piece.width;
        return *this;
    }
    const Piece& piece(int k) const { return k < kPieces ? m_pieces[k] : m_more[size_t(k - kPieces)]; }
    const QByteArray& m_bytes;
    int m_count = 0;
    qsizetype m_length = 0;
    std::vector<Piece> m_more;
    Piece m_pieces[kPieces];
};
