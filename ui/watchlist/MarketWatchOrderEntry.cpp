// Order entry in the detail pane: a new order from a watch-list, lookup or net-position row, a
// change of instrument asked by order entry, a modification from the order book, and the pane
// to return to when order entry is finished.
#include "ui/watchlist/MarketWatchOrderEntry.h"

#include "app/TavixCB.h"
#include "bl/trading/Scrip.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/PopupCB.h"
#include "ui/orders/OrderEntryOpener.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchParts.h"

namespace {

using C = Constants;

const QString kClass = QStringLiteral("MarketWatchOrderEntry");
const QString kOrderEntry = QStringLiteral("Order Entry");
const QString kModifyOrder = QStringLiteral("Modify Order");
const QString kNoOrderKind = QStringLiteral("You are currently not allowed to place order in this segment");
const QString kLoadFailed = QStringLiteral("Failed to load screen");

// One match between the user's list and the asked ids is enough; without a user the answer is
// false.
bool allowsAny(const User *oUser, std::initializer_list<int> aMappedIds)
{
    if (!oUser)
        return false;
    const QList<int> allowed = oUser->getExchangeAllowed();
    return std::any_of(aMappedIds.begin(), aMappedIds.end(), [&](int iMapped) { return allowed.contains(iMapped); });
}

} // namespace

MarketWatchOrderEntry::MarketWatchOrderEntry(MarketWatchCB &screen, MarketWatchParts &parts)
    : m_screen(screen), m_parts(parts)
{
}

// The fixed side wins over the asked one: AUCBI in either derivatives segment gives the sell text
// even when "BUY" was asked, and AUCSO gives the buy text. The segment is tested first, because
// the same instrument id in another segment keeps the asked side.
QString MarketWatchOrderEntry::orderSide(int iMarketSegmentId, int iInstrumentId, const QString &sAsked)
{
    if (iMarketSegmentId == C::C_V_NSEL_DERIVATIVES || iMarketSegmentId == C::C_V_MCX_DERIVATIVES) {
        if (iInstrumentId == C::C_V_INSTRUMENT_AUCBI)
            return C::C_S_ORDER_SELL_TEXT;
        if (iInstrumentId == C::C_V_INSTRUMENT_AUCSO)
            return C::C_S_ORDER_BUY_TEXT;
    }
    return sAsked;
}

bool MarketWatchOrderEntry::ifADXDFM() const
{
    return allowsAny(MarketWatchParts::sessionUser(), {C::C_V_MAPPED_ADX_CASH, C::C_V_MAPPED_DFM_CASH});
}

bool MarketWatchOrderEntry::ifDGCXGBOT() const
{
    return allowsAny(MarketWatchParts::sessionUser(), {C::C_V_MAPPED_DGCX_SPOT, C::C_V_MAPPED_DGCX_DERIVATIVES,
                                                       C::C_V_MAPPED_GBOT_SPOT, C::C_V_MAPPED_GBOT_DERIVATIVES});
}

// The old listener goes first in both cases, so calling this twice with true still leaves one
// listener. With no application or no stage nothing is registered and the token stays empty.
void MarketWatchOrderEntry::listenForNewOrder(bool bListen)
{
    if (m_newOrder.isValid())
        EventTarget::removeEventListener(m_newOrder);
    m_newOrder = {};
    TavixCB *app = MarketWatchParts::application();
    if (bListen && app && app->stage)
        m_newOrder = EventTarget::addEventListener(app->stage.data(), CustomEvent::NEW_ORDER, &m_screen,
                                                   &MarketWatchCB::btnOrderEntry_clickHandler);
}

// An existing registration is kept, so repeated calls do not make one event open the screen twice.
void MarketWatchOrderEntry::listenForModifyOrder()
{
    if (m_modifyOrder.isValid())
        return;
    m_modifyOrder = EventTarget::addEventListener(&m_screen, CustomEvent::MODIFY_ORDER_NAVIGATION_HANDLER, &m_screen,
                                                  &MarketWatchCB::modifyOrder);
}

void MarketWatchOrderEntry::stopListeningForModifyOrder()
{
    if (m_modifyOrder.isValid())
        EventTarget::removeEventListener(m_modifyOrder);
    m_modifyOrder = {};
}

