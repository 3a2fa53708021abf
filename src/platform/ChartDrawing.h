#pragma once
// The drawing area of a TChart (platform/Chart.h), made by the chart module: the module alone
// links Qt Charts, so that the program loads it (and the OpenGL libraries it pulls in) when the
// first chart is made. TChart keeps the points, the settings, the legend and the footer.
#include <QFont>
#include <QString>
#include <vector>

#include "platform/Chart.h"

class QWidget;

namespace varnholt {

// How the points are drawn.
struct TChartLook {
    QString title;
    QFont titleFont;
    TChartSeriesType type = TChartSeriesType::Bar;
    bool shaded = false;   // bars and slices shaded to give them depth
    QString seriesName;    // the objectName of the drawn series
};

class TChartDrawing {
public:
    virtual ~TChartDrawing() = default;
    // The area's widget, a child of the parent it was made for.
    virtual QWidget* Widget() = 0;
    // Draws the points anew.
    virtual void Draw(const std::vector<TChartPoint>& points, const TChartLook& look) = 0;
    virtual void SetTitle(const QString& text, const QFont& font) = 0;
    virtual void SetSeriesName(const QString& name) = 0;
    // Fits the drawing to the area after the area was resized while hidden.
    virtual void Fit() = 0;
};

// The module's entry, "varnholt_chart_drawing": a new drawing area, owned by parent.
using TChartDrawingMaker = TChartDrawing* (*)(QWidget* parent);

} // namespace varnholt
