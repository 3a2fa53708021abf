#pragma once
// The harness of the tests of windows: a QApplication for every test program, a fresh state per
// test (its own program folder, no window left shown, window names as start-up gave them), fakes
// for the dialog seam, the opener and the clock, and typing and clicking as a user does.
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QLineEdit>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "TestBase.h"
#include "platform/Dialogs.h"
#include "platform/Opener.h"
#include "platform/Report.h"

// Every message box, input query and file dialog is recorded; answers come from a script.
class FakeDialogs : public varnholt::DialogSeam {
public:
    struct Message { varnholt::MsgType type; QString text; };
    std::vector<Message> messages;
    std::deque<int> answers;              // for MessageDlg; default: mrYes for confirmations, mrOk otherwise
    std::deque<QString> inputAnswers;     // for InputQuery; empty queue -> cancelled
    std::deque<QString> fileAnswers;      // for open/save file dialogs; empty -> cancelled
    // Modal windows: handlers run in order, each gets the dialog (shown) and returns its result.
    // With no handler left the dialog is shown, left as it is and closed (result mrNone).
    std::deque<std::function<int(QDialog*)>> modalHandlers;
    QStringList modalClasses;             // class names of every modal window shown

    int messageDlg(const QString& text, varnholt::MsgType type) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    QString openFile(QWidget* owner, const QString& title, const QString& filter) override;
    QString saveFile(QWidget* owner, const QString& title, const QString& filter) override;
    int showModal(QDialog* dlg) override;

    QString lastText() const { return messages.empty() ? QString() : messages.back().text; }
    varnholt::MsgType lastType() const { return messages.empty() ? varnholt::MsgType::Plain : messages.back().type; }
    void clear() { messages.clear(); modalClasses.clear(); }
};

// Records what it is handed; with refuses set it stands for a desktop that cannot open it.
class FakeOpener : public varnholt::OpenerSeam {
public:
    std::vector<QUrl> opened;
    bool refuses = false;
    void openUrl(const QUrl& url) override { opened.push_back(url); }
    bool tryOpenUrl(const QUrl& url) override
    {
        openUrl(url);
        return !refuses;
    }
};

// Per-test environment: a fresh program folder (FolderTest), the fakes installed and the
// clock fixed. At its end every window still shown is closed as its user would close it (the
// login window and the main menu, whose close ends the program, are hidden) and every window
// renamed by ClaimWindowName gets its name back: the start-up windows are created once per
// process, and the next test finds them as a user finds them again. Derive fixtures from it.
class VarnholtTest : public FolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    FakeDialogs dialogs;
    FakeOpener opener;
    varnholt::RecordingReportSeam reports;
};

// Creates the program's window set once per test program (the windows are program-wide).
void EnsureWindows();

// Finds a visible or hidden top-level window by objectName (start-up instances: "frmPazienti").
QWidget* Form(const QString& name);
// A control reached by name builds a window that builds its controls on first use (as WindowControl does).
void BuildOnFirstUse(QWidget* form);
template <class T> T* Ctl(QWidget* form, const QString& name)
{
    BuildOnFirstUse(form);
    T* w = form ? form->findChild<T*>(name) : nullptr;
    if (!w)
        ADD_FAILURE() << "control not found: " << name.toStdString();
    return w;
}
// Typing and clicking as a user does (key events through the focused widget's handlers).
void TypeText(QWidget* field, const QString& text);   // focuses field, then types
void PressKey(QWidget* field, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// "Incolla" of the field's context menu: whether it is offered, and chosen when it is.
bool PasteByMenu(QLineEdit* field);
void Click(QWidget* control);                           // mouse click at its centre
void Focus(QWidget* field);
void Process();                                         // processes pending events
