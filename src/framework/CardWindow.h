#pragma once
// The card window every archive card is built on: the white frame on the window's gradient, the
// toolbar from a table, the status line `panInfo` with the hover hints, the section menu, the
// field helpers (Enter ring, highlight, key filters, upper-casing) and the card scheme, created
// with the rest of the card the first time the card is used.
//
//   class TfrmFarmaci : public TCardWindow {
//   public:
//       explicit TfrmFarmaci(QWidget* owner = nullptr) : TCardWindow(QStringLiteral("TfrmFarmaci"), owner)
//       {
//           // Start-up needs the title only (and the hidden labels other windows write into).
//           SetCardWindow(QStringLiteral(" Varnholt 3.0 - Archivio Farmaci"));
//       }
//   protected:
//       void BuildCard() override   // on first use
//       {
//           BuildFrame(QStringLiteral(" Varnholt 3.0 - Archivio Farmaci"), QSize(995, 692),
//                      QStringLiteral("Pronto per archiviare una nuova scheda..."));
//           BuildToolbar({
//               {"cmdNuovo", "Nuovo", "Predisponi la schermata ...", [this] { cmdNuovoClick(); }},
//               {"cmdSalva", "Salva", "Salva la scheda corrente in archivio.", [this] { cmdSalvaClick(); }},
//               {},                                                    // separator
//               {"cmdPrimo", "|<", "Visualizza la prima scheda in archivio.", [this] { cmdPrimoClick(); }},
//               {"cmdIndietro", "<", "...", [this] { cmdIndietroClick(); }},
//               {"cmdAvanti", ">", "...", [this] { cmdAvantiClick(); }},
//               {"cmdUltimo", ">|", "...", [this] { cmdUltimoClick(); }},
//               {},
//               {"cmdEsci", "Esci", "Esci da questa schermata di lavoro.", [this] { cmdEsciClick(); }},
//           }, "cmdIndietro");                                      // lblPosizione after this tool
//           auto* body = new QWidget(Container());                  // the fields, into Middle()
//           Middle()->addWidget(body, 1);
//           ...
//       }
//       std::unique_ptr<TCardScheme> CreateScheme() override
//       {
//           auto s = std::make_unique<TCardScheme>(SchedaFarmacoLayout(), [] { return FarmaciFile(); },
//                                                  PositionLabel());
//           s->BindByName(this);
//           s->ApplyMaxLengths();                                  // field room
//           return s;
//       }
//   };
//
// Fields: SetupEnterRing(ring, true, tune) gives every control of the ring its Enter successor and
// its highlight "eff<Field>", and lets tune add key filters, upper-casing or exit rules.
#include <QList>
#include <QSize>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Controls.h"
#include "framework/Form.h"
#include "framework/WindowAccess.h"

class QBoxLayout;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class TCardScheme;

// One tool of the toolbar; an entry without a name separates two groups.
struct CardTool {
    const char* name = nullptr;    // objectName, "cmdNuovo"
    const char* picture = nullptr; // the text that stands for the tool's picture
    const char* hint = nullptr;    // shown in the status line while the mouse is over the tool
    std::function<void()> handler;
};

// A toolbar table of a card class W: the handlers are W's own members. BindTools turns it into the
// tools of one card.
template <class W>
struct CardToolOf {
    const char* name;
    const char* picture;
    const char* hint;
    void (W::*handler)();
};

template <class W, std::size_t N>
std::vector<CardTool> BindTools(W* card, const CardToolOf<W> (&table)[N])
{
    std::vector<CardTool> tools;
    tools.reserve(N);
    for (const CardToolOf<W>& t : table)
        tools.push_back({t.name, t.picture, t.hint, [card, h = t.handler] { (card->*h)(); }});
    return tools;
}

// One section of the section menu: the entry shown while the section is hidden, its twin shown
// while it is the current one, the caption of both and the plain title of the section's panel.
struct CardSection {
    const char* entry;
    const char* twin;
    const char* caption;
    const char* title;
};

class TCardWindow : public TForm, public varnholt::ICardPick {
    Q_OBJECT
public:
    TCardWindow(const QString& className, QWidget* owner = nullptr);
    ~TCardWindow() override;

    // The card scheme of this window (bindings, navigation, save); builds the card on first use.
    TCardScheme& Scheme();
    // Reads and loads the record at a 0-based position; false after the archive-access message,
    // with the card unchanged.
    bool LoadRecordAt(qint64 position);
    // A lookup's pick: the record it read, at its 0-based position.
    void LoadPicked(const QByteArray& record, qint64 position) override;

