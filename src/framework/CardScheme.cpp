/*
 * Connects a record layout's fields to card controls and moves records between the card and the
 * archive file returned by path(). Load fills the bound controls from a record, and Store builds a
 * record from them. The position label holds the record number counted from 1 and is empty for a
 * card not yet stored; Next, Previous and Save read it, while Load and Save set it. Every archive
 * operation goes through onArchive, which opens or creates the file, runs the work and reports an
 * EArchiveError as a message of the type chosen in m_texts. Save runs the checks, a Windows-1252
 * test and beforeStore, then appends or rewrites.
 */
#include "framework/CardScheme.h"
#include "framework/WindowAccess.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <stdexcept>

#include "text/Cp1252.h"
#include "storage/Messages.h"
#include "storage/RecordFile.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

// The number in the position label; a text that is not a number is an access failure.
qint64 positionNumber(const QString& text)
{
    // A negative or non-numeric label throws EArchiveError; onArchive catches it and reports it as
    // the current operation's failure.
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok || n < 0)
        throw EArchiveError("position label holds no record number");
    return n;
}

bool isAttachmentName(const QString& name)
{
    return name.startsWith(QLatin1String("lblFile")) || name.startsWith(QLatin1String("lblDesc"));
}

// Keeps a multi-line editor within room characters: what goes beyond is taken back at the cursor,
// so a paste keeps its first characters and the text after the cursor is not lost.
template <class Editor>
void limitEditor(Editor* editor, int room)
{
    // Each edit that exceeds room is cut back at once. The removal fires textChanged again, and
    // that second call returns because nothing is in excess.
    QObject::connect(editor, &Editor::textChanged, editor, [editor, room] {
        const QString text = editor->toPlainText();
        const int excess = int(text.size()) - room;
        if (excess <= 0)
            return;
        QTextCursor c = editor->textCursor();
        // The excess is taken from just before the cursor. With room 10, a 13-character text and
        // the cursor at 12, positions 9 to 12 are removed, which are the last three characters
        // typed or pasted.
        int end = c.position();
        // When the cursor lies before the excess (room 10, length 13, cursor 2), the tail from 10
        // to 13 is cut instead.
        if (end < excess)
            end = int(text.size());
        c.setPosition(end - excess);
        c.setPosition(end, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        editor->setTextCursor(c);
    });
}

} // namespace

TCardScheme::TCardScheme(const RecordLayout& layout, std::function<QString()> path, QLabel* position)
    : m_layout(layout), m_path(std::move(path)), m_position(position)
{
}

// ---------------------------------------------------------------- bindings

void TCardScheme::Bind(const QString& field, QWidget* control, bool trimOnLoad, bool trimOnStore)
{
    // An unknown field name or a null control is a programming error, raised at once rather than
    // at the first load.
    if (m_layout.IndexOf(field) < 0)
        throw std::logic_error(("no record field " + field).toStdString());
    if (!control)
        throw std::logic_error(("no control for field " + field).toStdString());
    m_bindings.push_back({field, control, trimOnLoad, trimOnStore});
}

void TCardScheme::BindByName(QWidget* window, bool trimOnLoad, bool trimOnStore)
{
    // When several widgets share a name, the first one returned by findChildren is used.
    QHash<QString, QWidget*> byName;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all)
        if (!w->objectName().isEmpty() && !byName.contains(w->objectName()))
            byName.insert(w->objectName(), w);
    static const char* const prefixes[] = {"txt", "chk", "lbl", "mem"};
    for (int i = 0; i < m_layout.FieldCount(); ++i) {
        const QString field = m_layout.Field(i).name;
        QWidget* control = nullptr;
        // The prefixes are tried in order, so "txtX" wins over "chkX" for field X. Bindings follow
        // the layout's field order.
        for (const char* p : prefixes) {
            control = byName.value(QLatin1String(p) + field);
            if (control)
                break;
        }
        if (!control)
            throw std::logic_error(("no control for field " + field).toStdString());
        m_bindings.push_back({field, control, trimOnLoad, trimOnStore});
    }
}

