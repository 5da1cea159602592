#pragma once

#include <QQuickItem>
#include <QString>

#include "bl/trading/IOrder.h"

class PaneScreens;

// What the market-watch screen needs to open order entry: the order made and preset for an
// instrument, the new-order permission check, and the order entry screen with its three inputs.
// The application object holds one; tests give a stand-in.
class OrderEntryOpener
{
public:
    static const QString ScreenName;

    virtual ~OrderEntryOpener() = default;

    // A new order of the kind the instrument calls for, holding the instrument, preset as a new
    // entry; none when the order model has no kind for its instrument id.
    virtual OrderPtr createNewOrder(const ScripPtr &oScrip) const;
    // Empty when a new order may be placed, else the message to show.
    virtual QString validateNewOrderAllowed(const OrderPtr &oOrder) const;
    // A new order entry screen filling the container; none when it cannot be made.
    virtual QQuickItem *createScreen(const PaneScreens &screens, QQuickItem *container) const;
    // The screen's inputs: the square-off quantity, the order, the price hint.
    virtual void setQuantity(QQuickItem *screen, const QString &sQuantity) const;
    virtual void setOrder(QQuickItem *screen, const OrderPtr &oOrder) const;
    virtual void setPriceHint(QQuickItem *screen, const QString &sPrice) const;
};
