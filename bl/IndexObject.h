#pragma once

#include <QString>
#include <QVariantMap>

// One index of the user's index strip, as the local store "indexlist" keeps it: the mapped
// segment id, token, symbol, description, exchange name and default mark as texts, and whether
// the user has chosen it.
struct IndexObject
{
    QString MarketSegmentId;
    QString Token;
    QString Symbol;
    QString Description;
    QString ExchangeName;
    QString IsDefault;
    int Selected = 0;

    // A record of the store; fields it lacks stay empty (Selected 0).
    static IndexObject fromRecord(const QVariantMap &record);
    QVariantMap toRecord() const;

    friend bool operator==(const IndexObject &, const IndexObject &) = default;
};
