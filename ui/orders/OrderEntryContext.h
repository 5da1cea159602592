#pragma once

#include <QString>

#include <functional>

#include "bl/trading/IOrder.h"
#include "common/DecimalDetails.h"
#include "ui/orders/OrderEntrySession.h"

// What the order entry screen and its parts share: the order being placed, modified or squared
// off, the session it is placed in, the instrument's price scaling and the Margin Plus mode, with
// the questions the parts ask of them.
struct OrderEntryContext
{
    OrderPtr oOrder;
    // What the screen reads of the user and the market status: the session's own unless a test says else.
    OrderEntrySession session = OrderEntrySession::fromApplication();
    DecimalDetails oDecimalDetails;
    // The Margin Plus mode of the last range reply: 1, 2 or 3 allow the second leg, -1 refuses it.
    int iMPTradingAllowed = 0;
    // The host's close operation; none is set by the hosts there are.
    std::function<void()> oCallback;

    int segmentId() const;
    bool isModify() const;
    bool isSquareOff() const;
    bool normalPreOpen() const;
    bool specialPreOpen() const;
    // The user's market protection for the instrument's segment, in hundredths of a percent.
    int marketProtection() const;
    // A wire price in the decimals that loading has read.
    QString displayPrice(const QString &sWire) const;
    // A wire price of the order's instrument as the price field shows it.
    QString wirePriceShown(const QString &sWire) const;
    void closeScreen() const;
    static void showPopup(const QString &sMessage, int iType);
};
