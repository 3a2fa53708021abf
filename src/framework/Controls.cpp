/*
 * Builds the small named controls and palette helpers of the windows, and attaches event filters
 * that give fields their behaviour. FieldFilter shows and hides a field's highlight, runs its
 * entry, exit and key callbacks, and turns Enter into an action or a focus move. PasteGuard checks
 * every paste route of a line edit against a rule and the edit's maximum length.
 * ZeroAmountSelection selects a "0,00" amount on entry. HintFilter writes hints into a status
 * label and clears them, using a dynamic property on that label, shared by every HintFilter on it,
 * to tell a hint from other text. SetupField installs FieldFilter before PasteGuard, and Qt runs
 * the filter installed last first.
 */
#include "framework/Controls.h"

#include "framework/Form.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

// Taking no focus leaves the focused field as it is when the picture is clicked.
TImage::TImage(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit pressed();
    QLabel::mousePressEvent(e);
}

// A press dragged off the picture and released outside it emits released but not clicked.
void TImage::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        emit released();
        if (rect().contains(e->position().toPoint()))
            emit clicked();
    }
    QLabel::mouseReleaseEvent(e);
}

TToolButton::TToolButton(const QString& name, const QString& text, QWidget* parent) : QToolButton(parent)
{
    setObjectName(name);
    setText(text);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(true);
}

// Only a button without an icon is sized by its caption; the '&' mnemonic marker is not drawn, so
// "&Salva" is measured as "Salva", and the width is at least ToolMinWidth.
QSize TToolButton::sizeHint() const
{
    QSize s = QToolButton::sizeHint();
    if (icon().isNull()) {
        QString caption = text();
        caption.remove(QLatin1Char('&'));
        s.setWidth(qMax(theme::ToolMinWidth, fontMetrics().horizontalAdvance(caption) + 2 * theme::ToolPadding));
    }
    return s;
}

void SetRoomFor(QLineEdit* edit, const QString& sample)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    // The frame is counted only when the edit draws one. With a frame of 2, no text margins and a
    // sample 50 pixels wide, the minimum width is 50 + 4 + 0 + 4 + 1 = 59.
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    const QMargins m = edit->textMargins();
    // QLineEdit keeps 2 pixels free at each side of its text; one more for the cursor.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(sample) + 2 * frame + m.left() + m.right() + 2 * 2 + 1);
}

// Both Window and Base are set, so plain widgets and edits or views are filled alike.
void SetFill(QWidget* w, const QColor& background)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::Base, background);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The three roles cover the text of labels, edits and buttons.
void SetTextColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    pal.setColor(QPalette::ButtonText, colour);
    w->setPalette(pal);
}

void SetBar(QWidget* w, const QColor& bg, const QColor& fg)
{
    SetFill(w, bg);
    SetTextColour(w, fg);
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
    // Only a label gets the margin; other widgets keep their own spacing.
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setMargin(4);
}

// findChildren searches the whole tree, including dialogs parented to the window. The window()
// test keeps only this window's own controls and returns the first match. A null window or no
// match gives null.
QWidget* WindowControl(QWidget* window, const QString& name)
{
    if (!window)
        return nullptr;
    if (auto* form = qobject_cast<TForm*>(window))
        form->EnsureBuilt(); // a window built on first use is built when reached by name
    for (QWidget* w : window->findChildren<QWidget*>(name))
        if (w->window() == window)
            return w;
    return nullptr;
}

// Its objectName lets WindowControl find it through its parent window.
QLabel* MemoryLabel(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setVisible(false);
    l->setAttribute(Qt::WA_DontShowOnScreen, false);
    return l;
}

QPushButton* NamedButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// With an empty name the label keeps Qt's default objectName.
QLabel* NamedLabel(const QString& text, QWidget* parent, const QString& name)
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

TImage* CaptionPicture(const QString& name, const QString& text, QWidget* parent, int pointSize, int minHeight)
{
    auto* img = new TImage(name, parent);
    img->setText(text);
    img->setAlignment(Qt::AlignCenter);
    img->setMinimumSize(64, minHeight);
    img->setFrameShape(QFrame::StyledPanel);
    img->setFont(QFont(QStringLiteral("Verdana"), pointSize, QFont::Bold));
    return img;
}

