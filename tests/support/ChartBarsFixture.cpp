/*
 * Makes repeatable chart bars and writes them out as reply texts. Both bar makers take prices from
 * one formula driven by the bar index and differ in the times they assign: minutes of one day, or
 * weekdays at midnight. The reply writers put a header of segment, token and bar count before one
 * line per bar, with full values for intraday and packed differences for history.
 */
#include "support/ChartBarsFixture.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

#include "common/Clock.h"
#include "ui/charts/HistoryPacking.h"

namespace standin {

namespace {

// A gently winding price path, the same on every run.
qint64 pathAt(int i, qint64 iBase)
{
    const double nWave = 900 * std::sin(i / 7.0) + 350 * std::sin(i / 2.3) + 12 * i;
    return iBase + qint64(nWave);
}

ChartBar barAt(int i, const QDateTime &start, const QDateTime &end, qint64 iBase)
{
    ChartBar bar;
    bar.start = start;
    bar.end = end;
    bar.open = pathAt(i, iBase);
    // The close is the path value of the next index, so with an unchanged base it equals the next
    // bar's open.
    bar.close = pathAt(i + 1, iBase);
    // The spread runs from 40 to 199 above and from 35 to 174 below, so high and low enclose open
    // and close with i counted from 0.
    bar.high = std::max(bar.open, bar.close) + 40 + (i * 37) % 160;
    bar.low = std::min(bar.open, bar.close) - 35 - (i * 53) % 140;
    bar.volume = 1000 + (i * 7919) % 25000;
    return bar;
}

QString dateTimeText(const QDateTime &value)
{
    return value.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

} // namespace

QList<ChartBar> ChartBarsFixture::intradayBars(int iCount, const QDate &day, qint64 iBase)
{
    QList<ChartBar> bars;
    const QDateTime first(day, QTime(9, 15), Clock::timeZone());
    for (int i = 0; i < iCount; ++i) {
        const QDateTime start = first.addSecs(60 * i);
        bars.append(barAt(i, start, start.addSecs(50), iBase));
    }
    return bars;
}

QList<ChartBar> ChartBarsFixture::historicalBars(int iCount, const QDate &firstDay, qint64 iBase)
{
    QList<ChartBar> bars;
    QDate day = firstDay;
    // Weekends advance the day but not i, so iCount counts bars: two bars from a Friday fall on
    // Friday and Monday.
    for (int i = 0; i < iCount; day = day.addDays(1)) {
        if (day.dayOfWeek() > 5)
            continue;
        const QDateTime midnight(day, QTime(0, 0), Clock::timeZone());
        bars.append(barAt(i, midnight, midnight, iBase * 4 / 5 + 60 * i));
        ++i;
    }
    return bars;
}

QString ChartBarsFixture::intradayReply(int iSegment, int iToken, const QList<ChartBar> &aBars)
{
    QString sReply = QStringLiteral("%1|%2|%3\r\n").arg(iSegment).arg(iToken).arg(aBars.size());
    for (const ChartBar &bar : aBars) {
        sReply += QStringLiteral("%1|%2|%3|%4|%5|%6|%7\r\n")
                      .arg(dateTimeText(bar.start), dateTimeText(bar.end))
                      .arg(bar.open)
                      .arg(bar.high)
                      .arg(bar.low)
                      .arg(bar.close)
                      .arg(bar.volume);
    }
    return sReply;
}

// High is sent as its distance above the open, low as its distance below the open, and close as
// its distance above the low: open 100, high 120, low 90, close 110 gives "100,20,10,20" and then
// the volume.
QString ChartBarsFixture::historyPayload(const ChartBar &bar)
{
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(bar.open)
        .arg(bar.high - bar.open)
        .arg(bar.open - bar.low)
        .arg(bar.close - bar.low)
        .arg(bar.volume);
}

QString ChartBarsFixture::historicalReply(int iSegment, int iToken, const QList<ChartBar> &aBars,
                                          const HistoryPacking &packing)
{
    QString sReply = QStringLiteral("%1|%2|%3\n").arg(iSegment).arg(iToken).arg(aBars.size());
    for (const ChartBar &bar : aBars)
        sReply += bar.start.toString(QStringLiteral("dd/MM/yyyy")) + u'=' + packing.pack(historyPayload(bar)) + u'\n';
    return sReply;
}

} // namespace standin
