#pragma once

#include <QString>
#include <QStringList>

namespace standin {

class SessionBroker;

// The broker's answer to the trade history request -26: records closed by "|", fields joined by
// "$" (date, instrument, side, quantity, price, trade number). install() makes it the standing
// web reply of a session broker; a test queues another reply for the code to change one answer.
struct TradeHistoryDesk
{
    static QStringList trade(const QString &sSymbol, const QString &sSide, const QString &sTradeNo);
    // Two trades, each record closed by "|".
    static QString history();

    static void install(SessionBroker &broker);
};

} // namespace standin
