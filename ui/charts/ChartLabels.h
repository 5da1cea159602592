#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

struct ChartRow;

// The texts of the chart views: the axis labels and the five data-tip texts of a touched bar.
struct ChartLabels
{
    ChartLabels() = delete;

    // "J", "F", "M", ... for 0 to 11; nothing for any other month.
    static QString getMfromNumber(int iMonth);
    // "Jan", "Feb", ... for 0 to 11; nothing for any other month.
    static QString getMmmfromNumber(int iMonth);
    // "0" before numbers below 10.
    static QString leadingZero(int iNumber);

    // Intraday time axis: hours and minutes (09:15).
    static QString dateLabelFunctionTime(const QDateTime &value);
    // Historical time axis: the month's initial and the two-digit year without its leading zero
    // (J/14, J/5).
    static QString dateLabelFunctionMonth(const QDateTime &value);
    // Value axis: the value with exactly the shown decimals, cut; nothing before any reply (no
    // shown decimals yet) or for a value that is not a number.
    static QString yAxisLabelFunction(double nValue, std::optional<int> iShownDecimals);

    struct DataTip
    {
        QString sDate, sOpen, sHigh, sLow, sClose;
    };
    // Historical rows: 05/Jan/14; intraday rows: the time of the last trade, 09:15:07. Prices
    // with exactly the shown decimals.
    static DataTip dataTip(const ChartRow &row, bool bHistoric, int iShownDecimals);
};
