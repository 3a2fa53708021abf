/*
 * Holds the test helpers shared by the card tests. Records are built and read back through a
 * RecordLayout over zero-filled buffers. OpenedBy runs an action while a FakeDialogs handler
 * answers each modal dialog and notes what it showed. ClaimWindowName and RestoreWindowNames
 * rename clashing top-level windows for one test and undo the renaming through the shared
 * g_renamed list. FakeStartupWindow stands in for a start-up window with plain labels and edits,
 * and DoubleClickLine drives a list through real mouse events.
 */
#include "Fixtures.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include "framework/ListWindow.h"
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace varnholt;

QByteArray RecordBytes(const RecordLayout& layout, const std::vector<FieldValues>& records)
{
    QByteArray all;
    for (const FieldValues& f : records) {
        // Each record starts as layout.Size() zero bytes, so any field not listed stays
        // zero-filled; records are concatenated in order, e.g. two records of a 100-byte layout
        // give 200 bytes.
        QByteArray buf(layout.Size(), '\0');
        Record r(layout, buf);
        for (const auto& [k, v] : f)
            r.Set(k, v);
        all += buf;
    }
    return all;
}

QByteArray RecordOf(const RecordLayout& layout, const FieldList& values)
{
    QByteArray buf(layout.Size(), '\0');
    Record r(layout, buf);
    for (const auto& [field, value] : values)
        r.Set(field, value);
    return buf;
}

QString FieldOf(const RecordLayout& layout, const QByteArray& archive, int number, const QString& field)
{
    // The record number counts from 1: record 2 of a 100-byte layout is bytes 100 to 199.
    QByteArray rec = archive.mid(qsizetype(number - 1) * layout.Size(), layout.Size());
    return Record(layout, rec).Get(field);
}

OpenedWindow OpenedBy(FakeDialogs& dialogs, const std::function<void()>& act)
{
    OpenedWindow opened;
    dialogs.clear();
    dialogs.modalHandlers.clear();
    // Every modal dialog is answered with mrNone so the action goes on; owner, memory and title
    // end up holding the last dialog's values, while count and className come from
    // dialogs.modalClasses.
    dialogs.modalHandlers.push_back([&opened](QDialog* dlg) {
        opened.owner = dlg->parentWidget();
        if (auto* l = dlg->findChild<QLabel*>(QStringLiteral("lblMemory")))
            opened.memory = l->text();
        if (auto* l = dlg->findChild<QLabel*>(QStringLiteral("lblTitolo")))
            opened.title = l->text();
        return int(mrNone);
    });
    act();
    // The handler captures the local opened by reference, so it is removed before returning.
    dialogs.modalHandlers.clear();
    opened.count = int(dialogs.modalClasses.size());
    if (opened.count > 0)
        opened.className = dialogs.modalClasses.first();
    return opened;
}

namespace {
// The windows renamed by ClaimWindowName during the test, with their names.
std::vector<std::pair<QPointer<QWidget>, QString>> g_renamed;
} // namespace

void ClaimWindowName(QWidget* w, const QString& name)
{
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != w && other->objectName() == name) {
            g_renamed.emplace_back(other, name);
            // The clashing window keeps working under a suffixed name until RestoreWindowNames
            // gives it back.
            other->setObjectName(name + QStringLiteral("_earlier"));
        }
    w->setObjectName(name);
}

void RestoreWindowNames()
{
    // The latest renaming first: a window renamed twice gets its first name.
    for (auto it = g_renamed.rbegin(); it != g_renamed.rend(); ++it)
        if (it->first)
            it->first->setObjectName(it->second);
    g_renamed.clear();
}

FakeStartupWindow::FakeStartupWindow(const QString& name, const QStringList& controls)
{
    ClaimWindowName(this, name);
    for (const QString& c : controls) {
        QWidget* w;
        // Names starting with lbl or mem become labels; every other name becomes a line edit.
        if (c.startsWith(QLatin1String("lbl")) || c.startsWith(QLatin1String("mem")))
            w = new QLabel(this);
        else
            w = new QLineEdit(this);
        w->setObjectName(c);
    }
}

QString FakeStartupWindow::text(const QString& control) const
{
    if (auto* e = findChild<QLineEdit*>(control))
        return e->text();
    if (auto* l = findChild<QLabel*>(control))
        return l->text();
    // An unknown control fails the test but still returns an empty text.
    ADD_FAILURE() << "no control " << control.toStdString();
    return QString();
}

void FakeStartupWindow::setText(const QString& control, const QString& text)
{
    if (auto* e = findChild<QLineEdit*>(control))
        e->setText(text);
    else if (auto* l = findChild<QLabel*>(control))
        l->setText(text);
}

void DoubleClickLine(TListBox* list, int row)
{
    // The pending layout is applied first so rowRect gives the row's real place; the press and
    // release before the double-click follow the event order of a real double-click.
    list->doItemsLayout();
    const QPoint at = list->rowRect(row).center();
    QWidget* vp = list->viewport();
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(vp, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at);
    Process();
}