QWidget* TCardScheme::ControlOf(const QString& field) const
{
    for (const CardBinding& b : m_bindings)
        if (b.field == field)
            return b.control;
    return nullptr;
}

void TCardScheme::ApplyMaxLengths()
{
    for (const CardBinding& b : m_bindings) {
        // Line edits and editable combo boxes get a hard maxLength; text editors are trimmed by
        // limitEditor. Check boxes, labels and non-editable combo boxes are left unlimited.
        const int room = m_layout.Room(b.field);
        if (auto* e = qobject_cast<QLineEdit*>(b.control))
            e->setMaxLength(room);
        else if (auto* c = qobject_cast<QComboBox*>(b.control)) {
            if (c->lineEdit())
                c->lineEdit()->setMaxLength(room);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(b.control))
            limitEditor(p, room);
        else if (auto* t = qobject_cast<QTextEdit*>(b.control))
            limitEditor(t, room);
    }
}

void TCardScheme::SetNewValue(QWidget* control, const QString& value) { m_newValues.insert(control, value); }

void TCardScheme::KeepOnNew(QWidget* control) { m_keep.insert(control, true); }

void TCardScheme::ClearOnDuplicate(QWidget* control, const QString& value) { m_dupValues.insert(control, value); }

void TCardScheme::AddCheck(const CardCheck& check) { m_checks.push_back(check); }

void TCardScheme::AddRequired(QWidget* field, const QString& message, std::function<void()> onFail, MsgType type)
{
    CardCheck c;
    // A field holding only blanks fails the check.
    c.passes = [field] { return !Trim(TextOf(field)).isEmpty(); };
    c.message = message;
    c.type = type;
    c.focus = field;
    c.onFail = std::move(onFail);
    m_checks.push_back(c);
}

// Without a position label, the card always reads as unsaved, so Save appends and Duplicate
// refuses.
QString TCardScheme::Position() const { return m_position ? Trim(m_position->text()) : QString(); }

void TCardScheme::SetPosition(const QString& text)
{
    if (m_position)
        m_position->setText(text);
}

bool TCardScheme::isAttachment(QWidget* control) const
{
    // Only labels named lblFile… or lblDesc… count as attachments; Duplicate empties them.
    return qobject_cast<QLabel*>(control) && isAttachmentName(control->objectName());
}

// ---------------------------------------------------------------- load and store

void TCardScheme::Load(const QByteArray& record, qint64 number)
{
    QByteArray buffer = record;
    Record r(m_layout, buffer);
    for (const CardBinding& b : m_bindings) {
        const QString value = r.Get(b.field);
        SetTextOf(b.control, b.trimOnLoad ? Trim(value) : value);
    }
    // The label is set before afterLoad runs, so that hook sees the new position.
    SetPosition(QString::number(number));
    if (afterLoad)
        afterLoad();
}

QByteArray TCardScheme::Store() const
{
    // The buffer is zero-filled to the layout size, so bytes of any field not bound stay zero.
    QByteArray buffer(m_layout.Size(), '\0');
    Record r(m_layout, buffer);
    for (const CardBinding& b : m_bindings) {
        const QString value = TextOf(b.control);
        r.Set(b.field, b.trimOnStore ? Trim(value) : value);
    }
    return buffer;
}

void TCardScheme::ClearCard()
{
    for (const CardBinding& b : m_bindings) {
        if (m_keep.contains(b.control))
            continue;
        // A control with no registered new value gets an empty string.
        const QString value = m_newValues.value(b.control);
        if (auto* c = qobject_cast<QComboBox*>(b.control)) {
            c->setCurrentIndex(-1);
            c->setEditText(value);
        } else if (auto* k = qobject_cast<QCheckBox*>(b.control)) {
            // A check box is ticked only when its new value is exactly "Sì"; with no value set it
            // is cleared.
            k->setChecked(value == QStringLiteral("Sì"));
        } else {
            SetTextOf(b.control, value);
        }
    }
    // Clearing the position makes the next Save append a new record.
    SetPosition(QString());
}

// ---------------------------------------------------------------- operations

