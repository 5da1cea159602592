/*
 * Keeps an order book and a trade book, each as a map from key to row beside a list model in
 * display order, the two sharing the same row objects. A reply is cut into records, each record is
 * read into a plain set of values, and those values update a row already held or become a new one.
 * An order row may sit under its client order number until reKey moves it to its gateway order id.
 * Rows are placed by binary search, which needs a sorted list, so a merge of several order records
 * sets bSortAfterMerge, appends, and sorts once at the end.
 */
#include "bl/trading/OrderListManager.h"

#include <QPointer>
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "bl/trading/QuantitySum.h"
#include "bl/trading/Scrip.h"
#include "bl/trading/TradingSession.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/MissingText.h"
#include "common/NumberText.h"
#include "common/ReplyCode.h"
#include "common/TaggedFields.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"

namespace {

using C = Constants;

const QString kClassName = QStringLiteral("OrderListManager");
const QString kNoGttTime = QStringLiteral("-");

// The parts of a reply that are records: those holding a field delimiter.
QList<QStringView> recordsOf(QStringView text)
{
    // The records are views into the caller's text, so that text must outlive the list. Parts
    // without a '|', such as an empty part after a last delimiter, are dropped.
    QList<QStringView> records;
    for (QStringView part : text.split(C::C_S_ROW_DELIMITER)) {
        if (part.contains(u'|'))
            records.append(part);
    }
    return records;
}

// Text that yields no number counts as 0, and a number beyond the int range is held at its limit:
// 3000000000 becomes 2147483647 instead of wrapping to a negative value.
int integerOf(QStringView value)
{
    return int(std::clamp<qint64>(NumberText::leadingWholeNumber(value).value_or(0), INT_MIN, INT_MAX));
}

// The value when it is all digits (empty counts 0); none otherwise.
std::optional<int> digitsValue(QStringView value)
{
    if (value.isEmpty())
        return 0;
    // Stricter than integerOf: a sign, a space or a letter anywhere rejects the whole text, so "3"
    // gives 3 while "-3" and "3a" give none. Digits of other scripts are rejected too.
    if (!std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return integerOf(value);
}

// Both ways of saying that there is no exchange id yet become an empty string, so later code has
// one case to test. Trade keys are built from this result as well.
QString exchangeOrderIdOf(const QString &value)
{
    return value == C::C_S_ZERO || value == QStringLiteral("NONE") ? QString() : value;
}

// A missing or zero time gives an empty text instead of a date made from 0.
QString displayTimeOf(const QString &orderTime)
{
    const int seconds = integerOf(orderTime);
    return seconds == 0 ? QString() : Utilities::getDateTimeFromNumber(seconds);
}

// Puts colons between the pairs, so "093015" becomes "09:30:15".
QString pairsOf(const QString &sixDigits)
{
    return sixDigits.left(2) + u':' + sixDigits.mid(2, 2) + u':' + sixDigits.mid(4, 2);
}

// The channel label of the remarks letter at `position`; empty when the text is shorter.
QString remarksLabel(const QString &remarks, qsizetype position)
{
    return position < remarks.size() ? Utilities::getUserRemarks(QStringView(remarks).mid(position, 1)) : QString();
}

// Reads a record's fields by the rules of the book records.
class Record
{
public:
    explicit Record(const TaggedFields &fields) : fields(fields) {}
    QString text(int tag) const { return fields.text(tag); }
    QStringView view(int tag) const { return fields.view(tag); }
    int integer(int tag) const { return integerOf(fields.view(tag)); }
    const TaggedFields &all() const { return fields; }

private:
    // A reference, not a copy: the fields must live as long as the Record that reads them.
    const TaggedFields &fields;
};

// Turns one order record into row values without touching any book. The segment is read first
// because the captions of order type, validity and product all depend on it.
OrderRowValues orderValuesOf(const TaggedFields &fields)
{
    const Record r(fields);
    OrderRowValues v;
    const int segment = r.integer(C::C_V_TAG_MKTSEGID);
    v.sOrderType = Utilities::getOrderTypeText(r.integer(C::C_V_TAG_ORDERTYPE), segment);
    v.iClientOrderId = r.integer(C::C_V_TAG_CLIENTORDERNO);
    v.sOrderSide = Utilities::getOrderSideText(r.integer(C::C_V_TAG_BUYORSELL));
    v.iQuantity = r.integer(C::C_V_TAG_ORIGQTY);
    v.iPendingQty = r.integer(C::C_V_TAG_PENDINGQTY);
    const QString traded = r.text(C::C_V_TAG_TRADEDQTY);
    // When the record has no traded quantity it is derived from the other two: 100 ordered with 40
    // pending gives 60 traded. The subtraction is done in 64 bits so that extreme values cannot
    // overflow before they are brought back to an int.
    v.iTradedQty = traded.isEmpty() ? saturatedQuantity(qint64(v.iQuantity) - v.iPendingQty) : integerOf(traded);
    // No more can be disclosed than is still pending: 50 disclosed with 40 pending is shown as 40.
    v.iDisclosedQty = std::min(r.integer(C::C_V_TAG_DISCLOSEDQTY), v.iPendingQty);
    v.sPrice = r.text(C::C_V_TAG_ORDPRICE);
    v.sTriggerPrice = r.text(C::C_V_TAG_TRIGPRICE);
    // Assigned only when present, so that otherwise the default of OrderRowValues stays.
    if (const QString protection = r.text(C::C_V_TAG_MARKET_PROTECTION_PERCENTAGE); !protection.isEmpty())
        v.sProtPercentage = protection;
    v.sValidity = Utilities::GetValidityName(r.integer(C::C_V_TAG_VALIDITY), segment);
    const QString gtt = r.text(C::C_V_TAG_GTT_TIME);
    // The time is shown only for a validity of that kind; a time sent with any other validity is
    // ignored and the row shows "-". The caption is trimmed before the comparison, so padding
    // around it does not matter.
    v.sGTTtime = v.sValidity.trimmed() == C::C_S_VALUE_GTT && !gtt.isEmpty() ? pairsOf(gtt) : kNoGttTime;
    v.sDays = r.text(C::C_V_TAG_ORDGTD);
    v.sParticipantId = r.text(C::C_V_TAG_PARTICIPANT_ID);
    v.sExchangeOrderId = exchangeOrderIdOf(r.text(C::C_V_TAG_ORDEXCHORDERNO));
    v.sGatewayOrderId = r.text(C::C_V_TAG_GATEWAYORDERNO);
    v.sOrderTime = r.text(C::C_V_TAG_ORDERTIME);
    v.sDisplayTime = displayTimeOf(v.sOrderTime);
    v.sReason = r.text(C::C_V_TAG_ERRSTRING);
    v.iOrderStatus = r.integer(C::C_V_TAG_ORDSTATUS);
    v.sProductType = Utilities::getProductTypeText(r.text(C::C_V_TAG_PRODUCTTYPE), segment);
    v.sAMOId = r.text(C::C_V_TAG_AMOID);
    v.iPreOrderStatus = digitsValue(r.view(C::C_V_TAG_PRE_ORDER)).value_or(0);
    v.sInitiatedFrom = r.text(C::C_V_TAG_INITIATED_FROM);
    v.sModifiedFrom = r.text(C::C_V_TAG_MODIFIED_FROM);
    const QString remarks = r.text(C::C_V_TAG_USER_REMARKS);
    // One missing channel is enough for both to be taken from the remarks, replacing the one that
    // was sent. The letters stand at positions 24 and 23 counted from 0, so a remarks text of
    // exactly 24 characters gives a modified label and an empty initiated one.
    if ((v.sInitiatedFrom.isEmpty() || v.sModifiedFrom.isEmpty()) && !remarks.isEmpty()) {
        v.sInitiatedFrom = remarksLabel(remarks, 24);
        v.sModifiedFrom = remarksLabel(remarks, 23);
    }
    v.iLegIndicator = r.integer(C::C_V_TAG_LEGINDICATOR);
    const QString fill = r.text(C::C_V_TAG_FILLTYPE);
    v.sFillType = fill.isEmpty() ? QString() : Utilities::getFillTypeValueFromText(fill);
    v.sPrivateOrder = r.text(C::C_V_TAG_PRIVATEORDER);
    v.sCOL = r.text(C::C_V_TAG_COL);
    v.oScrip = Scrip::createScrip(fields);
    return v;
}

// Trade counterpart of orderValuesOf. The segment is handed back separately because the caller
// needs it later to format the price of an alert.
TradeRowValues tradeValuesOf(const TaggedFields &fields, int &segment)
{
    const Record r(fields);
    TradeRowValues v;
    segment = r.integer(C::C_V_TAG_MKTSEGID);
    v.sGatewayOrderId = r.text(C::C_V_TAG_GATEWAYORDERNO);
    v.iClientOrderId = r.integer(C::C_V_TAG_CLIENTORDERNO);
    v.sExchangeOrderId = exchangeOrderIdOf(r.text(C::C_V_TAG_ORDEXCHORDERNO));
    v.sTradeNo = r.text(C::C_V_TAG_TRADENO);
    v.sOrderSide = Utilities::getOrderSideText(r.integer(C::C_V_TAG_BUYORSELL));
    // In a trade record the quantity tag holds what this trade filled, so it becomes the traded
    // quantity here, whereas orderValuesOf reads the same tag as the ordered quantity.
    v.iTradedQty = r.integer(C::C_V_TAG_ORIGQTY);
    v.sPrice = r.text(C::C_V_TAG_ORDPRICE);
    v.sOrderTime = r.text(C::C_V_TAG_ORDERTIME);
    v.sTradedValue = r.text(C::C_V_TAG_TRADEVALUE);
    v.sProductType = Utilities::getProductTypeText(r.text(C::C_V_TAG_PRODUCTTYPE), segment);
    v.sParticipantId = r.text(C::C_V_TAG_PARTICIPANT_ID);
    // Taken as sent, while an order's display time is computed from its number of seconds.
    v.sDisplayTime = r.text(C::C_V_TAG_TIME);
    v.iPreOrderStatus = digitsValue(r.view(C::C_V_TAG_PRE_ORDER)).value_or(0);
    v.sInitiatedFrom = r.text(C::C_V_TAG_INITIATED_FROM);
    v.sModifiedFrom = r.text(C::C_V_TAG_MODIFIED_FROM);
    v.oScrip = Scrip::createScrip(fields);
    return v;
}

// Joins both numbers, so equal trade numbers under different exchange orders stay apart: trade 71
// of order 1200 has the key "71*1200".
QString tradeKeyOf(const QString &tradeNo, const QString &exchangeOrderId)
{
    return tradeNo + u'*' + exchangeOrderId;
}

QString displayPrice(const QString &wirePrice, int segment, const ScripPtr &scrip)
{
    // The number of decimals depends on the segment and the instrument. Without a scrip, -1 and an
    // empty locator are passed in place of the instrument's own values.
    const DecimalDetails details = Utilities::getExchangeDecimalDetails(segment, scrip ? scrip->getInstrumentId() : -1,
                                                                        scrip ? scrip->getDecimalLocator() : QString());
    return Utilities::ConvertToDecimal(MissingText::orEmpty(wirePrice), details.DecimalDigits,
                                       details.RoundOffDecimalDigits);
}

} // namespace

// --- List model

QHash<int, QByteArray> OrderBookModel::roleNames() const
{
    // Made once rather than on every call.
    static const QHash<int, QByteArray> names{{RowRole, "row"}, {TimeRole, "sTime"}, {StatusRole, "iOrderStatus"}};
    return names;
}

QVariant OrderBookModel::roleValue(const OrderRow &row, int role) const
{
    switch (role) {
    case RowRole:
        // A plain pointer that shares no ownership: it is valid only while a book or another
        // holder keeps the row.
        return QVariant::fromValue(static_cast<QObject *>(row.get()));
    case TimeRole:
        return row->sTime();
    case StatusRole:
        return row->iOrderStatus();
    default:
        return {};
    }
}

// Compares addresses, not keys or contents, so it finds this very object and not another row for
// the same order. Callers treat a negative answer as absent.
int OrderBookModel::positionOf(const OrderDetails *row) const
{
    return indexWhere([row](const OrderRow &candidate) { return candidate.get() == row; });
}

void OrderBookModel::sortByTime()
{
    // The comparison must stay strict: with >=, two rows of equal time would each come before the
    // other, which a sort does not allow.
    sortRows([](const OrderRow &a, const OrderRow &b) { return a->sTime() > b->sTime(); });
}

int OrderBookModel::insertionPointFor(const QString &sTime) const
{
    const auto &all = rows();
    // Finds the first row with an earlier time. In a list of 10:05, 10:03, 10:03, 10:01 a new
    // 10:03 goes to position 3, behind its equals. The list must already be sorted, newest first.
    const auto found = std::upper_bound(all.cbegin(), all.cend(), sTime,
                                        [](const QString &time, const OrderRow &row) { return time > row->sTime(); });
    return int(found - all.cbegin());
}

// Compares the row with its two neighbours first, so a row still in order costs no search. Moving
// up: in 10:05, 10:03, 10:01, if the last becomes 10:04, the search above it gives position 1.
// Moving down: if the first becomes 10:02 instead, the search stops at 10:01 in position 2, and
// one is taken off because the row's own departure shifts the others up, giving 1.
int OrderBookModel::placeByTime(const OrderDetails *row)
{
    const int position = positionOf(row);
    if (position < 0)
        return position;
    const auto &all = rows();
    const QString time = row->sTime();
    const auto first = all.cbegin();
    int target = position;
    if (position > 0 && all[std::size_t(position - 1)]->sTime() < time) {
        // Up: before the first row above it whose time is earlier.
        target = int(std::upper_bound(first, first + position, time,
                                      [](const QString &t, const OrderRow &r) { return t > r->sTime(); }) -
                     first);
    } else if (position + 1 < count() && all[std::size_t(position + 1)]->sTime() > time) {
        // Down: after the last row below it whose time is later.
        target = int(std::lower_bound(first + position + 1, all.cend(), time,
                                      [](const OrderRow &r, const QString &t) { return r->sTime() > t; }) -
                     first) -
                 1;
    }
    moveRow(position, target);
    return target;
}

// --- Manager

OrderListManager::OrderListManager(QObject *parent) : OrderListManager(TradingSession::application(), parent) {}

OrderListManager::OrderListManager(TradingSession &tradingSession, QObject *parent)
    : QObject(parent), session(tradingSession)
{
    if (session.getLoginMode() == C::VAL_MODE_STREAMING)
        subscribeOrderEvents();
}

OrderListManager::~OrderListManager()
{
    // The subscriptions were made with this object's address, so they must end before it goes.
    DataManager::unsubscribeAll(this);
}

void OrderListManager::subscribeOrderEvents()
{
    // The same four codes as in unsubscribeOrderEvents; a code added to one list must be added to
    // the other.
    for (const QString &code : {C::C_V_MSGCODES_ORDER_RESPONSE, C::C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT,
                                C::C_V_MSGCODES_TRADE_RESPONSE, C::C_V_MSGCODES_SLTRIGGER_RESPONSE})
        DataManager::subscribe(this, code);
}

void OrderListManager::unsubscribeOrderEvents()
{
    for (const QString &code : {C::C_V_MSGCODES_ORDER_RESPONSE, C::C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT,
                                C::C_V_MSGCODES_TRADE_RESPONSE, C::C_V_MSGCODES_SLTRIGGER_RESPONSE})
        DataManager::unsubscribe(this, code);
}

bool OrderListManager::removeEventListener(const EventListenerToken &token)
{
    // A token of some other target is refused here with false, so a caller cannot remove a foreign
    // listener through this manager.
    return token.target() == &dispatcher && EventTarget::removeEventListener(token);
}

bool OrderListManager::dispatchEvent(EventBase &event)
{
    return EventTarget::dispatchEvent(&dispatcher, event, EventTarget::Reach::TargetOnly);
}

bool OrderListManager::hasEventListener(const QString &type) const
{
    return EventTarget::hasEventListener(&dispatcher, type);
}

// The dispatcher has no parents, so an event can reach only its own listeners.
bool OrderListManager::willTrigger(const QString &type) const
{
    return hasEventListener(type);
}

// Answers a borrowed pointer, null for an unknown key. Keep the shared row instead if it must
// survive a removal or replacement.
OrderDetails *OrderListManager::orderRow(const QString &sKey) const
{
    const auto found = oOrderList.constFind(sKey);
    return found == oOrderList.cend() ? nullptr : found->get();
}

void OrderListManager::addOrderRow(const QString &sKey, const OrderRow &row)
{
    // A row without a product type never enters the book; mergeOrderRecord applies the same test
    // before it places a new row.
    if (row->oIOrder()->getProductType().isEmpty())
        return;
    placeRow(sKey, row);
}

// Under a used key the new row takes the earlier row's place, so the map and the list hold the
// same rows, each once; then it moves to where its time belongs.
void OrderListManager::placeRow(const QString &sKey, const OrderRow &row)
{
    const auto found = oOrderList.constFind(sKey);
    // The position has to be looked up before the insert below, after which the map no longer
    // leads to the earlier row.
    const int earlier = found == oOrderList.cend() ? -1 : alOrdList.positionOf(found->get());
    oOrderList.insert(sKey, row);
    if (earlier >= 0) {
        alOrdList.replaceAt(earlier, row);
        placeOrderRow(row.get());
    } else {
        // During a merge of several records the list may be out of order, so a binary search could
        // not be relied on; the row is appended and the closing sort places it.
        alOrdList.insert(bSortAfterMerge ? alOrdList.count() : alOrdList.insertionPointFor(row->sTime()), row);
    }
}

void OrderListManager::placeOrderRow(const OrderDetails *row)
{
    // While several records are merged, a move now would be wasted and would search an unsorted
    // list.
    if (!bSortAfterMerge)
        alOrdList.placeByTime(row);
}

void OrderListManager::reKey(const QString &sOldKey, const QString &sNewKey)
{
    // The local copy keeps the row alive while it is under no key. An unknown old key gives null
    // and changes nothing.
    const OrderRow row = oOrderList.take(sOldKey);
    if (!row)
        return;
    // Keeps the id inside the order equal to the key it is stored under.
    row->oIOrder()->setGatewayOrderId(sNewKey);
    const auto found = oOrderList.constFind(sNewKey);
    if (found != oOrderList.cend() && found->get() != row.get()) {
        const int earlier = alOrdList.positionOf(found->get());
        const int own = alOrdList.positionOf(row.get());
        // Two rows now stand for one order. With the earlier row at 1 and this one at 4, slot 1
        // takes this row and slot 4 is removed, leaving it listed once. Replacing shifts nothing,
        // so both positions still hold at the removal.
        if (earlier >= 0 && own >= 0) {
            alOrdList.replaceAt(earlier, row);
            alOrdList.removeAt(own);
        }
    }
    oOrderList.insert(sNewKey, row);
}

namespace {

// A running total of traded quantities.
void addQuantity(int &total, qint64 iQuantity)
{
    // The sum is formed in 64 bits, so adding to a total near the int limit cannot overflow.
    // Negative amounts take a trade out again.
    total = saturatedQuantity(qint64(total) + iQuantity);
}

} // namespace

void OrderListManager::addTradeRow(const QString &sKey, const OrderRow &row)
{
    const auto found = oTradeList.constFind(sKey);
    const int earlier = found == oTradeList.cend() ? -1 : alTradedOrdList.positionOf(found->get());
    if (earlier >= 0) {
        // Takes the replaced trade out of its order's total before the new one is added at the
        // end: with a total of 120, replacing a trade of 50 by one of 30 gives 70 and then 100. It
        // must come before the insert, which overwrites the row that is read here.
        addQuantity(tradedByOrder[(*found)->oIOrder()->getGatewayOrderId()], -qint64((*found)->iTradedQty()));
        oTradeList.insert(sKey, row);
        alTradedOrdList.replaceAt(earlier, row);
        alTradedOrdList.placeByTime(row.get());
    } else {
        oTradeList.insert(sKey, row);
        alTradedOrdList.insert(alTradedOrdList.insertionPointFor(row->sTime()), row);
    }
    addQuantity(tradedByOrder[row->oIOrder()->getGatewayOrderId()], row->iTradedQty());
}

void OrderListManager::processOrderDownloadResponse(const QString &sResponse)
{
    const QList<QStringView> records = recordsOf(sResponse);
    // One record moves its row into place; several are merged first and the list sorted once.
    bSortAfterMerge = records.size() > 1;
    std::exception_ptr firstError;
    for (QStringView record : records) {
        // Catching inside the loop lets the remaining records be merged after one fails; the first
        // error is kept for the end.
        try {
            mergeOrderRecord(record);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (bSortAfterMerge) {
        // Must be cleared before anything can leave this method, or later single updates would no
        // longer move their rows.
        bSortAfterMerge = false;
        alOrdList.sortByTime();
    }
    // Thrown last, so that even a failing reply leaves the good rows merged and sorted.
    if (firstError)
        std::rethrow_exception(firstError);
}

void OrderListManager::mergeOrderRecord(QStringView record)
{
    const OrderRowValues values = orderValuesOf(TaggedFields(record));
    // Tracks the highest client order number seen, even for a record that gives no row: after 7,
    // 12 and 9, getMaxClientOrderNo answers 13.
    iNewClientOrderNo = std::max(iNewClientOrderNo, values.iClientOrderId);
    const QString &gatewayKey = values.sGatewayOrderId;
    // With this flag set no existing row is looked up and each record makes a new row; placeRow
    // then replaces an earlier row under the same key.
    if (!C::isIntialOrdDN) {
        if (OrderDetails *row = orderRow(gatewayKey)) {
            row->updateOrderDetails(values);
            placeOrderRow(row);
            return;
        }
        const QString clientKey = QString::number(values.iClientOrderId);
        // No row has this gateway id yet, but one may be waiting under its client order number.
        // That row is updated and re-keyed, so the order does not appear twice.
        if (OrderDetails *row = orderRow(clientKey)) {
            row->updateOrderDetails(values);
            reKey(clientKey, gatewayKey);
            const int position = alOrdList.positionOf(row);
            // The row object stays the same and goes back into its own slot; placeOrderRow then
            // moves it if its time has changed.
            if (position >= 0)
                alOrdList.replaceAt(position, oOrderList.value(gatewayKey));
            placeOrderRow(row);
            return;
        }
    }
    OrderRow row(OrderDetails::createOrderDetails(values).release());
    if (!row->oIOrder()->getProductType().isEmpty())
        placeRow(gatewayKey, row);
}

void OrderListManager::processTradeDownloadResponse(const QString &sResponse, bool bShowAlert)
{
    std::exception_ptr firstError;
    // Unlike the order merge there is no closing sort, as addTradeRow puts each trade straight
    // into its place.
    for (QStringView record : recordsOf(sResponse)) {
        try {
            addTradeRecord(TaggedFields(record), bShowAlert);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

void OrderListManager::addTradeRecord(const TaggedFields &record, bool bShowAlert)
{
    int segment = 0;
    const TradeRowValues values = tradeValuesOf(record, segment);
    const QString key = tradeKeyOf(values.sTradeNo, values.sExchangeOrderId);
    // A trade already in the book is left as it is, so repeating a download neither counts its
    // quantity twice nor raises its alert again.
    if (oTradeList.contains(key))
        return;
    OrderRow row(OrderDetails::createTradeDetails(values).release());
    addTradeRow(key, row);
    if (bShowAlert)
        showTradeAlert(*row, segment);
}

void OrderListManager::showTradeAlert(const OrderDetails &row, int iMarketSegmentId)
{
    const OrderPtr order = row.oIOrder();
    const ScripPtr scrip = order->getScripDetails();
    // Builds number, side, description, series, quantity@price and status, in that order. Without
    // a scrip the description and series are empty but their spaces stay.
    const QString text = QStringLiteral("TRADE: NO ") + row.sTradeNo() + u' ' + order->getOrderSide() + u' ' +
                         (scrip ? scrip->getScripDesc() : QString()) + u' ' + (scrip ? scrip->getSeries() : QString()) +
                         u' ' + QString::number(row.iTradedQty()) + u'@' +
                         displayPrice(order->getPrice(), iMarketSegmentId, scrip) + u' ' +
                         Utilities::getOrderStatus(C::C_V_ORDERSTATUS_EXECUTED);
    session.ShowTriggeredAlert(text);
}

void OrderListManager::processOrderDownloadResponseWithGatewayOrderId(const QString &sResponse,
                                                                      const QString &sGatewayOrderNo, OrderDetails *oRow)
{
    if (!oRow || !oRow->oIOrder())
        return;
    for (QStringView record : recordsOf(sResponse)) {
        const TaggedFields fields(record);
        // Uses the first record with this gateway number and takes over its scrip alone; the row's
        // quantities, prices and status are not touched.
        if (fields.view(C::C_V_TAG_GATEWAYORDERNO) == sGatewayOrderNo) {
            oRow->oIOrder()->setScripDetails(Scrip::createScrip(fields));
            return;
        }
    }
}

// Joins tag=value pairs with '|', the same form in which the reply records are read. The values
// are inserted unchanged.
QString OrderListManager::downloadRequest(const QString &sMessageCode, const QString &sUserCode, const QString &sSessionId,
                                          const QString &sProfileCon, const QString &sTransactionCon)
{
    return QString::number(C::C_V_TAG_MSGCODE) + u'=' + sMessageCode + u'|' + QString::number(C::C_V_TAG_USERCODE) + u'=' +
           sUserCode + u'|' + QString::number(C::C_V_TAG_SESSIONID) + u'=' + sSessionId + u'|' +
           QString::number(C::C_V_TAG_QJ_PROFILE_CON) + u'=' + sProfileCon + u'|' +
           QString::number(C::C_V_TAG_QJ_TRANSACTION_CON) + u'=' + sTransactionCon;
}

namespace {

// The reply codes every download answers alike. True when the reply is left to parse.
bool replyToParse(TradingSession &session, const QString &reply, bool bReportServerFailure)
{
    // Stops a null reply only; an empty text that is not null goes on to the tests below.
    if (reply.isNull())
        return false;
    if (ReplyCode::is(reply, C::C_V_SESSION_EXPIRE)) {
        session.sessionExpired();
        return false;
    }
    if (reply == QString::number(C::C_V_WEBSERVER_EXCEPTION)) {
        // The two order downloads ask for this report, whereas the trade download passes false and
        // drops the reply silently.
        if (bReportServerFailure)
            session.handleHTTPException(C::C_V_WEBSERVER_EXCEPTION);
        return false;
    }
    return true;
}

void traceSkipped(const char *method, const std::exception &e)
{
    Utilities::writeTrace(lcBl(), kClassName, QString::fromLatin1(method), QString::fromUtf8(e.what()));
}

} // namespace

void OrderListManager::downloadOrderDetails(const QString &sUserCode, const QString &sSessionId, const QString &sProfileCon,
                                            const QString &sTransactionCon)
{
    // Becomes null if the manager is destroyed before the reply comes. The callback tests it
    // first, so neither the manager nor the session pointer is used after that.
    QPointer<OrderListManager> self(this);
    TradingSession *target = &session;
    session.sendHTTPRequest(
        downloadRequest(C::C_V_MSGCODES_ORDERBOOK, sUserCode, sSessionId, sProfileCon, sTransactionCon),
        [self, target](const QString &reply) {
            if (!self || !replyToParse(*target, reply, true))
                return;
            // The merge rethrows its first failed record; here that is traced so it does not leave
            // the callback, and the rows already merged remain.
            try {
                self->processOrderDownloadResponse(reply);
            } catch (const std::exception &e) {
                traceSkipped("downloadOrderDetails", e);
            }
        },
        [] {});
}

// Sends the same order book request as downloadOrderDetails: the gateway number is not part of it,
// but picks the record out of the reply.
void OrderListManager::downloadOrderDetailsWithGatewayOrderId(const QString &sUserCode, const QString &sGatewayOrderNo,
                                                              const QString &sSessionId, const QString &sProfileCon,
                                                              const QString &sTransactionCon)
{
    QPointer<OrderListManager> self(this);
    TradingSession *target = &session;
    session.sendHTTPRequest(
        downloadRequest(C::C_V_MSGCODES_ORDERBOOK, sUserCode, sSessionId, sProfileCon, sTransactionCon),
        [self, target, sGatewayOrderNo](const QString &reply) {
            if (!self || !replyToParse(*target, reply, true))
                return;
            try {
                // The row is looked up when the reply arrives, not when the request is sent, so a
                // row removed in between gives null, which the method ignores.
                self->processOrderDownloadResponseWithGatewayOrderId(reply, sGatewayOrderNo,
                                                                     self->orderRow(sGatewayOrderNo));
            } catch (const std::exception &e) {
                traceSkipped("downloadOrderDetailsWithGatewayOrderId", e);
            }
        },
        [] {});
}

void OrderListManager::downloadTradeDetails(const QString &sUserCode, const QString &sSessionId, const QString &sProfileCon,
                                            const QString &sTransactionCon)
{
    QPointer<OrderListManager> self(this);
    TradingSession *target = &session;
    session.sendHTTPRequest(
        downloadRequest(C::C_V_MSGCODES_TRADEBOOK, sUserCode, sSessionId, sProfileCon, sTransactionCon),
        [self, target](const QString &reply) {
            if (!self || !replyToParse(*target, reply, false))
                return;
            try {
                // No alerts for downloaded trades, since a whole book would otherwise raise one
                // for each trade it adds.
                self->processTradeDownloadResponse(reply, false);
            } catch (const std::exception &e) {
                traceSkipped("downloadTradeDetails", e);
            }
        },
        [] {});
}

void OrderListManager::downloadWholeBook()
{
    // The session values are read at the moment of the call, so a later call uses whatever the
    // session holds then.
    downloadOrderDetails(session.getUserCode(), session.getQJToken(), session.getQJProfileDBConString(),
                         session.getQJTransactionDBConString());
}

int OrderListManager::getMaxClientOrderNo()
{
    // Each call uses up a number, even if no order follows, so two calls never answer the same
    // one.
    return ++iNewClientOrderNo;
}

void OrderListManager::removeFromOrderList(const QString &sKey)
{
    // The shared copy keeps the row alive until its place in the list has been found by address.
    // The trade book and its totals are left alone.
    const OrderRow row = oOrderList.take(sKey);
    if (!row)
        return;
    // The others keep their order.
    alOrdList.removeAt(alOrdList.positionOf(row.get()));
}
