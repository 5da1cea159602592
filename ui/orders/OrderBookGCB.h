#pragma once

#include <QPointer>
#include <memory>

#include "common/EventTarget.h"
#include "ui/orders/BookScreenCB.h"

class PopupCB;
class User;

// The order book: the session's orders, newest first. A pending order's row offers Modify,
// handed to order entry through the host, and Cancel, sent from here after a question.
class OrderBookGCB : public BookScreenCB
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit OrderBookGCB(QQuickItem *parent = nullptr);

    // The host's activation: off stops the row events, the list watch and in Streaming mode the
    // book's order event subscriptions; on restores them.
    Q_INVOKABLE void deactivate();
    Q_INVOKABLE void reactivate();
    // The whole order book download (-23).
    Q_INVOKABLE void sendOrdDNReq();

    void sendModifyOrdReq(EventBase &event);
    void sendCancelOrdReq(EventBase &event);
    void sendCancelOrderRequest();

    OrderDetails *rowUnderCancellation() const { return m_cancelRow; }

    void componentComplete() override;

protected:
    OrderBookModel *sessionList(OrderListManager &manager) const override { return manager.getOrderList(); }

private:
    void listenForRowEvents();
    void stopListeningForRowEvents();
    void cancelConfirmed();
    // The cancellation's hand-over after the question (and the second factor, when demanded).
    void handOverCancellation();

    EventListenerToken m_modifyListener;
    EventListenerToken m_cancelListener;
    QPointer<OrderDetails> m_cancelRow;
    std::shared_ptr<OrderDetails> m_cancelCopy;
    QPointer<PopupCB> oSecondLevelAuthPopup;
};
