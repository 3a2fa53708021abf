#include "framework/CardSheet.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "framework/ListWindow.h"
#include "platform/Clock.h"
#include "platform/Report.h"
#include "text/Text.h"
#include "framework/Theme.h"

namespace {
constexpr double kRowTop = 13;
constexpr double kFooterTop = 269;

QString captionName(const QString& object)
{
    return QStringLiteral("tit") + (object.startsWith(QLatin1String("txt")) ? object.mid(3) : object);
}

} // namespace

void BuildCardSheetReport(TReport& report, const TCardSheetDef& def)
{
    TReportPage* page = report.Page(0);
    report.reportName = def.title;
    page->paperWidth = 210;
    page->paperHeight = 297;
    page->margins = QMarginsF(10, 10, 10, 10);
    page->SetOrientation(TPageOrientation::Portrait);

    TReportText* title = page->AddText(QStringLiteral("titArcataSup"), 0, 0, 190, 10, def.title);
    title->font.size = 14;
    title->font.bold = true;
    title->font.color = Qt::white;
    title->fill = theme::PrintBlue;
    title->hAlign = THAlign::Center;
    title->vAlign = TVAlign::Center;
    title->wordWrap = false;

    // The rows share the room between the title and the footer.
    const int n = int(def.rows.size());
    const double pitch = n > 0 ? std::min(12.0, (kFooterTop - 2 - kRowTop) / n) : 10;
    for (int i = 0; i < n; ++i) {
        const TCardSheetRow& row = def.rows[size_t(i)];
        const double y = kRowTop + i * pitch;
        TReportText* cap = page->AddText(captionName(row.object), 0, y, 45, pitch - 0.6, row.caption);
        cap->font.size = 8.5;
        cap->font.bold = true;
        cap->fill = theme::PaleBlue;
        cap->vAlign = TVAlign::Center;
        cap->wordWrap = false;
        cap->gapX = 1.5;
        TReportText* val = page->AddText(row.object, 47, y, 143, pitch - 0.6);
        val->font.size = 7.5;
        val->vAlign = TVAlign::Center;
        val->wordWrap = true;   // a value of 250 characters takes three lines
        val->frame.bottom = true;
        val->frame.color = theme::Silver;
    }
    TReportText* calce = page->AddText(QStringLiteral("txtCalce"), 0, kFooterTop, 190, 7,
                                       QStringLiteral("Data e ora stampa"));
    calce->font.size = 9;
    calce->font.color = Qt::white;
    calce->fill = theme::PrintBlue;
    calce->hAlign = THAlign::Center;
    calce->vAlign = TVAlign::Center;
    calce->wordWrap = false;
}

QString CardSheetValue(QWidget* card, const TCardSheetRow& row)
{
    const QString name = row.control.isEmpty() ? row.object : row.control;
    // Only the card's own controls: a dialog the card owns may hold controls of the same name.
    QWidget* w = WindowControl(card, name);
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No");
    return w ? Trim(ControlText(card, name)) : QString();
}

void FillCardSheetReport(TReport& report, const TCardSheetDef& def, QWidget* card)
{
    report.Page(0)->SetOrientation(TPageOrientation::Portrait);
    for (const TCardSheetRow& row : def.rows)
        if (TReportText* t = report.FindText(row.object))
            t->SetText(card ? CardSheetValue(card, row) : QString());
    if (TReportText* t = report.FindText(QStringLiteral("txtCalce")))
        t->SetText(QStringLiteral("Stampa eseguita in data ") + DateToStr(Today()) + QStringLiteral(" alle ore ") +
                   TimeToStr(Now().time()));
}

// ---- Window -------------------------------------------------------------------------------------

TCardSheetWindow::TCardSheetWindow(const QString& className, TCardSheetDef def, QWidget* owner)
    : TForm(className, owner), m_def(std::move(def))
{
    setWindowTitle(QStringLiteral(" Stampa scheda corrente"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ensureBuilt();
    SetFixedClientSize(364, 287);
}

void TCardSheetWindow::ensureBuilt()
{
    if (btnStampa)
        return;
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(22, 16, 22, 16);
    lay->setSpacing(2);
    auto* title = new QLabel(QStringLiteral("Stampa scheda corrente"), this);
    title->setObjectName(QStringLiteral("titTitolo"));
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    title->setFont(f);
    lay->addWidget(title);
    lay->addSpacing(10);
    for (const char* line : {"Questa operazione provvederà a", "stampare la scheda corrente su carta",
                             "con i dati immessi dall'utente."})
        lay->addWidget(new QLabel(QString::fromUtf8(line), this));
    lay->addSpacing(10);
    for (const char* line : {"Premere il pulsante Stampa per", "dare avvio alla stampa oppure",
                             "premere Annulla per annullare", "l'operazione."})
        lay->addWidget(new QLabel(QString::fromUtf8(line), this));
    lay->addStretch();

    auto* buttons = new QHBoxLayout();
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnStampa = new QPushButton(QStringLiteral("Stampa"), this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnAnnulla->setAutoDefault(false);
    btnStampa->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnStampa);
    lay->addLayout(buttons);
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

void TCardSheetWindow::FormShow()
{
    ensureBuilt();
}

TReport* TCardSheetWindow::Report()
{
    if (!repDocumento) {
        repDocumento = new TReport(this);
        repDocumento->setObjectName(QStringLiteral("repDocumento"));
        BuildCardSheetReport(*repDocumento, m_def);
    }
    return repDocumento;
}

QWidget* TCardSheetWindow::Card() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (w->objectName() == m_def.card)
            return w;
    return StartupWindow(m_def.card);
}

void TCardSheetWindow::btnStampaClick()
{
    TReport* report = Report();
    FillCardSheetReport(*report, m_def, Card());
    report->Prepare();
    report->Print(this);
    close();
}
