#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

class HistoryPacking;

// One bar of a chart. Intraday bars run from dateO to date (the time of their last trade);
// historical bars are one trading day, date at 00:00. Prices are in display units.
struct ChartRow
{
    QDateTime dateO;
    QDateTime date;
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;

    friend bool operator==(const ChartRow &, const ChartRow &) = default;
};

// The chart server's reply: a header line naming the instrument, then one line per bar, the
// piece after the last line break never read. Intraday lines end in CR LF, historical in LF.
struct ChartReply
{
    ChartReply() = delete;

    enum class Kind
    {
        Foreign, // the header names another instrument: dropped without a word
        NoData,  // nothing to read
        Bars,
    };
    struct Lines
    {
        Kind kind = Kind::NoData;
        QList<QStringView> bars;
    };

    // The bar lines of a reply whose header names one of `aSegments` and `iToken`. The views
    // point into `sText`.
    static Lines split(QStringView sText, bool bHistoric, const QList<int> &aSegments, int iToken);

    // Bars of "start|end|open|high|low|close|volume" (dd/mm/yyyy HH:MM:SS times in `zone`);
    // bars whose open is not above 0 are skipped. Throws std::runtime_error on a bar it cannot read.
    static QList<ChartRow> readIntraday(const QList<QStringView> &aBars, int iDecimalLocator, const QTimeZone &zone);
    // Days of "dd/mm/yyyy[ ...]=<packed payload>": open, high - open, open - low, close - low,
    // volume once expanded. Throws std::runtime_error on a day it cannot read.
    static QList<ChartRow> readHistorical(const QList<QStringView> &aBars, int iDecimalLocator,
                                          const HistoryPacking &packing, const QTimeZone &zone);
};

// The bar that streamed trades keep growing: the last row takes a trade until its interval is
// over, then a new row starts.
struct LiveBar
{
    LiveBar() = delete;

    enum class Change
    {
        Joined,
        Appended
    };
    // `rows` must not be empty.
    static Change apply(QList<ChartRow> &rows, const QDateTime &tradeTime, double nPrice, int iIntervalSeconds);
};
