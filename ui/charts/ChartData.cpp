/*
 * Turns chart answers into rows of times and prices and keeps the last row current as trades come
 * in. An answer first goes through split, which checks that it belongs to the wanted instrument
 * and cuts it into bars; readIntraday or readHistorical then parses these. Malformed text throws
 * std::runtime_error, so a reader gives back either a complete list or none. LiveBar::apply
 * afterwards changes the rows in place, either extending the last bar or appending a new one.
 */
#include "ui/charts/ChartData.h"

#include <QTimeZone>

#include <cmath>
#include <stdexcept>

#include "common/NumberText.h"
#include "ui/charts/HistoryPacking.h"

namespace {

double number(QStringView sText)
{
    // The text must be a number as a whole, apart from spaces around it; an empty field throws
    // too.
    bool bOk = false;
    const double nValue = sText.trimmed().toDouble(&bOk);
    if (!bOk)
        throw std::runtime_error("not a number: " + sText.toString().toStdString());
    return nValue;
}

// dd/mm/yyyy, optionally followed by " HH:MM:SS".
QDateTime dateTime(QStringView sText, const QTimeZone &zone, bool bWithTime)
{
    sText = sText.trimmed();
    // Without a space indexOf gives -1, and left(-1) returns the whole view, so a bare date passes
    // unchanged.
    const QStringView sDate = sText.left(sText.indexOf(u' '));
    const QList<QStringView> dmy = sDate.split(u'/');
    if (dmy.size() != 3)
        throw std::runtime_error("not a date: " + sText.toString().toStdString());
    // Parts come as day, month, year: "05/03/2014" is 5 March 2014. A part that is not a number
    // becomes 0, which makes the date invalid and is caught by the check below.
    const QDate date(dmy[2].toInt(), dmy[1].toInt(), dmy[0].toInt());
    QTime time(0, 0);
    if (bWithTime) {
        const qsizetype iSpace = sText.indexOf(u' ');
        const QList<QStringView> hms = iSpace < 0 ? QList<QStringView>() : sText.mid(iSpace + 1).trimmed().split(u':');
        if (hms.size() != 3)
            throw std::runtime_error("not a time: " + sText.toString().toStdString());
        time = QTime(hms[0].toInt(), hms[1].toInt(), hms[2].toInt());
    }
    const QDateTime result(date, time, zone);
    if (!date.isValid() || !time.isValid() || !result.isValid())
        throw std::runtime_error("not a date: " + sText.toString().toStdString());
    return result;
}

} // namespace

ChartReply::Lines ChartReply::split(QStringView sText, bool bHistoric, const QList<int> &aSegments, int iToken)
{
    Lines result;
    if (sText.trimmed().isEmpty() || sText == u"undefined")
        return result;
    // The pieces, and so the returned bars, are views into sText; the caller has to keep that text
    // alive while it reads them. "H\r\nA\r\nB\r\n" splits into four pieces, of which the first is
    // the header and the last is empty, leaving A and B as bars.
    const QList<QStringView> lines = sText.split(bHistoric ? QStringView(u"\n") : QStringView(u"\r\n"));
    const QList<QStringView> header = lines.first().split(u'|');
    const qint64 iSegment = NumberText::leadingWholeNumber(header.value(0)).value_or(-1);
    const qint64 iHeaderToken = NumberText::leadingWholeNumber(header.value(1)).value_or(-1);
    // A missing or unreadable header field counts as -1. An answer for another segment or token is
    // marked Foreign with no bars, which keeps it apart from a matching answer that has no data.
    if (header.size() < 2 || !aSegments.contains(iSegment) || iHeaderToken != iToken) {
        result.kind = Kind::Foreign;
        return result;
    }
    // The piece after the last line break is never a bar.
    result.bars = lines.mid(1, lines.size() - 2);
    result.kind = result.bars.isEmpty() ? Kind::NoData : Kind::Bars;
    return result;
}