// Turns an instrument into an order that may be opened, or null. A missing opener or instrument is
// traced without a popup, while a refusal is shown to the user. A returned order also proves that
// the instrument was not null, and the callers rely on that.
OrderPtr MarketWatchOrderEntry::createCheckedOrder(QObject *oScripObject)
{
    TavixCB *app = MarketWatchParts::application();
    const std::shared_ptr<OrderEntryOpener> opener = app ? app->oOrderEntryOpener : nullptr;
    auto *scrip = qobject_cast<Scrip *>(oScripObject);
    // The event hands the record; the order shares it with the row it came from.
    const ScripPtr oScrip = scrip ? scrip->weak_from_this().lock() : nullptr;
    if (!opener || !oScrip) {
        Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("createCheckedOrder"),
                                   opener ? QStringLiteral("no instrument") : QStringLiteral("no order entry"));
        return nullptr;
    }
    const OrderPtr oOrder = opener->createNewOrder(oScrip);
    // An instrument the order model has no kind for (an index) gets no order entry.
    const QString sRefusal = oOrder ? opener->validateNewOrderAllowed(oOrder) : kNoOrderKind;
    if (!sRefusal.isEmpty()) {
        app->displayPopup(sRefusal, AlertsCB::ALERTYPE_INFO);
        return nullptr;
    }
    return oOrder;
}

void MarketWatchOrderEntry::btnOrderEntry_clickHandler(CustomEvent &event)
{
    // The record is taken before the lookup that shows it closes.
    auto *scrip = qobject_cast<Scrip *>(event.oData.value<QObject *>());
    // This shared reference keeps the instrument alive through lookup.close() and until order
    // entry is open; the event itself carries just a raw pointer.
    const ScripPtr oHeld = scrip ? scrip->weak_from_this().lock() : nullptr;
    m_parts.lookup.close();
    // A null instrument ends in a null order here, which is why oHeld can be dereferenced below
    // without another test.
    const OrderPtr oOrder = createCheckedOrder(oHeld.get());
    if (!oOrder)
        return;
    const QString sAsked =
        event.oSource.toString() == C::C_S_ORDER_SELL_TEXT ? C::C_S_ORDER_SELL_TEXT : C::C_S_ORDER_BUY_TEXT;
    oOrder->setOrderSide(orderSide(oHeld->getMarketSegmentId(), oHeld->getInstrumentId(), sAsked));

    const QVariantMap oSquareOff = event.oObject.toMap();
    const bool bSquareOff = oSquareOff.value(QStringLiteral("RequestType")).toInt() == C::C_V_ORDER_REQUEST_SQUAREOFF;
    if (bSquareOff) {
        oOrder->setOrderRequestType(C::C_V_ORDER_REQUEST_SQUAREOFF);
        oOrder->setOrderType(C::C_S_ORDER_REGULARLOT_TEXT);
        oOrder->setProductType(oSquareOff.value(QStringLiteral("ProductType")).toString());
    }
    // A square-off gets its quantity and no price hint; every other order the hint.
    const QString sAdditional = event.oAdditionalData.toString();
    // One field serves both cases: with "50" in oAdditionalData a square-off opens with quantity
    // 50, another order with a price hint of 50.
    if (bSquareOff)
        openOrderEntry(oOrder, kOrderEntry, sAdditional, std::nullopt, true);
    else
        openOrderEntry(oOrder, kOrderEntry, std::nullopt, sAdditional, true);
}

// Replaces what the detail pane holds by a new order entry screen. The steps depend on their
// order: the old pane and its listeners go before the new screen is made, the new listeners come
// before the order is set, and the pane is shown last.
void MarketWatchOrderEntry::openOrderEntry(const OrderPtr &oOrder, const QString &sHeading,
                                           const std::optional<QString> &sQuantity, const std::optional<QString> &sPriceHint,
                                           bool bChangeScrip)
{
    TavixCB *app = MarketWatchParts::application();
    const std::shared_ptr<OrderEntryOpener> opener = app ? app->oOrderEntryOpener : nullptr;
    if (!opener)
        return;
    m_screen.setState(MarketWatchCB::StateMarketWatch);
    m_parts.detailPane.drop();
    // The modify listener is off while order entry is open; newOrderSubmitHandler puts it back
    // after a modification.
    stopListeningForModifyOrder();
    stopListeningOnOrderEntry();
    m_parts.refresh.setVisible(false);
    QQuickItem *screen = opener->createScreen(m_parts.screens, m_screen.placeHolderGroup());
    if (!screen) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("openOrderEntry"), QStringLiteral("no screen"));
        app->displayPopup(kLoadFailed, AlertsCB::ALERTYPE_ERROR);
        return;
    }
    m_parts.detailPane.place(screen);
    // Heard before the screen gets its order: a screen may end while it loads (no products).
    m_orderSubmitted =
        EventTarget::addEventListener(screen, CustomEvent::ORDER_SUBMIT, &m_screen, &MarketWatchCB::newOrderSubmitHandler);
    if (bChangeScrip)
        m_changeScrip = EventTarget::addEventListener(screen, CustomEvent::CHANGE_SCRIP_ORDERENTRY, &m_screen,
                                                      &MarketWatchCB::changeScripOrderEntry);
    if (sQuantity)
        opener->setQuantity(screen, *sQuantity);
    opener->setOrder(screen, oOrder);
    // setOrder may already have run newOrderSubmitHandler, which drops this screen and picks the
    // pane to return to. Going on would use a dropped screen and cover that pane with the detail
    // pane.
    if (m_parts.detailPane.screen() != screen)
        return;
    if (sPriceHint)
        opener->setPriceHint(screen, *sPriceHint);
    m_parts.detailPane.setHeading(sHeading);
    m_screen.setPane(MarketWatchCB::DetailPane);
}

