/*
 * Builds and fills the A4 reports of the printed sheets and runs the small dialog that prints or
 * previews one. The Sheet* helpers create the page and named text boxes when a template is built,
 * and SheetSet later finds a box by that name to set its text, so a fill step only reaches boxes
 * its build step created under the same name. TPrintSheetWindow runs the design's build once, on
 * first use through Report(). On btnStampa it runs the design's fill with the source window found
 * from its parent, prepares the report, prints or previews it and closes.
 */
#include "framework/PrintSheet.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "framework/ListWindow.h"
#include "framework/Theme.h"
#include "framework/Logo.h"
#include "framework/WindowAccess.h"
#include "platform/Clock.h"
#include "platform/Report.h"
#include "text/Text.h"

using namespace varnholt;

// ---- report pieces ------------------------------------------------------------------------------

QString SheetNum2(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

QString SheetPrintedAt()
{
    return QStringLiteral("Stampa eseguita in data ") + DateToStr(Today()) + QStringLiteral(" alle ore ") +
           TimeToStr(Now().time());
}

TReportPage* SheetPage(TReport& report, const QString& name)
{
    report.reportName = name;
    // Only the first page is set up; every sheet built here is a single page.
    TReportPage* page = report.Page(0);
    page->paperWidth = 210;
    page->paperHeight = 297;
    page->margins = QMarginsF(10, 10, 10, 10);
    page->SetOrientation(TPageOrientation::Portrait);
    return page;
}

TReportText* SheetLine(TReportContainer* c, const QString& name, double x, double y, double w, double h,
                       double size, const QString& text, double gapX)
{
    TReportText* t = c->AddText(name, x, y, w, h, text);
    t->font.family = QStringLiteral("Arial");
    t->font.size = size;
    t->wordWrap = false;
    t->vAlign = TVAlign::Center;
    t->gapX = gapX;
    return t;
}

TReportText* SheetBar(TReportContainer* c, const QString& name, double x, double y, double w, double h,
                      double size, const QColor& fill, const QColor& ink, const QString& text, double gapX)
{
    // SheetBar is built on SheetLine, so it keeps Arial, one line and vertical centring, and adds
    // the fill, the ink colour and horizontal centring.
    TReportText* t = SheetLine(c, name, x, y, w, h, size, text, gapX);
    t->fill = fill;
    t->font.color = ink;
    t->hAlign = THAlign::Center;
    return t;
}

void SheetSet(TReport& report, const QString& name, const QString& text)
{
    // A name with no text box is skipped without error, so a fill that names a box the build never
    // made changes nothing.
    if (TReportText* t = report.FindText(name))
        t->SetText(text);
}

QString SheetValue(QWidget* window, const QString& name)
{
    QWidget* w = WindowControl(window, name);
    if (!w)
        return QString();
    // Check boxes are tested before TextOf, so they always give "Sì" or "No" and are never
    // trimmed.
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No");
    return Trim(TextOf(window, name));
}

QWidget* SheetSource(QWidget* owner, const QString& name)
{
    // The walk starts at owner itself, so owner wins over its parents; the start-up window is
    // asked only when no window in the chain has that name.
    for (QWidget* w = owner; w; w = w->parentWidget())
        if (w->objectName() == name)
            return w;
    return StartupWindow(name);
}

// ---- the card report of 24 rows ----------------------------------------------------------------

void BuildRowCardReport(TReport& report, const TRowCardLayout& layout)
{
    TReportPage* page = SheetPage(report, QStringLiteral("Scheda informativa"));
    page->AddPicture(QStringLiteral("imgLogo"), 3, 3, 17, 13)->SetImage(BuiltInLogo());
    SheetBar(page, QStringLiteral("txtTitolo"), 23, layout.titleTop, 165, 9, 16, theme::DarkOrange, Qt::white);
    page->AddLine(layout.topLine, layout.topLeft, 16, layout.topRight, 16);
    for (int k = 1; k <= 24; ++k) {
        // Rows are 10 mm apart: row 1 at 24 mm, row 24 at 24 + 23*10 = 254 mm, 6 mm high, so the
        // last row ends at 260 mm, above the bottom line at 265 and the footer at 269.
        const double y = 24 + (k - 1) * 10;
        TReportText* cap = SheetLine(page, QStringLiteral("titCampo") + SheetNum2(k), 3, y, 52, 6, 9);
        cap->fill = theme::Teal;
        cap->font.color = Qt::white;
        // These override SheetLine's default 0.5 mm, so captions are set 1.5 mm in and values 1
        // mm.
        cap->gapX = 1.5;
        SheetLine(page, QStringLiteral("txtCampo") + SheetNum2(k), 60, y, 128, 6, 10)->gapX = 1;
    }
    page->AddLine(layout.bottomLine, layout.bottomLeft, 265, layout.bottomRight, 265);
    SheetBar(page, QStringLiteral("txtCalce"), layout.footerLeft, 269, 185, 6, 10, theme::DarkOrange, Qt::white);
}

void FillRowCardReport(TReport& report, const QString& title, const QStringList& captions, const QStringList& values)
{
    // The orientation is forced back to portrait at every fill, whatever it was set to after the
    // build.
    report.Page(0)->SetOrientation(TPageOrientation::Portrait);
    SheetSet(report, QStringLiteral("txtTitolo"), title);
    for (int k = 1; k <= 24; ++k) {
        // QStringList::value gives an empty string past the end, so a list shorter than 24 clears
        // the remaining rows, and entries past the 24th are ignored.
        SheetSet(report, QStringLiteral("titCampo") + SheetNum2(k), captions.value(k - 1));
        SheetSet(report, QStringLiteral("txtCampo") + SheetNum2(k), values.value(k - 1));
    }
    SheetSet(report, QStringLiteral("txtCalce"), SheetPrintedAt());
}

// ---- the window ---------------------------------------------------------------------------------

TPrintSheetWindow::TPrintSheetWindow(const QString& className, TPrintSheetDesign design, QWidget* owner)
    : TForm(className, owner), m_design(std::move(design))
{
    SetProgramLocale();
    setWindowTitle(m_design.caption);
    // Only the title hint is given with CustomizeWindowHint, so the frame shows no minimise,
    // maximise or close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetFixedClientSize(364, 287);
}

TPrintDialogButtons BuildPrintDialog(QWidget* dialog, const QString& titleName, const QString& title,
                                     const std::vector<QStringList>& groups, const QString& actionText,
                                     const std::function<QString(int group, int line)>& lineName)
{
    auto* lay = new QVBoxLayout(dialog);
    lay->setContentsMargins(22, 16, 22, 16);
    lay->setSpacing(2);
    auto* heading = NamedLabel(title, dialog, titleName);
    QFont f = heading->font();
    f.setBold(true);
    // The title is bold at 1.3 times the label's normal point size.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    heading->setFont(f);
    lay->addWidget(heading);
    for (size_t g = 0; g < groups.size(); ++g) {
        lay->addSpacing(10);
        int k = 0;
        for (const QString& line : groups[g])
            lay->addWidget(NamedLabel(line, dialog, lineName ? lineName(int(g) + 1, ++k) : QString()));
    }
    lay->addStretch();

    TPrintDialogButtons b;
    b.annulla = NamedButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), dialog);
    b.action = NamedButton(QStringLiteral("btnStampa"), actionText, dialog);
    // With auto-default off, neither button takes the default role when it gets focus.
    b.annulla->setAutoDefault(false);
    b.action->setAutoDefault(false);
    auto* row = new QHBoxLayout();
    row->addStretch();
    row->addWidget(b.annulla);
    row->addWidget(b.action);
    lay->addLayout(row);
    return b;
}

