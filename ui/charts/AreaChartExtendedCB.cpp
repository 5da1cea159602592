/*
 * Keeps the points, axis ranges, fill colours and crosshair of one area chart and hands the
 * drawing to series objects that it does not own. Points go to the upper series and the gradient
 * to the area series, both through the ChartSeries calls. Series and data may arrive in either
 * order, since each setter passes on what is already stored. A touch runs through AreaHitTest with
 * the stored plot area, ranges and points, and a hit updates the crosshair state before any signal
 * goes out.
 */
#include "ui/charts/AreaChartExtendedCB.h"

#include <QBrush>
#include <QColor>
#include <QLinearGradient>

#include "ui/charts/ChartSeries.h"

namespace {

// Does nothing for a null series or when ChartSeries::get() gives no calls; the points then remain
// only in the chart's own list.
void replacePoints(QObject *series, const QList<QPointF> &points)
{
    if (const ChartSeries *calls = series ? ChartSeries::get() : nullptr)
        calls->replacePoints(series, points);
}

} // namespace

AreaChartExtendedCB::AreaChartExtendedCB(QQuickItem *parent) : QQuickItem(parent) {}

QObject *AreaChartExtendedCB::upperSeries() const
{
    return m_upper;
}

void AreaChartExtendedCB::setUpperSeries(QObject *series)
{
    m_upper = series;
    // Points set before the layout supplied the series would otherwise never reach it.
    replacePoints(series, m_points);
    emit seriesChanged();
}

QObject *AreaChartExtendedCB::areaSeries() const
{
    return m_area;
}

void AreaChartExtendedCB::setAreaSeries(QObject *series)
{
    m_area = series;
    applyGradient();
    emit seriesChanged();
}

void AreaChartExtendedCB::setPlotArea(const QRectF &area)
{
    // An unchanged area must not remove the crosshair, so repeated layout passes with the same
    // rectangle end here.
    if (area == m_plotArea)
        return;
    m_plotArea = area;
    // The crosshair belongs to the old geometry.
    clearCrosshair();
    emit plotAreaChanged();
}

void AreaChartExtendedCB::setData(const QList<QPointF> &aPoints, const QDateTime &xMin, const QDateTime &xMax, double yMin,
                                  double yMax)
{
    m_points = aPoints;
    replacePoints(m_upper.data(), m_points);
    // The points are replaced on every call, but the range signal is sent only when a limit really
    // moved. All four limits are stored before it, so a listener never reads a mix of old and new
    // ones.
    if (xMin != m_xMin || xMax != m_xMax || yMin != m_yMin || yMax != m_yMax) {
        m_xMin = xMin;
        m_xMax = xMax;
        m_yMin = yMin;
        m_yMax = yMax;
        emit rangeChanged();
    }
}

void AreaChartExtendedCB::setGradient(quint32 top, quint32 bottom)
{
    m_gradientTop = top;
    m_gradientBottom = bottom;
    applyGradient();
}

void AreaChartExtendedCB::applyGradient()
{
    const ChartSeries *calls = m_area ? ChartSeries::get() : nullptr;
    if (!calls)
        return;
    QLinearGradient gradient(0, 0, 0, 1);
    // In this mode the coordinates are fractions of the filled shape, so (0,0) to (0,1) spans its
    // full height. Without it the gradient would be one unit long.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor::fromRgba(m_gradientTop));
    gradient.setColorAt(1, QColor::fromRgba(m_gradientBottom));
    calls->setAreaBrush(m_area.data(), QBrush(gradient));
}

QVariantList AreaChartExtendedCB::findDataPoints(double x, double y)
{
    // The time limits become milliseconds since the epoch to match the x values of the points.
    const AreaHitTest::Range xRange{double(m_xMin.toMSecsSinceEpoch()), double(m_xMax.toMSecsSinceEpoch())};
    const AreaHitTest::Range yRange{m_yMin, m_yMax};
    const std::optional<AreaHitTest::Hit> hit = AreaHitTest::find(m_plotArea, xRange, yRange, m_points, QPointF(x, y));
    // A miss leaves the earlier crosshair and data tip untouched.
    if (!hit)
        return {};
    QVariantMap record{{QStringLiteral("index"), hit->index},
                       {QStringLiteral("xValue"), hit->xValue},
                       {QStringLiteral("yValue"), hit->yValue},
                       {QStringLiteral("x"), hit->position.x()},
                       {QStringLiteral("y"), hit->position.y()},
                       {QStringLiteral("distance"), hit->distance},
                       {QStringLiteral("displayText"), m_displayText ? m_displayText(hit->index) : QString()}};
    // All crosshair state is written before the signals, because listeners read it back through
    // the properties. crosshairChanged goes first, so it is already announced when dataPointHit
    // reports the row.
    m_dataPoint = record;
    m_crossPoint = hit->position;
    m_bCrosshair = true;
    m_bDataTipVisible = true;
    emit crosshairChanged();
    emit dataPointHit(hit->index);
    return {record};
}

void AreaChartExtendedCB::clearCrosshair()
{
    if (!m_bCrosshair)
        return;
    // Only the flag is reset; the last record and cross point keep their values.
    m_bCrosshair = false;
    emit crosshairChanged();
}
