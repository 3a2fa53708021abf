/*
 * Builds and runs a year window described by a YearWindowTable. The constructor sets the caption,
 * look and hidden lblMemory label; BuildContent lays out the help and exit pictures, the year row
 * and one heading and button per further route. A button only leaves a tag in lblMemory and
 * closes; FormClose then reads the tag and shows the main menu, the register window or a route
 * window. The year reaches the register through its lblFile and lblAnno labels and its caption,
 * written before closing. SetupYearEdit gives other windows the same digit-only edit.
 */
#include "framework/YearWindow.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "framework/WindowAccess.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

namespace {

// The year edit's keys: Enter moves to "Apri" (nothing is opened); of the typed characters only the
// digits 0-9 pass, the keys that type none are the edit's own (KeyPasses).
class YearKeys : public QObject {
public:
    // Parented to the edit, so the filter is deleted along with it.
    YearKeys(QLineEdit* edit, QPushButton* apri) : QObject(edit), m_edit(edit), m_apri(apri) {}
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        // Only key presses on the watched edit are examined; every other event goes on untouched.
        if (obj != m_edit || ev->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(ev);
        // Both Return and keypad Enter are consumed after moving the focus, so the edit never sees
        // them and "Apri" is not clicked.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            m_apri->setFocus(Qt::OtherFocusReason);
            return true;
        }
        // Returning true swallows the key; KeyPasses decides with the digit rule.
        return !KeyPasses(KeyFilter::Digits, k);
    }

private:
    QLineEdit* m_edit;
    QPushButton* m_apri;
};

} // namespace

void SetupYearEdit(QLineEdit* edit, QPushButton* apri)
{
    edit->setMaxLength(4);
    edit->installEventFilter(new YearKeys(edit, apri));
    // A paste is accepted only when its whole text passes the same digit rule.
    AcceptPastesThat(edit, [](const QString& text) { return TextPasses(KeyFilter::Digits, text); });
}

namespace {

QLabel* heading(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
    SetTextColour(l, theme::DarkBlue);
    return l;
}

} // namespace

// lblMemory starts at "avvio", so closing before any choice returns to the main menu.
TYearWindow::TYearWindow(const YearWindowTable& table, QWidget* owner)
    : TForm(table.className, owner), m_table(table)
{
    setWindowTitle(m_table.caption);
    // Qt::Window keeps it a window of its own even when it has an owner.
    setWindowFlags(Qt::Window);
    SetMaximised(true);
    SetGradient(theme::Blue, Qt::white);
    m_memory = MemoryLabel(QStringLiteral("lblMemory"), this);
    m_memory->setText(QStringLiteral("avvio"));
}

void TYearWindow::BuildContent()
{
    auto* outer = new QGridLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    SetFill(panel, Qt::white);
    panel->setMinimumWidth(560);
    outer->addWidget(panel, 0, 0, Qt::AlignCenter);
    auto* lay = new QVBoxLayout(panel);
    lay->setContentsMargins(24, 16, 24, 16);
    lay->setSpacing(12);

    auto* top = new QHBoxLayout();
    auto* guida = CaptionPicture(QStringLiteral("imgGuida"), QStringLiteral("Guida"), panel, 11, 40);
    auto* esci = CaptionPicture(QStringLiteral("imgEsci"), QStringLiteral("Esci"), panel, 11, 40);
    top->addStretch();
    top->addWidget(guida);
    top->addWidget(esci);
    lay->addLayout(top);
    connect(guida, &TImage::clicked, this, &TYearWindow::imgGuidaClick);
    connect(esci, &TImage::clicked, this, &TYearWindow::imgEsciClick);

    lay->addWidget(heading(panel, m_table.heading, m_table.headingText));
    auto* row = new QHBoxLayout();
    auto* anno = new QLabel(QStringLiteral("Anno:"), panel);
    // The "Anno:" label gets an objectName only when the table gives one.
    if (!m_table.yearLabel.isEmpty())
        anno->setObjectName(m_table.yearLabel);
    anno->setFont(QFont(QStringLiteral("Verdana"), 12));
    m_anno = new QLineEdit(panel);
    m_anno->setObjectName(m_table.yearEdit);
    m_anno->setMaxLength(4);
    m_anno->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
    m_anno->setAlignment(Qt::AlignCenter);
    // Width of five zeros in the edit's bold font plus 16 pixels: four digits with room to spare.
    m_anno->setFixedWidth(QFontMetrics(m_anno->font()).horizontalAdvance(QStringLiteral("00000")) + 16);
    m_apri = new QPushButton(QStringLiteral("Apri"), panel);
    m_apri->setObjectName(m_table.reg.button);
    row->addWidget(anno);
    row->addWidget(m_anno);
    row->addWidget(m_apri);
    row->addStretch();
    lay->addLayout(row);
    connect(m_apri, &QPushButton::clicked, this, &TYearWindow::btnApriClick);
    // Only the key filter is installed here, not SetupYearEdit's paste check, so btnApriClick
    // checks the text again.
    m_anno->installEventFilter(new YearKeys(m_anno, m_apri));

    for (const YearRoute& route : m_table.otherRoutes) {
        lay->addWidget(heading(panel, route.heading, route.headingText));
        auto* btn = new QPushButton(QStringLiteral("Apri"), panel);
        btn->setObjectName(route.button);
        auto* r = new QHBoxLayout();
        r->addWidget(btn);
        r->addStretch();
        lay->addLayout(r);
        // The tag is copied into the lambda, so each button keeps its own route's tag once the
        // loop has moved on.
        const QString tag = route.tag;
        connect(btn, &QPushButton::clicked, this, [this, tag] { btnApriRouteClick(tag); });
    }

    auto* info = new QLabel(m_table.infoText, panel);
    info->setObjectName(m_table.infoLabel);
    info->setWordWrap(true);
    info->setFont(QFont(QStringLiteral("Verdana"), 10));
    lay->addWidget(info);
}

