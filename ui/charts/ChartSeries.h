#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointF>
#include <QString>

#include <functional>

class QBrush;
class QLibrary;
class QObject;

// One candle of a candlestick series; the timestamp is in milliseconds since the epoch.
struct Candle
{
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    double timestamp = 0;
};

// The chart library's series as the chart screens drive them. The calls are made in a library of
// their own (ui/charts/series), which the first chart loads: the program does not link the chart
// library, which would otherwise load with the program, before the first frame. By then the chart
// view has loaded the chart library, so this load is short.
class ChartSeries
{
public:
    virtual ~ChartSeries() = default;

    // The calls, or null when the series library cannot be loaded; the loader's reason is then
    // logged once and the charts stay empty.
    static const ChartSeries *get();
    // Loads the library's calls; null, with the loader's reason, when it cannot be loaded.
    static const ChartSeries *load(QLibrary &library, QString &sError);

    virtual bool isCandlestick(QObject *series) const = 0;
    // Replaces every candle of a candlestick series.
    virtual void setCandles(QObject *series, const QList<Candle> &candles) const = 0;
    virtual void appendCandle(QObject *series, const Candle &candle) const = 0;
    virtual qsizetype candleCount(QObject *series) const = 0;
    // The high, low, close and time of the candle at the index; its open stays as the bar opened.
    virtual void updateCandle(QObject *series, qsizetype index, const Candle &candle) const = 0;
    virtual void setCandleTimestamp(QObject *series, qsizetype index, double timestamp) const = 0;
    // Calls back with the index of the candle tapped, for as long as the receiver lives.
    virtual QMetaObject::Connection onCandleTapped(QObject *series, QObject *receiver,
                                                   std::function<void(qsizetype)> handler) const = 0;
    // False when the series is not an XY series.
    virtual bool replacePoints(QObject *series, const QList<QPointF> &points) const = 0;
    // False when the series is not an area series.
    virtual bool setAreaBrush(QObject *series, const QBrush &brush) const = 0;
};

// The name of the entry point that the series library exports.
inline constexpr char kChartSeriesEntry[] = "tavixChartSeries";