void MarketWatchOrderEntry::stopListeningOnOrderEntry()
{
    for (EventListenerToken *token : {&m_orderSubmitted, &m_changeScrip}) {
        if (token->isValid())
            EventTarget::removeEventListener(*token);
        *token = {};
    }
}

// Order entry is closed and the watch list restored before the lookup opens, so the screen is
// already back on the list if the event carries another activity code or no instrument is chosen.
void MarketWatchOrderEntry::changeScripOrderEntry(CustomEvent &event)
{
    m_parts.detailPane.drop();
    stopListeningOnOrderEntry();
    m_screen.setState(MarketWatchCB::StateMarketWatch);
    m_parts.refresh.showUnlessBusy();
    m_screen.setPane(MarketWatchCB::WatchListPane);
    if (event.oData.toInt() != C::ScripLookup_Activity_OrderEntryChangeScrip)
        return;
    m_parts.lookup.open(C::ScripLookup_Activity_OrderEntryChangeScrip, C::ScripLookup_Mode_Single_Select,
                        event.oSource.toInt(), -1, false, &MarketWatchCB::onAddScripOrderEntry);
}

// A new order is made for the chosen instrument, with the side taken from the event as a number,
// where btnOrderEntry_clickHandler reads a text. Any number but the sell code means buy.
void MarketWatchOrderEntry::onAddScripOrderEntry(CustomEvent &event)
{
    m_parts.lookup.stopListening();
    const QVariantMap oData = event.oData.toMap();
    auto *scrip = qobject_cast<Scrip *>(oData.value(QStringLiteral("Scrip")).value<QObject *>());
    const OrderPtr oOrder = createCheckedOrder(scrip);
    if (!oOrder)
        return;
    const QString sAsked = event.oSource.toInt() == C::C_V_ORDER_SELL ? C::C_S_ORDER_SELL_TEXT : C::C_S_ORDER_BUY_TEXT;
    oOrder->setOrderSide(orderSide(scrip->getMarketSegmentId(), scrip->getInstrumentId(), sAsked));
    openOrderEntry(oOrder, kOrderEntry, std::nullopt, std::nullopt, true);
}

void MarketWatchOrderEntry::modifyOrder(CustomEvent &event)
{
    const OrderPtr oOrder = event.oData.value<OrderPtr>();
    if (!oOrder) {
        Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("modifyOrder"), QStringLiteral("no order"));
        return;
    }
    // The order already exists, so it skips createCheckedOrder and its check for new orders. Its
    // own price is the hint, and no change-of-instrument listener is added for it.
    openOrderEntry(oOrder, kModifyOrder, std::nullopt, oOrder->getPrice(), false);
}

// Ends order entry and picks the pane by the request code; a code that is neither square-off nor
// modify goes to the watch list. This may run inside openOrderEntry, while setOrder is still on
// the stack.
void MarketWatchOrderEntry::newOrderSubmitHandler(CustomEvent &event)
{
    m_parts.detailPane.drop();
    stopListeningOnOrderEntry();
    switch (event.oData.toInt()) {
    case C::C_V_ORDER_REQUEST_SQUAREOFF:
        // Back to the net position the square-off came from.
        m_screen.setState(MarketWatchCB::StateReports);
        m_screen.setPane(MarketWatchCB::ReportPane);
        break;
    case C::C_V_ORDER_REQUEST_MODIFY:
        m_screen.setState(MarketWatchCB::StateOrderBook);
        m_parts.refresh.showUnlessBusy();
        // openOrderEntry removed this listener; without it the next modification from the order
        // book would not open.
        listenForModifyOrder();
        m_screen.setPane(MarketWatchCB::BookPane);
        break;
    default:
        m_screen.setState(MarketWatchCB::StateMarketWatch);
        m_parts.refresh.showUnlessBusy();
        m_screen.setPane(MarketWatchCB::WatchListPane);
        break;
    }
}
