// Every start-up window on the smallest screen the practice uses (1024x768) and on a wide one
// (1366x768): the window fits the screen less its frame and taskbar, and every caption, button
// text, grid header and identifier, date, phone, CAP or amount field shows its whole text.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTreeView>

#include "TestSupport.h"
#include "framework/CardWindow.h"
#include "framework/Form.h"
#include "framework/Theme.h"

namespace {

// A representative full value of each kind of short field, by the end of the field's name.
struct Typical {
    // Compiled afresh at each use and matched with QRegularExpression, so a name only needs to
    // contain a match, and a pattern without "$" also takes longer names.
    const char* pattern; // matched against the objectName
    // A full-length sample. Before it is measured it is cut to the edit's maxLength, so a field
    // that accepts fewer characters is judged on what it can actually hold.
    const char* value;
};
// The first entry whose pattern matches wins, so order matters. The lookahead in "^txtOra(?!ri)"
// leaves names such as txtOrari to no time value at all.
const Typical kTypical[] = {
    {"^txtCodFisc", "DLNNCL80A01H501X"},
    {"^txtIban", "IT60X0542811101000000123456"},
    {"^txt(Iva|PIva|PartitaIva)$", "01234567890"},
    {"^txtTessera", "80380001200012345678"},  // health card: 20 digits
    {"^txtCarta$", "4111111111111111111"},     // credit card: up to 19 digits
    {"^txt(Data|Scade|Inizio|Fine)", "28/12/2026"},
    {"^txtOra(?!ri)", "18:30"},
    {"^txt(Telefono|Tel|Cell|Fax)", "+393331234567"},
    {"^txt(Cap|CAP)", "00184"},
    {"^txtAnno(Preventivi|Fatture|Referti|Prescrizioni)?$", "2026"},
    {"^txt(Prezzo|Importo|Imp|Tot|Costo|Imponibile|Acconto)", "12.345,67"},
};

// Removes each '&' that is not followed by another '&', because those mark mnemonics and take no
// width. "&Salva" becomes "Salva", and "A&&B" becomes "A&B": the first '&' is kept and the second
// one, followed by 'B', is dropped.
QString VisibleText(const QString& text)
{
    QString t = text;
    t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return t;
}

// Room for text inside a line edit, as the edit itself lays it out.
int EditRoom(const QLineEdit* e)
{
    // Builds the same frame option the edit paints with, so that the style reports the text area
    // the edit really uses rather than its outer width.
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->contentsRect();
    // A frameless edit has no frame width to subtract.
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins m = e->textMargins();
    // Example: if the style gives a 96 px contents rect and the text margins are 0, the room is 96
    // - 0 - 0 - 4 = 92 px.
    return r.width() - m.left() - m.right() - 2 * 2; // the edit keeps 2 pixels each side
}

// Visibility is checked relative to the window, so a window that is hidden still has its controls
// measured. A zero-width widget, such as a collapsed splitter side, is never reported.
bool Shown(const QWidget* w, const QWidget* window) { return w->isVisibleTo(window) && w->width() > 0; }

// Every cut text of the window, as "name: what" lines.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    // A text is reported only when it needs more than its room; an exact fit passes. A line reads,
    // for example, "frmX.txtCap: value "00184" needs 40 px, has 38", with "(unnamed)" standing in
    // for a widget that has no name.
    auto report = [&](const QWidget* w, const QString& what, int need, int room) {
        if (need > room)
            cut << QStringLiteral("%1.%2: %3 needs %4 px, has %5")
                       .arg(window->objectName(), w->objectName().isEmpty() ? QStringLiteral("(unnamed)")
                                                                            : w->objectName(),
                            what)
                       .arg(need)
                       .arg(room);
    };

