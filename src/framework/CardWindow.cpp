/*
 * Builds the frame, toolbar, section menu, framed groups and field behaviour of a card window, and
 * forwards the toolbar and pick calls to its TCardScheme. The scheme is created in BuildContent
 * after BuildCard, so the controls and lblPosizione exist when CreateScheme binds them. Scheme()
 * calls EnsureBuilt first, so any handler or pick builds the card on first use. BuildFrame must
 * run before BuildToolbar and the section helpers, because they place widgets in m_toolbar,
 * panInfo and Middle(). Section entries, twins, panels and titles are kept in parallel lists
 * indexed by section number minus one.
 */
#include "framework/CardWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/CardScheme.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

TCardWindow::TCardWindow(const QString& className, QWidget* owner) : TForm(className, owner) {}

TCardWindow::~TCardWindow() = default;

// ---------------------------------------------------------------- first use

void TCardWindow::BuildContent()
{
    // Order matters: BuildCard creates the controls and the toolbar with lblPosizione, and only
    // then can CreateScheme bind them and take the position label.
    BuildCard();
    // Runs after BuildCard so it reaches every push button the card created.
    NoDefaultButtons();
    // The section panels exist only after BuildCard. AddSectionPanel already cleared hints for
    // their bodies; this covers the panels themselves.
    for (QWidget* p : m_panels)
        ClearHintOnHover(p, panInfo);
    m_scheme = CreateScheme();
    CardBuilt();
}

TCardScheme& TCardWindow::Scheme()
{
    // Builds the card first if needed, so m_scheme is set before it is dereferenced.
    EnsureBuilt();
    return *m_scheme;
}

bool TCardWindow::LoadRecordAt(qint64 position) { return Scheme().LoadRecordAt(position); }

// The pick is 0-based while the position label counts from 1, so position 0 shows as card 1.
void TCardWindow::LoadPicked(const QByteArray& record, qint64 position) { Scheme().Load(record, position + 1); }

void TCardWindow::cmdNuovoClick() { Scheme().New(); }
void TCardWindow::cmdDuplicaClick() { Scheme().Duplicate(); }
void TCardWindow::cmdSalvaClick() { Scheme().Save(); }
void TCardWindow::cmdPrimoClick() { Scheme().First(); }
void TCardWindow::cmdIndietroClick() { Scheme().Previous(); }
void TCardWindow::cmdAvantiClick() { Scheme().Next(); }
void TCardWindow::cmdUltimoClick() { Scheme().Last(); }
void TCardWindow::cmdEsciClick() { close(); }

// ---------------------------------------------------------------- frame and toolbar

void TCardWindow::SetCardWindow(const QString& title)
{
    SetProgramLocale();
    setWindowTitle(title);
    // A card built on first use gets its frame while being shown: changing the flags then would
    // hide the window again.
    if (windowType() != Qt::Window)
        setWindowFlags(Qt::Window);
    SetMaximised(true);
    SetGradient(theme::Blue, Qt::white);
}

void TCardWindow::BuildFrame(const QString& title, QSize minimum, const QString& ready)
{
    SetCardWindow(title);

    // The outer grid centres the container, so a window larger than minimum shows the gradient
    // around the white panel.
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(theme::WindowMargin, theme::WindowMargin, theme::WindowMargin, theme::WindowMargin);
    m_container = new QWidget(this);
    m_container->setObjectName(QStringLiteral("panContainer"));
    m_container->setMinimumSize(minimum);
    SetFill(m_container, Qt::white);
    outer->addWidget(m_container, 0, 0, Qt::AlignCenter);

    auto* main = new QVBoxLayout(m_container);
    main->setContentsMargins(theme::PanelMargin, theme::PanelMargin, theme::PanelMargin, theme::PanelMargin);

    panInfo = new QLabel(ready, m_container);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    SetFill(panInfo, theme::DarkBlue);
    SetTextColour(panInfo, Qt::white);
    panInfo->setMargin(3);
    panInfo->setFont(theme::StatusFont());

    m_toolbar = new QWidget(m_container);
    m_toolbar->setObjectName(QStringLiteral("panToolbar"));
    main->addWidget(m_toolbar);

    m_middle = new QHBoxLayout();
    // Stretch 1 gives the content row all the height left between the toolbar and the status line.
    main->addLayout(m_middle, 1);
    main->addWidget(panInfo);

    // Hover hints: the window and its panels clear the status line.
    ClearHintOnHover(this, panInfo);
    ClearHintOnHover(m_container, panInfo);
    ClearHintOnHover(m_toolbar, panInfo);
}

