#pragma once
// The card scheme shared by every card window: first, previous, next, last, save, new card and
// duplicate on one archive or year file, with the position label `lblPosizione` as the card's only
// state about the file.
//
// A window builds one TCardScheme, binds each record field to its control, lists the checks its
// save runs, and sets the texts, box types and values that differ from the patient card. The
// toolbar handlers then call First/Previous/Next/Last/Save/New/Duplicate; the window adds its own
// steps (sections shown, focus) through the hooks.
//
//   TCardScheme s(SchedaFarmacoLayout(), [] { return FarmaciFile(); }, lblPosizione);
//   s.BindByName(this);                              // txt<Field>, chk<Field>, lbl<File/Desc>
//   s.SetNewValue(txtPrezzo, "0,00");
//   s.ClearOnDuplicate(chkDaOrdinare);
//   s.AddRequired(txtFarmaco, "Attenzione: per salvare la scheda è necessario indicare il nome del farmaco.");
//   s.Texts().duplicateFailure = MsgType::Warning;
//   s.afterNew = s.afterDuplicate = [this] { txtFarmaco->setFocus(); };
//
// Controls: QLineEdit, editable QComboBox, QPlainTextEdit, QTextEdit and QLabel hold text;
// QCheckBox holds a yes/no flag ("Sì" ticks; anything else unticks; only "Sì" and "No" are
// written). Every record buffer is zero-filled before it is built. Records are Windows-1252: a save
// whose bound controls hold a character outside it warns, focuses that control and writes nothing. File failures never recreate an
// existing file and show the archive-access message; the card then keeps what it showed.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "platform/Dialogs.h"
#include "storage/RecordLayout.h"

class QLabel;
class QWidget;
namespace varnholt { class TRecordFile; }

struct CardBinding {
    QString field;           // record field name
    QWidget* control;        // see the header comment for the kinds
    bool trimOnLoad = true;  // length-prefixed records: trimmed both ways
    bool trimOnStore = true; // NUL-terminated report fields keep what was typed
};

struct CardTexts {
    QString empty = QStringLiteral("L'archivio non contiene nessuna scheda.");
    QString updated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    QString appended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
    QString duplicateUnsaved = QStringLiteral(
        "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
    QString duplicated = QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.") +
                         QStringLiteral("\n\r\n\r") +
                         QStringLiteral("Al termine premere Salva per inserire la scheda in archivio.");
    // Box type of the archive-access message, per operation.
    varnholt::MsgType firstFailure = varnholt::MsgType::Error;
    varnholt::MsgType previousFailure = varnholt::MsgType::Error;
    varnholt::MsgType nextFailure = varnholt::MsgType::Error;
    varnholt::MsgType lastFailure = varnholt::MsgType::Error;
    varnholt::MsgType saveFailure = varnholt::MsgType::Error;
    varnholt::MsgType duplicateFailure = varnholt::MsgType::Error;
    varnholt::MsgType countFailure = varnholt::MsgType::Error;
    varnholt::MsgType loadFailure = varnholt::MsgType::Error; // LoadRecordAt (picks)
};

// One check of the save, run in order before the file is touched.
struct CardCheck {
    std::function<bool()> passes;
    QString message;
    varnholt::MsgType type = varnholt::MsgType::Warning;
    QWidget* focus = nullptr;          // gets the focus after the message
    std::function<void()> onFail;      // extra steps after the message (sections shown, ...), before the focus
    std::function<QString()> describe = {}; // when set, the message instead: its text when the check fails
};

class TCardScheme {
public:
    // path is evaluated at every operation (an archive path, or the trimmed lblFile of a register).
    TCardScheme(const varnholt::RecordLayout& layout, std::function<QString()> path, QLabel* position);

    // ---- bindings
    void Bind(const QString& field, QWidget* control, bool trimOnLoad = true, bool trimOnStore = true);
    // Binds every field of the layout to the child of window named prefix + field, the prefix being
    // tried in order "txt", "chk", "lbl" (hidden attachment labels), "mem". A field without a
    // control is an error in the program (logic_error).
    void BindByName(QWidget* window, bool trimOnLoad = true, bool trimOnStore = true);
    const std::vector<CardBinding>& Bindings() const { return m_bindings; }
    QWidget* ControlOf(const QString& field) const;

