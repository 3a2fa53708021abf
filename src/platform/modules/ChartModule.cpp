// The chart module: draws a TChart's points through Qt Charts, which only this module links.
#include "platform/ChartDrawing.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QLinearGradient>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

using varnholt::TChartLook;
using varnholt::TChartPoint;
using varnholt::TChartSeriesType;

// A whole number as the value marks print it.
QString markText(double value)
{
    // No decimals are printed: 12.6 gives "13".
    return QString::number(value, 'f', 0).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The top of the value axis: a round figure above the highest value.
double axisTop(double highest)
{
    // Zero or negative values still get a range of 0 to 1.
    if (highest <= 0)
        return 1;
    // The step is the power of ten at or below the highest value; the top is 15% above it, rounded
    // up to a whole step. Example: 87 gives a step of 10 and 100.05, rounded up to 110; 100 gives
    // a step of 100 and a top of 200.
    const double step = std::pow(10.0, std::floor(std::log10(highest)));
    double top = std::ceil(highest * 1.15 / step) * step;
    // Guards against a top that isn't above the highest value, so the tallest bar never touches
    // the frame.
    if (top <= highest)
        top += step;
    return top;
}

class ChartArea : public QChartView, public varnholt::TChartDrawing {
public:
    explicit ChartArea(QWidget* parent) : QChartView(parent)
    {
        setObjectName(QStringLiteral("ChartView"));
        setRenderHint(QPainter::Antialiasing);
        setMinimumHeight(200);
    }

    QWidget* Widget() override { return this; }

    // Before the first Draw there is no chart, and the title is dropped.
    void SetTitle(const QString& text, const QFont& font) override
    {
        if (m_chart) {
            m_chart->setTitle(text);
            m_chart->setTitleFont(font);
        }
    }

    void SetSeriesName(const QString& name) override
    {
        if (m_series)
            m_series->setObjectName(name);
    }

    // Resizes the chart to the view's contents and places the marks and names again for the new
    // plot area.
    void Fit() override
    {
        if (!m_chart)
            return;
        m_chart->resize(contentsRect().size());
        placeMarks();
    }

    // All state is rebuilt. The old chart is deleted only after setChart has installed the new
    // one, so the view never holds a deleted chart, and the marks parented to the old chart go
    // with it.
    void Draw(const std::vector<TChartPoint>& pts, const TChartLook& look) override
    {
        // A new chart each time: Qt Charts leaves pieces of removed axes on the scene.
        auto* chart = new QChart();
        chart->legend()->hide();   // the legend is the TChart's own, under the drawing
        chart->setBackgroundRoundness(0);
        chart->setTitle(look.title);
        chart->setTitleFont(look.titleFont);
        m_points = pts;
        m_marks.clear();
        m_names.clear();
        m_series = nullptr;
        m_categories = nullptr;

        const bool shaded = look.shaded;
        if (look.type == TChartSeriesType::Bar) {
            // One set per point, each standing in its own category: every bar has its own colour and
            // its label under it.
            auto* series = new QStackedBarSeries();
            series->setBarWidth(0.7);
            QStringList categories;
            double highest = 0;
            // Each set has a value only at its own index, so with 3 points set 0 is [v0, 0, 0];
            // stacked, every category shows exactly one bar.
            for (size_t i = 0; i < pts.size(); ++i) {
                auto* set = new QBarSet(pts[i].label);
                for (size_t j = 0; j < pts.size(); ++j)
                    *set << (i == j ? pts[i].value : 0.0);
                if (shaded) {
                    // In bounding-box mode 0 to 1 spans each bar's width, so the shading runs
                    // light to dark across every bar.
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
            // An empty chart gets one empty category so the axis is not left without categories.
            x->append(categories.isEmpty() ? QStringList{QString()} : categories);
            chart->addAxis(x, Qt::AlignBottom);
            series->attachAxis(x);
            m_categories = x;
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
                // Marks and names are children of the chart, above the bars at z 10, and are
                // deleted along with it.
                auto* m = new QGraphicsSimpleTextItem(markText(p.value), chart);
                m->setFont(markFont);
                m->setZValue(10);
                m_marks.push_back(m);
                auto* name = new QGraphicsSimpleTextItem(p.label, chart);
                name->setBrush(QColor(0x40, 0x40, 0x40));
                name->setZValue(10);
                m_names.push_back(name);
            }
            m_series = series;
        } else {
            auto* series = new QPieSeries();
            series->setPieSize(0.75);
            for (const TChartPoint& p : pts) {
                // Negative values count as 0 in the pie; the slice label carries the value, and
                // only positive slices show it.
                QPieSlice* s = series->append(p.label + QStringLiteral(": ") + markText(p.value), std::max(p.value, 0.0));
                s->setBrush(p.colour);
                s->setPen(QPen(shaded ? p.colour.darker(200) : Qt::white, shaded ? 1.5 : 1));
                s->setLabelVisible(p.value > 0);
                s->setLabelArmLengthFactor(0.12);
            }
            chart->addSeries(series);
            m_series = series;
        }
        m_series->setObjectName(look.seriesName);
        QChart* old = m_chart;
        m_chart = chart;
        setChart(chart);
        delete old;
        // Marks follow the plot area whenever it moves; the connection ends with the chart.
        QObject::connect(chart, &QChart::plotAreaChanged, this, [this] { placeMarks(); });
        placeMarks();
    }

private:
    void placeMarks()
    {
        auto* bars = qobject_cast<QStackedBarSeries*>(m_series);
        if (!bars || !m_chart)
            return;
        // The names under the bars get a smaller type where the bars are narrow, never a cut.
        const double room = m_points.empty() ? 0 : m_chart->plotArea().width() / double(m_points.size());
        QFont nameFont = m_categories ? m_categories->labelsFont() : m_chart->font();
        auto widest = [&](const QFont& f) {
            const QFontMetrics fm(f);
            int w = 0;
            for (const TChartPoint& p : m_points)
                w = std::max(w, fm.horizontalAdvance(p.label));
            return w;
        };
        // The type shrinks half a point at a time until the widest name, plus 4 units, fits a
        // bar's room, but never below 6 points, so very narrow bars may still crowd.
        while (nameFont.pointSizeF() > 6 && widest(nameFont) + 4 > room)
            nameFont.setPointSizeF(nameFont.pointSizeF() - 0.5);
        const double base = m_chart->plotArea().bottom() + 4;
        for (size_t i = 0; i < m_names.size() && i < m_points.size(); ++i) {
            QGraphicsSimpleTextItem* n = m_names[i];
            n->setFont(nameFont);
            // Category i at value 0 maps to the bar's centre on the baseline; names hang 4 units
            // below the plot area.
            const QPointF at = m_chart->mapToPosition(QPointF(double(i), 0), bars);
            n->setPos(at.x() - n->boundingRect().width() / 2, base);
        }
        for (size_t i = 0; i < m_marks.size() && i < m_points.size(); ++i) {
            QGraphicsSimpleTextItem* m = m_marks[i];
            // Each mark sits 2 units above the top of its bar, centred on it.
            const QPointF top = m_chart->mapToPosition(QPointF(double(i), m_points[i].value), bars);
            const QRectF r = m->boundingRect();
            m->setPos(top.x() - r.width() / 2, top.y() - r.height() - 2);
        }
    }

    QChart* m_chart = nullptr;
    std::vector<TChartPoint> m_points;
    std::vector<QGraphicsSimpleTextItem*> m_marks;   // value marks over the bars
    std::vector<QGraphicsSimpleTextItem*> m_names;   // the points' labels under the bars
    QAbstractSeries* m_series = nullptr;
    QBarCategoryAxis* m_categories = nullptr;
};

} // namespace

// The exported entry the module loader looks up; the view is parented to `parent`, which deletes
// it when it is itself deleted.
extern "C" Q_DECL_EXPORT varnholt::TChartDrawing* varnholt_chart_drawing(QWidget* parent)
{
    return new ChartArea(parent);
}
