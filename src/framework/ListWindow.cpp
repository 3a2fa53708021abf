/*
 * Runs a list window from a TListDef with up to three panels stacked in one grid cell: a year
 * panel, a filter panel for search lists and a result panel, shown one at a time by hiding the
 * others. The constructor makes only the hidden memory labels; handlers call EnsureBuilt, whose
 * BuildContent creates the panels, the list and the window's own report. Year windows go from
 * Apri, which stores the year file path in lblFile, to the filters. Cerca scans the file with the
 * filter texts and shows the results, while flag lists scan on every show. FilePath feeds each
 * scan and the pick, which hands a double-clicked record to m_def.pick.
 */
#include "framework/ListWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "framework/Theme.h"
#include "framework/WindowAccess.h"
#include "framework/YearWindow.h"
#include "platform/Clock.h"
#include "platform/Report.h"
#include "storage/Messages.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"
#include "text/Text.h"

using namespace varnholt;

// ---- Window -------------------------------------------------------------------------------------

TListWindow::TListWindow(const QString& className, TListDef def, QWidget* owner)
    : TForm(className, owner), m_def(std::move(def))
{
    setWindowTitle(m_def.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The hidden labels other windows write into before showing this one exist at once; the
    // panels, the list and the report are built on first use.
    lblMemory = MemoryLabel(QStringLiteral("lblMemory"), this);
    // FilePath reads this label, so it exists only for windows with a year panel.
    if (m_def.yearPanel.on)
        lblFile = MemoryLabel(QStringLiteral("lblFile"), this);
    SetFixedClientSize(862, 560);
}

void TListWindow::BuildContent()
{
    // Every panel goes into cell (0, 0), so they overlap and only visibility decides which one the
    // user sees.
    auto* stack = new QGridLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    frxReport = new TReport(this);
    frxReport->setObjectName(QStringLiteral("frxReport"));
    BuildListReport(*frxReport);
    panContainer = MakeResultPanel();
    stack->addWidget(panContainer, 0, 0);
    // Search windows open on the filter panel; the results stay hidden until Cerca.
    if (m_def.kind == TListKind::Search) {
        panAvvio = MakeFilterPanel();
        stack->addWidget(panAvvio, 0, 0);
        panContainer->hide();
    }
    // Built last, the year panel covers both others, which are hidden so it alone shows.
    if (m_def.yearPanel.on) {
        panAnno = MakeYearPanel();
        stack->addWidget(panAnno, 0, 0);
        if (panAvvio)
            panAvvio->hide();
        panContainer->hide();
    }
}

QString TListWindow::FilePath() const
{
    // Year windows use the path Apri stored; it is empty until then, since FormShow clears it.
    if (m_def.yearPanel.on)
        return Trim(lblFile->text());
    // Without a path callback the path is an empty string.
    return m_def.path ? m_def.path() : QString();
}

QWidget* TListWindow::MakeYearPanel()
{
    auto* pan = new QWidget(this);
    pan->setObjectName(QStringLiteral("panAnno"));
    auto* lay = new QVBoxLayout(pan);
    lay->setContentsMargins(24, 16, 24, 16);
    auto* title = NamedLabel(m_def.yearPanel.title, pan, QStringLiteral("lblTitoloAnno"));
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    title->setFont(f);
    lay->addWidget(title);
    lay->addSpacing(8);
    for (const QString& t : m_def.yearPanel.lines) {
        auto* l = NamedLabel(t, pan);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    lay->addSpacing(16);
    lay->addWidget(NamedLabel(m_def.yearPanel.prompt, pan, QStringLiteral("lblAnno")));
    auto* row = new QHBoxLayout();
    txtAnno = new QLineEdit(pan);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    QFont yf(QStringLiteral("Verdana"));
    yf.setPointSize(14);
    yf.setBold(true);
    txtAnno->setFont(yf);
    txtAnno->setFixedWidth(90);
    btnApri = NamedButton(QStringLiteral("btnApri"), QStringLiteral("Apri"), pan);
    row->addWidget(txtAnno);
    row->addWidget(btnApri);
    row->addStretch();
    lay->addLayout(row);
    lay->addStretch();
    auto* bottom = new QHBoxLayout();
    bottom->addStretch();
    // The search needs a year first.
    auto* cerca = NamedButton(QStringLiteral("btnCercaAnno"), QStringLiteral("Cerca"), pan);
    cerca->setEnabled(false);
    btnClose = NamedButton(QStringLiteral("btnClose"), QStringLiteral("Chiudi"), pan);
    bottom->addWidget(cerca);
    bottom->addWidget(btnClose);
    lay->addLayout(bottom);

    SetupYearEdit(txtAnno, btnApri);
    connect(btnApri, &QPushButton::clicked, this, [this] { btnApriClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    return pan;
}

void TListWindow::btnApriClick()
{
    EnsureBuilt();
    // On a bad year nothing changes: the message shows and focus returns to the year.
    if (!TYearWindow::IsYearText(txtAnno->text())) {
        MessageDlg(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."), MsgType::Warning);
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The file is named only: a year without a file is accepted (the search creates it).
    lblFile->setText(ProgramFolder() + Trim(txtAnno->text()) + m_def.yearPanel.extension);
    panAnno->hide();
    panContainer->hide();
    // Search windows move on to the filter panel with focus on the first filter.
    if (panAvvio) {
        panAvvio->show();
        if (!filterEdits.empty())
            filterEdits.front()->setFocus(Qt::OtherFocusReason);
    }
}

QWidget* TListWindow::MakeFilterPanel()
{
    auto* pan = new QWidget(this);
    pan->setObjectName(QStringLiteral("panAvvio"));
    auto* lay = new QVBoxLayout(pan);
    lay->setContentsMargins(24, 16, 24, 16);
    // Members without their own instructions get the three default lines.
    QStringList instructions = m_def.filterInstructions;
    if (instructions.isEmpty())
        instructions = {QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti "
                                       "nelle schede da trovare e premere il pulsante Cerca."),
                        QStringLiteral("Lasciare in bianco tutti gli altri campi."),
                        QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi "
                                       "contemporaneamente.")};
    for (const QString& t : instructions) {
        auto* l = NamedLabel(t, pan);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    lay->addSpacing(8);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    // One row per filter; filterEdits keeps the order of m_def.filters, so index i pairs each edit
    // with its filter below, and each edit takes the name the filter gives.
    for (size_t i = 0; i < m_def.filters.size(); ++i) {
        const TListFilter& f = m_def.filters[i];
        grid->addWidget(NamedLabel(f.caption, pan), int(i), 0);
        auto* e = new QLineEdit(pan);
        e->setObjectName(f.edit);
        grid->addWidget(e, int(i), 1);
        filterEdits.push_back(e);
    }
    lay->addLayout(grid);
    for (size_t i = 0; i < filterEdits.size(); ++i) {
        FieldOptions o;
        if (!m_def.filters[i].highlight.isEmpty())
            o.highlight = MakeHighlight(filterEdits[i], m_def.filters[i].highlight);
        // Enter moves to the next edit and wraps: with three edits the third (i = 2) goes to index
        // 3 % 3 = 0. The loop does not run with no edits, so there is no modulo by zero.
        o.enterNext = filterEdits[(i + 1) % filterEdits.size()];
        SetupField(filterEdits[i], o);
    }

    // Holds how many filters took part in the last search, set by Cerca before the scan.
    lblConta = MemoryLabel(QStringLiteral("lblConta"), pan);
    lblAttendere = NamedLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), pan, QStringLiteral("lblAttendere"));
    SetTextColour(lblAttendere, theme::Crimson);
    QFont bold = lblAttendere->font();
    bold.setBold(true);
    lblAttendere->setFont(bold);
    lblAttendere->hide();
    lay->addStretch();
    auto* row = new QHBoxLayout();
    row->addWidget(lblAttendere);
    row->addStretch();
    btnCerca = NamedButton(QStringLiteral("btnCerca"), QStringLiteral("Cerca"), pan);
    btnAnnulla = NamedButton(QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), pan);
    row->addWidget(btnCerca);
    row->addWidget(btnAnnulla);
    lay->addLayout(row);

    // Pressed comes before clicked, so the wait label is shown before the click handler runs the
    // scan; FormClose hides it again.
    connect(btnCerca, &QPushButton::pressed, this, [this] { btnCercaMouseDown(); });
    connect(btnCerca, &QPushButton::clicked, this, [this] { btnCercaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    return pan;
}

QWidget* TListWindow::MakeResultPanel()
{
    auto* pan = new QWidget(this);
    pan->setObjectName(QStringLiteral("panContainer"));
    auto* lay = new QVBoxLayout(pan);
    lay->setContentsMargins(30, 16, 30, 16);

    AddFindLines(lay, pan);
    // The double-click hint appears only for members that can pick.
    if (m_def.pick) {
        auto* l = NamedLabel(QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
                        pan, QStringLiteral("lblRigo03"));
        SetTextColour(l, theme::Crimson);
        lay->addWidget(l);
    }

    lay->addLayout(NewFindRow(pan, txtTrova, btnTrova));

    lstRecords = NewRecordList(pan);
    lstRecords->setFixedSize(801, 273);
    lay->addWidget(lstRecords);

    auto* bottom = new QHBoxLayout();
    // The count label exists only with a count text; every update checks for it.
    if (!m_def.countText.isEmpty()) {
        lblTrovate = NamedLabel(QStringLiteral("Il presente elenco contiene 0 schede."), pan, QStringLiteral("lblTrovate"));
        bottom->addWidget(lblTrovate);
    }
    bottom->addStretch();
    btnStampa = NamedButton(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), pan);
    btnChiudi = NamedButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), pan);
    bottom->addWidget(btnStampa);
    bottom->addWidget(btnChiudi);
    lay->addLayout(bottom);
    lay->addStretch();

    connect(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    connect(lstRecords, &TListBox::dblClick, this, [this] { lstRecordsDblClick(); });
    return pan;
}

void TListWindow::FormShow()
{
    // Reset with the find text, so a new opening does not carry on the previous find.
    m_lastKey.clear();
    lstRecords->setCurrentRow(0);
    txtTrova->clear();
    // Only year windows have this panel, and every opening starts over from it with the current
    // year proposed.
    if (panAnno) {
        // Every opening starts from the year: the panels never go back.
        txtAnno->setText(Today().toString(QStringLiteral("yyyy")));
        lblFile->clear();
        panAnno->show();
        if (panAvvio)
            panAvvio->hide();
        panContainer->hide();
        txtAnno->setFocus(Qt::OtherFocusReason);
    } else if (m_def.kind == TListKind::Search) {
        if (!filterEdits.empty())
            filterEdits.front()->setFocus(Qt::OtherFocusReason);
    } else {
        // Flag lists are read again on each show, so the list follows the file.
        FillList();
        txtTrova->setFocus(Qt::OtherFocusReason);
    }
}

void TListWindow::FormClose()
{
    // Nothing was built, so there is nothing to clear.
    if (!ContentBuilt())
        return;
    lstRecords->clear();
    if (lblAttendere)
        lblAttendere->hide();
}

void TListWindow::FillList()
{
    EnsureBuilt();
    lstRecords->clear();
    try {
        // Flag lists scan with no filter texts.
        FillListBox(lstRecords, ScanList(m_def, FilePath(), QStringList()), m_def.itemWidth);
    } catch (const EArchiveError&) {
        // No partial list: the user is told the archive could not be read.
        lstRecords->clear();
        ShowMessage(ArchiveAccessMessage());
        return;
    }
    if (lblTrovate)
        lblTrovate->setText(m_def.countText + QString::number(lstRecords->count()) + QStringLiteral(" schede."));
}

void TListWindow::btnCercaMouseDown()
{
    EnsureBuilt();
    if (lblAttendere)
        lblAttendere->show();
}

void TListWindow::btnCercaClick()
{
    EnsureBuilt();
    QStringList texts;
    for (QLineEdit* e : filterEdits)
        texts << e->text();
    if (lblConta)
        lblConta->setText(QString::number(FiltersTakingPart(texts)));
    // Cleared before the scan; on a read error the method returns with the list empty and the
    // filter panel still showing.
    lstRecords->clear();
    TListLines lines;
    try {
        lines = ScanList(m_def, FilePath(), texts);
    } catch (const EArchiveError&) {
        ShowMessage(ArchiveAccessMessage());
        return;
    }
    FillListBox(lstRecords, std::move(lines), m_def.itemWidth);
    if (lblTrovate)
        lblTrovate->setText(m_def.countText + QString::number(lstRecords->count()) + QStringLiteral(" schede."));
    // Results replace the filter panel only after a successful scan.
    panContainer->show();
    if (panAvvio)
        panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TListWindow::btnTrovaClick()
{
    EnsureBuilt();
    ListFindNext(lstRecords, txtTrova->text(), m_lastKey);
}

void TListWindow::btnStampaClick()
{
    EnsureBuilt();
    // Prints the lines now in the list, refilling the window's own report each time.
    PrintListReport(this, *frxReport, m_def.printTitle, ListLines(lstRecords));
}

void TListWindow::lstRecordsDblClick()
{
    EnsureBuilt();
    if (!m_def.pick)
        return;
    const int row = lstRecords->currentRow();
    // With no row selected the window closes without picking.
    if (row < 0) {
        close();
        return;
    }
    TPickedRecord picked;
    try {
        // The row's text and stored position identify the record in the file.
        picked = FindPickedRecord(m_def, FilePath(), lstRecords->text(row), lstRecords->position(row));
    } catch (const EArchiveError&) {
        ShowMessage(ArchiveAccessMessage());
        close();
        return;
    }
    // The record is read through the member's layout; the pick also gets its position and the
    // trimmed text another window left in lblMemory.
    if (picked.found) {
        Record record(*m_def.layout, picked.buffer);
        m_def.pick(record, picked.position, Trim(lblMemory->text()));
    }
    // Each path ends by closing the window, whether or not a record was found.
    close();
}