QList<ChartRow> ChartReply::readIntraday(const QList<QStringView> &aBars, int iDecimalLocator, const QTimeZone &zone)
{
    QList<ChartRow> rows;
    for (QStringView line : aBars) {
        const QList<QStringView> fields = line.split(u'|');
        if (fields.size() < 6)
            throw std::runtime_error("short bar: " + line.toString().toStdString());
        bool bOpen = false;
        const double nOpen = fields[2].trimmed().toDouble(&bOpen);
        // A bar whose open is unreadable or not above zero is skipped without an error, before its
        // other fields are parsed. The negated comparison also catches NaN. A bar with too few
        // fields, by contrast, ends the whole read.
        if (!bOpen || !(nOpen > 0))
            continue;
        ChartRow row;
        row.dateO = dateTime(fields[0], zone, true);
        row.date = dateTime(fields[1], zone, true);
        // Prices arrive as scaled numbers: with a locator of 100, 245050 becomes 2450.50.
        row.open = nOpen / iDecimalLocator;
        row.high = number(fields[3]) / iDecimalLocator;
        row.low = number(fields[4]) / iDecimalLocator;
        row.close = number(fields[5]) / iDecimalLocator;
        rows.append(row);
    }
    return rows;
}

QList<ChartRow> ChartReply::readHistorical(const QList<QStringView> &aBars, int iDecimalLocator,
                                           const HistoryPacking &packing, const QTimeZone &zone)
{
    QList<ChartRow> rows;
    for (QStringView line : aBars) {
        const qsizetype iEquals = line.indexOf(u'=');
        if (iEquals < 0)
            throw std::runtime_error("day without payload: " + line.toString().toStdString());
        // Needs to stay a named variable, because the values below are views into it.
        const QString sNumbers = packing.expand(line.mid(iEquals + 1).trimmed());
        const QList<QStringView> values = QStringView(sNumbers).split(u',');
        if (values.size() < 4)
            throw std::runtime_error("short payload: " + sNumbers.toStdString());
        // An empty value counts as 0, so a difference that was left out means no change; other
        // text that is not a number still throws.
        auto value = [&values](int i) { return values[i].trimmed().isEmpty() ? 0.0 : number(values[i]); };
        const double nOpen = value(0);
        // Only the open is absolute. High and low are distances from it, and the close is a
        // distance from the low. 10000,150,50,120 gives high 10150, low 9950 and close 10070, or
        // 100.70 with a locator of 100.
        const double nHigh = nOpen + value(1);
        const double nLow = nOpen - value(2);
        const double nClose = nLow + value(3);
        ChartRow row;
        row.date = dateTime(line.left(iEquals), zone, false);
        row.open = nOpen / iDecimalLocator;
        row.high = nHigh / iDecimalLocator;
        row.low = nLow / iDecimalLocator;
        row.close = nClose / iDecimalLocator;
        rows.append(row);
    }
    return rows;
}

// Needs at least one row and an interval above zero, since it takes the last row and divides by
// the interval. The last row also needs its start time, dateO, which readIntraday fills and
// readHistorical does not set.
LiveBar::Change LiveBar::apply(QList<ChartRow> &rows, const QDateTime &tradeTime, double nPrice, int iIntervalSeconds)
{
    const qint64 iInterval = qint64(iIntervalSeconds) * 1000;
    ChartRow &last = rows.last();
    const qint64 iLength = last.dateO.msecsTo(last.date);
    // Both limits are inclusive: with 60 seconds and a bar from 10:00:00, a trade at 10:01:00
    // still joins. A last bar already longer than the interval takes no more trades.
    if (iLength <= iInterval && last.dateO.msecsTo(tradeTime) <= iInterval) {
        last.date = tradeTime;
        if (nPrice > last.high)
            last.high = nPrice;
        else if (nPrice < last.low)
            last.low = nPrice;
        last.close = nPrice;
        return Change::Joined;
    }
    const qint64 iSinceEnd = last.date.msecsTo(tradeTime);
    // After a gap the new bar starts at the last whole interval from the old end that the trade
    // has reached, so that the trade lies inside its own bar.
    const QDateTime start =
        iSinceEnd <= iInterval ? last.dateO.addMSecs(iInterval) : last.date.addMSecs((iSinceEnd / iInterval) * iInterval);
    // Closes the old bar at its full length. This comes after the start was worked out from the
    // old end, and before the append, which may move the rows in memory and leave the reference
    // "last" invalid.
    last.date = last.dateO.addMSecs(iInterval);
    rows.append(ChartRow{start, tradeTime, nPrice, nPrice, nPrice, nPrice});
    return Change::Appended;
}
