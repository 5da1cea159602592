/*
 * Handles the modify and cancel requests that rows of the order book raise as events. A
 * modification is checked, copied and sent on as a navigation event. A cancellation passes the
 * checks, the user's confirmation and, where enabled, a second login before a copy of the order
 * goes to ExchangeManager; m_cancelRow carries the row through these steps. deactivate and
 * reactivate switch the listeners and, for streaming users, the order subscription off and on as a
 * pair.
 */
#include "ui/orders/OrderBookGCB.h"

#include <exception>

#include "app/TavixCB.h"
#include "bl/trading/ExchangeManager.h"
#include "bl/trading/OrderManager.h"
#include "bl/trading/Scrip.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/orders/OrderEntryGCB.h"

namespace {

const User *sessionUser()
{
    return ApplicationSessionLink::instance().currentUser();
}

bool isStreaming()
{
    const User *oUser = sessionUser();
    return oUser && oUser->getLoginMode() == Constants::VAL_MODE_STREAMING;
}

void showInfo(const QString &sText)
{
    if (TavixCB *app = TavixCB::getInstance())
        app->displayPopup(sText, AlertsCB::ALERTYPE_INFO);
}

// Gives null when the event carries no object or one of another type; both handlers then return
// without a message.
OrderDetails *recordOf(const EventBase &event)
{
    return qobject_cast<OrderDetails *>(event.oData.value<QObject *>());
}

} // namespace

OrderBookGCB::OrderBookGCB(QQuickItem *parent) : BookScreenCB(parent) {}

void OrderBookGCB::componentComplete()
{
    BookScreenCB::componentComplete();
    listenForRowEvents();
}

// The tokens show what is registered already, so calling this at completion and again on
// reactivation doesn't make one event run its handler twice.
void OrderBookGCB::listenForRowEvents()
{
    if (!m_modifyListener.isValid())
        m_modifyListener =
            EventTarget::addEventListener(this, CustomEvent::MODIFY_ORDER, this, &OrderBookGCB::sendModifyOrdReq);
    if (!m_cancelListener.isValid())
        m_cancelListener =
            EventTarget::addEventListener(this, CustomEvent::CANCEL_ORDER, this, &OrderBookGCB::sendCancelOrdReq);
}

void OrderBookGCB::stopListeningForRowEvents()
{
    if (m_modifyListener.isValid())
        EventTarget::removeEventListener(m_modifyListener);
    if (m_cancelListener.isValid())
        EventTarget::removeEventListener(m_cancelListener);
    // Empty tokens let listenForRowEvents register again later.
    m_modifyListener = {};
    m_cancelListener = {};
}

void OrderBookGCB::deactivate()
{
    stopWatchingListChanges();
    stopListeningForRowEvents();
    TavixCB *app = TavixCB::getInstance();
    // Only a streaming login subscribes to order events, so the same test guards both this call
    // and its counterpart in reactivate.
    if (isStreaming() && app && app->oOrderList)
        app->oOrderList->unsubscribeOrderEvents();
}

void OrderBookGCB::reactivate()
{
    TavixCB *app = TavixCB::getInstance();
    if (isStreaming() && app && app->oOrderList)
        app->oOrderList->subscribeOrderEvents();
    listenForRowEvents();
    watchListChanges();
}

// Asks for the order download with the session user's code, token and connection strings. Nothing
// is sent without an order manager or a logged-in user.
void OrderBookGCB::sendOrdDNReq()
{
    TavixCB *app = TavixCB::getInstance();
    const User *oUser = sessionUser();
    if (!app || !app->oOrderList || !oUser)
        return;
    const UserInfo &info = oUser->getUserInfo();
    app->oOrderList->downloadOrderDetails(oUser->getUserCode(), oUser->getQJToken(), info.getQJProfileDBConString(),
                                          info.getQJTransactionDBConString());
}