namespace {

// Parented to the field, the filter is deleted with it; it holds its own copy of the options.
class FieldFilter : public QObject {
public:
    FieldFilter(QWidget* field, FieldOptions o) : QObject(field), m_field(field), m_o(std::move(o)) {}

    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        // Events of any other object pass unhandled.
        if (obj != m_field)
            return false;
        // A popup (the field's context menu, a combo box's list) takes the focus only while it is
        // open: the field is neither left nor entered again.
        if ((ev->type() == QEvent::FocusIn || ev->type() == QEvent::FocusOut) &&
            static_cast<QFocusEvent*>(ev)->reason() == Qt::PopupFocusReason)
            return false;
        switch (ev->type()) {
        case QEvent::FocusIn:
            // The highlight is placed before it is shown and before onEnter runs; on exit it is
            // hidden before onExit runs.
            if (m_o.highlight) {
                syncHighlight();
                m_o.highlight->show();
            }
            if (m_o.onEnter)
                m_o.onEnter();
            break;
        case QEvent::FocusOut:
            if (m_o.highlight)
                m_o.highlight->hide();
            if (m_o.onExit)
                m_o.onExit();
            break;
        // Moving or resizing the field moves its highlight with it.
        case QEvent::Move:
        case QEvent::Resize:
            syncHighlight();
            break;
        // onKey runs first, so it also sees Enter and keys the filter refuses. An Enter with
        // enterAction runs only that action, and enterNext is ignored. With neither set, Enter
        // reaches the field. A typed character refused by KeyPasses is consumed and never reaches
        // the field.
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(ev);
            if (m_o.onKey && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab)
                m_o.onKey();
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                if (m_o.enterAction) {
                    m_o.enterAction();
                    return true;
                }
                if (m_o.enterNext) {
                    m_o.enterNext->setFocus(Qt::OtherFocusReason);
                    return true;
                }
                return false;
            }
            if (!KeyPasses(m_o.keys, k))
                return true;
            break;
        }
        default:
            break;
        }
        return false;
    }

    // The highlight is the field's rectangle grown by 3 pixels on each side: a field at (10,20) of
    // 100x22 gives (7,17) of 106x28. lower() keeps it under the field. Both geometries must be in
    // the same parent, as MakeHighlight arranges.
    void syncHighlight()
    {
        if (!m_o.highlight)
            return;
        m_o.highlight->setGeometry(m_field->geometry().adjusted(-3, -3, 3, 3));
        m_o.highlight->lower();
    }

private:
    QWidget* m_field;
    FieldOptions m_o;
};

// The paste routes of a line edit, each let through only when the text it leaves passes the rule.
class PasteGuard : public QObject {
public:
    PasteGuard(QLineEdit* edit, std::function<bool(const QString&)> rule)
        : QObject(edit), m_edit(edit), m_rule(std::move(rule)) {}

