#pragma once
// The window base of the program: a class name of the "TfrmXxx" kind, a start-up instance named
// "frmXxx", show and close handlers, and closing that only hides (the close handler decides
// what is shown next).
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <QDialog>
#include <QString>

class TForm : public QDialog {
    Q_OBJECT
public:
    // className: "TfrmPazienti"; the objectName becomes "frmPazienti".
    TForm(const QString& className, QWidget* owner = nullptr);
    QString ClassName() const { return m_className; }
    // Counts the windows created in this process, from 1: tells the real order of creation.
    quint64 CreationSerial() const { return m_serial; }

    // Shows the window as a working window (start-up instances) or modally (dialogs on demand).
    void Show();
    int ShowModalDialog();

    // Builds the window's content (BuildContent) once. It runs before the window is first shown
    // and whenever one of its controls is reached by name (WindowControl), so pickers and lists can
    // write into a window never shown yet; a handler that a caller may run on a window never shown
    // calls it first.
    void EnsureBuilt();

protected:
    // The one hook of building on first use: the window's controls, when they are not needed
    // before its first use (so that start-up stays quick). The constructor keeps only what other
    // windows read or write at start-up (caption, size, hidden labels). Runs once, from EnsureBuilt.
    virtual void BuildContent() {}
    bool ContentBuilt() const { return m_contentBuilt; }

    virtual void FormShow() {}
    virtual void FormClose() {}
    // The window sets its fixed client size and centres itself.
    void SetFixedClientSize(int w, int h);
    // A vertical gradient behind the whole window (painted, not a style sheet: style sheets make
    // every child control expensive to create).
    void SetGradient(const QColor& top, const QColor& bottom);
    // A picture painted the first time the window is shown, not when it is created.
    void DeferPicture(QLabel* target, std::function<QPixmap()> paint);
    // Working windows that open maximised.
    void SetMaximised(bool on) { m_maximised = on; }

    // The content is built before the window starts to show, so its size, layout and children
    // are settled as if they had been built with the window.
    void setVisible(bool visible) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override; // Esc closes a modal dialog like its window control
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_className;
    quint64 m_serial = 0;
    bool m_maximised = false;
    bool m_contentBuilt = false;
    QColor m_top, m_bottom;
    std::vector<std::pair<QLabel*, std::function<QPixmap()>>> m_deferred;
};

// Opens a window of class T on demand: created with owner as its owner, prepared, shown modally and
// freed once closed.
template <class T, class Prepare>
void RunModal(QWidget* owner, Prepare prepare)
{
    std::unique_ptr<T> window(new T(owner));
    prepare(window.get());
    window->ShowModalDialog();
}

template <class T>
void RunModal(QWidget* owner)
{
    RunModal<T>(owner, [](T*) {});
}

// Sets the program's short date format and decimal separator; every window's creation runs it.
void SetProgramLocale();
// Every label the program shows is plain text: a name typed as "Rossi <b>&</b>" shows its tags and
// its ampersand as typed, never bold. Every window's creation runs it; from then on each label of
// the application becomes plain text when it is first laid out (before it is ever drawn), and keeps
// that whatever text it is given later. A label meant to hold fixed markup says so with
// setTextFormat(Qt::RichText) and keeps it. Message boxes follow the same rule.
namespace varnholt {
void ShowLabelsAsPlainText();
// Qt cuts every fill of a painting taller than about a hundred lines into parts for the threads of
// its global pool and waits for them all; on the windows' small areas the hand-overs cost more than
// the painting (a list's two scroll bars took half a millisecond, twice what one helper thread
// takes). Every window's creation runs it: the pool keeps one thread. The program gives the pool
// no other work.
void PaintWithOneHelperThread();
}
