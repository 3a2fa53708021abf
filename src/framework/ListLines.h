#pragma once
// The core of the list windows, without widgets: a member's table (TListDef), the columns of its
// lines, its filters, the scan that lists a file, the find among the lines and the record of a
// picked line. The windows (framework/ListWindow.h) and the benchmarks run the same code.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/LineSort.h"
#include "platform/Heap.h"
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

// ---- The lines of a list ------------------------------------------------------------------------

class TListLines;

// A member's line: a function of the record that gives its text (a QString), or its columns (a
// TLineBuilder), which a list writes straight into its block of lines. Called, it gives the text
// either way.
class TLineFunction {
    template <class F> using Result = std::invoke_result_t<const F&, const varnholt::Record&>;
    template <class F> static constexpr bool kOther = !std::is_same_v<std::decay_t<F>, TLineFunction>;

public:
    TLineFunction() = default;
    template <class F, std::enable_if_t<kOther<F> && std::is_same_v<Result<F>, TLineBuilder>, int> = 0>
    TLineFunction(F columns) : m_columns(std::move(columns))
    {
    }
    template <class F, std::enable_if_t<kOther<F> && !std::is_same_v<Result<F>, TLineBuilder> &&
                                            std::is_convertible_v<Result<F>, QString>, int> = 0>
    TLineFunction(F text) : m_text(std::move(text))
    {
    }
    explicit operator bool() const { return m_text || m_columns; }
    QString operator()(const varnholt::Record& record) const;
    // Adds the record's line, at position, to lines.
    void AppendTo(TListLines& lines, const varnholt::Record& record, qint64 position) const;

private:
    std::function<QString(const varnholt::Record&)> m_text;
    std::function<TLineBuilder(const varnholt::Record&)> m_columns;
};

// A listed line and the record position it came from.
struct TListLine {
    QString text;
    qint64 position = -1;
};

// The lines of a list and the record position of each. The lines lie one after the other in large
// blocks as Windows-1252 bytes, the code page of the fields they are made of: a list of 50,000
// lines costs a few blocks instead of a string each (varnholt::AllocateLarge: huge pages, reused
// from one list to the next), clearing it frees a few blocks, and a line is decoded only when it is
// shown or asked for. A line holding a character the code page has no byte for is kept as it is,
// in UTF-16.
class TListLines {
public:
    TListLines() = default;
    TListLines(const std::vector<TListLine>& lines);
    TListLines(const TListLines& other);
    TListLines(TListLines&& other) noexcept { swap(other); }
    TListLines& operator=(const TListLines& other);
    TListLines& operator=(TListLines&& other) noexcept
    {
        TListLines(std::move(other)).swap(*this);
        return *this;
    }
    void swap(TListLines& other) noexcept;

    size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    QString Text(size_t i) const;
    qint64 Position(size_t i) const { return m_lines[i].position; }
    TListLine operator[](size_t i) const { return {Text(i), Position(i)}; }
    // Line i as stored: true with its Windows-1252 bytes, false for a line kept in UTF-16.
    bool Bytes(size_t i, QByteArrayView& bytes) const;
    QStringList Texts() const;
    operator std::vector<TListLine>() const;

    // Lines to be sorted: each line's sort prefix is taken as it is added, while it is in the
    // processor's cache (framework/LineSort.h).
    void KeepSortPrefixes() { m_keepPrefixes = true; }
    void Append(const QString& text, qint64 position);
    void Append(const TLineBuilder& line, qint64 position);
    void Clear();
    // Puts the lines in the order of the sorted lists: CompareTextAZ, equal lines in the order they
    // had.
    void Sort();

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TListLine;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TListLine;
        const_iterator(const TListLines* lines, size_t i) : m_lines(lines), m_i(i) {}
        TListLine operator*() const { return (*m_lines)[m_i]; }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_i == other.m_i; }
        bool operator!=(const const_iterator& other) const { return m_i != other.m_i; }

    private:
        const TListLines* m_lines;
        size_t m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    struct Line {
        const char* text;   // the bytes, or the UTF-16 code units of a wide line
        uint32_t size;      // bytes or code units
        bool wide;
        qint64 position;
    };
    struct BlockFree {
        size_t size;
        bool large;
        void operator()(char* block) const;
    };
    using Block = std::unique_ptr<char, BlockFree>;
    static constexpr size_t kSlack = 32;
    char* room(size_t bytes, size_t align);
    static varnholt::TSortPrefix prefixOf(const Line& line);
    void added();
    void appendWide(const char16_t* text, qsizetype size, qint64 position);
    std::vector<Line, varnholt::LargeAllocator<Line>> m_lines;
    std::vector<varnholt::TSortPrefix, varnholt::LargeAllocator<varnholt::TSortPrefix>> m_prefixes;
    std::vector<Block> m_blocks;
    char* m_free = nullptr;   // the unused end of the last block
    size_t m_left = 0;
    bool m_anyWide = false;
    bool m_keepPrefixes = false;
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
    TLineFunction line;
    // Flag lists (and extra selection): false skips a record, and so does a record the rule cannot
    // read (it throws).
    std::function<bool(const varnholt::Record&)> rule;
    // The fields the line and the rule read, when they are few in a large record: the scan then
    // reads only those (and the fields of the filters typed) of each record, the rest of the record
    // left zero. Empty: whole records. A pick always reads its whole record again.
    QStringList lineFields;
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

// True when a filter text takes part in a search (its trimmed text is not empty).
bool FilterTakesPart(const QString& text);
// Number of filters that take part.
int FiltersTakingPart(const QStringList& texts);
// True when text, as typed, occurs in field; letters A-Z compared without case.
bool FilterHits(const QString& field, const QString& text);

// Reads the file and lists the records that pass: in a search every filter that takes part must
// occur in its field (filterTexts in the order of def.filters); the rule, when set, must hold.
// Sorted members come back sorted. Raises EArchiveError on any file error.
TListLines ScanList(const TListDef& def, const QString& path, const QStringList& filterTexts);
void SortListLines(std::vector<TListLine>& lines);

// Find-next over the lines. current: the current line (-1 none); lastKey is updated.
// Returns the new current line (the first line when none was current and nothing matched).
// The caller handles an empty list (its message).
int FindNextLine(const QStringList& lines, int current, const QString& findText, QString& lastKey);
// The same over a list's lines, on their stored bytes.
int FindNextLine(const TListLines& lines, int current, const QString& findText, QString& lastKey);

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
