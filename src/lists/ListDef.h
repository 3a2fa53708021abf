#pragma once
// A list's definition: the member table of a lookup or flag list (its file, filters or rule, line,
// order, texts and pick), as the list windows and the scan read it.
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <vector>

#include "lists/LineBuilder.h"
#include "storage/RecordLayout.h"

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
    // reads only the stretches holding those and the fields of the filters typed
    // (varnholt::StretchesToRead), the rest of each record left zero. Empty: whole records. A pick
    // always reads its whole record again.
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
