/*
 * Builds and runs the invoice summary window for a year, a month or a quarter. BuildContent places
 * the result panel in one grid cell; for a month or quarter it puts the selection panel over it in
 * the same cell and hides the result panel. FormShow then either computes at once (year) or resets
 * the selection. Compute clears the list, find key and sums, asks SummariseInvoices for the
 * period's lines and sums, and fills the title, list, sums and count. Printing reads the label
 * texts back, so it prints what Compute last showed.
 */
#include "invoices/SummaryWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "documents/DocumentLists.h"
#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "framework/ListWindow.h"
#include "platform/Dialogs.h"
#include "platform/Report.h"
#include "storage/Messages.h"
#include "storage/RecordFile.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

namespace varnholt::invoices {

// Only keeps the definition and sets caption and flags; the widgets are made in BuildContent, so
// the pointer members stay null until then.
TSummaryWindow::TSummaryWindow(const SummaryWindowDef& def, QWidget* owner) : TForm(def.className, owner), m_def(def)
{
    setWindowTitle(m_def.caption);
    setWindowFlags(Qt::Window);
    SetMaximised(true);
}

void TSummaryWindow::BuildContent()
{
    // Maximised however it is shown (also modally). Set here, not at creation: it makes the
    // window's native window, which the start-up instance never needs.
    setWindowState(Qt::WindowMaximized);
    SetGradient(theme::Blue, Qt::white);
    auto* stack = new QGridLayout(this);
    stack->setContentsMargins(16, 16, 16, 16);
    // The report is set up once here with the list layout; btnStampaClick later hands it the lines
    // and sums to print.
    frxReport = new TReport(this);
    frxReport->setObjectName(QStringLiteral("frxReport"));
    BuildListReport(*frxReport);
    panContainer = MakeResultPanel();
    stack->addWidget(panContainer, 0, 0);
    // Both panels share cell 0,0, and Compute swaps them after a successful read. For the year,
    // panSelezione and cboSelezione stay null, which FormShow and Compute both allow for.
    if (m_def.period != SummaryPeriod::Year) {
        panSelezione = MakeSelectionPanel();
        stack->addWidget(panSelezione, 0, 0, Qt::AlignCenter);
        panContainer->hide();
    }
}

// The selection panel holds the period list from SummaryItems, the year label and Visualizza,
// which runs Compute; its Esci picture closes the window like the result panel's button.
QWidget* TSummaryWindow::MakeSelectionPanel()
{
    auto* pan = new QWidget(this);
    pan->setObjectName(QStringLiteral("panSelezione"));
    SetFill(pan, Qt::white);
    pan->setMinimumWidth(560);
    auto* lay = new QVBoxLayout(pan);
    lay->setContentsMargins(24, 16, 24, 16);
    lay->setSpacing(12);

    auto* top = new QHBoxLayout();
    icoGuida = CaptionPicture(QStringLiteral("icoGuida"), QStringLiteral("Guida"), pan);
    icoEsci = CaptionPicture(QStringLiteral("icoEsci"), QStringLiteral("Esci"), pan);
    top->addStretch();
    top->addWidget(icoGuida);
    top->addWidget(icoEsci);
    lay->addLayout(top);

    auto* prompt = NamedLabel(m_def.prompt, pan, QStringLiteral("lblSelezione"));
    prompt->setFont(QFont(QStringLiteral("Verdana"), 11));
    prompt->setWordWrap(true);
    lay->addWidget(prompt);

    auto* row = new QHBoxLayout();
    cboSelezione = new QComboBox(pan);
    cboSelezione->setObjectName(QStringLiteral("cboSelezione"));
    cboSelezione->addItems(SummaryItems(m_def.period));
    cboSelezione->setFont(QFont(QStringLiteral("Verdana"), 11));
    cboSelezione->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Created empty; Year() returns its trimmed text, so if nothing writes it the year is empty.
    lblAnno = NamedLabel(QString(), pan, QStringLiteral("lblAnno"));
    lblAnno->setFont(QFont(QStringLiteral("Verdana"), 28, QFont::Bold));
    SetTextColour(lblAnno, theme::DarkBlue);
    row->addWidget(cboSelezione);
    row->addSpacing(16);
    row->addWidget(lblAnno);
    row->addStretch();
    lay->addLayout(row);

    auto* bottom = new QHBoxLayout();
    btnVisualizza = NamedButton(QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"), pan);
    bottom->addStretch();
    bottom->addWidget(btnVisualizza);
    lay->addLayout(bottom);

    connect(btnVisualizza, &QPushButton::clicked, this, [this] { btnVisualizzaClick(); });
    connect(icoGuida, &TImage::clicked, this, [this] { imgGuidaClick(); });
    connect(icoEsci, &TImage::clicked, this, [this] { btnEsciClick(); });
    return pan;
}

// The sum labels and the title are members because Compute writes them and btnStampaClick reads
// them back for the print.
QWidget* TSummaryWindow::MakeResultPanel()
{
    auto* pan = new QWidget(this);
    pan->setObjectName(QStringLiteral("panContainer"));
    SetFill(pan, Qt::white);
    auto* lay = new QVBoxLayout(pan);
    lay->setContentsMargins(20, 12, 20, 12);
    lay->setSpacing(6);

    auto* head = new QHBoxLayout();
    auto* tip = NamedLabel(QStringLiteral("Tipologia riepilogo:"), pan, QStringLiteral("lblTipologia"));
    tip->setFont(QFont(QStringLiteral("Verdana"), 12));
    titTipologia = NamedLabel(m_def.designTitle, pan, QStringLiteral("titTipologia"));
    titTipologia->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    SetTextColour(titTipologia, theme::DarkBlue);
    head->addWidget(tip);
    head->addWidget(titTipologia, 1);
    lay->addLayout(head);

    AddFindLines(lay, pan);
    QHBoxLayout* find = NewFindRow(pan, txtTrova, btnTrova);
    imgGuida = CaptionPicture(QStringLiteral("imgGuida"), QStringLiteral("Guida"), pan);
    find->addWidget(imgGuida);
    lay->addLayout(find);

    lstRecords = NewRecordList(pan);
    lstRecords->setMinimumHeight(160);
    lay->addWidget(lstRecords, 1);

    // The four sums, captions and right-aligned values.
    auto* sums = new QGridLayout();
    sums->setHorizontalSpacing(12);
    sums->setVerticalSpacing(2);
    const QFont sumFont(QStringLiteral("Verdana"), 11);
    QFont totalFont = sumFont;
    totalFont.setBold(true);
    // Puts a caption in column 1 and its value in column 2 of the given row, and column 0
    // stretches so both sit right. Row 3 is the total and alone uses the bold font. Every value
    // label gets the same minimum width, measured in the bold font on a wide sample, so the four
    // values line up.
    auto sum = [&](int row, const char* caption, const char* name) {
        auto* c = NamedLabel(QString::fromUtf8(caption), pan);
        auto* v = NamedLabel(QStringLiteral("0,00"), pan, QLatin1String(name));
        const bool total = row == 3;
        c->setFont(total ? totalFont : sumFont);
        v->setFont(total ? totalFont : sumFont);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setMinimumWidth(QFontMetrics(totalFont).horizontalAdvance(QStringLiteral("€ -000000000,0000")));
        sums->addWidget(c, row, 1);
        sums->addWidget(v, row, 2);
        return v;
    };
    sums->setColumnStretch(0, 1);
    lblTotImponibile = sum(0, "Imponibile:", "lblTotImponibile");
    lblTotImposta = sum(1, "Imposta:", "lblTotImposta");
    lblTotEsente = sum(2, "Esente:", "lblTotEsente");
    lblTotale = sum(3, "TOTALE:", "lblTotale");
    lay->addLayout(sums);

    auto* bottom = new QHBoxLayout();
    panInfo = NamedLabel(QString(), pan, QStringLiteral("panInfo"));
    panInfo->setFont(QFont(QStringLiteral("Verdana"), 10));
    btnStampa = NamedButton(QStringLiteral("btnStampa"), QStringLiteral("Stampa riepilogo"), pan);
    btnEsci = NamedButton(QStringLiteral("btnEsci"), QStringLiteral("Esci"), pan);
    bottom->addWidget(panInfo, 1);
    bottom->addWidget(btnStampa);
    bottom->addWidget(btnEsci);
    lay->addLayout(bottom);

    connect(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(btnEsci, &QPushButton::clicked, this, [this] { btnEsciClick(); });
    connect(imgGuida, &TImage::clicked, this, [this] { imgGuidaClick(); });
    return pan;
}

QString TSummaryWindow::Year() const
{
    // The year summary takes the year the invoice window shows; the others the one written into
    // their own label by the invoice window.
    if (m_def.period == SummaryPeriod::Year)
        return Trim(TextOf(StartupWindow(QStringLiteral("frmFatture")), QStringLiteral("lblAnno")));
    return Trim(lblAnno->text());
}

// A month or quarter window returns to the first period and the selection panel each time it is
// shown, so the last result is not shown again. The year window computes on every show.
void TSummaryWindow::FormShow()
{
    if (m_def.period == SummaryPeriod::Year) {
        Compute();
        return;
    }
    cboSelezione->setCurrentIndex(0);
    panContainer->hide();
    panSelezione->show();
    cboSelezione->setFocus(Qt::OtherFocusReason);
}

// Only the list is emptied; the sum labels keep their texts until the next Compute.
void TSummaryWindow::FormClose() { lstRecords->clear(); }

void TSummaryWindow::btnVisualizzaClick() { Compute(); }

// Everything is reset before the read, so a failed read leaves an empty list, zero sums and an
// empty find key rather than the previous period.
void TSummaryWindow::Compute()
{
    m_lastKey.clear();
    lstRecords->setCurrentRow(0);
    txtTrova->clear();
    for (QLabel* l : {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale})
        l->setText(QStringLiteral("0,00"));
    lstRecords->clear();

    // The year window has no list, so chosen is empty, which the year summary ignores.
    const QString chosen = cboSelezione ? cboSelezione->currentText() : QString();
    const QString year = Year();
    SummaryResult result;
    try {
        result = SummariseInvoices(varnholt::documents::DocumentYearFile(varnholt::documents::InvoiceListKind()),
                                   m_def.period, chosen, year);
    } catch (const EArchiveError&) {
        // No partial summary: the user is told the archive could not be read.
        ShowMessage(ArchiveAccessMessage());
        return;
    }
    titTipologia->setText(SummaryTitle(m_def.period, chosen, year, result.dated));
    // The count shown below is taken from the list once it is filled, not from the result.
    FillListBox(lstRecords, std::move(result.lines), 1400);
    // The labels follow the SummarySum order, so index k pairs each label with result.sums[k].
    QLabel* labels[SumCount] = {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale};
    for (int k = 0; k < SumCount; ++k)
        labels[k]->setText(SummarySumText(result.sums[size_t(k)]));
    panInfo->setText(SummaryCountText(lstRecords->count()));
    // Only month and quarter windows swap panels; the year window shows the result panel from the
    // start.
    if (panSelezione) {
        panSelezione->hide();
        panContainer->show();
    }
    txtTrova->setFocus(Qt::OtherFocusReason);
}

// m_lastKey is kept between clicks and passed to ListFindNext; Compute empties it, so a new
// summary starts a fresh search.
void TSummaryWindow::btnTrovaClick()
{
    ListFindNext(lstRecords, txtTrova->text(), m_lastKey, MsgType::Information);
}

// Prints the sums as the labels show them, not recomputed. The heading repeats the result panel's
// caption before the title.
void TSummaryWindow::btnStampaClick()
{
    const std::array<QString, SumCount> sums = {lblTotImponibile->text(), lblTotImposta->text(), lblTotEsente->text(),
                                                lblTotale->text()};
    PrintListReport(this, *frxReport, QStringLiteral("Tipologia riepilogo: ") + Trim(titTipologia->text()),
                    SummaryPrintLines(ListLines(lstRecords), sums));
}

void TSummaryWindow::imgGuidaClick() { ShowHelp(this, QStringLiteral("Riepilogo fatture emesse.")); }

} // namespace varnholt::invoices
