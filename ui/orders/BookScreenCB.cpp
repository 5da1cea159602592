/*
 * Takes the session's list when QML completes the screen and decides when that list replaces the
 * no-rows state. A list that already has rows is shown at once; otherwise the first model signal
 * shows it. Without an application or order manager the screen stays without a list.
 */
#include "ui/orders/BookScreenCB.h"

#include "app/TavixCB.h"

BookScreenCB::BookScreenCB(QQuickItem *parent) : QQuickItem(parent) {}

void BookScreenCB::componentComplete()
{
    QQuickItem::componentComplete();
    TavixCB *app = TavixCB::getInstance();
    if (!app || !app->oOrderList)
        return;
    alOrders = sessionList(*app->oOrderList);
    // Bindings receive the list before it is made visible and a row is selected.
    emit ordersChanged();
    watchListChanges();
    if (alOrders && alOrders->rowCount() > 0) {
        showList();
        setSelectedIndex(0);
    }
}

void BookScreenCB::watchListChanges()
{
    // The last test keeps a second call from connecting the same signals twice.
    if (!alOrders || orderListVisible || !m_changeWatch.isEmpty())
        return;
    const auto changed = [this] {
        // One change is enough, since showList never goes back.
        stopWatchingListChanges();
        showList();
    };
    m_changeWatch << connect(alOrders, &QAbstractItemModel::rowsInserted, this, changed)
                  << connect(alOrders, &QAbstractItemModel::rowsRemoved, this, changed)
                  << connect(alOrders, &QAbstractItemModel::modelReset, this, changed)
                  << connect(alOrders, &QAbstractItemModel::dataChanged, this, changed);
}

void BookScreenCB::stopWatchingListChanges()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_changeWatch))
        disconnect(connection);
    m_changeWatch.clear();
}

void BookScreenCB::showList()
{
    if (orderListVisible)
        return;
    orderListVisible = true;
    emit orderListVisibleChanged();
}

void BookScreenCB::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

bool BookScreenCB::handleKeyDown(int key) const
{
    return key == Qt::Key_Back;
}

bool BookScreenCB::handleKeyUp(int key) const
{
    // Unlike key down, the menu key passes here too.
    return key == Qt::Key_Back || key == Qt::Key_Menu;
}
