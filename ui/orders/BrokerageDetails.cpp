/*
 * Parses the brokerage text into records and prices an order with the one for its segment. Records
 * are parted by "#"; the six comma-separated fields lie between a record's first and second "$",
 * or run to its end. From "a$1,X,0.5,10,30,Y$b" the fields "1" to "Y" are kept.
 */
#include "ui/orders/BrokerageDetails.h"

#include <algorithm>

namespace {

constexpr qsizetype kFieldCount = 6;

}

BrokerageDetails::BrokerageDetails(const QString &sBrokerage)
{
    if (sBrokerage.size() < 2)
        return;
    for (QStringView record : QStringView(sBrokerage).split(u'#')) {
        const qsizetype dollar = record.indexOf(u'$');
        // A record without its "$" or without all six fields would price with made-up numbers.
        if (dollar < 0)
            continue;
        QStringView piece = record.mid(dollar + 1);
        const qsizetype end = piece.indexOf(u'$');
        if (end >= 0)
            piece = piece.left(end);
        const QList<QStringView> fields = piece.split(u',');
        if (fields.size() < kFieldCount)
            continue;
        Records.append({fields[0].toString(), fields[1].toString(), fields[2].toString(), fields[3].toString(),
                        fields[4].toString(), fields[5].toString()});
    }
}

std::optional<BrokerageDetails::Record> BrokerageDetails::getBrokerageDetails(int iSegmentId) const
{
    const auto found = std::find_if(Records.cbegin(), Records.cend(), [iSegmentId](const Record &record) {
        bool ok = false;
        const int id = record.iMarketSegId.trimmed().toInt(&ok);
        // A failed conversion yields 0, so without ok an unreadable id would match segment 0. The
        // first matching record wins.
        return ok && id == iSegmentId;
    });
    if (found == Records.cend())
        return std::nullopt;
    return *found;
}

double BrokerageDetails::getValue(int iSegmentId, double nQuantity, double nPrice, const QString &sSide) const
{
    const double value = nQuantity * nPrice;
    const std::optional<Record> record = getBrokerageDetails(iSegmentId);
    if (!record)
        return value;
    const double percent = record->nBrokeragePercent.trimmed().toDouble();
    const double flat = record->nFlatBrokerage.trimmed().toDouble();
    const double minimum = record->nMinBrokerage.trimmed().toDouble();
    // For 100 at 50 with 0.5 percent, flat 10 and minimum 30: the value is 5000, brokerage 25 + 10
    // = 35, giving 5035 for "BUY" and 4965 otherwise. A minimum of 40 would replace the 35.
    // Unreadable numbers count as 0.
    const double computed = 0.01 * (value * percent) + flat;
    const double brokerage = computed > minimum ? computed : minimum;
    return sSide == QLatin1String("BUY") ? value + brokerage : value - brokerage;
}
