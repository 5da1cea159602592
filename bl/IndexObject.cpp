/*
 * Converts an index entry to and from the map that the local store keeps, with one set of key
 * names serving both directions.
 */
#include "bl/IndexObject.h"

namespace {

// These texts are the stored format: changing one makes records saved under the old name read as
// empty.
const QString kMarketSegmentId = QStringLiteral("MarketSegmentId");
const QString kToken = QStringLiteral("Token");
const QString kSymbol = QStringLiteral("Symbol");
const QString kDescription = QStringLiteral("Description");
const QString kExchangeName = QStringLiteral("ExchangeName");
const QString kIsDefault = QStringLiteral("IsDefault");
const QString kSelected = QStringLiteral("Selected");

} // namespace

IndexObject::IndexObject(const QVariantMap &source)
    : MarketSegmentId(source.value(kMarketSegmentId).toString()), Token(source.value(kToken).toString()),
      Symbol(source.value(kSymbol).toString()), Description(source.value(kDescription).toString()),
      ExchangeName(source.value(kExchangeName).toString()), IsDefault(source.value(kIsDefault).toString()),
      Selected(source.value(kSelected).toInt())
{
}

// The texts are taken by value and moved, so a caller passing temporaries pays for no copy.
IndexObject::IndexObject(QString sMarketSegmentId, QString sToken, QString sSymbol, QString sDescription,
                         QString sExchangeName, QString sIsDefault, int iSelected)
    : MarketSegmentId(std::move(sMarketSegmentId)), Token(std::move(sToken)), Symbol(std::move(sSymbol)),
      Description(std::move(sDescription)), ExchangeName(std::move(sExchangeName)), IsDefault(std::move(sIsDefault)),
      Selected(iSelected)
{
}

// Writes all seven keys even when a value is empty; Selected goes in as an int, the others as
// texts.
QVariantMap IndexObject::toRecord() const
{
    return {{kMarketSegmentId, MarketSegmentId}, {kToken, Token},         {kSymbol, Symbol},    {kDescription, Description},
            {kExchangeName, ExchangeName},       {kIsDefault, IsDefault}, {kSelected, Selected}};
}
