/*
 * Turns dates and prices into the short texts that the charts show. ChartsGCB calls it for its
 * axis labels, once it has moved the time into the chart's time zone, and for the data tip of a
 * touched bar. The functions keep no state: the number of decimals and the kind of chart come in
 * with each call.
 */
#include "ui/charts/ChartLabels.h"

#include <QStringList>

#include <cmath>

#include "common/NumberText.h"
#include "common/Utilities.h"
#include "ui/charts/ChartData.h"

namespace {

const QStringList kInitials{QStringLiteral("J"), QStringLiteral("F"), QStringLiteral("M"), QStringLiteral("A"),
                            QStringLiteral("M"), QStringLiteral("J"), QStringLiteral("J"), QStringLiteral("A"),
                            QStringLiteral("S"), QStringLiteral("O"), QStringLiteral("N"), QStringLiteral("D")};
const QStringList kShortNames{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
                              QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                              QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};

QString price(double nValue, int iShownDecimals)
{
    // Axis labels and data tips share this one path, so that a price reads the same in both.
    return Utilities::RoundOff(NumberText::shortest(nValue), iShownDecimals);
}

} // namespace

QString ChartLabels::getMfromNumber(int iMonth)
{
    // QList::value gives an empty string for an index outside the list, where operator[] would
    // need a check first.
    return kInitials.value(iMonth);
}

QString ChartLabels::getMmmfromNumber(int iMonth)
{
    return kShortNames.value(iMonth);
}

QString ChartLabels::leadingZero(int iNumber)
{
    return (iNumber < 10 ? QStringLiteral("0") : QString()) + QString::number(iNumber);
}

QString ChartLabels::dateLabelFunctionTime(const QDateTime &value)
{
    const QTime time = value.time();
    return leadingZero(time.hour()) + u':' + leadingZero(time.minute());
}

QString ChartLabels::dateLabelFunctionMonth(const QDateTime &value)
{
    // QDate counts months from 1 and the lists from 0, hence the - 1. An invalid date has month 0,
    // which becomes index -1 and so an empty name.
    const QDate date = value.date();
    return getMfromNumber(date.month() - 1) + u'/' + QString::number(date.year() % 100);
}

QString ChartLabels::yAxisLabelFunction(double nValue, std::optional<int> iShownDecimals)
{
    // Infinite values are turned away here as well.
    if (!iShownDecimals || !std::isfinite(nValue))
        return QString();
    return price(nValue, *iShownDecimals);
}

ChartLabels::DataTip ChartLabels::dataTip(const ChartRow &row, bool bHistoric, int iShownDecimals)
{
    DataTip tip;
    if (bHistoric) {
        // The row's date is read in the time zone it carries; nothing is converted here.
        const QDate day = row.date.date();
        tip.sDate =
            leadingZero(day.day()) + u'/' + getMmmfromNumber(day.month() - 1) + u'/' + QString::number(day.year() % 100);
    } else {
        const QTime time = row.date.time();
        tip.sDate = leadingZero(time.hour()) + u':' + leadingZero(time.minute()) + u':' + leadingZero(time.second());
    }
    tip.sOpen = price(row.open, iShownDecimals);
    tip.sHigh = price(row.high, iShownDecimals);
    tip.sLow = price(row.low, iShownDecimals);
    tip.sClose = price(row.close, iShownDecimals);
    return tip;
}
