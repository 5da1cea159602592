#pragma once

#include "ui/orders/BookScreenCB.h"

// The trade book: the session's trades, newest first, for reading only.
class TradeBookGCB : public BookScreenCB
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TradeBookGCB(QQuickItem *parent = nullptr) : BookScreenCB(parent) {}

protected:
    OrderBookModel *sessionList(OrderListManager &manager) const override { return manager.getTradeList(); }
};