    // A panel narrower or lower than its content needs squeezes every control in it.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Only widgets that own a layout have a minimum to compare. The layout's minimumSize is
        // the smallest size its children can be laid out in without overlap.
        if (!Shown(w, window) || !w->layout())
            continue;
        const QSize need = w->layout()->minimumSize();
        if (need.width() > w->width())
            report(w, QStringLiteral("panel width"), need.width(), w->width());
        if (need.height() > w->height())
            report(w, QStringLiteral("panel height"), need.height(), w->height());
    }

    for (QLabel* l : window->findChildren<QLabel*>()) {
        // Wrapped labels, empty labels and picture labels are skipped, because a single-line text
        // width says nothing about them.
        if (!Shown(l, window) || l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        // Multi-line and rich texts are skipped for the same reason: horizontalAdvance measures
        // one plain line.
        if (l->text().contains(QLatin1Char('\n')) || Qt::mightBeRichText(l->text()))
            continue;
        // A margin is taken off both sides. A negative indent (Qt's automatic value) counts as 0
        // here.
        const int room = l->contentsRect().width() - 2 * l->margin() - qMax(0, l->indent());
        report(l, QLatin1Char('"') + l->text() + QLatin1Char('"'),
               l->fontMetrics().horizontalAdvance(VisibleText(l->text())), room);
    }

    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!Shown(b, window) || b->text().isEmpty() || b->text().contains(QLatin1Char('\n')))
            continue;
        // Header sections and the table's corner button draw their own text and are covered by the
        // column check below.
        if (qobject_cast<QHeaderView*>(b->parentWidget()) || b->inherits("QTableCornerButton"))
            continue;
        int need = b->fontMetrics().horizontalAdvance(VisibleText(b->text()));
        // Check boxes and radio buttons need their indicator and the gap after it on top of the
        // text. Push and tool buttons need a fixed allowance for their bevel.
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            const auto metric = qobject_cast<QCheckBox*>(b) ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth;
            need += b->style()->pixelMetric(metric, nullptr, b) +
                    b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        } else {
            need += 6; // the frame and bevel of a push or tool button
            // An icon adds its width plus a 4 px gap. For example, 60 px of text with a 16 px icon
            // needs 60 + 6 + 16 + 4 = 86 px.
            if (!b->icon().isNull())
                need += b->iconSize().width() + 4;
        }
        report(b, QLatin1Char('"') + b->text() + QLatin1Char('"'), need, b->width());
    }

    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        if (!Shown(v, window) || !v->model())
            continue;
        // Only table views and tree views have a horizontal header to check; other item views are
        // passed over.
        QHeaderView* h = nullptr;
        if (auto* t = qobject_cast<QTableView*>(v))
            h = t->horizontalHeader();
        else if (auto* t = qobject_cast<QTreeView*>(v))
            h = t->header();
        if (!h || h->isHidden())
            continue;
        // Hidden sections and columns without a header text are skipped. A header needs its text
        // width plus 8 px for the section padding, compared with the section's current size.
        for (int c = 0; c < v->model()->columnCount(); ++c) {
            if (h->isSectionHidden(c))
                continue;
            const QString text = v->model()->headerData(c, Qt::Horizontal).toString();
            if (text.isEmpty())
                continue;
            report(v, QStringLiteral("column \"%1\"").arg(text), h->fontMetrics().horizontalAdvance(text) + 8,
                   h->sectionSize(c));
        }
    }

    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        // A line edit inside a combo box is the combo's own editor, not a field with a name of its
        // own.
        if (!Shown(e, window) || qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        for (const Typical& t : kTypical) {
            if (!QRegularExpression(QLatin1String(t.pattern)).match(e->objectName()).hasMatch())
                continue;
            // Example: with maxLength 5, the phone sample is measured as "+3933". An edit that
            // sets no length limit keeps the whole sample.
            const QString value = QString::fromUtf8(t.value).left(e->maxLength());
            report(e, QStringLiteral("value \"%1\"").arg(value), e->fontMetrics().horizontalAdvance(value),
                   EditRoom(e));
            // Only the first matching kind of value is measured, so a field is never checked
            // twice.
            break;
        }
    }
    return cut;
}

// The pages a window shows one at a time (card sections), each visited in turn.
void ForEachPage(QWidget* window, const std::function<void()>& measure)
{
    // A window without sections is measured once, as it stands.
    auto* card = qobject_cast<TCardWindow*>(window);
    if (!card) {
        measure();
        return;
    }
    // Sections are found as panSezione01 to panSezione12, with a two-digit zero-padded number.
    // Section 1 is always visited, even without a panel, and the loop stops at the first missing
    // panel after it.
    for (int s = 1; s <= 12; ++s) {
        QWidget* panel = window->findChild<QWidget*>(QStringLiteral("panSezione%1").arg(s, 2, 10, QLatin1Char('0')));
        if (s > 1 && !panel)
            break;
        card->ShowSection(s);
        // Lets the section switch lay itself out before any size is read.
        QApplication::processEvents();
        measure();
    }
    // Leaves the card on its first section, so the next screen size starts from the same state.
    card->ShowSection(1);
}

struct Screen {
    QSize size;
    const char* name;
};
// The 1024x768 screen sets the narrowest limit, and the 1366x768 one gives the same height with
// more width.
const Screen kScreens[] = {{{1024, 768}, "1024x768"}, {{1366, 768}, "1366x768"}};

