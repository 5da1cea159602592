#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "bl/trading/OrderListManager.h"

// The shared part of the order book and trade book screens: the session's list, shown once it
// has held a row. The first change of the list after creation switches to the list for good, so
// a book that empties later shows an empty list rather than the no-rows state.
class BookScreenCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("BookScreenCB is the base of the book screens")
    Q_PROPERTY(OrderBookModel *alOrders READ orders NOTIFY ordersChanged)
    Q_PROPERTY(bool orderListVisible READ isOrderListVisible NOTIFY orderListVisibleChanged)
    // The row the list selects; row 0 when the book held rows at creation.
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    explicit BookScreenCB(QQuickItem *parent = nullptr);

    OrderBookModel *orders() const { return alOrders; }
    bool isOrderListVisible() const { return orderListVisible; }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);

    // The book screens only let the back and menu keys through to the host.
    Q_INVOKABLE bool handleKeyDown(int key) const;
    Q_INVOKABLE bool handleKeyUp(int key) const;

    // Takes the session's list; public so that tests complete a screen made without QML.
    void componentComplete() override;

signals:
    void ordersChanged();
    void orderListVisibleChanged();
    void selectedIndexChanged();

protected:
    // The session's list this screen shows; none before login.
    virtual OrderBookModel *sessionList(OrderListManager &manager) const = 0;
    void watchListChanges();
    void stopWatchingListChanges();

private:
    void showList();

    QPointer<OrderBookModel> alOrders;
    bool orderListVisible = false;
    int m_selectedIndex = -1;
    QList<QMetaObject::Connection> m_changeWatch;
};
