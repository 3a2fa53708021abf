#include "platform/Chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "platform/Report.h"

namespace varnholt {

namespace {

// A whole number as the value marks print it.
QString markText(double value)
{
    return QString::number(value, 'f', 0).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The top of the value axis: a round figure above the highest value.
double axisTop(double highest)
{
    if (highest <= 0)
        return 1;
    const double step = std::pow(10.0, std::floor(std::log10(highest)));
    double top = std::ceil(highest * 1.15 / step) * step;
    if (top <= highest)
        top += step;
    return top;
}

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

struct TChart::Impl {
    QChart* chart = nullptr;
    QChartView* view = nullptr;
    QWidget* legend = nullptr;
    QGridLayout* legendGrid = nullptr;
    QLabel* legendTitle = nullptr;
    QLabel* footer = nullptr;
    std::vector<TChartPoint> points;
    TChartSeriesType type = TChartSeriesType::Bar;
    bool view3D = false;
    bool orthogonal = false;
    QString seriesName = QStringLiteral("Series1");
    std::vector<QGraphicsSimpleTextItem*> marks;   // value marks over the bars
    std::vector<QGraphicsSimpleTextItem*> names;   // the points' labels under the bars
    QAbstractSeries* series = nullptr;
    QBarCategoryAxis* categories = nullptr;
    QString title;
    QFont titleFont;
    bool dirty = false;
};

TChart::TChart(QWidget* parent) : QWidget(parent), d(std::make_unique<Impl>())
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    d->view = new QChartView(this);
    d->view->setObjectName(QStringLiteral("ChartView"));
    d->view->setRenderHint(QPainter::Antialiasing);
    d->view->setMinimumHeight(200);
    lay->addWidget(d->view, 1);

    d->legend = new QWidget(this);
    d->legend->setObjectName(QStringLiteral("ChartLegend"));
    auto* legendRow = new QHBoxLayout(d->legend);
    legendRow->setContentsMargins(8, 0, 8, 0);
    d->legendTitle = new QLabel(d->legend);
    QFont bold = d->legendTitle->font();
    bold.setBold(true);
    d->legendTitle->setFont(bold);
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

    rebuild();
}

TChart::~TChart() = default;

void TChart::SetTitle(const QString& text, const QFont& font)
{
    d->title = text;
    d->titleFont = font;
    if (d->chart) {
        d->chart->setTitle(text);
        d->chart->setTitleFont(font);
    }
}

void TChart::SetFooter(const QString& text, const QFont& font)
{
    d->footer->setText(text);
    d->footer->setFont(font);
}

void TChart::SetLegendTitle(const QString& text) { d->legendTitle->setText(text); }
QString TChart::Title() const { return d->title; }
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
    d->seriesName = name;
    if (d->series)
        d->series->setObjectName(name);
}

void TChart::SetSeriesType(TChartSeriesType type)
{
    d->type = type;
    rebuild();
}

TChartSeriesType TChart::SeriesType() const { return d->type; }
void TChart::SetView3D(bool on) { d->view3D = on; rebuild(); }
bool TChart::View3D() const { return d->view3D; }
void TChart::SetOrthogonal(bool on) { d->orthogonal = on; rebuild(); }
bool TChart::Orthogonal() const { return d->orthogonal; }

void TChart::rebuild()
{
    // Every change is drawn once, when the events of the change have been handled.
    if (d->dirty)
        return;
    d->dirty = true;
    QMetaObject::invokeMethod(this, [this] { build(); }, Qt::QueuedConnection);
}

void TChart::build()
{
    if (!d->dirty)
        return;
    d->dirty = false;
    // A new chart each time: Qt Charts leaves pieces of removed axes on the scene.
    auto* chart = new QChart();
    chart->legend()->hide();   // the legend is ours, under the chart, with its title
    chart->setBackgroundRoundness(0);
    chart->setTitle(d->title);
    chart->setTitleFont(d->titleFont);
    d->marks.clear();
    d->names.clear();
    d->series = nullptr;
    d->categories = nullptr;

    const std::vector<TChartPoint>& pts = d->points;
    const bool shaded = d->view3D;
    if (d->type == TChartSeriesType::Bar) {
        // One set per point, each standing in its own category: every bar has its own colour and
        // its label under it.
        auto* series = new QStackedBarSeries();
        series->setBarWidth(0.7);
        QStringList categories;
        double highest = 0;
        for (size_t i = 0; i < pts.size(); ++i) {
            auto* set = new QBarSet(pts[i].label);
            for (size_t j = 0; j < pts.size(); ++j)
                *set << (i == j ? pts[i].value : 0.0);
            if (shaded) {
                QLinearGradient g(0, 0, 1, 0);
                g.setCoordinateMode(QGradient::ObjectBoundingMode);
                g.setColorAt(0, pts[i].colour.lighter(130));
                g.setColorAt(0.45, pts[i].colour);
                g.setColorAt(1, pts[i].colour.darker(170));
                set->setBrush(g);
            } else {
                set->setBrush(pts[i].colour);
            }
            set->setPen(QPen(pts[i].colour.darker(200), 1));
            series->append(set);
            categories << pts[i].label;
            highest = std::max(highest, pts[i].value);
        }
        chart->addSeries(series);
        auto* x = new QBarCategoryAxis();
        x->append(categories.isEmpty() ? QStringList{QString()} : categories);
        chart->addAxis(x, Qt::AlignBottom);
        series->attachAxis(x);
        d->categories = x;
        auto* y = new QValueAxis();
        y->setRange(0, axisTop(highest));
        y->setLabelFormat(QStringLiteral("%.0f"));
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(y);
        QFont markFont = chart->font();
        markFont.setBold(true);
        // The axis keeps the room of its labels, but the labels shown are ours: Qt Charts would
        // cut a long name short where the bars are narrow.
        x->setLabelsBrush(QBrush(Qt::transparent));
        for (const TChartPoint& p : pts) {
            auto* m = new QGraphicsSimpleTextItem(markText(p.value), chart);
            m->setFont(markFont);
            m->setZValue(10);
            d->marks.push_back(m);
            auto* name = new QGraphicsSimpleTextItem(p.label, chart);
            name->setBrush(QColor(0x40, 0x40, 0x40));
            name->setZValue(10);
            d->names.push_back(name);
        }
        d->series = series;
    } else {
        auto* series = new QPieSeries();
        series->setPieSize(0.75);
        for (const TChartPoint& p : pts) {
            QPieSlice* s = series->append(p.label + QStringLiteral(": ") + markText(p.value), std::max(p.value, 0.0));
            s->setBrush(p.colour);
            s->setPen(QPen(shaded ? p.colour.darker(200) : Qt::white, shaded ? 1.5 : 1));
            s->setLabelVisible(p.value > 0);
            s->setLabelArmLengthFactor(0.12);
        }
        chart->addSeries(series);
        d->series = series;
    }
    d->series->setObjectName(d->seriesName);
    QChart* old = d->chart;
    d->chart = chart;
    d->view->setChart(chart);
    delete old;
    connect(chart, &QChart::plotAreaChanged, this, [this] { placeMarks(); });
    placeMarks();

    // The legend: the title, then the points' colours and labels in two rows.
    while (QLayoutItem* item = d->legendGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const int perRow = int((pts.size() + 1) / 2);
    for (size_t i = 0; i < pts.size(); ++i) {
        const int row = perRow ? int(i) / perRow : 0, col = perRow ? int(i) % perRow : 0;
        d->legendGrid->addWidget(swatch(pts[i].colour, d->legend), row, col * 2);
        d->legendGrid->addWidget(new QLabel(pts[i].label, d->legend), row, col * 2 + 1);
    }
}

void TChart::placeMarks()
{
    auto* bars = qobject_cast<QStackedBarSeries*>(d->series);
    if (!bars || !d->chart)
        return;
    // The names under the bars get a smaller type where the bars are narrow, never a cut.
    const double room = d->points.empty() ? 0 : d->chart->plotArea().width() / double(d->points.size());
    QFont nameFont = d->categories ? d->categories->labelsFont() : d->chart->font();
    auto widest = [&](const QFont& f) {
        const QFontMetrics fm(f);
        int w = 0;
        for (const TChartPoint& p : d->points)
            w = std::max(w, fm.horizontalAdvance(p.label));
        return w;
    };
    while (nameFont.pointSizeF() > 6 && widest(nameFont) + 4 > room)
        nameFont.setPointSizeF(nameFont.pointSizeF() - 0.5);
    const double base = d->chart->plotArea().bottom() + 4;
    for (size_t i = 0; i < d->names.size() && i < d->points.size(); ++i) {
        QGraphicsSimpleTextItem* n = d->names[i];
        n->setFont(nameFont);
        const QPointF at = d->chart->mapToPosition(QPointF(double(i), 0), bars);
        n->setPos(at.x() - n->boundingRect().width() / 2, base);
    }
    for (size_t i = 0; i < d->marks.size() && i < d->points.size(); ++i) {
        QGraphicsSimpleTextItem* m = d->marks[i];
        const QPointF top = d->chart->mapToPosition(QPointF(double(i), d->points[i].value), bars);
        const QRectF r = m->boundingRect();
        m->setPos(top.x() - r.width() / 2, top.y() - r.height() - 2);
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
    if (!shown) {
        resize(logical);
        if (layout())
            layout()->activate();
        d->chart->resize(d->view->contentsRect().size());
        placeMarks();
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(double(size.width()) / width(), double(size.height()) / height());
        render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    if (!shown)
        resize(before);
    return image;
}

bool TChart::Print(QWidget* owner, int copies, const QString& jobName)
{
    build();
    TReport report;
    report.reportName = jobName;
    TReportPage* page = report.Page(0);
    page->SetOrientation(TPageOrientation::Landscape);
    const QRectF area = page->PrintableRect();
    const double rowHeight = 12;
    const double chartHeight = area.height() - rowHeight - 2;
    TReportPicture* picture = page->AddPicture(QStringLiteral("picGrafico"), 0, 0, area.width(), chartHeight);
    // About 200 dots an inch on the page.
    const QSize pixels(qRound(area.width() / 25.4 * 200), qRound(chartHeight / 25.4 * 200));
    picture->SetImage(RenderToImage(pixels));
    // The figures under the chart: each point's label over its value.
    const int n = int(d->points.size());
    for (int i = 0; i < n; ++i) {
        const double w = area.width() / n;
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
    return report.Print(owner, copies);
}

} // namespace varnholt
