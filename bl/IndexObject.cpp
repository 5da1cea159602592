#include "bl/IndexObject.h"

namespace {

const QString kMarketSegmentId = QStringLiteral("MarketSegmentId");
const QString kToken = QStringLiteral("Token");
const QString kSymbol = QStringLiteral("Symbol");
const QString kDescription = QStringLiteral("Description");
const QString kExchangeName = QStringLiteral("ExchangeName");
const QString kIsDefault = QStringLiteral("IsDefault");
const QString kSelected = QStringLiteral("Selected");

} // namespace

IndexObject IndexObject::fromRecord(const QVariantMap &record)
{
    IndexObject index;
    index.MarketSegmentId = record.value(kMarketSegmentId).toString();
    index.Token = record.value(kToken).toString();
    index.Symbol = record.value(kSymbol).toString();
    index.Description = record.value(kDescription).toString();
    index.ExchangeName = record.value(kExchangeName).toString();
    index.IsDefault = record.value(kIsDefault).toString();
    index.Selected = record.value(kSelected).toInt();
    return index;
}

QVariantMap IndexObject::toRecord() const
{
    return {{kMarketSegmentId, MarketSegmentId}, {kToken, Token},           {kSymbol, Symbol},
            {kDescription, Description},         {kExchangeName, ExchangeName}, {kIsDefault, IsDefault},
            {kSelected, Selected}};
}
