// The order events of a Streaming session and the book's update at the moment an order is sent.
#include <algorithm>
#include <stdexcept>

#include "bl/trading/OrderListManager.h"
#include "bl/trading/QuantitySum.h"
#include "bl/trading/Scrip.h"
#include "bl/trading/TradingSession.h"
#include "common/Constants.h"
#include "common/MissingText.h"
#include "common/NumberText.h"
#include "common/TaggedFields.h"
#include "common/Utilities.h"

namespace {

using C = Constants;

const QString kNoGttTime = QStringLiteral("-");
// When the session's order details message equals this mark, processOrderResponse shows no alert.
const QString kNoOrderAlerts = QStringLiteral("~");

// Holds one message's tagged fields so that a handler cuts the text once and then reads many tags.
// The readers differ on bad input: integer() falls back to 0, while digits() can report that there
// is no usable number.
class Message
{
public:
    explicit Message(const QString &text) : fields(text) {}
    QString text(int tag) const { return fields.text(tag); }
    int integer(int tag) const
    {
        // The clamp comes before the cast because a number beyond int would not survive it:
        // 3000000000 becomes INT_MAX. A field without a leading whole number gives 0, so a caller
        // that must tell 0 from a missing tag has to ask has() first.
        return int(std::clamp<qint64>(NumberText::leadingWholeNumber(fields.view(tag)).value_or(0), INT_MIN, INT_MAX));
    }
    bool has(int tag) const { return fields.has(tag); }
    // The value when it is all digits (empty counts 0); none otherwise.
    std::optional<int> digits(int tag) const
    {
        const QStringView value = fields.view(tag);
        // A sign or a letter makes the whole value unusable: "12" gives 12, but "-5" and "12a"
        // give none.
        if (!std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        return value.isEmpty() ? 0 : integer(tag);
    }
    const TaggedFields &all() const { return fields; }

private:
    TaggedFields fields;
};

// Turns the placeholders for "no exchange number yet" into an empty string, because
// OrderKindChecks::requestTests recognises a missing exchange id by isEmpty().
QString exchangeOrderIdOf(const QString &value)
{
    return value == C::C_S_ZERO || value == QStringLiteral("NONE") ? QString() : value;
}

// Tag 477 of an order message: six digits as "HH:mm:ss", eight characters as they are.
QString gttTimeOf(const QString &value)
{
    // For example "093015" becomes "09:30:15". Only the length is tested, not whether the
    // characters are digits.
    if (value.size() == 6)
        return value.left(2) + u':' + value.mid(2, 2) + u':' + value.mid(4, 2);
    if (value.size() == 8)
        return value;
    return kNoGttTime;
}

// Looks up the label for the single character at the position. Remarks too short to reach it give
// an empty label instead of an out-of-range read.
QString remarksLabel(const QString &remarks, qsizetype position)
{
    return position < remarks.size() ? Utilities::getUserRemarks(QStringView(remarks).mid(position, 1)) : QString();
}

bool isModifyOrCancel(int type)
{
    return type == C::C_V_ORDER_REQUEST_MODIFY || type == C::C_V_ORDER_REQUEST_CANCEL;
}

} // namespace

// Reads just the message code here; each handler cuts the fields it needs itself. A message with
// any other code is ignored.
void OrderListManager::processMessage(const QString &sMessage)
{
    const QString code = Utilities::FindValueInString(sMessage, C::C_V_TAG_MSGCODE);
    if (code == C::C_V_MSGCODES_ORDER_RESPONSE)
        processOrderResponse(sMessage);
    else if (code == C::C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT)
        processOrderAcknowledgement(sMessage);
    else if (code == C::C_V_MSGCODES_TRADE_RESPONSE)
        processTradeResponse(sMessage);
    else if (code == C::C_V_MSGCODES_SLTRIGGER_RESPONSE)
        processStopLossTrigger(sMessage);
}

// Puts the order into the book as it is sent, before any answer arrives. An entry gets a new row,
// and a modification or cancellation changes the existing one. A null order or another request
// type changes nothing.
void OrderListManager::updateOrderList(const OrderPtr &aOrder)
{
    if (!aOrder)
        return;
    const int type = aOrder->getOrderRequestType();
    if (type == C::C_V_ORDER_REQUEST_ENTRY) {
        OrderRowValues v;
        v.sOrderSide = aOrder->getOrderSide();
        v.sOrderType = aOrder->getOrderType();
        v.iQuantity = aOrder->getQuantity();
        v.sPrice = aOrder->getPrice();
        v.sTriggerPrice = aOrder->getTriggerPrice();
        v.sProductType = aOrder->getProductType();
        v.sValidity = aOrder->getValidity();
        v.sDays = aOrder->getDays();
        v.oScrip = aOrder->getScripDetails();
        v.iDisclosedQty = aOrder->getDisclosedQty();
        v.iClientOrderId = aOrder->getClientOrderId();
        v.sParticipantId = aOrder->getParticipantId();
        v.sGTTtime = aOrder->getGTTtime();
        v.sProtPercentage = aOrder->getProtPercentage();
        v.iLegIndicator = aOrder->getLegIndicator();
        v.sFillType = aOrder->getFillType();
        v.sPrivateOrder = aOrder->getPrivateOrder();
        v.sCOL = aOrder->getCOL();
        // Nothing is traded yet, so the whole quantity is pending; iTradedQty keeps its default 0.
        v.iPendingQty = aOrder->getQuantity();
        v.iOrderStatus = C::C_V_ORDERSTATUS_DEVICEXMITTED;
        // A throw from createOrderDetails leaves the book as it was, since the row is added only
        // afterwards.
        OrderRow row(OrderDetails::createOrderDetails(v).release());
        setEmptyValues(*row);
        // The row is filed under the client order id because the gateway number is not known yet;
        // processOrderAcknowledgement moves it to the gateway number.
        addOrderRow(QString::number(aOrder->getClientOrderId()), row);
        return;
    }
    if (!isModifyOrCancel(type))
        return;
    OrderDetails *row = orderRow(aOrder->getGatewayOrderId());
    if (!row)
        throw std::runtime_error("no order row for the gateway order id of the order being sent");
    // The snapshot must be taken before set_oIOrder: it reads the order the row still holds, and
    // after the replacement it would save the new values as the old ones.
    updateOrderDetails(*row);
    row->set_oIOrder(aOrder);
    // A cancellation keeps the pending quantity. The figure overwritten for a modification was
    // saved by the snapshot above, so a rollback can bring it back.
    if (type == C::C_V_ORDER_REQUEST_MODIFY)
        row->set_iPendingQty(aOrder->getQuantity());
    setEmptyValues(*row);
}

// Undoes updateOrderList. A modified or cancelled row returns to its snapshot, and a new entry is
// removed by its client order id, the key it was added under.
void OrderListManager::withdrawSentOrder(const IOrder &aOrder)
{
    if (isModifyOrCancel(aOrder.getOrderRequestType())) {
        if (OrderDetails *row = orderRow(aOrder.getGatewayOrderId())) {
            revertOrderDetails(*row);
            row->set_iOrderStatus(row->iOldOrderStatus());
        }
        return;
    }
    removeFromOrderList(QString::number(aOrder.getClientOrderId()));
}

// Saves the values a rollback returns to: the terms from the row's current order, the traded and
// pending quantities and the status from the row itself. Call it only while these are values worth
// returning to, since it overwrites the previous snapshot.
void OrderListManager::updateOrderDetails(OrderDetails &row)
{
    const OrderPtr order = row.oIOrder();
    row.set_sOldOrderType(order->getOrderType());
    row.set_iOldQuantity(order->getQuantity());
    row.set_iOldDiscQty(order->getDisclosedQty());
    row.set_sOldPrice(order->getPrice());
    row.set_sOldTrigPrice(order->getTriggerPrice());
    row.set_sOldValidity(order->getValidity());
    row.set_sOldDays(order->getDays());
    row.set_sOldProductType(order->getProductType());
    row.set_iOldTradedQty(row.iTradedQty());
    row.set_iOldPendingQty(row.iPendingQty());
    row.set_iOldOrderStatus(row.iOrderStatus());
}

// Writes the snapshot into whichever order the row holds now, which after updateOrderList is the
// sent one, not the order the snapshot was read from. The status is not restored here; callers
// that want it back set it from iOldOrderStatus themselves.
void OrderListManager::revertOrderDetails(OrderDetails &row)
{
    const OrderPtr order = row.oIOrder();
    order->setOrderType(row.sOldOrderType());
    order->setQuantity(row.iOldQuantity());
    order->setDisclosedQty(row.iOldDiscQty());
    order->setPrice(row.sOldPrice());
    order->setTriggerPrice(row.sOldTrigPrice());
    order->setValidity(row.sOldValidity());
    order->setDays(row.sOldDays());
    order->setProductType(row.sOldProductType());
    row.set_iTradedQty(row.iOldTradedQty());
    row.set_iPendingQty(row.iOldPendingQty());
}

// Blanks zero figures so that the row carries empty text for them. Days and strike price must
// match the zero text exactly, while the trigger price is compared as a number: "0.00" is blanked,
// "12.5" stays, and text that is no number is left alone.
void OrderListManager::setEmptyValues(OrderDetails &row)
{
    const OrderPtr order = row.oIOrder();
    if (const ScripPtr scrip = order->getScripDetails(); scrip && scrip->getStrikePrice() == C::C_S_ZERO)
        scrip->setStrikePrice(QString());
    if (order->getDays() == C::C_S_ZERO)
        order->setDays(QString());
    const QString trigger = order->getTriggerPrice();
    if (Utilities::IsFloat(trigger) && trigger.toDouble() <= 0)
        order->setTriggerPrice(QString());
}

// Handles the first answer to a sent request. The reason field decides the outcome: empty means
// accepted, any text means refused.
void OrderListManager::processOrderAcknowledgement(const QString &sMessage)
{
    const Message m(sMessage);
    const int type = m.integer(C::C_V_TAG_ORDRESPONSE_TYPE);
    const QString reason = m.text(C::C_V_TAG_ERRSTRING);
    const QString gatewayKey = m.text(C::C_V_TAG_GATEWAYORDERNO);
    if (type == C::C_V_ORDER_REQUEST_ENTRY) {
        const QString clientKey = m.text(C::C_V_TAG_CLIENTORDERNO);
        OrderDetails *row = orderRow(clientKey);
        if (!row) {
            // The message alone cannot rebuild a row, so an unknown order is answered by fetching
            // the book.
            downloadWholeBook();
            return;
        }
        row->set_sReason(reason);
        row->oIOrder()->setGatewayOrderId(gatewayKey);
        const int status = reason.isEmpty() ? C::C_V_ORDERSTATUS_OMSXMITTED : C::C_V_ORDERSTATUS_GATEWAYREJECT;
        row->set_iOrderStatus(status);
        // The old status is set too, so that a rollback before the next snapshot returns to this
        // status and not to the row's default 0.
        row->set_iOldOrderStatus(status);
        // Comes after the row's fields are written, and for refused entries too. From here on the
        // row is found by its gateway number, which is how responses, trades and triggers look it
        // up.
        reKey(clientKey, gatewayKey);
        return;
    }
    if (!isModifyOrCancel(type))
        return;
    OrderDetails *row = orderRow(gatewayKey);
    if (!row) {
        downloadWholeBook();
        return;
    }
    row->set_sReason(reason);
    // A refused modification or cancellation puts back the terms, quantities and status saved when
    // it was sent. An accepted one keeps the new terms and is only marked as passed on; the order
    // response settles it.
    if (!reason.isEmpty()) {
        revertOrderDetails(*row);
        row->set_iOrderStatus(row->iOldOrderStatus());
    } else {
        row->set_iOrderStatus(type == C::C_V_ORDER_REQUEST_MODIFY ? C::C_V_ORDERSTATUS_OMSMODIFYXMITTED
                                                                  : C::C_V_ORDERSTATUS_OMSCANCELXMITTED);
    }
}

// Brings a row up to date with an order response. Identity fields, times and the reason are taken
// in every case; terms, quantities and status are taken or rolled back depending on the response
// type.
void OrderListManager::processOrderResponse(const QString &sMessage)
{
    const Message m(sMessage);
    const QString gatewayKey = m.text(C::C_V_TAG_GATEWAYORDERNO);
    OrderDetails *row = orderRow(gatewayKey);
    if (!row) {
        // Without a row, the message is first handled as a downloaded record, and then the order's
        // details are requested by gateway number.
        processOrderDownloadResponse(sMessage);
        downloadOrderDetailsWithGatewayOrderId(session.getUserCode(), gatewayKey, session.getQJToken(),
                                               session.getQJProfileDBConString(), session.getQJTransactionDBConString());
        return;
    }

    const OrderPtr order = row->oIOrder();
    const int segment = m.integer(C::C_V_TAG_MKTSEGID);
    order->setPrivateOrder(m.text(C::C_V_TAG_PRIVATEORDER));
    const QString col = m.text(C::C_V_TAG_COL);
    order->setCOL(col == QStringLiteral("2")   ? QStringLiteral("ON")
                  : col == QStringLiteral("1") ? QStringLiteral("OFF")
                                               : QString());
    if (const QString fill = m.text(C::C_V_TAG_FILLTYPE); !fill.isEmpty())
        order->setFillType(fill);
    order->setOrderSide(Utilities::getOrderSideText(m.integer(C::C_V_TAG_BUYORSELL)));
    order->setParticipantId(m.text(C::C_V_TAG_PARTICIPANT_ID));
    order->setExchangeOrderId(exchangeOrderIdOf(m.text(C::C_V_TAG_ORDEXCHORDERNO)));
    const QString orderTime = m.text(C::C_V_TAG_ORDERTIME);
    order->setOrderTime(orderTime);
    order->setAMOId(m.text(C::C_V_TAG_AMOID));
    const bool gttValidity = m.text(C::C_V_TAG_VALIDITY) == QString::number(C::C_V_ORDER_GTT);
    // Set here as well as in takeMessageValues because the rejection path returns before that
    // lambda runs.
    order->setGTTtime(gttValidity ? gttTimeOf(m.text(C::C_V_TAG_GTT_TIME)) : kNoGttTime);
    row->set_sReason(m.text(C::C_V_TAG_ERRSTRING));
    const int seconds = m.integer(C::C_V_TAG_ORDERTIME);
    row->set_sTime(seconds == 0 ? QString() : Utilities::getDateTimeFromNumber(seconds));

    // Text that is not all digits counts as 0 for the status and both quantities.
    const int status = m.digits(C::C_V_TAG_ORDSTATUS).value_or(0);
    int traded = m.digits(C::C_V_TAG_TRADEDQTY).value_or(0);
    int pending = m.digits(C::C_V_TAG_PENDINGQTY).value_or(0);
    const int disclosed = m.integer(C::C_V_TAG_DISCLOSEDQTY);
    // Added in 64 bits so that two large quantities cannot overflow int before the result is
    // limited. It is worked out before the correction below, which moves quantity from pending to
    // traded but keeps this total.
    const int quantity = saturatedQuantity(qint64(traded) + pending);
    // A trade counts once: trades this book already holds may be ahead of the response.
    if (const int tradedInBook = tradedQuantityOf(gatewayKey); tradedInBook > traded) {
        traded = tradedInBook;
        pending = std::max(0, quantity - traded);
    }

    const int type = m.integer(C::C_V_TAG_ORDRESPONSE_TYPE);
    // has() is asked first because integer() reads a missing tag as 0, which must not be compared
    // as if it had been sent.
    if (m.has(C::C_V_TAG_MODIFY_CANCEL_REJECT) &&
        m.integer(C::C_V_TAG_MODIFY_CANCEL_REJECT) == C::C_V_MODIFY_CANCEL_REJECT_VAL) {
        revertOrderDetails(*row);
        row->set_iOrderStatus(row->iOldOrderStatus());
        alOrdList.placeByTime(row);
        return;
    }

    // Copies the message's terms, quantities and status into the order and the row. A caller that
    // has to roll back does so after this, so that the snapshot wins.
    const auto takeMessageValues = [&] {
        order->setOrderType(Utilities::getOrderTypeText(m.integer(C::C_V_TAG_ORDERTYPE), segment));
        const QString validity = Utilities::GetValidityName(m.integer(C::C_V_TAG_VALIDITY), segment);
        order->setValidity(validity);
        order->setProductType(Utilities::getProductTypeText(m.text(C::C_V_TAG_PRODUCTTYPE), segment));
        order->setPrice(m.text(C::C_V_TAG_ORDPRICE));
        order->setTriggerPrice(m.text(C::C_V_TAG_TRIGPRICE));
        order->setQuantity(quantity);
        order->setGTTtime(validity == C::C_S_VALUE_GTT ? gttTimeOf(m.text(C::C_V_TAG_GTT_TIME)) : kNoGttTime);
        // The disclosed quantity cannot exceed what is still pending: with 30 pending and 50
        // disclosed it becomes 30.
        order->setDisclosedQty(pending < disclosed ? pending : disclosed);
        order->setDays(m.text(C::C_V_TAG_ORDGTD));
        row->set_iTradedQty(traded);
        row->set_iPendingQty(pending);
        row->set_iOrderStatus(status);
        // Unlike the status, an unreadable value leaves the row's present one in place.
        if (const auto preOrder = m.digits(C::C_V_TAG_PRE_ORDER))
            row->set_iPreOrderStatus(*preOrder);
        if (const QString remarks = m.text(C::C_V_TAG_USER_REMARKS); !remarks.isEmpty()) {
            row->set_sInitiatedFrom(remarksLabel(remarks, 24));
            row->set_sModifiedFrom(remarksLabel(remarks, 23));
        }
    };

    switch (type) {
    case C::C_V_ORDER_REQUEST_ENTRY:
    case C::C_V_ORDER_REQUEST_CANCEL:
    case C::C_V_ORDER_RESPONSE_ERROR:
    case C::C_V_ORDER_REQUEST_CANCEL_ERROR:
        takeMessageValues();
        // Keeps a later rollback from bringing back the status the order had before its
        // cancellation.
        if (type == C::C_V_ORDER_REQUEST_CANCEL)
            row->set_iOldOrderStatus(status);
        break;
    case C::C_V_ORDER_REQUEST_MODIFY:
    case C::C_V_ORDER_REQUEST_MODIFY_ERROR:
        takeMessageValues();
        if (status == C::C_V_ORDERSTATUS_ORDERERROR) {
            revertOrderDetails(*row);
            row->set_iOrderStatus(row->iOldOrderStatus());
        }
        // Taken after the possible rollback, so the new snapshot holds either the confirmed
        // modification or the restored values, never the failed ones.
        updateOrderDetails(*row);
        break;
    default:
        revertOrderDetails(*row);
        row->set_iOrderStatus(row->iOldOrderStatus());
        break;
    }
    if (type >= C::C_V_ORDER_REQUEST_ENTRY && type <= C::C_V_ORDER_REQUEST_CANCEL_ERROR &&
        session.getOrderDetailsMessage() != kNoOrderAlerts)
        showOrderAlert(*row, segment, quantity, type);
    alOrdList.placeByTime(row);
}

// Builds the alert from the row's order. iQuantity is the message's traded plus pending total,
// which can differ from the order's own quantity after a rollback. Without an instrument its text
// parts stay empty and the decimal lookup gets -1 as the instrument id.
void OrderListManager::showOrderAlert(const OrderDetails &row, int iMarketSegmentId, int iQuantity, int iResponseType)
{
    const OrderPtr order = row.oIOrder();
    const ScripPtr scrip = order->getScripDetails();
    const DecimalDetails details = Utilities::getExchangeDecimalDetails(
        iMarketSegmentId, scrip ? scrip->getInstrumentId() : -1, scrip ? scrip->getDecimalLocator() : QString());
    const QString price = Utilities::ConvertToDecimal(MissingText::orEmpty(order->getPrice()), details.DecimalDigits,
                                                      details.RoundOffDecimalDigits);
    const QString text = u' ' + (scrip ? scrip->getScripDesc() : QString()) + u' ' +
                         (scrip ? scrip->getSeries() : QString()) + u' ' + order->getOrderSide() + u' ' +
                         order->getProductType() + u' ' + order->getOrderType() + u' ' + QString::number(iQuantity) + u'@' +
                         price + u' ' + order->getValidity() + u' ' + Utilities::getOrderResponseType(iResponseType) +
                         QStringLiteral(", ") + session.getOrderDetailsMessage();
    session.ShowTriggeredAlert(text);
}

// Adds a streamed trade to the trade book, then carries it into the order's row if the row does
// not count it yet.
void OrderListManager::processTradeResponse(const QString &sMessage)
{
    const Message m(sMessage);
    const QString gatewayKey = m.text(C::C_V_TAG_GATEWAYORDERNO);
    const int quantity = m.integer(C::C_V_TAG_ORIGQTY);
    const QString orderTime = m.text(C::C_V_TAG_ORDERTIME);

    // Both figures must be read before the trade is added: one shows whether the row was in step,
    // the other whether the trade was new.
    const int iBookTradedBefore = tradedQuantityOf(gatewayKey);
    const qsizetype tradesBefore = oTradeList.size();
    // A streamed trade is one record, added from the fields read above rather than cut again.
    if (sMessage.contains(u'|') && !sMessage.contains(C::C_S_ROW_DELIMITER))
        addTradeRecord(m.all(), true);
    else
        processTradeDownloadResponse(sMessage, true);
    const bool newTrade = oTradeList.size() > tradesBefore;

    OrderDetails *row = orderRow(gatewayKey);
    // While a modification or cancellation is under way the row holds values not yet confirmed, so
    // the fill is not worked in here and the book is fetched instead. The trade itself is already
    // in the trade list.
    if (!row || row->iOrderStatus() == C::C_V_ORDERSTATUS_OMSMODIFYXMITTED ||
        row->iOrderStatus() == C::C_V_ORDERSTATUS_OMSCANCELXMITTED) {
        downloadWholeBook();
        return;
    }
    // A repeated trade changes nothing.
    if (!newTrade)
        return;
    const OrderPtr order = row->oIOrder();
    // The row is in step when it counts exactly the trades the book held before this one. A row
    // ahead may count this trade already (its response came first) or hold fills the trade book
    // lacks (an earlier day's, of a good-till order): only the broker's book tells which, so the
    // trade is not added on a guess. Either way the row's figures are what a rollback returns to.
    const bool bInStep = row->iTradedQty() == iBookTradedBefore;
    // With 40 traded in the book and a new trade of 10, a row at 40 goes to 50 and is in step. A
    // row at 30 goes to 40 and the book is fetched; a row at 50 stays and the book is fetched.
    if (row->iTradedQty() <= iBookTradedBefore) {
        row->set_iTradedQty(saturatedQuantity(qint64(row->iTradedQty()) + quantity));
        row->set_iPendingQty(std::max(0, saturatedQuantity(qint64(row->iPendingQty()) - quantity)));
        // Keeps the disclosed quantity within what is still pending after the fill.
        if (row->iPendingQty() < order->getDisclosedQty())
            order->setDisclosedQty(row->iPendingQty());
    }
    order->setOrderTime(orderTime);
    if (row->iPendingQty() == 0)
        row->set_iOrderStatus(C::C_V_ORDERSTATUS_EXECUTED);
    // Without these copies, a rollback would return to the figures from before the trade and lose
    // the fill.
    row->set_iOldTradedQty(row->iTradedQty());
    row->set_iOldPendingQty(row->iPendingQty());
    row->set_iOldDiscQty(order->getDisclosedQty());
    row->set_iOldOrderStatus(row->iOrderStatus());
    if (!bInStep)
        downloadWholeBook();
}

// Turns a triggered stop-loss order into a regular one. A trigger for an order without a row is
// ignored.
void OrderListManager::processStopLossTrigger(const QString &sMessage)
{
    const Message m(sMessage);
    OrderDetails *row = orderRow(m.text(C::C_V_TAG_GATEWAYORDERNO));
    if (!row)
        return;
    const OrderPtr order = row->oIOrder();
    order->setOrderType(C::C_S_ORDER_REGULARLOT_TEXT);
    order->setTriggerPrice(C::C_S_ZERO);
    order->setPrice(m.text(C::C_V_TAG_ORDPRICE));
    order->setExchangeOrderId(exchangeOrderIdOf(m.text(C::C_V_TAG_ORDEXCHORDERNO)));
    order->setGatewayOrderId(m.text(C::C_V_TAG_GATEWAYORDERNO));
    order->setOrderTime(m.text(C::C_V_TAG_ORDERTIME));
    order->setProductType(Utilities::getProductTypeText(m.text(C::C_V_TAG_PRODUCTTYPE), m.integer(C::C_V_TAG_MKTSEGID)));
    // The snapshot follows the trigger, so a later rollback does not turn the order back into a
    // waiting stop-loss order.
    row->set_sOldOrderType(order->getOrderType());
    row->set_sOldTrigPrice(order->getTriggerPrice());
    row->set_sOldProductType(order->getProductType());
}
