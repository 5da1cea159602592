/*
 * Bridges callers that hold a plain QQuickItem to the order entry screen. Orders come from
 * OrderManager and the screen from PaneScreens by its name, while the input setters cast the item
 * back to OrderEntryGCB and do nothing when it is null or of another type.
 */
#include "ui/orders/OrderEntryOpener.h"

#include "bl/trading/OrderManager.h"
#include "bl/trading/Scrip.h"
#include "ui/components/PaneScreens.h"
#include "ui/orders/OrderEntryGCB.h"
#include "common/InitFirst.h"

const QString OrderEntryOpener::ScreenName TAVIX_INIT_FIRST = QStringLiteral("OrderEntryG");

OrderPtr OrderEntryOpener::createNewOrder(const ScripPtr &oScrip) const
{
    if (!oScrip)
        return nullptr;
    const OrderPtr oOrder = OrderManager::createOrder(oScrip->getInstrumentId());
    if (!oOrder)
        return nullptr;
    // The instrument is attached before setNewOrder runs, and the caller gets the order that
    // setNewOrder returns, not necessarily the one made above.
    oOrder->setScripDetails(oScrip);
    return OrderManager::setNewOrder(oOrder);
}

QString OrderEntryOpener::validateNewOrderAllowed(const OrderPtr &oOrder) const
{
    return OrderEntryGCB::validateNewOrderAllowed(oOrder);
}

QQuickItem *OrderEntryOpener::createScreen(const PaneScreens &screens, QQuickItem *container) const
{
    return screens.create(ScreenName, container);
}

void OrderEntryOpener::setQuantity(QQuickItem *screen, const QString &sQuantity) const
{
    if (auto *entry = qobject_cast<OrderEntryGCB *>(screen))
        entry->setNQTY(sQuantity);
}

void OrderEntryOpener::setOrder(QQuickItem *screen, const OrderPtr &oOrder) const
{
    if (auto *entry = qobject_cast<OrderEntryGCB *>(screen))
        entry->setOrder(oOrder);
}

void OrderEntryOpener::setPriceHint(QQuickItem *screen, const QString &sPrice) const
{
    if (auto *entry = qobject_cast<OrderEntryGCB *>(screen))
        entry->setNLTP(sPrice);
}
