/*
 * TChart is a widget that keeps one series of points and a TChartLook. Every change calls rebuild,
 * which queues a single build. build hands the points and the look to the drawing area, which the
 * chart module makes when it is present, and then refills the legend grid. RenderToImage and Print
 * call build directly first, so a change still waiting in the queue shows up. They then paint the
 * widget into an image, and Print places that image on a landscape report page above a row of
 * labels and values.
 */
#include "platform/Chart.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/ChartDrawing.h"
#include "platform/Module.h"
#include "platform/Report.h"

namespace varnholt {

namespace {

// A whole number as the value marks print it.
QString markText(double value)
{
    // Rounds to a whole number with no group separators: 1234.6 prints as "1235".
    return QString::number(value, 'f', 0).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A 14 by 14 boxed square filled with the colour. The fill comes from the palette's Window role,
// which is painted only because autoFillBackground is on.
QLabel* swatch(const QColor& colour, QWidget* parent)
{
    auto* s = new QLabel(parent);
    s->setFixedSize(14, 14);
    s->setAutoFillBackground(true);
    QPalette p = s->palette();
    p.setColor(QPalette::Window, colour);
    s->setPalette(p);
    s->setFrameShape(QFrame::Box);
    return s;
}

} // namespace

// Holds every child widget pointer; Qt parents own those widgets, and this struct only points at
// them.
struct TChart::Impl {
    // The drawing, from the chart module; without the module the area stays empty.
    TChartDrawing* drawing = nullptr;
    // The legend's grid is emptied and refilled on each build, while the legend's title label
    // stays in place.
    QWidget* legend = nullptr;
    QGridLayout* legendGrid = nullptr;
    QLabel* legendTitle = nullptr;
    QLabel* footer = nullptr;
    std::vector<TChartPoint> points;
    // The look is the one value the drawing receives, so the title, type, shading and series name
    // reach it on every Draw.
    TChartLook look;
    // Only stored and read back; build never passes it to the drawing.
    bool orthogonal = false;
    // True from the moment a build is queued until that build runs.
    bool dirty = false;
};

TChart::TChart(QWidget* parent) : QWidget(parent), d(std::make_unique<Impl>())
{
    // Set before any drawing exists; the drawing first gets it through the look on the first Draw.
    d->look.seriesName = QStringLiteral("Series1");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    QWidget* area = nullptr;
    // ModuleEntry gives nullptr when the module or its entry is missing. In that case a bare
    // widget with a minimum height of 200 holds the area's place in the layout.
    if (auto make = reinterpret_cast<TChartDrawingMaker>(ModuleEntry("chart", "varnholt_chart_drawing"))) {
        d->drawing = make(this);
        area = d->drawing->Widget();
    } else {
        area = new QWidget(this);
        area->setObjectName(QStringLiteral("ChartView"));
        area->setMinimumHeight(200);
    }
    // Stretch 1 gives all spare height to the area; the legend and footer keep their natural
    // heights.
    lay->addWidget(area, 1);

    d->legend = new QWidget(this);
    d->legend->setObjectName(QStringLiteral("ChartLegend"));
    auto* legendRow = new QHBoxLayout(d->legend);
    legendRow->setContentsMargins(8, 0, 8, 0);
    d->legendTitle = new QLabel(d->legend);
    QFont bold = d->legendTitle->font();
    bold.setBold(true);
    d->legendTitle->setFont(bold);
    // A stretch on each side centres the legend title and grid in the row.
    legendRow->addStretch();
    legendRow->addWidget(d->legendTitle, 0, Qt::AlignTop);
    d->legendGrid = new QGridLayout();
    d->legendGrid->setHorizontalSpacing(6);
    d->legendGrid->setVerticalSpacing(2);
    legendRow->addLayout(d->legendGrid);
    legendRow->addStretch();
    lay->addWidget(d->legend);

    d->footer = new QLabel(this);
    d->footer->setObjectName(QStringLiteral("ChartFooter"));
    d->footer->setAlignment(Qt::AlignCenter);
    lay->addWidget(d->footer);

    // Queues the first build, so the drawing receives the look even while there are no points.
    rebuild();
}

TChart::~TChart() = default;

void TChart::SetTitle(const QString& text, const QFont& font)
{
    d->look.title = text;
    d->look.titleFont = font;
    // The title is kept in the look for later Draws and is also handed to the drawing at once.
    if (d->drawing)
        d->drawing->SetTitle(text, font);
}

void TChart::SetFooter(const QString& text, const QFont& font)
{
    // The footer is not part of the look; only this label holds it.
    d->footer->setText(text);
    d->footer->setFont(font);
}

void TChart::SetLegendTitle(const QString& text) { d->legendTitle->setText(text); }
QString TChart::Title() const { return d->look.title; }
QString TChart::Footer() const { return d->footer->text(); }
QString TChart::LegendTitle() const { return d->legendTitle->text(); }

void TChart::ClearSeries()
{
    d->points.clear();
    rebuild();
}

void TChart::AddPoint(double value, const QString& label, const QColor& colour)
{
    d->points.push_back({value, label, colour});
    rebuild();
}

const std::vector<TChartPoint>& TChart::Points() const { return d->points; }

void TChart::SetSeriesName(const QString& name)
{
    d->look.seriesName = name;
    if (d->drawing)
        d->drawing->SetSeriesName(name);
}

void TChart::SetSeriesType(TChartSeriesType type)
{
    // A new type needs a new drawing, so a build is queued.
    d->look.type = type;
    rebuild();
}

TChartSeriesType TChart::SeriesType() const { return d->look.type; }
void TChart::SetView3D(bool on) { d->look.shaded = on; rebuild(); }
bool TChart::View3D() const { return d->look.shaded; }
void TChart::SetOrthogonal(bool on) { d->orthogonal = on; rebuild(); }
bool TChart::Orthogonal() const { return d->orthogonal; }

void TChart::rebuild()
{
    // Every change is drawn once, when the events of the change have been handled.
    if (d->dirty)
        return;
    d->dirty = true;
    // Runs build once control returns to the event loop. For example, ClearSeries followed by five
    // AddPoint calls queues one build, which then draws all five points.
    QMetaObject::invokeMethod(this, [this] { build(); }, Qt::QueuedConnection);
}

void TChart::build()
{
    // Reached when build was already called directly by RenderToImage or Print, which clears the
    // flag. The queued call that follows then has nothing to do.
    if (!d->dirty)
        return;
    d->dirty = false;
    const std::vector<TChartPoint>& pts = d->points;
    if (d->drawing)
        d->drawing->Draw(pts, d->look);

    // The legend: the title, then the points' colours and labels in two rows.
    while (QLayoutItem* item = d->legendGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Half the points, rounded up, per row: 5 points give 3 per row, so points 0 to 2 fill row 0
    // and points 3 and 4 fill row 1. With no points perRow is 0 and the loop does not run.
    const int perRow = int((pts.size() + 1) / 2);
    for (size_t i = 0; i < pts.size(); ++i) {
        // Each point takes two grid columns, the swatch and then the label. Point 4 with perRow 3
        // lands in row 1, column 1, which is grid columns 2 and 3.
        const int row = perRow ? int(i) / perRow : 0, col = perRow ? int(i) % perRow : 0;
        d->legendGrid->addWidget(swatch(pts[i].colour, d->legend), row, col * 2);
        d->legendGrid->addWidget(new QLabel(pts[i].label, d->legend), row, col * 2 + 1);
    }
}

QImage TChart::RenderToImage(const QSize& size)
{
    build();
    // Laid out at about a screen's width and scaled to the picture: texts keep their proportions.
    const double scale = std::max(1.0, size.width() / 1100.0);
    const QSize logical(qRound(size.width() / scale), qRound(size.height() / scale));
    const QSize before = this->size();
    const bool shown = isVisible();
    // Only a hidden chart is resized. A visible chart keeps its size, and the painter's scale
    // stretches it to the image.
    if (!shown) {
        resize(logical);
        // Lays the children out at the new size right away, before they are rendered.
        if (layout())
            layout()->activate();
        if (d->drawing)
            d->drawing->Fit();
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Maps the widget's current size onto the image: a 1100 wide widget in a 2200 wide image
        // is painted at a factor of 2.
        painter.scale(double(size.width()) / width(), double(size.height()) / height());
        render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    // Puts back the size the hidden chart had before.
    if (!shown)
        resize(before);
    return image;
}

bool TChart::Print(QWidget* owner, int copies, const QString& jobName)
{
    build();
    TReport report;
    report.reportName = jobName;
    // A new report starts with one page, so page 0 exists.
    TReportPage* page = report.Page(0);
    page->SetOrientation(TPageOrientation::Landscape);
    const QRectF area = page->PrintableRect();
    // Page units are millimetres, as the conversion at 25.4 per inch below shows. The chart leaves
    // a 12 mm row and a 2 mm gap at the bottom.
    const double rowHeight = 12;
    const double chartHeight = area.height() - rowHeight - 2;
    TReportPicture* picture = page->AddPicture(QStringLiteral("picGrafico"), 0, 0, area.width(), chartHeight);
    // About 200 dots an inch on the page.
    const QSize pixels(qRound(area.width() / 25.4 * 200), qRound(chartHeight / 25.4 * 200));
    picture->SetImage(RenderToImage(pixels));
    // The figures under the chart: each point's label over its value.
    const int n = int(d->points.size());
    // The points share the width equally; with no points no texts are added.
    for (int i = 0; i < n; ++i) {
        const double w = area.width() / n;
        // Names run txtPunto01, txtPunto02 and so on, padded to two digits.
        TReportText* t = page->AddText(QStringLiteral("txtPunto%1").arg(i + 1, 2, 10, QLatin1Char('0')), i * w,
                                       chartHeight + 2, w, rowHeight);
        t->font.family = QStringLiteral("Verdana");
        t->font.size = 8;
        t->hAlign = THAlign::Center;
        t->frame.SetAll(true);
        t->AddLine(d->points[size_t(i)].label);
        t->AddLine(markText(d->points[size_t(i)].value));
    }
    report.Prepare();
    // The copies are passed on to the report's print dialog; the result is false when that dialog
    // is not accepted.
    return report.Print(owner, copies);
}

} // namespace varnholt
