#pragma once
// Measuring and painting for the report engine (used by Report.cpp).
#include "platform/Report.h"

#include <QFont>

namespace varnholt {

namespace ReportPainter {

// The Qt font of a report font, bold when the run is.
QFont MakeFont(const TReportFont& font, bool bold);

struct TTextLayout {
    QVector<TLaidLine> lines;   // y from 0, one pitch apart
    double pitch = 0;           // mm
};
// Breaks the lines of a text for a box of that inner width (mm): with word wrap at blanks
// (a word wider than the box at characters), without it one printed line per text line.
TTextLayout LayoutText(const TReportText& text, const QVector<TTextLine>& lines, double innerWidthMm);

// Paints one prepared page; the painter's device is in its own pixels at dpiX x dpiY.
void PaintPage(const TPreparedPage& page, QPainter& painter, double dpiX, double dpiY);

} // namespace ReportPainter

} // namespace varnholt
