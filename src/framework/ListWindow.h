#pragma once
// The list windows: lookups (filters, then results) and flag lists (results at once). Both show one
// fixed-width text line per record, find a word among the lines, print the lines and pick a record
// into a start-up window by a double click. A member is a TListDef: its file, filters or rule,
// line builder, order, item width, count text, print title and pick.
//
// The scan, the find and the pick are a core without widgets (ScanList, FindNextLine,
// FindPickedRecord), so the window and the benchmarks run the same code.
#include <QAbstractListModel>
#include <QFont>
#include <QListView>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Form.h"
#include "framework/WindowAccess.h"
#include "platform/Dialogs.h"
#include "storage/RecordLayout.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
namespace varnholt { class TReport; }

// ---- Start-up windows and their named controls ---------------------------------------------------

// Start-up windows by name, new windows of their class (NewWindowLike) and the rule for a
// control's text: framework/WindowAccess.h.
// Sets the text of a named control of window (varnholt::SetTextOf). False when the window or the
// control is missing.
bool SetControlText(QWidget* window, const QString& control, const QString& text);
// The text a named control shows; empty when missing (found tells).
QString ControlText(QWidget* window, const QString& control, bool* found = nullptr);
// Ticks or unticks a named check box.
bool SetControlChecked(QWidget* window, const QString& control, bool checked);

// Hands the record (read at its 0-based position) to the start-up window of that name when it
// takes picks (varnholt::ICardPick): the card shows exactly that record and its number. False when
// there is no such window or it takes no picks.
bool PickIntoCard(const QString& window, const varnholt::Record& record, qint64 position);
// The row a numbered tag names: TagRow("presc03", "presc", 7) == 3; 0 when it names no row
// (the digits must be exactly two, from 01 to rows).
int TagRow(const QString& tag, const QString& prefix, int rows);
// A pick into one row of a card: when tag names row NN (TagRow(tag, tagPrefix, rows)), writes text
// into the control controlPrefix + NN of the start-up window of that name. False when the tag names
// no row or the control is missing.
bool PickIntoTaggedRow(const QString& tag, const QString& tagPrefix, int rows, const QString& window,
                       const QString& controlPrefix, const QString& text);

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

// ---- List report --------------------------------------------------------------------------------

// The list report: A4 landscape, title band (txtTitolo), master band (MasterData, txtRiepilogo),
// footer (txtPagina "Stampa eseguita in data [DATE]").
void BuildListReport(varnholt::TReport& report);
std::unique_ptr<varnholt::TReport> MakeListReport();
// Puts the title and the lines into a list report (heights as the design sets them).
void FillListReport(varnholt::TReport& report, const QString& title, const QStringList& lines);
// Fills the report with title and lines, prepares it and prints it.
void PrintListReport(QWidget* owner, varnholt::TReport& report, const QString& title, const QStringList& lines);
// The same on a report of its own.
void PrintListReport(QWidget* owner, const QString& title, const QStringList& lines);

// ---- Window -------------------------------------------------------------------------------------

// The lines a list control shows, with their record positions: one row each, in "Courier New" 12,
// black, every row as wide as the item width (Qt::UserRole: the record position).
class TListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TListModel(QObject* parent = nullptr);
    void SetLines(std::vector<TListLine> lines, int itemWidth);
    void Clear();
    const std::vector<TListLine>& Lines() const { return m_lines; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<TListLine> m_lines;
    QFont m_font;
    QSize m_itemSize;
};

// The list control: a view over its own TListModel, so tens of thousands of lines cost no widget
// item each. A double click anywhere in it is reported once the click has selected.
class TListBox : public QListView {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);
    int count() const { return m_model->rowCount(); }
    // Text and record position of a row (empty and -1 outside the list).
    QString text(int row) const;
    qint64 position(int row) const;
    // The current row, -1 with none; setting it selects that row alone.
    int currentRow() const;
    void setCurrentRow(int row);
    bool isRowSelected(int row) const;
    // Where a row is drawn, in the viewport's coordinates.
    QRect rowRect(int row) const;
    // Font and size of every row.
    QFont itemFont() const;
    QSize itemSize() const;
    void clear() { m_model->Clear(); }
    void SetLines(std::vector<TListLine> lines, int itemWidth) { m_model->SetLines(std::move(lines), itemWidth); }
    const std::vector<TListLine>& Lines() const { return m_model->Lines(); }
signals:
    void dblClick();
protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
private:
    QModelIndex rowIndex(int row) const;
    TListModel* m_model;
};

// Shows the lines in the list control, each itemWidth wide; shows both scroll bars.
void FillListBox(TListBox* list, std::vector<TListLine> lines, int itemWidth);
// Find-next on a list control: the empty-list box (emptyBox type), then FindNextLine.
void ListFindNext(TListBox* list, const QString& findText, QString& lastKey, varnholt::MsgType emptyBox = varnholt::MsgType::Plain);

// The find part of a result panel, shared by the list windows and the invoice summaries:
// the two instruction lines (lblRigo01, lblRigo02) added to lay; the row of the key txtTrova and
// its button btnTrova (Enter in the key moves to the button), for the caller to add; the list
// lstRecords (single selection, uniform rows, both scroll bars), for the caller to size and add.
void AddFindLines(QVBoxLayout* lay, QWidget* pan);
QHBoxLayout* NewFindRow(QWidget* pan, QLineEdit*& key, QPushButton*& find);
TListBox* NewRecordList(QWidget* pan);
QStringList ListLines(const TListBox* list);

class TListWindow : public TForm {
    Q_OBJECT
public:
    TListWindow(const QString& className, TListDef def, QWidget* owner = nullptr);
    const TListDef& Def() const { return m_def; }

    // Handlers, as the buttons and the list run them.
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();
    void btnChiudiClick() { close(); }
    void btnAnnullaClick() { close(); }
    void btnApriClick();               // year panel
    void btnCloseClick() { close(); }  // year panel

    QWidget* panAvvio = nullptr;       // search windows only
    QWidget* panContainer = nullptr;
    TListBox* lstRecords = nullptr;
    QLineEdit* txtTrova = nullptr;
    QPushButton* btnTrova = nullptr;
    QPushButton* btnStampa = nullptr;
    QPushButton* btnChiudi = nullptr;
    QPushButton* btnCerca = nullptr;   // search windows only
    QPushButton* btnAnnulla = nullptr; // search windows only
    QLabel* lblMemory = nullptr;
    QLabel* lblConta = nullptr;        // search windows only
    QLabel* lblAttendere = nullptr;    // search windows only
    QLabel* lblTrovate = nullptr;      // members with a count text
    varnholt::TReport* frxReport = nullptr;      // the list report the window holds
    std::vector<QLineEdit*> filterEdits;
    // Year panel only (TListDef::yearPanel).
    QWidget* panAnno = nullptr;
    QLineEdit* txtAnno = nullptr;
    QPushButton* btnApri = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblFile = nullptr;

protected:
    // The panels, the list and the report, built on first use; until then only lblMemory (and
    // lblFile of a year panel) exist.
    void BuildContent() override;
    void FormShow() override;
    void FormClose() override;
    // Flag lists: fills the list from the file.
    void FillList();
    QString FilePath() const;
    QWidget* MakeResultPanel();
    QWidget* MakeFilterPanel();
    QWidget* MakeYearPanel();

    TListDef m_def;
    QString m_lastKey;
};
