#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "ui/charts/AreaHitTest.h"

// The area chart of a chart component: its one area series, the axis ranges it is drawn on, the
// touch rule and the crosshair layer over the plot area. The layout gives it its series and the
// chart's plot area; the component gives it the points and ranges.
class AreaChartExtendedCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *upperSeries READ upperSeries WRITE setUpperSeries NOTIFY seriesChanged)
    Q_PROPERTY(QObject *areaSeries READ areaSeries WRITE setAreaSeries NOTIFY seriesChanged)
    Q_PROPERTY(QRectF plotArea READ plotArea WRITE setPlotArea NOTIFY plotAreaChanged)
    Q_PROPERTY(QDateTime xMin READ xMin NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime xMax READ xMax NOTIFY rangeChanged)
    Q_PROPERTY(double yMin READ yMin NOTIFY rangeChanged)
    Q_PROPERTY(double yMax READ yMax NOTIFY rangeChanged)
    Q_PROPERTY(QVariantMap dataPoint READ dataPoint NOTIFY crosshairChanged)
    Q_PROPERTY(bool bDataTipVisible READ dataTipVisible NOTIFY crosshairChanged)
    Q_PROPERTY(bool bCrosshair READ crosshairShown NOTIFY crosshairChanged)
    Q_PROPERTY(QPointF crossPoint READ crossPoint NOTIFY crosshairChanged)

public:
    explicit AreaChartExtendedCB(QQuickItem *parent = nullptr);

    QObject *upperSeries() const;
    void setUpperSeries(QObject *series);
    QObject *areaSeries() const;
    void setAreaSeries(QObject *series);
    QRectF plotArea() const { return m_plotArea; }
    void setPlotArea(const QRectF &area);

    // The drawn points (x in milliseconds since the epoch) and the axes' ranges.
    void setData(const QList<QPointF> &aPoints, const QDateTime &xMin, const QDateTime &xMax, double yMin, double yMax);
    const QList<QPointF> &points() const { return m_points; }
    QDateTime xMin() const { return m_xMin; }
    QDateTime xMax() const { return m_xMax; }
    double yMin() const { return m_yMin; }
    double yMax() const { return m_yMax; }
    // The area's fill: a vertical gradient of the two colours (ARGB).
    void setGradient(quint32 top, quint32 bottom);

    // The hit records of a touch at (x, y) in the item's pixels: none, or one of the area series
    // (index, xValue, yValue, x, y, distance, displayText). A hit moves the crosshair there and
    // announces the hit row.
    Q_INVOKABLE QVariantList findDataPoints(double x, double y);
    // Removes the crosshair; the data tip stays as it is.
    Q_INVOKABLE void clearCrosshair();
    // The text a hit record carries for its tip window.
    void setDisplayText(std::function<QString(qsizetype)> text) { m_displayText = std::move(text); }

    QVariantMap dataPoint() const { return m_dataPoint; }
    bool dataTipVisible() const { return m_bDataTipVisible; }
    bool crosshairShown() const { return m_bCrosshair; }
    QPointF crossPoint() const { return m_crossPoint; }

signals:
    void seriesChanged();
    void plotAreaChanged();
    void rangeChanged();
    void crosshairChanged();
    void dataPointHit(qsizetype index);

private:
    void applyGradient();

    QPointer<QObject> m_upper;
    QPointer<QObject> m_area;
    QRectF m_plotArea;
    QList<QPointF> m_points;
    QDateTime m_xMin;
    QDateTime m_xMax;
    double m_yMin = 0;
    double m_yMax = 1;
    quint32 m_gradientTop = 0;
    quint32 m_gradientBottom = 0;
    QVariantMap m_dataPoint;
    bool m_bDataTipVisible = false;
    bool m_bCrosshair = false;
    QPointF m_crossPoint;
    std::function<QString(qsizetype)> m_displayText;
};