void OrderBookGCB::sendModifyOrdReq(EventBase &event)
{
    OrderDetails *oRow = recordOf(event);
    if (!oRow || !oRow->oIOrder())
        return;
    const QString sRefusal = OrderEntryGCB::validateModifyOrderAllowed(*oRow);
    // The validator answers with the reason for refusing; empty text means the change is allowed.
    if (!sRefusal.isEmpty()) {
        showInfo(sRefusal);
        return;
    }
    // The modification is prepared on a clone, so the order shown in the book keeps its values if
    // the user gives up. The row's pending quantity is passed along with it.
    OrderPtr oCopy = OrderManager::setModifyOrder(oRow->oIOrder()->clone(), oRow->iPendingQty());
    CustomEvent navigation(CustomEvent::MODIFY_ORDER_NAVIGATION_HANDLER);
    navigation.oData = QVariant::fromValue(oCopy);
    EventTarget::dispatchEvent(this, navigation);
}

void OrderBookGCB::sendCancelOrdReq(EventBase &event)
{
    OrderDetails *oRow = recordOf(event);
    if (!oRow || !oRow->oIOrder())
        return;
    // Margin Plus orders are turned away ahead of the general check and get their own message.
    if (oRow->oIOrder()->getProductType() == Constants::C_S_PRODUCTTYPE_MP_TEXT) {
        showInfo(QStringLiteral("Cancel Order not allowed for Margin Plus Orders"));
        return;
    }
    // The confirmation callback carries no row, so the later steps find it here.
    m_cancelRow = oRow;
    const QString sRefusal = OrderEntryGCB::validateCancelOrderAllowed(*oRow);
    if (!sRefusal.isEmpty()) {
        showInfo(sRefusal);
        return;
    }
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return;
    // The answer comes later, when this screen may be gone. The guarded pointer turns null then,
    // and the callback skips the cancellation instead of calling into a deleted object.
    QPointer<OrderBookGCB> self(this);
    app->displayConfirmation(
        QStringLiteral("Do you want to submit cancel order ? "),
        [self] {
            // The shell's own callback runs first, whether or not the book still exists.
            if (TavixCB *shell = TavixCB::getInstance())
                shell->confirmSuccessCallback();
            if (self)
                self->cancelConfirmed();
        },
        [] {
            if (TavixCB *shell = TavixCB::getInstance())
                shell->confirmFailCallback();
        });
}

void OrderBookGCB::cancelConfirmed()
{
    const User *oUser = sessionUser();
    TavixCB *app = TavixCB::getInstance();
    // A cancellation passes the same transaction second factor as a new or modified order.
    if (oUser && app && oUser->is2FATransEnabled() && oUser->getVendorId() != Constants::C_V_VENDOR_CIPHER) {
        oSecondLevelAuthPopup = app->displaySecondLevelAuthPopup(
            oUser->getUserId(), oUser->getGroupId(), Constants::SecondLevelAuth_Login, oUser->getVendorId(),
            oUser->isCipherLnkEnabled(), oUser->getClipherValidity(), oUser->getCipherLoginMessage());
        // The cancellation continues from the pop-up's login event, so the return below leaves it
        // pending until then.
        if (oSecondLevelAuthPopup)
            EventTarget::addEventListener(oSecondLevelAuthPopup, CustomEvent::SECONDLEVELAUTH_LOGIN, this,
                                          [this](EventBase &) { handOverCancellation(); });
        return;
    }
    handOverCancellation();
}

// Gathers every outcome of sending in one place: an exception is traced and shown as a failure,
// and the busy indicator is closed on success and failure alike.
void OrderBookGCB::handOverCancellation()
{
    try {
        sendCancelOrderRequest();
    } catch (const std::exception &error) {
        Utilities::writeTrace(lcUi(), "OrderBookGCB", "sendCancelOrderRequest", QString::fromUtf8(error.what()));
        showInfo(QStringLiteral("Failed to cancel order."));
    }
    if (TavixCB *app = TavixCB::getInstance())
        app->closeIndicator();
}