// "1234" passes. "123", " 123" and "12a4" fail, and so do non-ASCII digits, since each character
// is compared with the ASCII range.
bool TYearWindow::IsYearText(const QString& text)
{
    if (text.size() != 4)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

void TYearWindow::FormShow()
{
    // Every showing proposes the current year and resets the closing target, so a tag from an
    // earlier "Apri" does not linger.
    m_anno->setText(Today().toString(QStringLiteral("yyyy")));
    m_memory->setText(QStringLiteral("avvio"));
    m_anno->setFocus(Qt::OtherFocusReason);
}

void TYearWindow::btnApriClick()
{
    // The panel must exist before m_anno is read.
    EnsureBuilt();
    // Four digits exactly: a pasted text passes the key filter and must not name another file.
    const QString text = m_anno->text();
    if (!IsYearText(text)) {
        MessageDlg(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."), MsgType::Warning);
        m_anno->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString year = Trim(text);
    // Missing lblFile or lblAnno labels are skipped. With year "1234" and extension ".pre",
    // lblFile becomes the program folder followed by "1234.pre".
    if (TForm* reg = m_table.reg.window ? m_table.reg.window() : nullptr) {
        if (auto* file = WindowControlAs<QLabel>(reg, QStringLiteral("lblFile")))
            file->setText(ProgramFolder() + year + m_table.reg.fileExtension);
        if (auto* anno = WindowControlAs<QLabel>(reg, QStringLiteral("lblAnno")))
            anno->setText(year);
        reg->setWindowTitle(m_table.reg.captionPrefix + year);
    }
    // The tag is set only after the year is accepted; a rejected year leaves lblMemory as it was
    // and keeps the window open.
    m_memory->setText(m_table.reg.tag);
    close();
}

void TYearWindow::btnApriRouteClick(const QString& tag)
{
    // A route passes no year and skips the check.
    m_memory->setText(tag);
    close();
}

void TYearWindow::imgGuidaClick() { ShowHelp(this, m_table.helpTitle); }

void TYearWindow::FormClose()
{
    // "avvio" shows the main menu, a known tag shows its window, and any other text shows nothing.
    // The year window is then hidden, not deleted.
    const QString target = Trim(m_memory->text());
    if (target == QLatin1String("avvio"))
        ShowMainMenu();
    else if (TForm* window = RouteWindow(target))
        window->Show();
    hide();
}

TForm* TYearWindow::RouteWindow(const QString& tag) const
{
    // The register's tag is tested before the routes, so a route sharing it is never reached. The
    // window is fetched through its function when closing, not when built.
    if (tag == m_table.reg.tag)
        return m_table.reg.window();
    for (const YearRoute& route : m_table.otherRoutes)
        if (tag == route.tag)
            return route.window();
    return nullptr;
}
