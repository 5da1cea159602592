#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class HistoryPacking;

namespace standin {

// One bar as the chart server keeps it: times in the fixture's zone, prices as wire integers.
struct ChartBar
{
    QDateTime start;
    QDateTime end;
    qint64 open = 0;
    qint64 high = 0;
    qint64 low = 0;
    qint64 close = 0;
    qint64 volume = 0;
};

// Sample bars and the chart server's two reply texts for them.
struct ChartBarsFixture
{
    ChartBarsFixture() = delete;

    // `iCount` 60-second bars from 09:15:00 of `day` (each ending 50 s after its start), moving
    // about `iBase` in a fixed pattern.
    static QList<ChartBar> intradayBars(int iCount, const QDate &day = QDate(2014, 3, 5), qint64 iBase = 184550);
    // `iCount` trading days (weekends left out) from `firstDay`.
    static QList<ChartBar> historicalBars(int iCount, const QDate &firstDay = QDate(2013, 11, 4), qint64 iBase = 184550);

    // "seg|token|bars" then one "dd/mm/yyyy HH:MM:SS|...|open|high|low|close|volume" line per
    // bar, every line ended by CR LF.
    static QString intradayReply(int iSegment, int iToken, const QList<ChartBar> &aBars);
    // The same header, then one "dd/mm/yyyy=<packed open,high-open,open-low,close-low,volume>"
    // line per day, every line ended by LF.
    static QString historicalReply(int iSegment, int iToken, const QList<ChartBar> &aBars, const HistoryPacking &packing);
    // The plain payload of one day, before packing.
    static QString historyPayload(const ChartBar &bar);
};

} // namespace standin
