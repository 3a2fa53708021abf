/*
 * Builds and runs the revenue chart window. BuildContent stacks two panels in one grid cell: the
 * year panel, with the year field and Apri, and the chart panel, which stays hidden until a year
 * is opened. FormShow goes back to the year panel with the current year. btnApriClick checks the
 * year, reads that year's ".fat" archive through ChartRevenue, writes each month's rounded figure
 * into a label and a chart point, then swaps the panels. The bar and pie buttons change only how
 * the same points are drawn, and printing asks for confirmation and a copy count first.
 */
#include "invoices/TfrmStatistiche.h"

#include <QGridLayout>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "framework/WindowAccess.h"
#include "framework/YearWindow.h"
#include "invoices/InvoiceSummary.h"
#include "platform/Chart.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "storage/Messages.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"
#include "text/Numbers.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

using namespace varnholt::invoices;

// Starts null. The charts route of the invoice year window reads it through its lambda.
TfrmStatistiche* frmStatistiche = nullptr;

namespace {

// The window's buttons, in Verdana 10.
QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    QPushButton* b = NamedButton(name, text, parent);
    b->setFont(QFont(QStringLiteral("Verdana"), 10));
    return b;
}

// The twelve month label names, January first. The index matches memMesi, revenue.rounded and the
// chart's month labels and colours.
const char* const kMemNames[12] = {"memGennaio", "memFebbraio", "memMarzo",     "memAprile",  "memMaggio",   "memGiugno",
                                   "memLuglio",  "memAgosto",   "memSettembre", "memOttobre", "memNovembre", "memDicembre"};

// The number of copies an answer asks for: digits only, at least one and at most what a print
// dialog takes; anything else asks for one.
int copiesOf(const QString& answer)
{
    // A blank answer or one that is not a number prints one copy, so "abc" gives 1.
    if (Trim(answer).isEmpty() || !IsStrANumber(answer))
        return 1;
    bool ok = false;
    const qlonglong n = answer.toLongLong(&ok);
    if (!ok)
        return 999;   // more digits than a whole number holds
    // Within range the count is kept: "0" gives 1, "12" gives 12 and "1500" gives 999.
    return int(std::clamp<qlonglong>(n, 1, 999));
}

} // namespace

