#pragma once
// The core of the list windows, without widgets: a member's table (TListDef), the columns of its
// lines, its filters, the scan that lists a file, the find among the lines and the record of a
// picked line. The windows (framework/ListWindow.h) and the benchmarks run the same code.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <functional>
#include <vector>

#include "storage/RecordLayout.h"

// ---- Line columns -----------------------------------------------------------------------------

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
// width and fixed texts, decoded from Windows-1252 into one buffer and handed out as one string.
// Lists build a line for every record they show: this costs one allocation a line and no string per
// field. Field(f, width) is FixedCol(FieldText(...), width); Field(f) the whole trimmed text.
class TLineBuilder {
public:
    explicit TLineBuilder(const varnholt::Record& record) : m_bytes(record.Bytes()) {}
    TLineBuilder& Field(const varnholt::StoredField& field, int width = -1)
    {
        const QByteArrayView text = field.Trimmed(m_bytes);
        int n = int(text.size());
        if (width >= 0 && n > width)
            n = width;
        return add({text.data(), nullptr, n, width < 0 ? n : width});
    }
    // A fixed text: a UTF-16 literal (u"  Prezzo: € ").
    template <size_t N> TLineBuilder& Text(const char16_t (&text)[N])
    {
        return add({nullptr, text, int(N - 1), int(N - 1)});
    }
    // The line: allocated once at its length and written piece by piece.
    QString Line() const;

private:
    struct Piece {
        const char* bytes;     // a field's stored bytes (Windows-1252), or
        const char16_t* text;  // a fixed text
        int size;              // characters taken
        int width;             // characters the piece fills (blanks after the field)
    };
    TLineBuilder& add(const Piece& piece)
    {
        m_pieces.append(piece);
        m_length += piece.width;
        return *this;
    }
    const QByteArray& m_bytes;
    QVarLengthArray<Piece, 24> m_pieces;
    qsizetype m_length = 0;
};


// ---- The member table ---------------------------------------------------------------------------

enum class TListKind { Search, Flag };

// A filter edit of a search window: its objectName, caption, the record field it tests and its
// highlight rectangle. The edits form the Enter ring in the order given.
struct TListFilter {
    QString edit;
    QString caption;
    QString field;
    QString highlight;
    int row = 1;
};

// A row of a table of filters (texts in UTF-8).
TListFilter ListFilter(const char* edit, const char* caption, const char* field, const char* highlight);
// The filter of a field that names its edit and highlight after it: "txt" + field, "eff" + field.
TListFilter FieldFilter(const char* field, const char* caption);

struct TListDef {
    TListKind kind = TListKind::Search;
    QString caption;                          // window caption
    const varnholt::RecordLayout* layout = nullptr;
    std::function<QString()> path;            // the file, asked at every search, fill and pick
    std::vector<TListFilter> filters;         // search windows
    std::function<QString(const varnholt::Record&)> line;
    // Flag lists (and extra selection): false skips a record, and so does a record the rule cannot
    // read (it throws).
    std::function<bool(const varnholt::Record&)> rule;
    bool sorted = false;                      // lines in CompareTextAZ order, else file order
    int itemWidth = 1600;
    QString countText;                        // "Il presente riepilogo contiene "; empty: no count label
    QString printTitle;
    // Writes the picked record into the window the tag names; null: the list has no pick.
    std::function<void(const varnholt::Record& record, qint64 position, const QString& tag)> pick;
    // Instruction lines of the filter panel; the defaults of the search windows when empty.
    QStringList filterInstructions;
    // Search windows over a year file of the user's choosing: a year panel (panAnno) comes before
    // the filters. Its "Apri" takes exactly four digits and writes the program folder, the year and
    // this extension into the window's lblFile, which is then the file searched and picked (path
    // is not used). The panel's "Cerca" stays disabled: the search needs a year first.
    struct YearPanel {
        bool on = false;
        QString extension;        // ".pre"
        QString title;            // "Importa dati da archivio annuale preventivi."
        QStringList lines;        // instruction lines under the title
        QString prompt;           // "Indicare l'anno solare e premere Apri."
    } yearPanel;
};

// ---- Core ---------------------------------------------------------------------------------------

// A listed line and the record position it came from.
struct TListLine {
    QString text;
    qint64 position = -1;
};

// True when a filter text takes part in a search (its trimmed text is not empty).
bool FilterTakesPart(const QString& text);
// Number of filters that take part.
int FiltersTakingPart(const QStringList& texts);
// True when text, as typed, occurs in field; letters A-Z compared without case.
bool FilterHits(const QString& field, const QString& text);

// Reads the file and lists the records that pass: in a search every filter that takes part must
// occur in its field (filterTexts in the order of def.filters); the rule, when set, must hold.
// Sorted members come back sorted. Raises EArchiveError on any file error.
std::vector<TListLine> ScanList(const TListDef& def, const QString& path, const QStringList& filterTexts);
void SortListLines(std::vector<TListLine>& lines);

// Find-next over the lines. current: the current line (-1 none); lastKey is updated.
// Returns the new current line (the first line when none was current and nothing matched).
// The caller handles an empty list (its message).
int FindNextLine(const QStringList& lines, int current, const QString& findText, QString& lastKey);

// The record of a chosen line: the record at position when its rebuilt line (trimmed) still equals
// the chosen line (trimmed); otherwise the last record of the file whose line equals it.
struct TPickedRecord {
    bool found = false;
    qint64 position = -1;
    QByteArray buffer;
};
// Raises EArchiveError on a file error.
TPickedRecord FindPickedRecord(const TListDef& def, const QString& path, const QString& chosenLine,
                               qint64 position);