void AddHiddenLogo(QWidget* dialog, QLabel*& temp, QLabel*& logo)
{
    temp = NamedLabel(QString(), dialog, QStringLiteral("imgTemp"));
    temp->hide();
    logo = NamedLabel(QString(), dialog, QStringLiteral("imgLogo"));
    logo->hide();
}

void TPrintSheetWindow::BuildContent()
{
    const TPrintDialogButtons b = BuildPrintDialog(this, QStringLiteral("titTitolo"), m_design.title,
                                                   {m_design.about, m_design.howTo}, m_design.actionText);
    btnAnnulla = b.annulla;
    btnStampa = b.action;
    // imgTemp and imgLogo exist only when the design has a logo; FormShow and btnStampaClick touch
    // the logo only under the same check.
    if (m_design.logo)
        AddHiddenLogo(this, imgTemp, imgLogo);

    // The template is built when the window is first shown or used, not at program start-up.
    repDocumento = new TReport(this);
    repDocumento->setObjectName(QStringLiteral("repDocumento"));

    // The buttons are wired here, not in the constructor, because they exist only once
    // BuildContent has run.
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

TReport* TPrintSheetWindow::Report()
{
    EnsureBuilt();
    // m_built makes design.build run at most once per window, so later prints reuse the template
    // and only fill it again.
    if (!m_built) {
        m_built = true;
        if (m_design.build)
            m_design.build(*repDocumento);
    }
    return repDocumento;
}

void TPrintSheetWindow::FormShow()
{
    Report();
    if (!m_design.logo)
        return;
    // The built-in logo is set only while imgTemp is still empty, but the practice logo is
    // reloaded at every show, so a logo changed between shows is picked up.
    if (imgTemp->pixmap().isNull())
        imgTemp->setPixmap(QPixmap::fromImage(BuiltInLogo()));
    m_logo = LoadLogo();
    imgLogo->setPixmap(QPixmap::fromImage(m_logo));
}

void TPrintSheetWindow::btnStampaClick()
{
    TReport* report = Report();
    // When the dialog prints without having been shown, the logo is loaded here; a null result is
    // retried at each click.
    if (m_design.logo && m_logo.isNull())
        m_logo = LoadLogo();
    if (m_design.fill)
        m_design.fill(*report, m_design.source ? m_design.source(parentWidget()) : nullptr, m_logo);
    // The report is prepared after the fill, so the printed or previewed pages carry the values
    // just set.
    report->Prepare();
    if (m_design.preview)
        report->ShowPreview(this);
    else
        report->Print(this);
    // The dialog closes after either action; pressing the button again means opening it again.
    close();
}
