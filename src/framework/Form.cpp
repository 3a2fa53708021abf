#include "framework/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QThreadPool>

#include "platform/Dialogs.h"

using namespace varnholt;

TForm::TForm(const QString& className, QWidget* owner)
    : QDialog(owner), m_className(className)
{
    static quint64 created = 0;
    m_serial = ++created;
    setObjectName(className.startsWith(QLatin1Char('T')) ? className.mid(1) : className);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetProgramLocale();
    ShowLabelsAsPlainText();
    PaintWithOneHelperThread();
}

void TForm::EnsureBuilt()
{
    if (m_contentBuilt)
        return;
    m_contentBuilt = true;
    BuildContent();
}

void TForm::Show()
{
    if (m_maximised)
        showMaximized();
    else
        show();
    raise();
    activateWindow();
}

int TForm::ShowModalDialog() { return ShowModal(this); }

void TForm::SetFixedClientSize(int w, int h) { setFixedSize(w, h); }

void TForm::DeferPicture(QLabel* target, std::function<QPixmap()> paint)
{
    m_deferred.emplace_back(target, std::move(paint));
}

void TForm::setVisible(bool visible)
{
    if (visible)
        EnsureBuilt();
    QDialog::setVisible(visible);
}

void TForm::showEvent(QShowEvent* e)
{
    EnsureBuilt();
    QDialog::showEvent(e);
    for (auto& [label, paint] : m_deferred)
        label->setPixmap(paint());
    m_deferred.clear();
    if (!e->spontaneous())
        FormShow();
}

void TForm::closeEvent(QCloseEvent* e)
{
    // Not QDialog::closeEvent: it calls reject(), which closes again from inside this close and
    // so makes the close refused; the window would stay on screen.
    e->accept();
    FormClose();
}

void TForm::SetGradient(const QColor& top, const QColor& bottom)
{
    m_top = top;
    m_bottom = bottom;
    update();
}

void TForm::paintEvent(QPaintEvent* e)
{
    if (!m_top.isValid()) {
        QDialog::paintEvent(e);
        return;
    }
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, m_top);
    g.setColorAt(1, m_bottom);
    p.fillRect(rect(), g);
}

void TForm::reject()
{
    // Esc closes a dialog shown modally; a working window stays where it is.
    if (isModal())
        close();
}

void varnholt::PaintWithOneHelperThread()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

void SetProgramLocale()
{
    // Dates are "dd/mm/yyyy" and numbers use the decimal comma everywhere; our own helpers format
    // both, and Qt's default locale follows so that no widget prints a point.
    static bool done = false;
    if (done)
        return;
    done = true;
    QLocale loc(QLocale::Italian, QLocale::Italy);
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(loc);
}

namespace {

// Turns each label whose text format was left to Qt's guess into plain text the moment it is
// polished, that is before its first layout and drawing (Qt polishes a window's children with it).
class PlainLabels : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Polish)
            if (auto* label = qobject_cast<QLabel*>(watched); label && label->textFormat() == Qt::AutoText)
                label->setTextFormat(Qt::PlainText);
        return false;
    }
};

} // namespace

void varnholt::ShowLabelsAsPlainText()
{
    static QPointer<PlainLabels> filter;
    if (filter || !qApp)
        return;
    filter = new PlainLabels(qApp);
    qApp->installEventFilter(filter);
}