void OrderBookGCB::sendCancelOrderRequest()
{
    TavixCB *app = TavixCB::getInstance();
    const User *oUser = sessionUser();
    // The row or the session may have gone while the user was confirming, so everything is tested
    // again. The exception becomes the failure message in handOverCancellation.
    if (!app || !oUser || !m_cancelRow || !m_cancelRow->oIOrder())
        throw std::runtime_error("no order to cancel");
    app->displayIndicator(QStringLiteral("Sending request to server"));
    const OrderDetails &row = *m_cancelRow;
    const IOrder &order = *row.oIOrder();
    // Order terms come from the order itself, while status, traded and pending quantities, reason
    // and display time come from the row's record.
    OrderRowValues values;
    values.sOrderSide = order.getOrderSide();
    values.sOrderType = order.getOrderType();
    values.iQuantity = order.getQuantity();
    values.sPrice = order.getPrice();
    values.sTriggerPrice = order.getTriggerPrice();
    values.sProductType = order.getProductType();
    values.sValidity = order.getValidity();
    values.sDays = order.getDays();
    values.oScrip = order.getScripDetails();
    values.iDisclosedQty = order.getDisclosedQty();
    values.sOrderTime = order.getOrderTime();
    values.sGatewayOrderId = order.getGatewayOrderId();
    values.sExchangeOrderId = order.getExchangeOrderId();
    values.iClientOrderId = order.getClientOrderId();
    values.sAMOId = order.getAMOId();
    values.sDisplayTime = row.sTime();
    values.sParticipantId = order.getParticipantId();
    values.iPendingQty = row.iPendingQty();
    values.iTradedQty = row.iTradedQty();
    values.iOrderStatus = row.iOrderStatus();
    values.sReason = row.sReason();
    values.iPreOrderStatus = row.iPreOrderStatus();
    values.sInitiatedFrom = row.sInitiatedFrom();
    values.sModifiedFrom = row.sModifiedFrom();
    values.sGTTtime = row.sGTTtime();
    values.sProtPercentage = order.getProtPercentage();
    values.iLegIndicator = order.getLegIndicator();
    values.sFillType = order.getFillType();
    values.sPrivateOrder = order.getPrivateOrder();
    values.sCOL = order.getCOL();
    // The request is built on a new record, so the request type, order type and participant set
    // below don't change the order shown in the book.
    m_cancelCopy = OrderDetails::createOrderDetails(values);

    const OrderPtr oCancel = m_cancelCopy->oIOrder();
    oCancel->setOrderRequestType(Constants::C_V_ORDER_REQUEST_CANCEL);
    // Type 2 is sent as "RL" and type 4 as "SL", whatever text the order had; other types keep
    // theirs.
    const int iType = Utilities::getOrderType(oCancel->getOrderType());
    if (iType == 2)
        oCancel->setOrderType(QStringLiteral("RL"));
    else if (iType == 4)
        oCancel->setOrderType(QStringLiteral("SL"));
    if (values.oScrip && values.oScrip->getStrikePrice() == u"0")
        values.oScrip->setStrikePrice(QString());
    const int iSegment = values.oScrip ? values.oScrip->getMarketSegmentId() : 0;
    // On the two BSE segments the user's own participant type replaces the id copied from the
    // order. An order without an instrument counts as segment 0.
    if (iSegment == Constants::C_V_BSE_CASH || iSegment == Constants::C_V_BSE_DERIVATIVES)
        oCancel->setParticipantId(oUser->getBSEPartType());

    const UserInfo &info = oUser->getUserInfo();
    const int iResult =
        ExchangeManager::sendOrderRequest(oCancel, oUser->getQJToken(), oUser->getUserId(), info.getQJProfileDBConString(),
                                          info.getQJMsmqpath(), info.getOFConString());
    // Just these two results are reported here; any other passes without a message from this
    // method.
    if (iResult == ExchangeManager::ORDER_SENT)
        showInfo(QStringLiteral("Order cancellation request sent"));
    else if (iResult == ExchangeManager::NO_CONNECTION)
        showInfo(QStringLiteral("Failed to sent order cancellation request"));
    app->updateIndicator(QStringLiteral("Processing response from server"));
}
