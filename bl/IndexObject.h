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

    IndexObject() = default;
    // A copy of a store record (or of a record another list shows): fields it lacks stay empty
    // (Selected 0), so the copy never shares or changes the source.
    explicit IndexObject(const QVariantMap &source);
    IndexObject(QString sMarketSegmentId, QString sToken, QString sSymbol, QString sDescription, QString sExchangeName,
                QString sIsDefault, int iSelected);

    static IndexObject fromRecord(const QVariantMap &record) { return IndexObject(record); }
    QVariantMap toRecord() const;

    friend bool operator==(const IndexObject &, const IndexObject &) = default;
};
