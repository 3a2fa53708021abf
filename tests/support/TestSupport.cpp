#include "TestSupport.h"

#include "framework/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTest>

#include "shell/Startup.h"
#include "platform/Clock.h"
#include "storage/ProgramFolder.h"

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

namespace {
std::unique_ptr<QTemporaryDir> g_dir;
}

void VarnholtTest::SetUp()
{
    g_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(g_dir->isValid());
    m_folder = g_dir->path() + QLatin1Char('/');
    SetProgramFolder(m_folder);
    SetDialogSeam(&dialogs);
    SetOpenerSeam(&opener);
    SetReportSeam(&reports);
    SetFixedNow(QDateTime(QDate(2026, 12, 12), QTime(10, 30, 0)));
}

void VarnholtTest::TearDown()
{
    SetDialogSeam(nullptr);
    SetOpenerSeam(nullptr);
    SetReportSeam(nullptr);
    SetFixedNow(QDateTime());
    // The folder may have been made read-only by a test.
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    g_dir.reset();
}

QString VarnholtTest::folder() const { return m_folder; }

QByteArray VarnholtTest::readFile(const QString& name) const
{
    QFile f(m_folder + name);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void VarnholtTest::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(m_folder + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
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

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
