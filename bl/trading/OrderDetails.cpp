/*
 * Keeps one row of an order or trade book: an order object and the values shown beside it. Two
 * factories create the order from the instrument, fill it and wrap it in a new row;
 * updateOrderDetails writes later values into the order the row already has. The setters go
 * through assign, which is silent for an unchanged value and otherwise emits the field's own
 * signal and, when someone listens, propertyChange. The event methods at the end hand over to
 * EventTarget.
 */
#include "bl/trading/OrderDetails.h"

#include <QMetaMethod>
#include <stdexcept>
#include <string>
#include <utility>

#include "bl/trading/OrderManager.h"
#include "bl/trading/OrderReaders.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"

namespace {

using C = Constants;

const QString C_S_COL_ON = QStringLiteral("ON");
const QString C_S_COL_OFF = QStringLiteral("OFF");
const QString C_S_COL_SET = QStringLiteral("2");
const QString C_S_COL_UNSET = QStringLiteral("1");
const QString C_S_NO_GTT_TIME = QStringLiteral("-");

// Both factories rely on getting an order that is not null: a missing instrument, or an instrument
// id for which OrderManager creates nothing, ends in std::invalid_argument instead.
OrderPtr createOrderFor(const ScripPtr &scrip)
{
    if (!scrip)
        throw std::invalid_argument("order row without an instrument");
    OrderPtr order = OrderManager::createOrder(scrip->getInstrumentId());
    if (!order)
        throw std::invalid_argument("instrument id " + std::to_string(scrip->getInstrumentId()) + " takes no orders");
    return order;
}

// Book records give "ON" and "OFF"; the order entry and the request use "2" and "1".
QString normalisedCOL(const QString &col)
{
    if (col == C_S_COL_OFF)
        return C_S_COL_UNSET;
    if (col == C_S_COL_ON)
        return C_S_COL_SET;
    // Everything else passes unchanged, "1" and "2" included. The comparisons above are
    // case-sensitive.
    return col;
}

// Whole hundredths of a per cent: a blank value is 0, "12.5" is 12.
QString normalisedProtection(const std::optional<QString> &protection)
{
    if (!protection || protection->trimmed().isEmpty())
        return C::C_S_ZERO;
    return QString::number(OrderReaders::integerOf(*protection));
}

// "HH:mm:ss" for a good-till-time order, "-" for every other.
QString gttTimeText(const std::optional<QString> &time, const QString &validity)
{
    // The validity decides first: a time that comes with any other validity is dropped.
    if (!time || validity != C::C_S_VALUE_GTT)
        return C_S_NO_GTT_TIME;
    // Six characters are read as time without separators: "153000" becomes "15:30:00".
    if (time->size() == 6)
        return time->left(2) + u':' + time->mid(2, 2) + u':' + time->mid(4);
    // Eight characters are taken to have their separators already; any other length falls through
    // to "-".
    if (time->size() == 8)
        return *time;
    return C_S_NO_GTT_TIME;
}

} // namespace

OrderDetails::OrderDetails(QObject *parent) : QObject(parent) {}

std::unique_ptr<OrderDetails> OrderDetails::createOrderDetails(const OrderRowValues &values)
{
    // Creating the order comes first because it can throw; no row has been made by then.
    OrderPtr order = createOrderFor(values.oScrip);
    auto row = std::make_unique<OrderDetails>();
    row->writeOrderValues(*order, values);
    order->setCOL(normalisedCOL(values.sCOL));
    order->setProtPercentage(normalisedProtection(values.sProtPercentage));
    // The row has not left this function and nothing is connected to it yet, so the signals of
    // these setters reach no one.
    row->set_oIOrder(order);
    row->writeRowValues(values);
    return row;
}

std::unique_ptr<OrderDetails> OrderDetails::createTradeDetails(const TradeRowValues &values)
{
    OrderPtr order = createOrderFor(values.oScrip);
    // A trade fills just part of the order. Quantity, order type, trigger price and validity are
    // not written here, nor are the row's sOld and iOld fields, so all of them keep their initial
    // values.
    order->setOrderSide(values.sOrderSide);
    order->setPrice(values.sPrice);
    order->setProductType(values.sProductType);
    order->setScripDetails(values.oScrip);
    order->setOrderTime(values.sOrderTime);
    order->setGatewayOrderId(values.sGatewayOrderId);
    order->setExchangeOrderId(values.sExchangeOrderId);
    order->setClientOrderId(values.iClientOrderId);
    order->setParticipantId(values.sParticipantId);
    auto row = std::make_unique<OrderDetails>();
    row->set_oIOrder(order);
    row->set_iTradedQty(values.iTradedQty);
    row->set_sTradeNo(values.sTradeNo);
    row->set_sTradedValue(values.sTradedValue);
    row->set_sTime(values.sDisplayTime);
    row->set_iPreOrderStatus(values.iPreOrderStatus);
    row->set_sInitiatedFrom(values.sInitiatedFrom);
    row->set_sModifiedFrom(values.sModifiedFrom);
    return row;
}

