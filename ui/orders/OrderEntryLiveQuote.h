#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "bl/trading/MWRObject.h"

class OrderEntryGCB;
struct OrderEntryContext;
struct OrderEntryParts;

// The live quote of the order entry screen's instrument: its touchline subscription while the
// screen is active, and the quote messages (209, and in multi-server mode the depth and trade
// range) taken into the quote record; the first best price of the other side fills a new order's
// price unless the user has typed one.
class OrderEntryLiveQuote
{
public:
    OrderEntryLiveQuote(OrderEntryGCB &screen, OrderEntryParts &parts);

    MWRObject *quote() const { return oMWR.get(); }
    // A fresh quote record for a newly loaded order.
    void renew() { oMWR = std::make_unique<MWRObject>(); }
    // The user has set the price: quotes no longer fill it.
    void priceFilled() { bPriceFilled = true; }

    void viewActivate();
    void viewDeactivate();
    bool isActive() const { return m_bActive; }
    void processMessage(const QString &sMessage);

    // Who sends the quote subscription: the quote requests by default, a stand-in in tests.
    using TouchlineSender = std::function<bool(bool bStart, const QString &sEntry)>;
    void setTouchlineSender(TouchlineSender sender) { m_touchlineSender = std::move(sender); }

private:
    bool sendTouchline(bool bStart);
    QString touchlineEntry() const;
    bool quoteCodesExtra() const;

    OrderEntryGCB &m_screen;
    OrderEntryContext &m_context;
    std::unique_ptr<MWRObject> oMWR = std::make_unique<MWRObject>();
    TouchlineSender m_touchlineSender;
    bool bPriceFilled = false;
    bool bTouchlineRequestSent = false;
    bool m_bActive = false;
};
