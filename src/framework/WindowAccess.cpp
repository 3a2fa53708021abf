/*
 * Keeps a table of start-up windows keyed by objectName, each with an optional maker for its
 * class, and answers lookups from it. StartupWindow returns the registered widget while it keeps
 * its name and otherwise scans the top-level widgets. NewWindowLike calls the stored maker, and
 * OpenArchiveWindow owns the new window, writes the tag into its lblMemory and shows it modally.
 * TextOf and SetTextOf map each supported widget kind to one text, check boxes going through
 * FlagText and FlagTicked. Picks reach a card by casting the start-up window to ICardPick, or by
 * writing into a control whose two-digit suffix TagRow reads from a tag.
 */
#include "framework/WindowAccess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <memory>

#include "framework/Controls.h"
#include "framework/Form.h"
#include "storage/RecordLayout.h"

namespace varnholt {

namespace {

// QPointer turns null when the widget is destroyed, so a stale entry reads as missing instead of
// dangling.
struct Registered {
    QPointer<QWidget> window;
    TWindowMaker makeLike = nullptr;
};

// A function-local static, created on first use, so registration works whatever order static
// initialisers run in; it is shared with no lock.
QHash<QString, Registered>& registry()
{
    static QHash<QString, Registered> windows;
    return windows;
}

} // namespace

void RegisterStartupWindow(QWidget* window, TWindowMaker makeLike)
{
    // A null window is ignored. A second window of the same objectName replaces the first entry,
    // and the key stays the name the window had at registration.
    if (window)
        registry().insert(window->objectName(), Registered{window, makeLike});
}

TForm* NewWindowLike(const QString& startupName, QWidget* owner)
{
    const auto found = registry().constFind(startupName);
    // Four ways to fail: never registered, destroyed since, renamed since, or registered without a
    // maker.
    if (found == registry().constEnd() || !found->window || found->window->objectName() != startupName ||
        !found->makeLike)
        return nullptr;
    // The new window belongs to the caller.
    return found->makeLike(owner);
}

void OpenArchiveWindow(QWidget* caller, const QString& startupName, const QString& tag)
{
    // Never the start-up instance itself: shown a second time it would keep the previous
    // opening's filters and results.
    std::unique_ptr<TForm> window(NewWindowLike(startupName, caller));
    // The unique_ptr deletes the window when this function returns, after the modal showing.
    if (!window)
        return;
    // When the window has no lblMemory, SetTextOf gets nullptr and returns false, and the window
    // is shown untagged.
    SetTextOf(WindowControl(window.get(), QStringLiteral("lblMemory")), tag);
    window->ShowModalDialog();
}

QWidget* StartupWindow(const QString& objectName)
{
    // Returning early keeps an unnamed top-level widget from ever matching an empty name.
    if (objectName.isEmpty())
        return nullptr;
    // value() gives a default Registered, with a null window, for a name never registered.
    QWidget* w = registry().value(objectName).window;
    if (w && w->objectName() == objectName) // a window renamed since no longer answers to the name
        return w;
    QWidget* found = nullptr;
    // An ownerless match wins at once. Otherwise the first owned match, in topLevelWidgets order,
    // is returned after the scan.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != objectName)
            continue;
        if (!top->parentWidget())
            return top; // a start-up window has no owner
        if (!found)
            found = top;
    }
    return found;
}

void ShowMainMenu()
{
    // Nothing is shown when frmAvvio is missing or is no TForm.
    if (auto* menu = qobject_cast<TForm*>(StartupWindow(QStringLiteral("frmAvvio"))))
        menu->Show();
}


// QCheckBox is tested before QAbstractButton: a check box is also a button and would otherwise
// yield its caption instead of its tick. A null control fails every cast and gives an empty
// string.
QString TextOf(const QWidget* control)
{
    if (auto* e = qobject_cast<const QLineEdit*>(control))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(control))
        return c->currentText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(control))
        return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(control))
        return t->toPlainText();
    if (auto* k = qobject_cast<const QCheckBox*>(control))
        return FlagText(k->isChecked());
    if (auto* l = qobject_cast<const QLabel*>(control))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control))
        return b->text();
    return QString();
}

QString TextOf(QWidget* window, const QString& control, bool* found)
{
    QWidget* w = window ? WindowControl(window, control) : nullptr;
    // found is the only way to tell a missing control from an empty one, since both give empty
    // text.
    if (found)
        *found = w != nullptr;
    return TextOf(w);
}

bool SetTextOf(QWidget* window, const QString& control, const QString& text)
{
    return window && SetTextOf(WindowControl(window, control), text);
}

bool SetCheckedOf(QWidget* window, const QString& control, bool checked)
{
    auto* b = WindowControlAs<QAbstractButton>(window, control);
    // A plain push button is not checkable unless made so, and it is refused here instead of being
    // left unchanged.
    if (!b || !b->isCheckable())
        return false;
    b->setChecked(checked);
    return true;
}

bool SetTextOf(QWidget* control, const QString& text)
{
    // A value written into a field shows its beginning, as a loaded card should.
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->setText(text);
        // Cursor at 0 shows the start of a text longer than the field.
        e->setCursorPosition(0);
    } else if (auto* c = qobject_cast<QComboBox*>(control)) {
        // On a fixed combo, setCurrentText selects only an existing item of that text; with no
        // match the selection stays and true is still returned.
        if (c->isEditable()) {
            c->setEditText(text);
            c->lineEdit()->setCursorPosition(0);
        } else
            c->setCurrentText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
        p->setPlainText(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(control)) {
        t->setPlainText(text);
    } else if (auto* k = qobject_cast<QCheckBox*>(control)) {
        // The tick comes from FlagTicked, the reverse of FlagText in TextOf.
        k->setChecked(FlagTicked(text));
    } else if (auto* l = qobject_cast<QLabel*>(control)) {
        l->setText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        b->setText(text);
    } else {
        // Unsupported kinds, and a null control, change nothing.
        return false;
    }
    return true;
}

// dynamic_cast and not qobject_cast, since ICardPick is no QObject; a window that does not
// implement it gives nullptr.
ICardPick* CardPickTarget(const QString& objectName) { return dynamic_cast<ICardPick*>(StartupWindow(objectName)); }

bool PickIntoCard(const QString& window, const Record& record, qint64 position)
{
    ICardPick* target = CardPickTarget(window);
    if (!target)
        return false;
    target->LoadPicked(record.Bytes(), position);
    return true;
}

// Trace TagRow("presc03", "presc", 7): the length 7 equals 5+2, the prefix matches, the digits
// '0','3' give 3, and 3 lies in 1..7, so it returns 3. "presc3" fails on length, "presc00" gives
// 0, and "presc08" with rows 7 gives 0. The prefix test is case-sensitive.
int TagRow(const QString& tag, const QString& prefix, int rows)
{
    if (tag.size() != prefix.size() + 2 || !tag.startsWith(prefix))
        return 0;
    const QChar a = tag.at(prefix.size()), b = tag.at(prefix.size() + 1);
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
        return 0;
    const int row = (a.unicode() - '0') * 10 + (b.unicode() - '0');
    return row >= 1 && row <= rows ? row : 0;
}

bool PickIntoTaggedRow(const QString& tag, const QString& tagPrefix, int rows, const QString& window,
                       const QString& controlPrefix, const QString& text)
{
    const int row = TagRow(tag, tagPrefix, rows);
    // Row 0 short-circuits before any window lookup. The row is padded to two digits, so row 3
    // with prefix "ctl" names "ctl03".
    return row != 0 && SetTextOf(StartupWindow(window), controlPrefix + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0')),
                                 text);
}

} // namespace varnholt
