#include "TestSupport.h"

#include "framework/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "Fixtures.h"
#include "shell/Startup.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmPassword.h"
#include "platform/Clock.h"

using namespace varnholt;

int FakeDialogs::messageDlg(const QString& text, MsgType type)
{
    messages.push_back({type, text});
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    return type == MsgType::Confirmation ? mrYes : mrOk;
}

bool FakeDialogs::inputQuery(const QString&, const QString&, QString& value)
{
    if (inputAnswers.empty())
        return false;
    value = inputAnswers.front();
    inputAnswers.pop_front();
    return true;
}

QString FakeDialogs::openFile(QWidget*, const QString&, const QString&)
{
    if (fileAnswers.empty())
        return QString();
    QString f = fileAnswers.front();
    fileAnswers.pop_front();
    return f;
}

QString FakeDialogs::saveFile(QWidget* owner, const QString& title, const QString& filter)
{
    return openFile(owner, title, filter);
}

int FakeDialogs::showModal(QDialog* dlg)
{
    modalClasses << QString::fromLatin1(dlg->metaObject()->className());
    dlg->setResult(0);
    dlg->show();
    QApplication::processEvents();
    int result = mrNone;
    if (!modalHandlers.empty()) {
        auto h = modalHandlers.front();
        modalHandlers.pop_front();
        result = h(dlg);
    }
    if (dlg->isVisible())
        dlg->close();
    QApplication::processEvents();
    return result;
}

void VarnholtTest::SetUp()
{
    FolderTest::SetUp();
    SetDialogSeam(&dialogs);
    SetOpenerSeam(&opener);
    SetReportSeam(&reports);
    SetFixedNow(QDateTime(QDate(2026, 12, 12), QTime(10, 30, 0)));
}

namespace {

// Closes every window still shown as its user would (its close handler runs and resets what it
// resets), and hides what a close shows in turn (the main menu). The login window and the main
// menu are hidden: closing them ends the program.
void closeShownWindows()
{
    for (int left = 1000; left > 0; --left) {
        QWidget* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) {
                shown = w;
                break;
            }
        if (!shown)
            return;
        if (qobject_cast<TForm*>(shown) && shown != frmAvvio && shown != frmPassword)
            shown->close();
        if (shown->isVisible())
            shown->hide();
        Process();
    }
    ADD_FAILURE() << "windows kept showing one another as they were closed";
}

} // namespace

void VarnholtTest::TearDown()
{
    closeShownWindows();
    RestoreWindowNames();
    SetDialogSeam(nullptr);
    SetOpenerSeam(nullptr);
    SetReportSeam(nullptr);
    SetFixedNow(QDateTime());
    FolderTest::TearDown();
}

void EnsureWindows()
{
    static bool created = false;
    if (!created) {
        created = true;
        CreateWindows();
    }
}

void BuildOnFirstUse(QWidget* form)
{
    if (auto* f = qobject_cast<TForm*>(form))
        f->EnsureBuilt();
}

QWidget* Form(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) {
            if (auto* form = qobject_cast<TForm*>(w))
                form->EnsureBuilt(); // windows built on first use are built when a test reaches them
            return w;
        }
    ADD_FAILURE() << "window not found: " << name.toStdString();
    return nullptr;
}

void Focus(QWidget* field)
{
    if (!field)
        return;
    QWidget* win = field->window();
    if (!win->isVisible())
        win->show();
    QApplication::setActiveWindow(win);
    field->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

void TypeText(QWidget* field, const QString& text)
{
    Focus(field);
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, char(c.unicode()));
        } else {
            // Letters outside ASCII arrive as key events carrying only their text.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &release);
        }
    }
    QApplication::processEvents();
}

bool PasteByMenu(QLineEdit* field)
{
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, field->rect().center(),
                                field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &menuEvent);
    Process();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr);
    if (!menu)
        return false;
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().contains(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
            paste = a;
    EXPECT_NE(paste, nullptr);
    const bool offered = paste && paste->isEnabled();
    if (offered)
        paste->trigger();
    menu->close();
    Process();
    return offered;
}

void PressKey(QWidget* field, int key, Qt::KeyboardModifiers mods)
{
    Focus(field);
    QTest::keyClick(field, Qt::Key(key), mods);
    QApplication::processEvents();
}

void Click(QWidget* control)
{
    if (!control)
        return;
    if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        b->click();
    } else {
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    }
    QApplication::processEvents();
}

void Process() { QApplication::processEvents(); }

namespace {

// The offscreen platform activates a window when it is shown, but hiding a window does not take
// its activation away: shown again, the window counts as active already, the widgets never learn
// it and none of its fields can take the focus. A window manager ends the activation when the
// window hides; here a top-level window shown again gets the activation its first showing had.
class ActivateWindowsShownAgain : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !object->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(object);
        if (w->isWindow() && w->windowHandle() && w->windowHandle() == QGuiApplication::focusWindow() &&
            QApplication::activeWindow() != w) {
            QTimer::singleShot(0, w, [w] {
                if (w->isVisible() && w->windowHandle() == QGuiApplication::focusWindow())
                    QApplication::setActiveWindow(w);
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ActivateWindowsShownAgain activate;
    app.installEventFilter(&activate);
    return RunTests(argc, argv);
}
