// The chart library's series calls, built as a library of their own that the first chart loads
// (ui/charts/ChartSeries.h); only this file links the chart library.
#include <QBrush>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QCandlestickSeries>
#include <QtCharts/QCandlestickSet>
#include <QtCharts/QXYSeries>

#include "ui/charts/ChartSeries.h"

namespace {

// The set is created without a parent; the series takes ownership when the set is appended, so a
// caller must append what it gets.
QCandlestickSet *newSet(const Candle &candle)
{
    return new QCandlestickSet(candle.open, candle.high, candle.low, candle.close, candle.timestamp);
}

// Returns null for another kind of series and for an index outside 0 to count - 1, which lets
// callers treat both as nothing to do. With three candles, 2 is found while 3 and -1 give null.
QCandlestickSet *setAt(QObject *series, qsizetype index)
{
    auto *candlesticks = qobject_cast<QCandlestickSeries *>(series);
    if (!candlesticks || index < 0 || index >= candlesticks->count())
        return nullptr;
    return candlesticks->sets().at(index);
}

// Holds no state: each call receives its series as a plain QObject and casts it to the type it
// needs. Callers therefore need no chart library headers, and a null or unsuitable series is
// ignored or reported through the return value.
class ChartSeriesCalls final : public ChartSeries
{
public:
    bool isCandlestick(QObject *series) const override { return qobject_cast<QCandlestickSeries *>(series); }

    void setCandles(QObject *series, const QList<Candle> &candles) const override
    {
        auto *candlesticks = qobject_cast<QCandlestickSeries *>(series);
        if (!candlesticks)
            return;
        // Clearing also deletes the old sets, so a QCandlestickSet pointer kept from before is no
        // longer valid after this call.
        candlesticks->clear();
        QList<QCandlestickSet *> sets;
        sets.reserve(candles.size());
        for (const Candle &candle : candles)
            sets.append(newSet(candle));
        // The sets are handed over as one list, so the series announces them together instead of
        // once per candle.
        candlesticks->append(sets);
    }

    void appendCandle(QObject *series, const Candle &candle) const override
    {
        if (auto *candlesticks = qobject_cast<QCandlestickSeries *>(series))
            candlesticks->append(newSet(candle));
    }

    qsizetype candleCount(QObject *series) const override
    {
        auto *candlesticks = qobject_cast<QCandlestickSeries *>(series);
        return candlesticks ? candlesticks->count() : 0;
    }

    void updateCandle(QObject *series, qsizetype index, const Candle &candle) const override
    {
        // The opening price is left as it was when the candle was created; the high, low, close
        // and timestamp take the new values. An index out of range changes nothing.
        if (QCandlestickSet *set = setAt(series, index)) {
            set->setHigh(candle.high);
            set->setLow(candle.low);
            set->setClose(candle.close);
            set->setTimestamp(candle.timestamp);
        }
    }

    void setCandleTimestamp(QObject *series, qsizetype index, double timestamp) const override
    {
        if (QCandlestickSet *set = setAt(series, index))
            set->setTimestamp(timestamp);
    }

    // Turns the tapped set into its position in the series at the time of the tap, so the index
    // stays right after candles were added or replaced. The connection ends when either the series
    // or the receiver is destroyed, which is why the lambda may hold the bare series pointer.
    // Another kind of series gives an invalid connection.
    QMetaObject::Connection onCandleTapped(QObject *series, QObject *receiver,
                                           std::function<void(qsizetype)> handler) const override
    {
        auto *candlesticks = qobject_cast<QCandlestickSeries *>(series);
        if (!candlesticks)
            return {};
        return QObject::connect(candlesticks, &QCandlestickSeries::clicked, receiver,
                                [candlesticks, handler = std::move(handler)](QCandlestickSet *set) {
                                    const qsizetype iIndex = candlesticks->sets().indexOf(set);
                                    if (iIndex >= 0)
                                        handler(iIndex);
                                });
    }

    // Works for line, spline and scatter series alike, as they share the QXYSeries base. The
    // points are swapped in one step rather than added singly, and false tells the caller that the
    // series takes no points.
    bool replacePoints(QObject *series, const QList<QPointF> &points) const override
    {
        auto *xy = qobject_cast<QXYSeries *>(series);
        if (xy)
            xy->replace(points);
        return xy;
    }

    bool setAreaBrush(QObject *series, const QBrush &brush) const override
    {
        auto *area = qobject_cast<QAreaSeries *>(series);
        if (area)
            area->setBrush(brush);
        return area;
    }
};

} // namespace

// C linkage keeps the exported name unmangled, so the loader can look it up by that plain name.
// The object is a static of this library: callers must not delete it, and the pointer holds only
// while the library stays loaded.
extern "C" Q_DECL_EXPORT const ChartSeries *tavixChartSeries()
{
    static const ChartSeriesCalls calls;
    return &calls;
}