    // A true return drops the event, so a refused paste leaves the text unchanged.
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        switch (ev->type()) {
        case QEvent::KeyPress:
            // Ctrl+V and Shift+Insert (reaching a combo box before its edit).
            if (static_cast<QKeyEvent*>(ev)->matches(QKeySequence::Paste) && !m_edit->isReadOnly())
                return !passes(pasted(QGuiApplication::clipboard()->text(QClipboard::Clipboard), true));
            break;
        case QEvent::MouseButtonRelease:
            // The middle button inserts the selection of the desktop where its press put the cursor.
            if (obj == m_edit && static_cast<QMouseEvent*>(ev)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection() && !m_edit->isReadOnly())
                return !passes(pasted(QGuiApplication::clipboard()->text(QClipboard::Selection), false));
            break;
        case QEvent::ContextMenu:
            if (obj == m_edit) {
                showMenu(static_cast<QContextMenuEvent*>(ev)->globalPos());
                return true;
            }
            break;
        case QEvent::Drop: {
            // Text dragged in from elsewhere lands where it is dropped; moved within the field, its
            // characters are the field's own.
            auto* drop = static_cast<QDropEvent*>(ev);
            // Drops from the field itself and drops without text pass unchecked.
            if (obj != m_edit || drop->source() == m_edit || !drop->mimeData()->hasText())
                break;
            QString text = m_edit->text();
            text.insert(m_edit->cursorPositionAt(drop->position().toPoint()), drop->mimeData()->text());
            if (!passes(text)) {
                // Ignoring the drop tells the source that nothing was taken.
                drop->ignore();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    // The text after clip is inserted at the cursor, over the selection when replace is set.
    QString pasted(const QString& clip, bool replace) const
    {
        // For "12,5" with the cursor at 4 and clip "0", the result is "12,50". With "2," selected
        // from position 1 and clip "9", the result is "195".
        QString text = m_edit->text();
        qsizetype at = m_edit->cursorPosition();
        if (replace && m_edit->hasSelectedText()) {
            at = m_edit->selectionStart();
            text.remove(at, m_edit->selectedText().size());
        }
        return text.insert(at, clip);
    }

    // The whole result must fit maxLength; a longer paste is refused rather than cut.
    bool passes(const QString& text) const { return text.size() <= m_edit->maxLength() && m_rule(text); }

    // The edit's own menu, its "Incolla" guarded: offered only for a clipboard that passes, and
    // checked again when chosen.
    void showMenu(const QPoint& at)
    {
        // The standard menu's paste action is matched by Qt's translated "&Paste", alone or
        // followed by a tab and its shortcut. Its old connections are replaced by one that checks
        // the clipboard again when chosen, since the clipboard can change while the menu is open.
        // QPointer skips the paste if the edit is gone. WA_DeleteOnClose frees the menu after use.
        QMenu* menu = m_edit->createStandardContextMenu();
        if (!menu)
            return;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* a : menu->actions()) {
            if (a->text() != paste && !a->text().startsWith(paste + QLatin1Char('\t')))
                continue;
            auto clipboardPasses = [this] {
                return passes(pasted(QGuiApplication::clipboard()->text(QClipboard::Clipboard), true));
            };
            a->setEnabled(a->isEnabled() && clipboardPasses());
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            QPointer<QLineEdit> edit = m_edit;
            QObject::connect(a, &QAction::triggered, m_edit, [edit, clipboardPasses] {
                if (edit && clipboardPasses())
                    edit->paste();
            });
        }
        menu->popup(at);
    }

    QLineEdit* m_edit;
    std::function<bool(const QString&)> m_rule;
};

} // namespace

// Shift is allowed, so capitals and shifted symbols count as typed characters.
bool TypesCharacter(const QKeyEvent* key)
{
    const QString t = key->text();
    return !t.isEmpty() && t.at(0).isPrint() &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Under Digits, '5' passes and ',' or 'a' is refused. Under Amount, ',' also passes. A key typing
// more than one character is refused.
bool KeyPasses(KeyFilter keys, const QKeyEvent* key)
{
    if (keys == KeyFilter::None || !TypesCharacter(key))
        return true;
    const QString t = key->text();
    if (t.size() != 1)
        return false;
    const QChar c = t.at(0);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (keys == KeyFilter::Amount && c == QLatin1Char(','));
}

// Under Amount, "12,50" passes, while "1,2,3" fails at its second comma because commas becomes 2.
// Under Digits, any comma fails. Under None, every text passes.
bool TextPasses(KeyFilter keys, const QString& text)
{
    int commas = 0;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            continue;
        if (keys == KeyFilter::Amount && c == QLatin1Char(',') && ++commas == 1)
            continue;
        if (keys == KeyFilter::None)
            continue;
        return false;
    }
    return true;
}

// Only a line edit or a combo box with an edit is guarded; any other field is left alone. For a
// combo, one guard filters both the combo and its edit.
void AcceptPastesThat(QWidget* field, std::function<bool(const QString&)> rule)
{
    auto* combo = qobject_cast<QComboBox*>(field);
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
    if (!edit)
        return;
    auto* guard = new PasteGuard(edit, std::move(rule));
    edit->installEventFilter(guard);
    if (combo)
        combo->installEventFilter(guard);
}

namespace {

// m_clicked remembers a focus given by the mouse until that button's release.
class ZeroAmountSelection : public QObject {
public:
    explicit ZeroAmountSelection(QLineEdit* edit) : QObject(edit), m_edit(edit) {}

    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (obj != m_edit)
            return false;
        switch (ev->type()) {
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent*>(ev)->reason() == Qt::PopupFocusReason)
                break; // back from the field's own context menu
            // A mouse press gives the focus before the edit places its cursor (and drops any
            // selection): the selection follows once the press is done, and again on release.
            m_clicked = static_cast<QFocusEvent*>(ev)->reason() == Qt::MouseFocusReason;
            // A Tab or program focus needs only this first selection; a click also selects again
            // on release.
            selectLater();
            break;
        case QEvent::FocusOut:
            m_clicked = false;
            break;
        case QEvent::MouseButtonRelease:
            if (m_clicked) {
                m_clicked = false;
                selectLater();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The selection waits for the event loop, after the edit has handled the press. Focus and text
    // are checked again then, and using the edit as context drops the call if the edit is deleted.
    void selectLater()
    {
        if (m_edit->text() != QLatin1String("0,00"))
            return;
        QLineEdit* e = m_edit;
        QTimer::singleShot(0, e, [e] {
            if (e->hasFocus() && e->text() == QLatin1String("0,00"))
                e->selectAll();
        });
    }

    QLineEdit* m_edit;
    bool m_clicked = false;
};

} // namespace

void SelectZeroAmountOnEntry(QLineEdit* edit)
{
    edit->installEventFilter(new ZeroAmountSelection(edit));
}

void SetupField(QWidget* field, const FieldOptions& options)
{
    auto* f = new FieldFilter(field, options);
    field->installEventFilter(f);
    // Installed after the field's filter, the paste guard sees a key first: a paste refused is no
    // key of the field at all.
    if (options.keys != KeyFilter::None) {
        const KeyFilter keys = options.keys;
        AcceptPastesThat(field, [keys](const QString& text) { return TextPasses(keys, text); });
    }
    // Only a plain line edit gets the zero selection; an amount combo box does not.
    if (options.keys == KeyFilter::Amount)
        if (auto* e = qobject_cast<QLineEdit*>(field))
            SelectZeroAmountOnEntry(e);
    if (options.upperTrim) {
        if (auto* e = qobject_cast<QLineEdit*>(field)) {
            // textEdited fires only for user edits, so the setText below does not trigger it
            // again. The cursor keeps its place, moved to the end when the new text is shorter.
            QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                const QString u = Trim(UpperAZ(t));
                if (u != t) {
                    int pos = e->cursorPosition();
                    e->setText(u);
                    e->setCursorPosition(qMin(pos, int(u.size())));
                }
            });
        }
    }
}