void TCardWindow::BuildToolbar(const std::vector<CardTool>& tools, const char* positionAfter)
{
    auto* bar = new QHBoxLayout(m_toolbar);
    bar->setContentsMargins(0, 0, 0, 0);
    // Close together: the invoice toolbar needs nearly every pixel of 1024.
    bar->setSpacing(theme::ToolSpacing);
    for (const CardTool& t : tools) {
        // An entry with a null name becomes a vertical line; its other members are ignored.
        if (!t.name) {
            auto* sep = new QFrame(m_toolbar);
            sep->setFrameShape(QFrame::VLine);
            bar->addWidget(sep);
            continue;
        }
        auto* b = new TToolButton(QLatin1String(t.name), QString::fromUtf8(t.picture), m_toolbar);
        SetHint(b, panInfo, QString::fromUtf8(t.hint));
        connect(b, &QToolButton::clicked, this, t.handler);
        bar->addWidget(b);
        // lblPosizione is created only when a tool of that name is found. Without a match it stays
        // null, and PositionLabel() returns null to CreateScheme.
        if (positionAfter && qstrcmp(t.name, positionAfter) == 0) {
            lblPosizione = new QLabel(m_toolbar);
            lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
            lblPosizione->setAlignment(Qt::AlignCenter);
            lblPosizione->setMinimumWidth(theme::PositionLabelWidth);
            QFont f = lblPosizione->font();
            f.setBold(true);
            lblPosizione->setFont(f);
            bar->addWidget(lblPosizione);
        }
    }
    // The trailing stretch keeps the tools packed to the left.
    bar->addStretch(1);
}

void TCardWindow::Hint(QWidget* control, const QString& hint) { SetHint(control, panInfo, hint); }

void TCardWindow::ClearHints(QWidget* panel) { ClearHintOnHover(panel, panInfo); }

// ---------------------------------------------------------------- framed groups

void TCardWindow::BuildGroupPanel(const std::function<void(QWidget* body, QGridLayout* grid)>& fill)
{
    auto* body = new QWidget(Container());
    body->setObjectName(QStringLiteral("panSezioni"));
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    fill(body, grid);
    // Two equal columns, with row 2 taking any extra height so the groups above it keep their
    // natural size.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    Middle()->addWidget(body, 1);
    ClearHints(body);
    // Only frames placed directly in the panel get the clearing; frames nested inside them do not.
    for (QFrame* f : body->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
        ClearHints(f);
}

QFrame* TCardWindow::NewGroup(QWidget* parent, const QString& name, const QString& title, int titleSpan,
                              QGridLayout** grid)
{
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::StyledPanel);
    *grid = new QGridLayout(box);
    (*grid)->setVerticalSpacing(3);
    // Without a title, row 0 of the grid stays free for the caller.
    if (!title.isEmpty()) {
        auto* head = new QLabel(title, box);
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        (*grid)->addWidget(head, 0, 0, 1, titleSpan);
    }
    return box;
}

// ---------------------------------------------------------------- sections

QWidget* TCardWindow::BuildSectionMenu(QWidget* parent, const QString& picture, const QString& line,
                                       const std::vector<CardSection>& sections)
{
    // AddSectionPanel takes each panel's title from this copy; a section beyond the table gets an
    // empty title.
    m_sections = sections;
    auto* menu = new QWidget(parent);
    menu->setObjectName(QStringLiteral("panMenu"));
    auto* lay = new QVBoxLayout(menu);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* image = new QLabel(picture, menu);
    image->setObjectName(QStringLiteral("imgMenu"));
    image->setAlignment(Qt::AlignCenter);
    lay->addWidget(image);
    auto* text = new QLabel(line, menu);
    text->setWordWrap(true);
    lay->addWidget(text);
    for (int s = 0; s < int(sections.size()); ++s) {
        auto* entry = new TImage(QLatin1String(sections[s].entry), menu);
        entry->setText(QString::fromUtf8(sections[s].caption));
        entry->setMinimumHeight(theme::SectionEntryHeight);
        SetFill(entry, theme::PaleBlue);
        entry->setFrameShape(QFrame::Box);
        entry->setMargin(4);
        // The twin appears in place of the entry while its section is current. It starts hidden
        // and has no click handler.
        auto* twin = new TImage(QLatin1String(sections[s].twin), menu);
        twin->setText(QString::fromUtf8(sections[s].caption));
        twin->setMinimumHeight(theme::SectionEntryHeight);
        SetBar(twin, theme::DarkBlue, Qt::white);
        twin->hide();
        const int section = s + 1;
        // Section numbers are 1-based, so the first entry opens section 1. ShowSection is virtual,
        // so a card's override adds its own focus and pages.
        connect(entry, &TImage::clicked, this, [this, section] { ShowSection(section); });
        lay->addWidget(entry);
        lay->addWidget(twin);
        m_entries << entry;
        m_twins << twin;
    }
    lay->addStretch(1);
    menu->setFixedWidth(theme::SectionMenuWidth);
    ClearHintOnHover(menu, panInfo);
    return menu;
}

