/*
 * Builds a fixed two-trade history text and stores it under the key -26 in a session broker's web
 * replies.
 */
#include "support/TradeHistoryDesk.h"

#include "support/SessionBroker.h"

namespace standin {

QStringList TradeHistoryDesk::trade(const QString &sSymbol, const QString &sSide, const QString &sTradeNo)
{
    return {QStringLiteral("05/03/2014"), sSymbol, sSide, QStringLiteral("50"), QStringLiteral("6350.25"), sTradeNo};
}

QString TradeHistoryDesk::history()
{
    // Both records end in a bar, so a split at "|" yields an empty third piece after T2.
    return trade(QStringLiteral("NIFTY"), QStringLiteral("BUY"), QStringLiteral("T1")).join(QLatin1Char('$')) +
           QLatin1Char('|') +
           trade(QStringLiteral("INFY"), QStringLiteral("SELL"), QStringLiteral("T2")).join(QLatin1Char('$')) +
           QLatin1Char('|');
}

void TradeHistoryDesk::install(SessionBroker &broker)
{
    broker.webReplies.insert(QStringLiteral("-26"), history());
}

} // namespace standin