void OrderDetails::updateOrderDetails(const OrderRowValues &values)
{
    // Tested before anything is written, so a row without an order is left unchanged by the throw.
    if (!m_oIOrder)
        throw std::logic_error("order row without an order");
    // The order is changed in place and the row keeps the same pointer. Other holders of that
    // order see the new values, and oIOrderChanged is not emitted for them.
    writeOrderValues(*m_oIOrder, values);
    m_oIOrder->setCOL(values.sCOL);
    m_oIOrder->setProtPercentage(values.sProtPercentage.value_or(QString()));
    writeRowValues(values);
}

// Writes the order fields that creation and update treat alike. COL and the protection percentage
// are not among them: each caller sets these itself.
void OrderDetails::writeOrderValues(IOrder &order, const OrderRowValues &values) const
{
    order.setOrderSide(values.sOrderSide);
    order.setFillType(values.sFillType);
    order.setPrivateOrder(values.sPrivateOrder);
    order.setOrderType(values.sOrderType);
    order.setQuantity(values.iQuantity);
    order.setPrice(values.sPrice);
    order.setTriggerPrice(values.sTriggerPrice);
    order.setProductType(values.sProductType);
    order.setValidity(values.sValidity);
    order.setDays(values.sDays);
    order.setScripDetails(values.oScrip);
    order.setDisclosedQty(values.iDisclosedQty);
    order.setOrderTime(values.sOrderTime);
    order.setGatewayOrderId(values.sGatewayOrderId);
    order.setExchangeOrderId(values.sExchangeOrderId);
    order.setClientOrderId(values.iClientOrderId);
    order.setAMOId(values.sAMOId);
    order.setParticipantId(values.sParticipantId);
    order.setLegIndicator(values.iLegIndicator);
    // Time and validity come from the same values, so an order that moves from good-till-time to
    // another validity gets "-" in place of its former time.
    order.setGTTtime(gttTimeText(values.sGTTtime, values.sValidity));
}

void OrderDetails::writeRowValues(const OrderRowValues &values)
{
    set_sTime(values.sDisplayTime);
    set_iPendingQty(values.iPendingQty);
    set_iTradedQty(values.iTradedQty);
    set_iOrderStatus(values.iOrderStatus);
    set_sReason(values.sReason);
    set_iPreOrderStatus(values.iPreOrderStatus);
    set_sInitiatedFrom(values.sInitiatedFrom);
    set_sModifiedFrom(values.sModifiedFrom);
    // From here on the row keeps a second copy of what was just written, as a baseline. If the
    // order's price is then edited from 100 to 101, sOldPrice stays at 100 until the next call.
    set_sOldPrice(values.sPrice);
    set_sOldTrigPrice(values.sTriggerPrice);
    set_sOldValidity(values.sValidity);
    set_sOldProductType(values.sProductType);
    set_sOldDays(values.sDays);
    set_sOldOrderType(values.sOrderType);
    set_iOldQuantity(values.iQuantity);
    set_iOldDiscQty(values.iDisclosedQty);
    // The traded and pending quantities and the status go into both the current and the old field,
    // so each pair is equal after every call.
    set_iOldTradedQty(values.iTradedQty);
    set_iOldPendingQty(values.iPendingQty);
    set_iOldOrderStatus(values.iOrderStatus);
}

// The common path of the setters: compare, store, emit the field's own signal, then the general
// one. The name passed in is what propertyChange listeners receive, so it has to follow the field
// when a setter is copied or renamed.
template <typename T>
void OrderDetails::assign(T &field, const T &value, const char *sName, void (OrderDetails::*changed)())
{
    // An unchanged value emits nothing, so a repeated book update stays quiet and a slot that
    // writes the same value back starts no loop.
    if (field == value)
        return;
    // The new value is stored before either signal goes out, so a slot that reads the field
    // already sees it; the former value is kept for propertyChange.
    T oldValue = std::exchange(field, value);
    emit(this->*changed)();
    // The name and the two values are made only when someone listens: a book update sets many
    // fields of rows that no screen shows.
    static const QMetaMethod generalChange = QMetaMethod::fromSignal(&OrderDetails::propertyChange);
    if (isSignalConnected(generalChange))
        emit propertyChange(QString::fromLatin1(sName), QVariant::fromValue(oldValue), QVariant::fromValue(field));
}

void OrderDetails::set_oIOrder(const OrderPtr &value)
{
    // The comparison is between pointers: setting the same order again emits nothing, even if its
    // contents have changed since.
    assign(m_oIOrder, value, "oIOrder", &OrderDetails::oIOrderChanged);
}

void OrderDetails::set_iOrderStatus(int value)
{
    assign(m_iOrderStatus, value, "iOrderStatus", &OrderDetails::iOrderStatusChanged);
}