MsgType TCardScheme::failureType(Op op) const
{
    switch (op) {
    case Op::First: return m_texts.firstFailure;
    case Op::Previous: return m_texts.previousFailure;
    case Op::Next: return m_texts.nextFailure;
    case Op::Last: return m_texts.lastFailure;
    case Op::Save: return m_texts.saveFailure;
    case Op::Duplicate: return m_texts.duplicateFailure;
    case Op::Count: return m_texts.countFailure;
    case Op::Load: return m_texts.loadFailure;
    }
    // This return covers Op values outside the listed cases.
    return MsgType::Error;
}

void TCardScheme::failure(Op op) { MessageDlg(ArchiveAccessMessage(), failureType(op)); }

bool TCardScheme::loadAt(TRecordFile& f, qint64 position)
{
    f.ReadAt(position); // the whole record is read before anything on the card changes
    Load(f.Buffer(), f.Position());
    return true;
}

bool TCardScheme::onArchive(Op op, const std::function<void(TRecordFile&)>& work)
{
    // Only EArchiveError is caught here; any other exception propagates to the caller. Success
    // means only that no archive error occurred, even when the work found the archive empty.
    TRecordFile f(m_layout.Size());
    try {
        // The path function is called anew for each operation.
        f.OpenOrCreate(m_path());
        work(f);
        f.Close();
        return true;
    } catch (const EArchiveError&) {
        failure(op);
        return false;
    }
}

void TCardScheme::tellEmpty(TRecordFile& f)
{
    // The file is closed before the modal message appears.
    f.Close();
    MessageDlg(m_texts.empty, MsgType::Information);
}

void TCardScheme::First()
{
    onArchive(Op::First, [this](TRecordFile& f) {
        if (f.RecordCount() == 0) {
            tellEmpty(f);
            return;
        }
        loadAt(f, 0);
    });
}

void TCardScheme::Last()
{
    onArchive(Op::Last, [this](TRecordFile& f) {
        const qint64 count = f.RecordCount();
        if (count == 0) {
            tellEmpty(f);
            return;
        }
        // Records are numbered from 0 here, so with 5 records Last reads index 4, and the label
        // then shows 5.
        loadAt(f, count - 1);
    });
}

void TCardScheme::Next()
{
    onArchive(Op::Next, [this](TRecordFile& f) {
        const QString label = Position();
        // An empty label counts as 0, so Next on an unsaved card loads the first record.
        const qint64 n = label.isEmpty() ? 0 : positionNumber(label);
        const qint64 count = f.RecordCount();
        if (count == 0) {
            SetPosition(QString());
            tellEmpty(f);
            return;
        }
        // Label "3" with 5 records loads index 3, shown as "4". When the label already equals the
        // count, the card stays as it is.
        if (n < count)
            loadAt(f, n);
    });
}

void TCardScheme::Previous()
{
    onArchive(Op::Previous, [this](TRecordFile& f) {
        const QString label = Position();
        // On the first record nothing is loaded, though the archive has still been opened.
        if (label == QLatin1String("1"))
            return;
        if (f.RecordCount() == 0) {
            tellEmpty(f);
            return;
        }
        // Label "3" loads index 1, shown as "2"; an unsaved card loads the first record.
        loadAt(f, label.isEmpty() ? 0 : positionNumber(label) - 2);
    });
}