    // The toolbar handlers every card shares.
    virtual void cmdNuovoClick();
    void cmdDuplicaClick();
    virtual void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsciClick();

    // Section menu: shows section (1-based) alone; cards add their focus and pages.
    virtual void ShowSection(int section);

protected:
    // ---- building on first use: the card's content (BuildContent) is BuildCard, then the scheme
    // (CreateScheme), then CardBuilt
    // The parts of the card that start-up does not need (the scheme is created right after).
    virtual void BuildCard() {}
    virtual std::unique_ptr<TCardScheme> CreateScheme() = 0;
    // Runs once the scheme exists (first section shown, titles, ...).
    virtual void CardBuilt() {}
    void BuildContent() override final;

    // ---- frame
    // Title, kind of window, maximised showing and gradient: what a card whose frame is built on
    // first use (in BuildCard) sets in its constructor. BuildFrame sets them too.
    void SetCardWindow(const QString& title);
    // Title, gradient, the white container of at least minimum size with the toolbar on top, the
    // content row in the middle and the status line at the bottom showing ready.
    void BuildFrame(const QString& title, QSize minimum, const QString& ready);
    QWidget* Container() const { return m_container; }
    QWidget* Toolbar() const { return m_toolbar; }
    QBoxLayout* Middle() const { return m_middle; }
    QLabel* StatusLine() const { return panInfo; }

    // ---- toolbar: tools in order, the position label lblPosizione after the tool positionAfter
    void BuildToolbar(const std::vector<CardTool>& tools, const char* positionAfter);
    QLabel* PositionLabel() const { return lblPosizione; }

    // ---- status line hints
    void Hint(QWidget* control, const QString& hint);
    void ClearHints(QWidget* panel);

    // ---- sections
    // The menu panMenu: the picture imgMenu, a line of text and one entry and twin per section.
    QWidget* BuildSectionMenu(QWidget* parent, const QString& picture, const QString& line,
                              const std::vector<CardSection>& sections);
    // The panel panSezioneNN of section (1-based) in host, with its title bar lblTitoloSezNN;
    // body receives the panel's content widget. Only section 1 starts visible.
    QWidget* AddSectionPanel(QWidget* host, int section, QWidget** body);
    void ShowSectionOnly(int section);
    int SectionCount() const { return int(m_panels.size()); }
    QWidget* SectionPanelAt(int section) const { return m_panels.value(section - 1); }
    // Every section title becomes its plain title followed by suffix.
    void SetSectionTitles(const QString& suffix);

    // ---- framed groups (cards without a section menu)
    // The panel panSezioni in Middle(): fill lays the framed groups out in its grid of two equal
    // columns. Hovering the panel or one of its groups clears the status line.
    void BuildGroupPanel(const std::function<void(QWidget* body, QGridLayout* grid)>& fill);
    // A framed group of that objectName and its grid (a plain frame paints the same on every style);
    // a non-empty title shows bold on the grid's first row, across titleSpan columns.
    static QFrame* NewGroup(QWidget* parent, const QString& name, const QString& title, int titleSpan,
                            QGridLayout** grid);

    // ---- fields
    // The tab order follows chain, first to last.
    void ChainTabs(const QList<QWidget*>& chain);
    // Each control of ring moves the focus to the next one on Enter (the last to the first); with
    // highlight it gets the highlight "eff" + its name without the prefix; tune adds the rest.
    static void SetupEnterRing(const QList<QWidget*>& ring, bool highlight,
                               const std::function<void(QWidget*, FieldOptions&)>& tune = {});
    // The combo's text is upper-cased (a-z) and trimmed while typing and on exit.
    static void UpperCaseWhileTyping(QComboBox* combo, FieldOptions& options);
    // The edit's text loses its outer blanks while typing and on exit.
    static void TrimWhileTyping(QLineEdit* edit, FieldOptions& options);
    // Enter in a field must never press a button of the window.
    void NoDefaultButtons();

private:
    std::unique_ptr<TCardScheme> m_scheme;
    QWidget* m_container = nullptr;
    QWidget* m_toolbar = nullptr;
    QBoxLayout* m_middle = nullptr;
    QLabel* panInfo = nullptr;
    QLabel* lblPosizione = nullptr;
    std::vector<CardSection> m_sections;
    QList<QWidget*> m_entries;    // section menu entries
    QList<QWidget*> m_twins;      // their twins
    QList<QWidget*> m_panels;     // panSezioneNN
    QList<QLabel*> m_titles;      // lblTitoloSezNN
};
