#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "bl/trading/IOrder.h"
#include "common/EventTarget.h"

class CustomEvent;
class MarketWatchCB;
struct MarketWatchParts;

// Order entry in the market-watch screen's detail pane: a new order from a watch-list, lookup or
// net-position row, a change of instrument asked by order entry, a modification from the order
// book, and the pane to return to when order entry is finished. The screen's events reach it
// through the screen's handlers of the same names.
class MarketWatchOrderEntry : public QObject
{
    Q_OBJECT
public:
    MarketWatchOrderEntry(MarketWatchCB &screen, MarketWatchParts &parts);

    // The side an order gets when `sAsked` ("BUY" or "SELL") is asked: the auction instruments
    // of MCX and NSEL derivatives have a fixed side.
    static QString orderSide(int iMarketSegmentId, int iInstrumentId, const QString &sAsked);
    // Whether the user may trade ADX or DFM cash, and DGCX or GBOT.
    bool ifADXDFM() const;
    bool ifDGCXGBOT() const;

    void btnOrderEntry_clickHandler(CustomEvent &event);
    void changeScripOrderEntry(CustomEvent &event);
    void onAddScripOrderEntry(CustomEvent &event);
    void modifyOrder(CustomEvent &event);
    void newOrderSubmitHandler(CustomEvent &event);

    // New orders from the stage, while the screen is active.
    void listenForNewOrder(bool bListen);
    // A modification from the order book opens in the detail pane, while the book pane was
    // entered through the menu.
    void listenForModifyOrder();
    void stopListeningForModifyOrder();

    bool isListeningOnOrderEntry() const { return m_orderSubmitted.isValid(); }
    bool isListeningForChangeScrip() const { return m_changeScrip.isValid(); }
    bool isListeningForModifyOrder() const { return m_modifyOrder.isValid(); }

private:
    OrderPtr createCheckedOrder(QObject *oScripObject);
    // The order entry screen with the order, a square-off's quantity and a price hint in the detail pane.
    void openOrderEntry(const OrderPtr &oOrder, const QString &sHeading, const std::optional<QString> &sQuantity,
                        const std::optional<QString> &sPriceHint, bool bChangeScrip);
    void stopListeningOnOrderEntry();

    MarketWatchCB &m_screen;
    MarketWatchParts &m_parts;
    EventListenerToken m_newOrder;
    EventListenerToken m_orderSubmitted;
    EventListenerToken m_changeScrip;
    EventListenerToken m_modifyOrder;
};