// No controls are made here: BuildContent creates them, so every widget pointer stays null until
// it runs.
TfrmStatistiche::TfrmStatistiche(QWidget* owner) : TForm(QStringLiteral("TfrmStatistiche"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Statistiche fatture emesse"));
    setWindowFlags(Qt::Window);
    SetMaximised(true);
}

void TfrmStatistiche::BuildContent()
{
    SetGradient(theme::Blue, Qt::white);
    // Both panels go into cell 0,0. Only one is shown at a time, switched by show and hide in
    // FormShow and btnApriClick.
    auto* stack = new QGridLayout(this);
    stack->setContentsMargins(16, 16, 16, 16);

    // The year panel.
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    SetFill(panAvvio, Qt::white);
    panAvvio->setMinimumWidth(520);
    {
        auto* lay = new QVBoxLayout(panAvvio);
        lay->setContentsMargins(24, 16, 24, 16);
        lay->setSpacing(12);
        auto* top = new QHBoxLayout();
        imgGuida = CaptionPicture(QStringLiteral("imgGuida"), QStringLiteral("Guida"), panAvvio);
        imgEsci = CaptionPicture(QStringLiteral("imgEsci"), QStringLiteral("Esci"), panAvvio);
        top->addStretch();
        top->addWidget(imgGuida);
        top->addWidget(imgEsci);
        lay->addLayout(top);
        auto* prompt = new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."), panAvvio);
        prompt->setObjectName(QStringLiteral("lblIstruzioni"));
        prompt->setFont(QFont(QStringLiteral("Verdana"), 12));
        lay->addWidget(prompt);
        auto* row = new QHBoxLayout();
        txtAnno = new QLineEdit(panAvvio);
        txtAnno->setObjectName(QStringLiteral("txtAnno"));
        txtAnno->setFont(QFont(QStringLiteral("Verdana"), 28, QFont::Bold));
        txtAnno->setAlignment(Qt::AlignCenter);
        // Wide enough for five zeros in the 28-point bold font plus 16 pixels, which leaves room
        // for a four-digit year.
        txtAnno->setFixedWidth(QFontMetrics(txtAnno->font()).horizontalAdvance(QStringLiteral("00000")) + 16);
        btnApri = button(QStringLiteral("btnApri"), QStringLiteral("Apri"), panAvvio);
        row->addWidget(txtAnno);
        row->addWidget(btnApri);
        row->addStretch();
        lay->addLayout(row);
        SetupYearEdit(txtAnno, btnApri);
        // These labels are not added to the layout. btnApriClick writes the archive path into
        // lblFile and each month's rounded income into memMesi.
        lblFile = MemoryLabel(QStringLiteral("lblFile"), panAvvio);
        for (int m = 0; m < 12; ++m)
            memMesi[size_t(m)] = MemoryLabel(QLatin1String(kMemNames[m]), panAvvio);
    }
    // The year panel is centred in the cell, while the chart panel fills it.
    stack->addWidget(panAvvio, 0, 0, Qt::AlignCenter);

    // The chart panel.
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    SetFill(panContainer, Qt::white);
    {
        auto* lay = new QVBoxLayout(panContainer);
        lay->setContentsMargins(20, 12, 20, 12);
        lay->setSpacing(6);
        lblTitolo = new QLabel(panContainer);
        lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
        lblTitolo->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
        SetTextColour(lblTitolo, theme::DarkBlue);
        lay->addWidget(lblTitolo);
        for (const QString& line :
             {QStringLiteral("Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a ciascun "
                             "mese dell'anno in base alle fatture emesse."),
              QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e per "
                             "mandarlo in stampa.")}) {
            auto* l = new QLabel(line, panContainer);
            l->setWordWrap(true);
            l->setFont(QFont(QStringLiteral("Verdana"), 10));
            lay->addWidget(l);
        }
        // The chart starts three-dimensional and orthogonal, the same settings the bar and pie
        // buttons apply again.
        ChartStats = new TChart(panContainer);
        ChartStats->setObjectName(QStringLiteral("ChartStats"));
        ChartStats->SetTitle(QStringLiteral("Statistiche incassi mensili"), QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
        ChartStats->SetFooter(QStringLiteral("Tutti gli importi sono arrotondati all'euro"),
                              QFont(QStringLiteral("Verdana"), 11, QFont::Bold));
        ChartStats->SetLegendTitle(QStringLiteral("Incassi:"));
        ChartStats->SetSeriesName(QStringLiteral("Series1"));
        ChartStats->SetView3D(true);
        ChartStats->SetOrthogonal(true);
        lay->addWidget(ChartStats, 1);

        auto* bottom = new QHBoxLayout();
        panInfo = new QLabel(QStringLiteral("Grafico statistico degli incassi mensili."), panContainer);
        panInfo->setObjectName(QStringLiteral("panInfo"));
        panInfo->setFont(QFont(QStringLiteral("Verdana"), 10));
        panInfo->setMinimumWidth(200);
        panInfo->setWordWrap(true);
        btnTorta = button(QStringLiteral("btnTorta"), QStringLiteral("Visualizza grafico a torta"), panContainer);
        btnBarre = button(QStringLiteral("btnBarre"), QStringLiteral("Visualizza grafico a barre"), panContainer);
        btnStampa = button(QStringLiteral("btnStampa"), QStringLiteral("Stampa grafico"), panContainer);
        btnEsci = button(QStringLiteral("btnEsci"), QStringLiteral("Esci"), panContainer);
        cmdGuida = CaptionPicture(QStringLiteral("cmdGuida"), QStringLiteral("Guida"), panContainer);
        bottom->addWidget(panInfo, 1);
        for (QWidget* w : std::initializer_list<QWidget*>{btnTorta, btnBarre, btnStampa, btnEsci, cmdGuida})
            bottom->addWidget(w);
        lay->addLayout(bottom);
    }
    stack->addWidget(panContainer, 0, 0);
    // The chart panel stays hidden until btnApriClick has filled the chart.
    panContainer->hide();

    connect(btnApri, &QPushButton::clicked, this, [this] { btnApriClick(); });
    connect(imgGuida, &TImage::clicked, this, [this] { imgGuidaClick(); });
    // Both exit controls run btnEsciClick, which closes the form, and both help pictures run
    // imgGuidaClick.
    connect(imgEsci, &TImage::clicked, this, [this] { btnEsciClick(); });
    connect(btnTorta, &QPushButton::clicked, this, [this] { btnTortaClick(); });
    connect(btnBarre, &QPushButton::clicked, this, [this] { btnBarreClick(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(btnEsci, &QPushButton::clicked, this, [this] { btnEsciClick(); });
    connect(cmdGuida, &TImage::clicked, this, [this] { imgGuidaClick(); });

    // Each button's hint text is shown in panInfo.
    SetHint(btnTorta, panInfo,
            QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."));
    SetHint(btnBarre, panInfo,
            QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."));
    SetHint(btnStampa, panInfo, QStringLiteral("Stampa il grafico corrente."));
    SetHint(btnEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    SetHint(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    ClearHintOnHover(this, panInfo);
    ClearHintOnHover(panContainer, panInfo);
    ClearHintOnHover(ChartStats, panInfo);
}

void TfrmStatistiche::FormShow()
{
    // Each time the form shows, it starts over: the current year is in the field, the previous
    // chart's points are cleared and the year panel is up.
    txtAnno->setText(Today().toString(QStringLiteral("yyyy")));
    txtAnno->setFocus(Qt::OtherFocusReason);
    ChartStats->ClearSeries();
    panAvvio->show();
    panContainer->hide();
}

void TfrmStatistiche::FormClose()
{
    // Closing returns to the main menu before this window hides.
    ShowMainMenu();
    hide();
}

void TfrmStatistiche::btnApriClick()
{
    // Four digits exactly: a pasted text passes the key filter and must not name another file.
    if (!TYearWindow::IsYearText(txtAnno->text())) {
        MessageDlg(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."), MsgType::Warning);
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The year is trimmed and used for both the path and the title. For example, "2023" reads
    // ProgramFolder() followed by "2023.fat".
    const QString year = Trim(txtAnno->text());
    lblFile->setText(ProgramFolder() + year + QStringLiteral(".fat"));
    lblTitolo->setText(QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno ") + year +
                       QLatin1Char('.'));
    // The month labels go back to zero before the read, so a failed read leaves zeros rather than
    // an earlier year's figures.
    for (QLabel* m : memMesi)
        m->setText(QStringLiteral("0"));
    MonthlyRevenue revenue;
    try {
        // If the read fails, the method returns before the chart is touched, so the year panel
        // stays up and the user can enter another year.
        revenue = ChartRevenue(Trim(lblFile->text()), year);
    } catch (const EArchiveError&) {
        // No chart of a year that could not be read whole.
        ShowMessage(ArchiveAccessMessage());
        return;
    }
    const auto& labels = ChartMonthLabels();
    const auto& colours = ChartMonthColours();
    // The chart is emptied first so a second Apri does not add twelve more points to the old ones.
    ChartStats->ClearSeries();
    for (size_t m = 0; m < 12; ++m) {
        // The same rounded figure goes to the month's label and to its chart point, with that
        // month's label and colour.
        memMesi[m]->setText(FloatToStr(revenue.rounded[m]));
        ChartStats->AddPoint(revenue.rounded[m], labels[m], QColor::fromRgb(colours[m]));
    }
    ChartStats->show();
    panAvvio->hide();
    panContainer->show();
}

void TfrmStatistiche::btnBarreClick()
{
    // Only the series type changes; the points stay as btnApriClick loaded them. The 3D and
    // orthogonal settings are set again together with the type.
    ChartStats->SetSeriesType(TChartSeriesType::Bar);
    ChartStats->SetView3D(true);
    ChartStats->SetOrthogonal(true);
}

void TfrmStatistiche::btnTortaClick()
{
    ChartStats->SetSeriesType(TChartSeriesType::Pie);
    ChartStats->SetView3D(true);
    ChartStats->SetOrthogonal(true);
}

void TfrmStatistiche::btnStampaClick()
{
    if (MessageDlg(QStringLiteral("Si vuole stampare il presente grafico statistico?"), MsgType::Confirmation) != mrYes)
        return;
    // The copy count starts at "1", so accepting the default prints one copy. Cancelling either
    // dialog prints nothing.
    QString answer = QStringLiteral("1");
    if (!InputQuery(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), answer))
        return;
    // copiesOf keeps the count between 1 and 999 whatever the user typed.
    ChartStats->Print(this, copiesOf(answer), QStringLiteral("Statistiche incassi mensili"));
}

// Both help pictures open the same help page.
void TfrmStatistiche::imgGuidaClick() { ShowHelp(this, QStringLiteral("Grafici statistici incassi mensili.")); }
