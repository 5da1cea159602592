#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

// The touch rule of the area chart: a touch inside the plot area hits the last point strictly to
// the left of the finger (a touch exactly on a point takes the one before it); a touch left of the
// first point, or outside the plot area, hits nothing.
struct AreaHitTest
{
    AreaHitTest() = delete;

    struct Range
    {
        double min = 0;
        double max = 0;
    };
    struct Hit
    {
        qsizetype index = -1;
        QPointF position;    // the point's place in the chart's pixels
        double xValue = 0;   // the touched x value, rounded down to a whole number
        double yValue = 0;   // the point's y value
        double distance = 0; // from the touch to the point, in pixels
    };

    // `plotArea` in the chart's pixels, the axes' ranges and the series' points in data values.
    static std::optional<Hit> find(const QRectF &plotArea, Range xAxis, Range yAxis, const QList<QPointF> &aPoints,
                                   QPointF touch);
    // Data values to the chart's pixels.
    static QPointF toPixels(const QRectF &plotArea, Range xAxis, Range yAxis, QPointF value);
};