    // Limits every bound editor to the room of its field (single-line edits, combo edits and
    // multi-line editors alike); labels keep no limit.
    void ApplyMaxLengths();

    // ---- what a new card and a duplicate do to the bound controls
    // New card: every bound control gets its new value (default empty / unticked / combo without
    // selection) unless kept. Attachment labels and the position label are always emptied.
    void SetNewValue(QWidget* control, const QString& value);
    void KeepOnNew(QWidget* control);
    // Duplicate: the attachment labels (lblFile01.. / lblDesc01..) and the position label are
    // emptied; these controls get value too (check boxes: unticked).
    void ClearOnDuplicate(QWidget* control, const QString& value = QString());

    // ---- save checks
    void AddCheck(const CardCheck& check);
    // The trimmed text of field must not be empty.
    void AddRequired(QWidget* field, const QString& message, std::function<void()> onFail = {},
                     varnholt::MsgType type = varnholt::MsgType::Warning);

    CardTexts& Texts() { return m_texts; }
    const varnholt::RecordLayout& Layout() const { return m_layout; }

    // ---- hooks of the window
    std::function<void()> afterNew;        // sections, pages, titles, focus
    std::function<void()> afterDuplicate;  // runs after the card is cleared, before the message
    std::function<void()> afterLoad;       // after a record was spread onto the card
    std::function<bool()> beforeStore;     // last steps of the save after the checks; false stops
    // The last check of a new card's save, run while the file is locked for the append: record is
    // what would be appended, count the records the file holds then; it may read the file with a
    // TRecordScan. False refuses the save: nothing is written, and refusedAppend runs once the file
    // is closed (its message, its field, the focus).
    std::function<bool(varnholt::TRecordFile& file, const QByteArray& record, qint64 count)> admitAppend;
    std::function<void()> refusedAppend;
    // The same for a stored card's rewrite, run while the file is locked for it: stored is what the
    // record at position (0-based) holds then. False refuses the save: nothing is written, and
    // refusedRewrite runs once the file is closed.
    std::function<bool(varnholt::TRecordFile& file, const QByteArray& record, const QByteArray& stored,
                       qint64 position)>
        admitRewrite;
    std::function<void()> refusedRewrite;
    // Brings a control into view before it gets the focus (its section or page shown). Without
    // it the pages of stacked and tab widgets holding the control are made current.
    std::function<void(QWidget*)> showControl;

    // ---- operations (toolbar handlers)
    void First();
    void Previous();
    void Next();
    void Last();
    bool Save();
    void New();
    bool Duplicate();
    // Reads the record at a 0-based position and loads it (the lookups' pick); false on failure
    // (message shown, card unchanged).
    bool LoadRecordAt(qint64 position);
    // Count only (numbering): the record count, or -1 after the message was shown.
    qint64 CountRecords();

    // ---- building blocks
    // Spreads a whole record onto the bound controls and sets the position label to number.
    void Load(const QByteArray& record, qint64 number);
    // A zero-filled record built from the bound controls.
    QByteArray Store() const;
    // Empties the bound controls as a new card does (no hook, no focus).
    void ClearCard();
    QString Position() const;                  // trimmed text of the position label
    void SetPosition(const QString& text);

private:
    enum class Op { First, Previous, Next, Last, Save, Duplicate, Count, Load };
    void failure(Op op);
    varnholt::MsgType failureType(Op op) const;
    bool loadAt(varnholt::TRecordFile& f, qint64 position);
    // Opens the archive (created when missing), runs work on it and closes it; a file error shows
    // the archive-access message of op and gives false. work may close the file itself first, to
    // show a message once it is closed.
    bool onArchive(Op op, const std::function<void(varnholt::TRecordFile&)>& work);
    // Closes the file, then tells that the archive holds no card.
    void tellEmpty(varnholt::TRecordFile& f);
    bool isAttachment(QWidget* control) const;

    const varnholt::RecordLayout& m_layout;
    std::function<QString()> m_path;
    QLabel* m_position;
    std::vector<CardBinding> m_bindings;
    QHash<QWidget*, QString> m_newValues;
    QHash<QWidget*, bool> m_keep;
    QHash<QWidget*, QString> m_dupValues;
    std::vector<CardCheck> m_checks;
    CardTexts m_texts;
};
