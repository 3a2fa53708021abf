#pragma once
// The chart kit: one series of points (value, label, colour) drawn as bars or as a pie, with a
// title, a footer, a legend with its own title and value marks, printed on a landscape page.
// The drawing stands on Qt Charts, which only the chart module links (platform/ChartDrawing.h):
// callers work with points. Without the module the drawing area stays empty.
//
// The "three-dimensional" and "orthogonal" settings are kept as the caller sets them; bars and
// slices are drawn shaded to give them depth.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

namespace varnholt {

enum class TChartSeriesType { Bar, Pie };

struct TChartPoint {
    double value = 0;
    QString label;
    QColor colour;
};

class TChart : public QWidget {
    Q_OBJECT
public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    void SetTitle(const QString& text, const QFont& font);
    void SetFooter(const QString& text, const QFont& font);
    void SetLegendTitle(const QString& text);
    QString Title() const;
    QString Footer() const;
    QString LegendTitle() const;

    // The series: emptied, then filled point by point; the drawing follows every change.
    void ClearSeries();
    void AddPoint(double value, const QString& label, const QColor& colour);
    const std::vector<TChartPoint>& Points() const;
    // The series' name (the objectName of the drawn series).
    void SetSeriesName(const QString& name);

    void SetSeriesType(TChartSeriesType type);
    TChartSeriesType SeriesType() const;
    void SetView3D(bool on);
    bool View3D() const;
    void SetOrthogonal(bool on);
    bool Orthogonal() const;

    // The chart as it is drawn, at the given size in pixels (white background).
    QImage RenderToImage(const QSize& size);
    // Prints the chart alone on a landscape A4 page, with the points' labels and values in a row
    // under it, through the print dialog proposing copies; false when the dialog is cancelled.
    bool Print(QWidget* owner, int copies, const QString& jobName);

private:
    void rebuild();      // asks for a new drawing
    void build();        // draws the points as they are now, when asked
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace varnholt
