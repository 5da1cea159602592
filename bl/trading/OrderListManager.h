#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringView>
#include <memory>

#include "bl/trading/IOrder.h"
#include "bl/trading/OrderDetails.h"
#include "common/EventTarget.h"
#include "common/ResponseListener.h"
#include "common/RowListModel.h"

class TaggedFields;
class TradingSession;

using OrderRow = std::shared_ptr<OrderDetails>;

// One book as the screens show it: the rows newest first by display time, rows without one last.
class OrderBookModel : public RowListModel<OrderRow>
{
    Q_OBJECT

public:
    enum Role
    {
        RowRole = Qt::UserRole + 1,
        TimeRole,
        StatusRole
    };
    using RowListModel::RowListModel;
    QHash<int, QByteArray> roleNames() const override;
    int positionOf(const OrderDetails *row) const;
    // Sorts on sTime descending, compared as text, so an empty time sorts last.
    void sortByTime();
    // The rows other than this one being in that order, moves it to where its time belongs (found
    // by binary search, after the rows of an equal time above it and before those below it, as
    // the stable sort leaves them) and answers its position.
    int placeByTime(const OrderDetails *row);
    // Where a new row of that time goes: after every row of a later or equal time.
    int insertionPointFor(const QString &sTime) const;

protected:
    QVariant roleValue(const OrderRow &row, int role) const override;
};

// The session's order book and trade book: rows by key and in display order, the client order
// numbers, the downloads -23 and -24, and in Streaming mode the order events 122, 123, 124 and
// 150 that move an order row through its statuses.
class OrderListManager : public QObject, public ResponseListener
{
    Q_OBJECT
    Q_PROPERTY(OrderBookModel *alOrdList READ getOrderList CONSTANT)
    Q_PROPERTY(OrderBookModel *alTradedOrdList READ getTradeList CONSTANT)

public:
    // Subscribes to 122, 123, 124 and 150 when the session is in Streaming mode.
    explicit OrderListManager(QObject *parent = nullptr);
    OrderListManager(TradingSession &session, QObject *parent = nullptr);
    ~OrderListManager() override;

    OrderBookModel *getOrderList() { return &alOrdList; }
    OrderBookModel *getTradeList() { return &alTradedOrdList; }
    const QHash<QString, OrderRow> &orderMap() const { return oOrderList; }
    const QHash<QString, OrderRow> &tradeMap() const { return oTradeList; }
    OrderDetails *orderRow(const QString &sKey) const;

    // --- Records. A record that cannot become a row is skipped, the rest merged; the first such
    // error is thrown once the reply is merged, so the login reply still fails on it.
    void processOrderDownloadResponse(const QString &sResponse);
    void processTradeDownloadResponse(const QString &sResponse, bool bShowAlert);
    void processOrderDownloadResponseWithGatewayOrderId(const QString &sResponse, const QString &sGatewayOrderNo,
                                                        OrderDetails *oRow);

    // --- Downloads.
    void downloadOrderDetails(const QString &sUserCode, const QString &sSessionId, const QString &sProfileCon,
                              const QString &sTransactionCon);
    void downloadOrderDetailsWithGatewayOrderId(const QString &sUserCode, const QString &sGatewayOrderNo,
                                                const QString &sSessionId, const QString &sProfileCon,
                                                const QString &sTransactionCon);
    void downloadTradeDetails(const QString &sUserCode, const QString &sSessionId, const QString &sProfileCon,
                              const QString &sTransactionCon);
    static QString downloadRequest(const QString &sMessageCode, const QString &sUserCode, const QString &sSessionId,
                                   const QString &sProfileCon, const QString &sTransactionCon);

    int getMaxClientOrderNo();
    void removeFromOrderList(const QString &sKey);

    // --- Order events.
    void processMessage(const QString &sMessage) override;
    // Throws for a modification or cancellation whose gateway order id has no row.
    void updateOrderList(const OrderPtr &aOrder);
    // A sent order that never reached the broker: a new order's row leaves the book, a
    // modification or cancellation goes back to its snapshot and old status.
    void withdrawSentOrder(const IOrder &aOrder);

    static void updateOrderDetails(OrderDetails &row);
    static void revertOrderDetails(OrderDetails &row);
    static void setEmptyValues(OrderDetails &row);

    void subscribeOrderEvents();
    void unsubscribeOrderEvents();

    // --- Change notifications of the four collections, handed to an inner dispatcher: the
    // manager raises nothing of its own, and the screens watch the lists' own notifications.
    template <typename... Args>
    EventListenerToken addEventListener(const QString &type, Args &&...args)
    {
        return EventTarget::addEventListener(&dispatcher, type, std::forward<Args>(args)...);
    }
    bool removeEventListener(const EventListenerToken &token);
    bool dispatchEvent(EventBase &event);
    bool hasEventListener(const QString &type) const;
    bool willTrigger(const QString &type) const;

private:
    void addOrderRow(const QString &sKey, const OrderRow &row);
    void addTradeRow(const QString &sKey, const OrderRow &row);
    void reKey(const QString &sOldKey, const QString &sNewKey);
    void placeRow(const QString &sKey, const OrderRow &row);
    // Moves an order row whose display time may have changed to its place, unless a merge of
    // several records sorts the list at its end.
    void placeOrderRow(const OrderDetails *row);
    void mergeOrderRecord(QStringView record);
    void addTradeRecord(const TaggedFields &record, bool bShowAlert);
    // The trade quantities of one order's distinct trades.
    int tradedQuantityOf(const QString &sGatewayOrderNo) const { return tradedByOrder.value(sGatewayOrderNo); }
    void downloadWholeBook();
    void showTradeAlert(const OrderDetails &row, int iMarketSegmentId);
    void showOrderAlert(const OrderDetails &row, int iMarketSegmentId, int iQuantity, int iResponseType);

    void processOrderResponse(const QString &sMessage);
    void processOrderAcknowledgement(const QString &sMessage);
    void processTradeResponse(const QString &sMessage);
    void processStopLossTrigger(const QString &sMessage);

    TradingSession &session;
    int iNewClientOrderNo = 0;
    QHash<QString, OrderRow> oOrderList;
    QHash<QString, OrderRow> oTradeList;
    // The sum of the trade quantities in the trade book, by gateway order number.
    QHash<QString, int> tradedByOrder;
    bool bSortAfterMerge = false;
    OrderBookModel alOrdList;
    OrderBookModel alTradedOrdList;
    QObject dispatcher;
};
