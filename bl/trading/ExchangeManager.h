#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "bl/trading/IOrder.h"

class Exchange;
class TradingSession;

// The gateway between a filled order and the broker's trading server: the exchange rules by
// segment, the session's next client order number, message 121 and its channel. Holds no state;
// the session is the application's unless a caller (a test) passes its own.
class ExchangeManager
{
public:
    ExchangeManager() = delete;

    static constexpr int ORDER_SENT = 1;
    static constexpr int NO_CONNECTION = 2;

    // A validation result text: "1|Invalid exchange name", the rules' refusal unchanged,
    // "0|Order Submitted" or "1|" and the re-establishing message.
    static QString SubmitOrder(const OrderPtr &aOrder, const QString &sSessionId, const QString &sUserId,
                               const QList<int> &aExchAllowed, const QString &sQJProfileCon, const QString &sQJMsmqPath,
                               const QString &sKeltoFeedCon);
    static QString SubmitOrder(const OrderPtr &aOrder, const QString &sSessionId, const QString &sUserId,
                               const QList<int> &aExchAllowed, const QString &sQJProfileCon, const QString &sQJMsmqPath,
                               const QString &sKeltoFeedCon, TradingSession &session);

    // ORDER_SENT or NO_CONNECTION. A modification or cancellation of an order the book lacks
    // throws, and nothing is sent.
    static int sendOrderRequest(const OrderPtr &aOrder, const QString &sSessionId, const QString &sUserId,
                                const QString &sQJProfileCon, const QString &sQJMsmqPath, const QString &sKeltoFeedCon);
    static int sendOrderRequest(const OrderPtr &aOrder, const QString &sSessionId, const QString &sUserId,
                                const QString &sQJProfileCon, const QString &sQJMsmqPath, const QString &sKeltoFeedCon,
                                TradingSession &session);

    // Message 121 for the order; the side flip of an MP modification and the ADX/DFM fill types
    // stay in the order.
    static QString createOrderRequest(IOrder &aOrder, const QString &sSessionId, const QString &sUserId,
                                      const QString &sQJProfileCon, const QString &sQJMsmqPath, const QString &sKeltoFeedCon,
                                      const QString &sOMConString);
    static int getOrderType(const QString &sOrderType, const QString &sPrice);

    // The rules class of a segment; none for a segment without one.
    static std::unique_ptr<Exchange> exchangeFor(int iMarketSegmentId);

private:
    static void handleWebReply(TradingSession &session, const OrderPtr &aOrder, bool bBookUpdated, const QString &sReply);
    static void handleIOFailure(TradingSession &session, const OrderPtr &aOrder, bool bBookUpdated);
};