QWidget* TCardWindow::AddSectionPanel(QWidget* host, int section, QWidget** body)
{
    auto* panel = new QWidget(host);
    // Two-digit numbering: section 3 gives panSezione03 and lblTitoloSez03.
    panel->setObjectName(QStringLiteral("panSezione%1").arg(section, 2, 10, QLatin1Char('0')));
    panel->setVisible(section == 1);
    auto* lay = new QVBoxLayout(panel);
    lay->setContentsMargins(0, 0, 0, 0);
    const char* plain = section <= int(m_sections.size()) ? m_sections[section - 1].title : "";
    auto* title = new QLabel(QString::fromUtf8(plain), panel);
    title->setObjectName(QStringLiteral("lblTitoloSez%1").arg(section, 2, 10, QLatin1Char('0')));
    SetBar(title, theme::DarkBlue, Qt::white);
    lay->addWidget(title);
    *body = new QWidget(panel);
    ClearHintOnHover(*body, panInfo);
    lay->addWidget(*body, 1);
    // Panels and titles are appended in call order. Sections must therefore be added as 1, 2, ...
    // in turn for ShowSectionOnly and SectionPanelAt to match the number.
    m_panels << panel;
    m_titles << title;
    return panel;
}

void TCardWindow::ShowSectionOnly(int section)
{
    // Loops over the menu entries. A panel beyond the entries is never touched, and an entry
    // without a panel switches only itself and its twin.
    for (int s = 0; s < m_entries.size(); ++s) {
        const bool current = s == section - 1;
        m_entries[s]->setVisible(!current);
        m_twins[s]->setVisible(current);
        if (s < m_panels.size())
            m_panels[s]->setVisible(current);
    }
}

void TCardWindow::ShowSection(int section)
{
    EnsureBuilt();
    // Out-of-range numbers are ignored. SectionCount counts panels, so an entry whose panel was
    // never added does nothing.
    if (section < 1 || section > SectionCount())
        return;
    ShowSectionOnly(section);
}

void TCardWindow::SetSectionTitles(const QString& suffix)
{
    for (int s = 0; s < m_titles.size(); ++s)
        m_titles[s]->setText(QString::fromUtf8(m_sections[s].title) + suffix);
}

// ---------------------------------------------------------------- fields

void TCardWindow::SetupEnterRing(const QList<QWidget*>& ring, bool highlight,
                                 const std::function<void(QWidget*, FieldOptions&)>& tune)
{
    for (int k = 0; k < ring.size(); ++k) {
        QWidget* control = ring[k];
        FieldOptions o;
        if (highlight)
            o.highlight = MakeHighlight(control, QStringLiteral("eff") + control->objectName().mid(3));
        // The modulo wraps the last control back to the first; a ring of one points at itself.
        o.enterNext = ring[(k + 1) % ring.size()];
        // tune runs after the defaults, so it can replace enterNext or the highlight as well as
        // add exit rules.
        if (tune)
            tune(control, o);
        SetupField(control, o);
    }
}

void TCardWindow::UpperCaseWhileTyping(QComboBox* cb, FieldOptions& o)
{
    auto upper = [cb] {
        // The text is rewritten only when upper-casing or trimming changed it, so unchanged
        // keystrokes make no setEditText call.
        const QString u = Trim(UpperAZ(cb->currentText()));
        if (u != cb->currentText())
            cb->setEditText(u);
    };
    // textEdited fires only on user edits, so the setEditText inside upper does not trigger it
    // again.
    connect(cb->lineEdit(), &QLineEdit::textEdited, cb, [upper](const QString&) { upper(); });
    o.onExit = upper;
}

void TCardWindow::TrimWhileTyping(QLineEdit* e, FieldOptions& o)
{
    auto trim = [e] {
        const QString t = Trim(e->text());
        if (t != e->text()) {
            // The cursor goes back where it was, clamped to the new length: trimming "ab " with
            // the cursor at 3 leaves it at 2.
            const int pos = e->cursorPosition();
            e->setText(t);
            e->setCursorPosition(qMin(pos, int(t.size())));
        }
    };
    connect(e, &QLineEdit::textEdited, e, [trim](const QString&) { trim(); });
    o.onExit = trim;
}

void TCardWindow::ChainTabs(const QList<QWidget*>& chain)
{
    // A chain of fewer than two widgets sets nothing.
    for (int k = 0; k + 1 < chain.size(); ++k)
        setTabOrder(chain[k], chain[k + 1]);
}

void TCardWindow::NoDefaultButtons()
{
    // findChildren searches recursively, so buttons in nested panels are reached too. Buttons
    // created after this call keep their defaults.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}