QWidget* MakeHighlight(QWidget* field, const QString& name)
{
    // Sharing the field's parent lets its geometry match field->geometry(), so the field must
    // already have a parent.
    auto* eff = new QWidget(field->parentWidget());
    eff->setObjectName(name);
    // A palette, not a style sheet: windows build hundreds of these at start-up.
    QPalette pal = eff->palette();
    pal.setColor(QPalette::Window, theme::HighlightYellow);
    eff->setPalette(pal);
    eff->setAutoFillBackground(true);
    eff->hide();
    eff->lower();
    return eff;
}

namespace {
// The kShown property on the label holds the last hint written. Clearing happens only while the
// label still shows that text: after a hint, a "Salvato" written by the window differs from the
// property and stays. Once the label is deleted, m_pan is null and the filter does nothing.
class HintFilter : public QObject {
public:
    HintFilter(QObject* parent, QLabel* pan, QString hint, bool clears = false)
        : QObject(parent), m_pan(pan), m_hint(std::move(hint)), m_clears(clears) {}
    bool eventFilter(QObject*, QEvent* ev) override
    {
        if (!m_pan)
            return false;
        static const char* const kShown = "varnholtHintShown";
        if (!m_clears && ev->type() == QEvent::Enter) {
            m_pan->setText(m_hint);
            m_pan->setProperty(kShown, m_hint);
        }
        // Moving back from a control onto the background of a window or panel sends it no Enter,
        // only moves (it tracks the mouse): they empty the line, when it still shows a control's
        // hint (a message the window put there itself stays, also when the window appears under
        // the pointer).
        else if (m_clears && (ev->type() == QEvent::MouseMove || ev->type() == QEvent::Enter) &&
                 !m_pan->text().isEmpty() && m_pan->property(kShown).toString() == m_pan->text()) {
            m_pan->clear();
            m_pan->setProperty(kShown, QVariant());
        }
        return false;
    }
private:
    QPointer<QLabel> m_pan;
    QString m_hint;
    bool m_clears;
};
} // namespace

// The filter is parented to the control and is deleted with it.
void SetHint(QWidget* control, QLabel* panInfo, const QString& hint)
{
    control->setAttribute(Qt::WA_Hover, true);
    control->installEventFilter(new HintFilter(control, panInfo, hint));
}

void ClearHintOnHover(QWidget* window, QLabel* panInfo)
{
    // Mouse tracking delivers moves with no button held; the clearing relies on them.
    window->setMouseTracking(true);
    window->installEventFilter(new HintFilter(window, panInfo, QString(), true));
}
