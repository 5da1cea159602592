/*
 * Converts between axis values and pixels in both directions to find the point that a touch
 * selects, keeping no state between calls.
 */
#include "ui/charts/AreaHitTest.h"

#include <QLineF>

#include <cmath>

QPointF AreaHitTest::toPixels(const QRectF &plotArea, Range xAxis, Range yAxis, QPointF value)
{
    const double xSpan = xAxis.max - xAxis.min;
    const double ySpan = yAxis.max - yAxis.min;
    // A zero span would divide by zero, so the value goes to the left edge, or to the bottom edge
    // for y. With left 10, width 200 and an axis of 0 to 100, the value 25 lands at 10 + 0.25 *
    // 200 = 60.
    const double x = xSpan == 0 ? plotArea.left() : plotArea.left() + (value.x() - xAxis.min) / xSpan * plotArea.width();
    const double y =
        ySpan == 0 ? plotArea.bottom() : plotArea.bottom() - (value.y() - yAxis.min) / ySpan * plotArea.height();
    return {x, y};
}

std::optional<AreaHitTest::Hit> AreaHitTest::find(const QRectF &plotArea, Range xAxis, Range yAxis,
                                                  const QList<QPointF> &aPoints, QPointF touch)
{
    // The empty check also keeps the division by the width below from dividing by zero.
    if (plotArea.isEmpty() || !plotArea.contains(touch))
        return std::nullopt;
    const double xTouched = xAxis.min + (touch.x() - plotArea.left()) / plotArea.width() * (xAxis.max - xAxis.min);
    qsizetype iHit = -1;
    // Relies on points in ascending x order, as the scan stops at the first one not left of the
    // touch. For x values 10, 20 and 30, a touch at 25 gives index 1.
    for (qsizetype i = 0; i < aPoints.size() && aPoints[i].x() < xTouched; ++i)
        iHit = i;
    if (iHit < 0)
        return std::nullopt;
    Hit hit;
    hit.index = iHit;
    hit.position = toPixels(plotArea, xAxis, yAxis, aPoints[iHit]);
    hit.xValue = std::floor(xTouched);
    hit.yValue = aPoints[iHit].y();
    hit.distance = QLineF(touch, hit.position).length();
    return hit;
}