class FitTest : public VarnholtTest {};

TEST_F(FitTest, EveryWindowFitsTheScreenAndShowsEveryText)
{
    EnsureWindows();
    // Screenshots for a look on a real display: VARNHOLT_FIT_SHOTS=<folder> under xvfb-run with
    // QT_QPA_PLATFORM=xcb and a window manager saves each window as the screen shows it.
    const QString shots = qEnvironmentVariable("VARNHOLT_FIT_SHOTS");

    QList<TForm*> forms;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm*>(w))
            forms << f;
    // Sorted by objectName, so the failure lists and the screenshot files come out in a stable
    // order.
    std::sort(forms.begin(), forms.end(),
              [](const TForm* a, const TForm* b) { return a->objectName() < b->objectName(); });
    // Guards against a start-up that built fewer windows than expected, which would let the test
    // pass on too little.
    ASSERT_GE(forms.size(), 83);

    QStringList tooBig, cut;
    for (const Screen& screen : kScreens) {
        // With screenshots on, only the screen size that matches the real display is run, because
        // a grab shows that display and nothing else.
        if (!shots.isEmpty() && QApplication::primaryScreen()->size() != screen.size)
            continue;
        // The client area is the screen less theme::FrameRoom. On 1024x768 every window must fit
        // inside that remainder.
        const QSize client = screen.size - theme::FrameRoom;
        for (TForm* f : forms) {
            f->EnsureBuilt();
            f->Show();
            QApplication::processEvents();
            // A maximised window takes the screen's size whatever its content needs, so its real
            // need is its minimum size hint or its set minimum size, whichever is larger.
            const bool maximised = f->windowState() & Qt::WindowMaximized;
            QSize needed = f->size();
            if (maximised) {
                needed = f->minimumSizeHint().expandedTo(f->minimumSize());
                // Without screenshots, the window is unmaximised and sized to the client area, or
                // larger if it needs more, so its texts are measured at the size a user would get.
                // With screenshots, the window manager's maximised size is kept.
                if (shots.isEmpty()) {
                    f->setWindowState(Qt::WindowNoState);
                    f->resize(client.expandedTo(needed));
                }
            }
            // Applies the new size to every child before anything is measured.
            if (f->layout())
                f->layout()->activate();
            QApplication::processEvents();
            if (needed.width() > client.width() || needed.height() > client.height())
                tooBig << QStringLiteral("%1 at %2: %3x%4")
                              .arg(f->objectName(), QLatin1String(screen.name))
                              .arg(needed.width())
                              .arg(needed.height());
            // Counts the sections visited, for the screenshot file names.
            int page = 0;
            ForEachPage(f, [&] {
                ++page;
                if (!shots.isEmpty()) {
                    // The fields that must show whole hold a full value in the picture.
                    for (QLineEdit* e : f->findChildren<QLineEdit*>())
                        for (const Typical& t : kTypical)
                            if (e->isVisibleTo(f) && e->text().isEmpty() &&
                                QRegularExpression(QLatin1String(t.pattern)).match(e->objectName()).hasMatch()) {
                                // Fills only empty fields, and with the full unclipped value, so
                                // the picture shows how much of it the field can display.
                                e->setText(QString::fromUtf8(t.value));
                                // Keeps the start of a long value in view rather than its end.
                                e->setCursorPosition(0);
                                break;
                            }
                    QTest::qWait(400); // the window manager places and sizes the window
                }
                // The same cut text seen on several sections of one window is listed once. The
                // screen name in each line keeps the two screen sizes apart.
                for (const QString& c : CutTexts(f)) {
                    const QString line = c + QStringLiteral(" (") + QLatin1String(screen.name) + QLatin1Char(')');
                    if (!cut.contains(line))
                        cut << line;
                }
                if (!shots.isEmpty()) {
                    // grabWindow(0) captures the whole screen, frame and taskbar included. It is
                    // saved as, for example, "1024x768-frmX-2.png" for section 2.
                    QApplication::primaryScreen()->grabWindow(0).save(
                        QDir(shots).filePath(QStringLiteral("%1-%2-%3.png")
                                                 .arg(QLatin1String(screen.name), f->objectName())
                                                 .arg(page)));
                }
            });
            f->hide();
        }
    }
    // Both lists are checked only after every window on every screen, so one run reports all the
    // failures at once.
    EXPECT_TRUE(tooBig.isEmpty()) << "windows larger than the screen:\n" << tooBig.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " cut texts:\n" << cut.join(QLatin1Char('\n')).toStdString();
}

} // namespace
