#pragma once

#include <QList>
#include <QString>
#include <optional>

// The user's brokerage table from the login reply: per market segment a percentage of the order
// value, a flat amount and a minimum. Fields keep the reply's text; numbers are read when used.
class BrokerageDetails
{
public:
    struct Record
    {
        QString iMarketSegId;
        QString sExchangeDesc;
        QString nBrokeragePercent;
        QString nFlatBrokerage;
        QString nMinBrokerage;
        QString sExchangeName;
    };

    explicit BrokerageDetails(const QString &sBrokerage = QString());

    const QList<Record> &getExchangeMasterRecords() const { return Records; }
    // The order value with brokerage added for "BUY" and taken off for any other side; the value
    // alone when the table has no record for the segment (callers check hasSegment first).
    double getValue(int iSegmentId, double nQuantity, double nPrice, const QString &sSide) const;
    bool hasSegment(int iSegmentId) const { return getBrokerageDetails(iSegmentId).has_value(); }
    void destroy() { Records.clear(); }

private:
    std::optional<Record> getBrokerageDetails(int iSegmentId) const;

    QList<Record> Records;
};