void OrderDetails::set_iPendingQty(int value)
{
    assign(m_iPendingQty, value, "iPendingQty", &OrderDetails::iPendingQtyChanged);
}

void OrderDetails::set_iTradedQty(int value)
{
    assign(m_iTradedQty, value, "iTradedQty", &OrderDetails::iTradedQtyChanged);
}

void OrderDetails::set_sTradeNo(const QString &value)
{
    // Filled by createTradeDetails; createOrderDetails and updateOrderDetails leave it alone.
    assign(m_sTradeNo, value, "sTradeNo", &OrderDetails::sTradeNoChanged);
}

void OrderDetails::set_sReason(const QString &value)
{
    assign(m_sReason, value, "sReason", &OrderDetails::sReasonChanged);
}

void OrderDetails::set_sTradedValue(const QString &value)
{
    // Like the trade number, this comes from createTradeDetails and is not touched by an order
    // update.
    assign(m_sTradedValue, value, "sTradedValue", &OrderDetails::sTradedValueChanged);
}

void OrderDetails::set_sOldPrice(const QString &value)
{
    // The first of the baseline setters, which writeRowValues calls with the same values that went
    // into the order.
    assign(m_sOldPrice, value, "sOldPrice", &OrderDetails::sOldPriceChanged);
}

void OrderDetails::set_sOldTrigPrice(const QString &value)
{
    assign(m_sOldTrigPrice, value, "sOldTrigPrice", &OrderDetails::sOldTrigPriceChanged);
}

void OrderDetails::set_sOldValidity(const QString &value)
{
    assign(m_sOldValidity, value, "sOldValidity", &OrderDetails::sOldValidityChanged);
}

void OrderDetails::set_sOldProductType(const QString &value)
{
    assign(m_sOldProductType, value, "sOldProductType", &OrderDetails::sOldProductTypeChanged);
}

void OrderDetails::set_sOldDays(const QString &value)
{
    assign(m_sOldDays, value, "sOldDays", &OrderDetails::sOldDaysChanged);
}

void OrderDetails::set_sOldOrderType(const QString &value)
{
    assign(m_sOldOrderType, value, "sOldOrderType", &OrderDetails::sOldOrderTypeChanged);
}

void OrderDetails::set_sTime(const QString &value)
{
    assign(m_sTime, value, "sTime", &OrderDetails::sTimeChanged);
}

void OrderDetails::set_iOldQuantity(int value)
{
    assign(m_iOldQuantity, value, "iOldQuantity", &OrderDetails::iOldQuantityChanged);
}

void OrderDetails::set_iOldDiscQty(int value)
{
    assign(m_iOldDiscQty, value, "iOldDiscQty", &OrderDetails::iOldDiscQtyChanged);
}

void OrderDetails::set_iOldTradedQty(int value)
{
    assign(m_iOldTradedQty, value, "iOldTradedQty", &OrderDetails::iOldTradedQtyChanged);
}

void OrderDetails::set_iOldPendingQty(int value)
{
    assign(m_iOldPendingQty, value, "iOldPendingQty", &OrderDetails::iOldPendingQtyChanged);
}

void OrderDetails::set_iOldOrderStatus(int value)
{
    assign(m_iOldOrderStatus, value, "iOldOrderStatus", &OrderDetails::iOldOrderStatusChanged);
}

void OrderDetails::set_iPreOrderStatus(int value)
{
    assign(m_iPreOrderStatus, value, "iPreOrderStatus", &OrderDetails::iPreOrderStatusChanged);
}

void OrderDetails::set_sInitiatedFrom(const QString &value)
{
    assign(m_sInitiatedFrom, value, "sInitiatedFrom", &OrderDetails::sInitiatedFromChanged);
}

void OrderDetails::set_sModifiedFrom(const QString &value)
{
    assign(m_sModifiedFrom, value, "sModifiedFrom", &OrderDetails::sModifiedFromChanged);
}

void OrderDetails::set_sGTTtime(const QString &value)
{
    // This is the row's own text, apart from the time inside the order, which writeOrderValues
    // sets through gttTimeText.
    assign(m_sGTTtime, value, "sGTTtime", &OrderDetails::sGTTtimeChanged);
}

bool OrderDetails::removeEventListener(const EventListenerToken &token)
{
    // A token that belongs to another target is refused with false before EventTarget is asked, so
    // one row cannot remove another's listener.
    return token.target() == this && EventTarget::removeEventListener(token);
}

bool OrderDetails::dispatchEvent(EventBase &event)
{
    // The event is dispatched to this row alone, whatever parent it has.
    return EventTarget::dispatchEvent(this, event, EventTarget::Reach::TargetOnly);
}

bool OrderDetails::hasEventListener(const QString &type) const
{
    return EventTarget::hasEventListener(this, type);
}

bool OrderDetails::willTrigger(const QString &type) const
{
    // Since dispatchEvent reaches no other object, an event can trigger something here exactly
    // when this row has a listener for it.
    return hasEventListener(type);
}