bool TCardScheme::Save()
{
    // Checks run in the order they were added, and the first failure stops the save. Its describe
    // callback, if set, replaces the fixed message.
    for (const CardCheck& c : m_checks) {
        if (c.passes())
            continue;
        MessageDlg(c.describe ? c.describe() : c.message, c.type);
        if (c.onFail)
            c.onFail();
        if (c.focus)
            c.focus->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // A character the record cannot hold would reach the file as '?': the save is refused.
    for (const CardBinding& b : m_bindings) {
        // Check boxes are skipped because their text is not stored as typed characters.
        if (qobject_cast<QCheckBox*>(b.control))
            continue;
        const QString bad = FirstOutsideCp1252(TextOf(b.control));
        if (bad.isEmpty())
            continue;
        MessageDlg(UnstorableCharacterMessage(bad), MsgType::Warning);
        if (showControl) {
            showControl(b.control);
        } else {
            for (QWidget* w = b.control; w && w->parentWidget(); w = w->parentWidget()) {
                QWidget* p = w->parentWidget();
                // A tab page's parent is the tab widget's inner stack, so the QTabWidget is the
                // grandparent. Each enclosing tab or stack page is brought to the front so the
                // offending control is visible.
                auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget());
                if (tabs && tabs->indexOf(w) >= 0)
                    tabs->setCurrentWidget(w);
                else if (auto* stack = qobject_cast<QStackedWidget*>(p))
                    stack->setCurrentWidget(w);
            }
        }
        b.control->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (beforeStore && !beforeStore())
        return false;

    bool refused = false;
    // The label is read before storing because the work replaces it; it also decides between
    // append and rewrite and which refusal callback runs.
    const QString label = Position();
    const bool stored = onArchive(Op::Save, [this, &refused, &label](TRecordFile& f) {
        f.Buffer() = Store();
        const QByteArray record = f.Buffer();
        bool written = true;
        if (label.isEmpty()) {
            if (admitAppend)
                written = f.Append([&](qint64 count) { return admitAppend(f, record, count); });
            else
                f.Append();
        } else {
            // The label counts from 1, so label "4" rewrites index 3. admitRewrite also sees the
            // old record at that index.
            const qint64 position = positionNumber(label) - 1;
            if (admitRewrite)
                written = f.WriteAt(position, [&](const QByteArray& old) { return admitRewrite(f, record, old, position); });
            else
                f.WriteAt(position);
        }
        if (!written) {
            // A refused write closes the file with no message. The refusal callback runs after
            // onArchive has returned.
            refused = true;
            f.Close();
            return;
        }
        // The label is set from the file's position, so an appended record now counts as saved.
        SetPosition(QString::number(f.Position()));
        f.Close();
        MessageDlg(label.isEmpty() ? m_texts.appended : m_texts.updated, MsgType::Information);
    });
    if (refused) {
        const std::function<void()>& refusal = label.isEmpty() ? refusedAppend : refusedRewrite;
        if (refusal)
            refusal();
        return false;
    }
    return stored;
}

void TCardScheme::New()
{
    ClearCard();
    if (afterNew)
        afterNew();
}

bool TCardScheme::Duplicate()
{
    // Only a stored record can be duplicated.
    if (Position().isEmpty()) {
        MessageDlg(m_texts.duplicateUnsaved, MsgType::Warning);
        return false;
    }
    // The archive is opened (created when missing) and closed before anything is cleared, so a
    // failure leaves the card exactly as it was.
    if (!onArchive(Op::Duplicate, [](TRecordFile&) {}))
        return false;
    // Attachment labels are emptied and registered controls reset; every other control keeps its
    // text. Clearing the position makes the copy save as a new record.
    for (const CardBinding& b : m_bindings) {
        if (isAttachment(b.control)) {
            SetTextOf(b.control, QString());
        } else if (m_dupValues.contains(b.control)) {
            const QString value = m_dupValues.value(b.control);
            if (auto* k = qobject_cast<QCheckBox*>(b.control))
                k->setChecked(value == QStringLiteral("Sì"));
            else
                SetTextOf(b.control, value);
        }
    }
    SetPosition(QString());
    if (afterDuplicate)
        afterDuplicate();
    MessageDlg(m_texts.duplicated, MsgType::Information);
    return true;
}

bool TCardScheme::LoadRecordAt(qint64 position)
{
    // The position is a 0-based index, the same as loadAt uses.
    return onArchive(Op::Load, [this, position](TRecordFile& f) { loadAt(f, position); });
}

qint64 TCardScheme::CountRecords()
{
    // A return of -1 marks a failed count, which keeps it distinct from 0 for an empty archive.
    qint64 count = -1;
    return onArchive(Op::Count, [&count](TRecordFile& f) { count = f.RecordCount(); }) ? count : -1;
}
