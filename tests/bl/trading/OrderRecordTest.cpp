/*
 * Checks how orders are created, preset and copied, and how the rows that wrap them are built from
 * book and trade records. The instrument id selects the class of the order, and OrderDetails puts
 * that order into a row together with status, traded quantities and a snapshot of the old values.
 * Creating a row normalises some fields which a later update stores as given, so the two paths are
 * tested apart. The last tests cover the signals a row sends on a change and its use as an event
 * target.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "bl/trading/OrderDetails.h"
#include "bl/trading/OrderManager.h"
#include "common/EventBase.h"
#include "support/TestHelpers.h"
#include "tests/bl/trading/OrderFixtures.h"

using namespace orderfixture;

namespace {

enum class Kind
{
    None,
    Cash,
    Future,
    Option
};

// Names the class of an order so that tests can compare kinds as plain values. None stands both
// for a null pointer and for an order of some other class.
Kind kindOf(const OrderPtr &order)
{
    if (!order)
        return Kind::None;
    if (std::dynamic_pointer_cast<CashNSpotOrder>(order))
        return Kind::Cash;
    // Option is asked before Future, so an order that would match both counts as an option.
    if (std::dynamic_pointer_cast<OptionOrder>(order))
        return Kind::Option;
    if (std::dynamic_pointer_cast<FutureOrder>(order))
        return Kind::Future;
    return Kind::None;
}

// An order row as a book record gives it: a GTT order whose snapshot must equal its values.
OrderRowValues bookRecord()
{
    OrderRowValues values;
    values.sOrderSide = QStringLiteral("SELL");
    values.sOrderType = QStringLiteral("SL");
    // The quantities fit together: 100 ordered is 60 pending plus 40 traded.
    values.iQuantity = 100;
    values.sPrice = QStringLiteral("1005");
    values.sTriggerPrice = QStringLiteral("1000");
    values.sProductType = QStringLiteral("INTRADAY");
    values.sValidity = QStringLiteral("GTT");
    values.sDays = QStringLiteral("3");
    // An index future, so rows made from these values hold a FutureOrder.
    values.oScrip = makeScrip(nseIndexFuture);
    values.iDisclosedQty = 50;
    values.sOrderTime = QStringLiteral("1420000000");
    values.sGatewayOrderId = QStringLiteral("GW12345");
    values.sExchangeOrderId = QStringLiteral("EX987");
    values.iClientOrderId = 7;
    values.sAMOId = QStringLiteral("AMO1");
    // Becomes the row's sTime. The number in sOrderTime above goes into the order instead.
    values.sDisplayTime = QStringLiteral("2025-01-02 101530");
    values.sParticipantId = QStringLiteral("P1");
    values.iPendingQty = 60;
    values.iTradedQty = 40;
    values.iOrderStatus = Constants::C_V_ORDERSTATUS_PENDING;
    values.sReason = QStringLiteral("none");
    values.iPreOrderStatus = 2;
    values.sInitiatedFrom = QStringLiteral("A");
    values.sModifiedFrom = QStringLiteral("B");
    // Given without colons and with validity GTT, the only validity for which the tests below
    // expect a stored time.
    values.sGTTtime = QStringLiteral("101530");
    values.sProtPercentage = QStringLiteral("250");
    values.iLegIndicator = 3;
    values.sFillType = QStringLiteral("8");
    values.sPrivateOrder = QStringLiteral("5");
    // Creation turns ON into 2, whereas an update keeps it as ON.
    values.sCOL = QStringLiteral("ON");
    return values;
}

} // namespace

TEST(OrderManager, CreatesTheKindTheInstrumentIdCallsFor)
{
    // Ids next to each other can differ in kind: 3 and 4 are options, while 2 and 5 are futures.
    // Ids 19 to 22 have no order kind, and neither do -1 and 24, which stand for unknown ids.
    const struct
    {
        int id;
        Kind kind;
    } cases[] = {
        {0, Kind::Cash},    {6, Kind::Cash},    {7, Kind::Cash},    {10, Kind::Cash},   {1, Kind::Future},
        {2, Kind::Future},  {5, Kind::Future},  {8, Kind::Future},  {9, Kind::Future},  {11, Kind::Future},
        {12, Kind::Future}, {13, Kind::Future}, {16, Kind::Future}, {17, Kind::Future}, {18, Kind::Future},
        {31, Kind::Future}, {34, Kind::Future}, {35, Kind::Future}, {36, Kind::Future}, {3, Kind::Option},
        {4, Kind::Option},  {23, Kind::Option}, {19, Kind::None},   {20, Kind::None},   {21, Kind::None},
        {22, Kind::None},   {-1, Kind::None},   {24, Kind::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(kindOf(OrderManager::createOrder(c.id)), c.kind);
    }
}

TEST(OrderManager, PresettingTheNoOrderOfAnIndexGivesNoOrder)
{
    // An id without an order kind yields a null order. Both preset functions pass the null on, so
    // a caller has to check the result only once, at the end.
    const OrderPtr none = OrderManager::createOrder(19);
    EXPECT_EQ(OrderManager::setNewOrder(none), nullptr);
    EXPECT_EQ(OrderManager::setModifyOrder(none, 10), nullptr);
}

TEST(OrderManager, NewOrderClearsTheEarlierOrdersIdsAndKeepsTheRest)
{
    OrderPtr order = makeOrder<FutureOrder>(makeScrip(nseIndexFuture), QStringLiteral("100.05"), 50, [](IOrder &o) {
        // Starts as a modify request with all its ids filled in, so that each value reset below is
        // seen to change.
        o.setOrderRequestType(Constants::C_V_ORDER_REQUEST_MODIFY);
        o.setOrderType(QStringLiteral("SL"));
        o.setTriggerPrice(QStringLiteral("100.00"));
        o.setGatewayOrderId(QStringLiteral("GW12345"));
        o.setExchangeOrderId(QStringLiteral("EX1"));
        o.setAMOId(QStringLiteral("AMO1"));
        o.setOrderTime(QStringLiteral("1420000000"));
        o.setClientOrderId(42);
    });
    // The order is changed in place and the same pointer comes back; no copy is made.
    EXPECT_EQ(OrderManager::setNewOrder(order), order);
    EXPECT_EQ(order->getOrderRequestType(), 1);
    // The client order number goes back to 1 rather than to 0 or empty, unlike the text ids below,
    // which are cleared.
    EXPECT_EQ(order->getClientOrderId(), 1);
    EXPECT_EQ(order->getGatewayOrderId(), QString());
    EXPECT_EQ(order->getExchangeOrderId(), QString());
    EXPECT_EQ(order->getAMOId(), QString());
    EXPECT_EQ(order->getOrderTime(), QString());
    // The side was not set in the lambda above; it comes from makeOrder() and is kept.
    EXPECT_EQ(order->getOrderSide(), QStringLiteral("BUY"));
    EXPECT_EQ(order->getOrderType(), QStringLiteral("SL"));
    EXPECT_EQ(order->getQuantity(), 50);
    EXPECT_EQ(order->getPrice(), QStringLiteral("100.05"));
    EXPECT_EQ(order->getTriggerPrice(), QStringLiteral("100.00"));

    // Replaces the quantity of 50 by the given 30 and sets the request type to 2. The result is
    // read through `order` itself, since the change is made in place.
    OrderManager::setModifyOrder(order, 30);
    EXPECT_EQ(order->getOrderRequestType(), 2);
    EXPECT_EQ(order->getQuantity(), 30);
}

TEST(OrderClone, CopiesEveryFieldIntoItsOwnKindAndSharesTheInstrument)
{
    const ScripPtr scrip = makeScrip(nseEquity);
    // One order of each class, because clone() has to return the class of its original even when
    // called through the common base.
    const OrderPtr kinds[] = {std::make_shared<CashNSpotOrder>(), std::make_shared<FutureOrder>(),
                              std::make_shared<OptionOrder>()};
    for (const OrderPtr &original : kinds) {
        // The values differ from an empty order's, so a field left out of the copy shows up as a
        // mismatch. A field added to the orders needs a setter here and a check below.
        original->setOrderRequestType(4);
        original->setOrderSide(QStringLiteral("SELL"));
        original->setOrderType(QStringLiteral("SL"));
        original->setQuantity(75);
        original->setProtPercentage(QStringLiteral("250"));
        original->setPrice(QStringLiteral("10.05"));
        original->setTriggerPrice(QStringLiteral("10.00"));
        original->setProductType(QStringLiteral("MTF"));
        original->setValidity(QStringLiteral("GTD"));
        original->setDays(QStringLiteral("9"));
        original->setGTTtime(QStringLiteral("101530"));
        original->setScripDetails(scrip);
        original->setDisclosedQty(15);
        original->setOrderTime(QStringLiteral("99"));
        original->setGatewayOrderId(QStringLiteral("GW"));
        original->setExchangeOrderId(QStringLiteral("EX"));
        original->setClientOrderId(8);
        original->setAMOId(QStringLiteral("AMO"));
        original->setMarketStatus(QStringLiteral("AMO"));
        original->setParticipantId(QStringLiteral("P"));
        original->setPrivateOrder(QStringLiteral("6"));
        original->setFillType(QStringLiteral("11"));
        original->setLegIndicator(3);
        original->setCOL(QStringLiteral("2"));

        const OrderPtr copy = original->clone();
        EXPECT_EQ(kindOf(copy), kindOf(original));
        EXPECT_NE(copy, original);
        // The instrument is shared and not copied: both orders point to one object, so a change to
        // it is seen through either.
        EXPECT_EQ(copy->getScripDetails().get(), scrip.get());
        EXPECT_EQ(copy->getOrderRequestType(), 4);
        EXPECT_EQ(copy->getOrderSide(), QStringLiteral("SELL"));
        EXPECT_EQ(copy->getOrderType(), QStringLiteral("SL"));
        EXPECT_EQ(copy->getQuantity(), 75);
        EXPECT_EQ(copy->getProtPercentage(), QStringLiteral("250"));
        EXPECT_EQ(copy->getTriggerPrice(), QStringLiteral("10.00"));
        EXPECT_EQ(copy->getProductType(), QStringLiteral("MTF"));
        EXPECT_EQ(copy->getValidity(), QStringLiteral("GTD"));
        EXPECT_EQ(copy->getDays(), QStringLiteral("9"));
        EXPECT_EQ(copy->getGTTtime(), QStringLiteral("101530"));
        EXPECT_EQ(copy->getDisclosedQty(), 15);
        EXPECT_EQ(copy->getOrderTime(), QStringLiteral("99"));
        EXPECT_EQ(copy->getGatewayOrderId(), QStringLiteral("GW"));
        EXPECT_EQ(copy->getExchangeOrderId(), QStringLiteral("EX"));
        EXPECT_EQ(copy->getClientOrderId(), 8);
        EXPECT_EQ(copy->getAMOId(), QStringLiteral("AMO"));
        EXPECT_EQ(copy->getMarketStatus(), QStringLiteral("AMO"));
        EXPECT_EQ(copy->getParticipantId(), QStringLiteral("P"));
        EXPECT_EQ(copy->getPrivateOrder(), QStringLiteral("6"));
        EXPECT_EQ(copy->getFillType(), QStringLiteral("11"));
        EXPECT_EQ(copy->getLegIndicator(), 3);
        EXPECT_EQ(copy->getCOL(), QStringLiteral("2"));

        // Plain fields are independent after cloning, so the original still has its 10.05.
        copy->setPrice(QStringLiteral("11.00"));
        EXPECT_EQ(original->getPrice(), QStringLiteral("10.05"));
    }
}

TEST(OrderDetails, BookRecordMakesARowWhoseSnapshotIsItsValues)
{
    const OrderRowValues values = bookRecord();
    const auto row = OrderDetails::createOrderDetails(values);
    const OrderPtr order = row->oIOrder();
    ASSERT_EQ(kindOf(order), Kind::Future);
    // The row's order holds the very instrument passed in, not a copy of it.
    EXPECT_EQ(order->getScripDetails(), values.oScrip);
    EXPECT_EQ(order->getOrderSide(), QStringLiteral("SELL"));
    EXPECT_EQ(order->getFillType(), QStringLiteral("8"));
    EXPECT_EQ(order->getPrivateOrder(), QStringLiteral("5"));
    EXPECT_EQ(order->getDisclosedQty(), 50);
    EXPECT_EQ(order->getClientOrderId(), 7);
    EXPECT_EQ(order->getAMOId(), QStringLiteral("AMO1"));
    EXPECT_EQ(order->getParticipantId(), QStringLiteral("P1"));
    EXPECT_EQ(order->getLegIndicator(), 3);
    // The row values name no market status, so the order's stays empty.
    EXPECT_EQ(order->getMarketStatus(), QString());
    // Three values differ from their input: 101530 gains colons, ON becomes 2, and the display
    // time serves as the row's time.
    EXPECT_EQ(order->getGTTtime(), QStringLiteral("10:15:30"));
    EXPECT_EQ(order->getCOL(), QStringLiteral("2"));

    EXPECT_EQ(row->sTime(), QStringLiteral("2025-01-02 101530"));
    EXPECT_EQ(row->iPendingQty(), 60);
    EXPECT_EQ(row->iTradedQty(), 40);
    EXPECT_EQ(row->iOrderStatus(), 5);
    EXPECT_EQ(row->sReason(), QStringLiteral("none"));
    EXPECT_EQ(row->iPreOrderStatus(), 2);
    EXPECT_EQ(row->sInitiatedFrom(), QStringLiteral("A"));
    EXPECT_EQ(row->sModifiedFrom(), QStringLiteral("B"));
    // From here on, the snapshot must equal the current values, so that a row straight from the
    // book shows no difference between old and new.
    EXPECT_EQ(row->sOldPrice(), values.sPrice);
    EXPECT_EQ(row->sOldTrigPrice(), values.sTriggerPrice);
    EXPECT_EQ(row->sOldValidity(), values.sValidity);
    EXPECT_EQ(row->sOldProductType(), values.sProductType);
    EXPECT_EQ(row->sOldDays(), values.sDays);
    EXPECT_EQ(row->sOldOrderType(), values.sOrderType);
    EXPECT_EQ(row->iOldQuantity(), 100);
    EXPECT_EQ(row->iOldDiscQty(), 50);
    EXPECT_EQ(row->iOldTradedQty(), 40);
    EXPECT_EQ(row->iOldPendingQty(), 60);
    EXPECT_EQ(row->iOldOrderStatus(), 5);
    // The row's own GTT field belongs to the order book screen.
    EXPECT_EQ(row->sGTTtime(), QString());
}

TEST(OrderDetails, ColProtectionAndGttTimeAreNormalisedWhenARowIsMade)
{
    // Only the exact capitals ON and OFF are translated, to 2 and 1. Other text, such as on in
    // small letters, is stored unchanged.
    const struct
    {
        QString col;
        QString colStored;
    } cols[] = {{QStringLiteral("ON"), QStringLiteral("2")},
                {QStringLiteral("OFF"), QStringLiteral("1")},
                {QString(), QString()},
                {QStringLiteral("on"), QStringLiteral("on")}};
    for (const auto &c : cols) {
        OrderRowValues values = bookRecord();
        values.sCOL = c.col;
        EXPECT_EQ(OrderDetails::createOrderDetails(values)->oIOrder()->getCOL(), c.colStored) << c.col.toStdString();
    }

    const struct
    {
        // Missing, empty and blank text all become 0. A fraction is cut off and not rounded up:
        // 12.5 is stored as 12.
        std::optional<QString> protection;
        QString stored;
    } protections[] = {{std::nullopt, QStringLiteral("0")},
                       {QString(), QStringLiteral("0")},
                       {QStringLiteral("   "), QStringLiteral("0")},
                       {QStringLiteral("250"), QStringLiteral("250")},
                       {QStringLiteral("12.5"), QStringLiteral("12")}};
    for (const auto &c : protections) {
        OrderRowValues values = bookRecord();
        values.sProtPercentage = c.protection;
        EXPECT_EQ(OrderDetails::createOrderDetails(values)->oIOrder()->getProtPercentage(), c.stored)
            << c.protection.value_or(QStringLiteral("(missing)")).toStdString();
    }

    const struct
    {
        // A time is kept only for a GTT order and only when it is complete. Six digits get colons,
        // a text that already has them stays as it is, and a four-digit 1015 or a DAY order gives
        // a dash.
        std::optional<QString> time;
        QString validity;
        QString stored;
    } times[] = {{QStringLiteral("101530"), QStringLiteral("GTT"), QStringLiteral("10:15:30")},
                 {QStringLiteral("10:15:30"), QStringLiteral("GTT"), QStringLiteral("10:15:30")},
                 {QStringLiteral("1015"), QStringLiteral("GTT"), QStringLiteral("-")},
                 {QStringLiteral("101530"), QStringLiteral("DAY"), QStringLiteral("-")},
                 {std::nullopt, QStringLiteral("GTT"), QStringLiteral("-")}};
    for (const auto &c : times) {
        OrderRowValues values = bookRecord();
        values.sGTTtime = c.time;
        values.sValidity = c.validity;
        EXPECT_EQ(OrderDetails::createOrderDetails(values)->oIOrder()->getGTTtime(), c.stored)
            << c.time.value_or(QStringLiteral("(missing)")).toStdString();
    }
}

TEST(OrderDetails, UpdateKeepsTheRowsOrderAndStoresColAndProtectionAsGiven)
{
    const auto row = OrderDetails::createOrderDetails(bookRecord());
    const OrderPtr order = row->oIOrder();
    OrderRowValues values = bookRecord();
    // An option instrument on a row that was created for a future, to show that an update does not
    // pick the order class again.
    values.oScrip = makeScrip(nseIndexOption);
    values.sProtPercentage = QStringLiteral("12.5");
    values.iPendingQty = 20;
    values.sPrice = QStringLiteral("1010");
    values.sGTTtime = std::nullopt;
    row->updateOrderDetails(values);

    // The order object survives the update, so pointers to it stay good. It takes the new
    // instrument but remains a FutureOrder.
    EXPECT_EQ(row->oIOrder(), order);
    EXPECT_EQ(kindOf(order), Kind::Future);
    // Here the update differs from creation: ON is not turned into 2, and 12.5 is not cut to 12.
    EXPECT_EQ(order->getCOL(), QStringLiteral("ON"));
    EXPECT_EQ(order->getProtPercentage(), QStringLiteral("12.5"));
    EXPECT_EQ(order->getPrice(), QStringLiteral("1010"));
    // The time is still normalised on this path, so a missing one becomes a dash.
    EXPECT_EQ(order->getGTTtime(), QStringLiteral("-"));
    EXPECT_EQ(order->getScripDetails(), values.oScrip);
    EXPECT_EQ(row->iPendingQty(), 20);
    // The snapshot is renewed along with the current values, so the old pending quantity is 20 and
    // no longer 60.
    EXPECT_EQ(row->iOldPendingQty(), 20);
    EXPECT_EQ(row->sOldPrice(), QStringLiteral("1010"));
}

TEST(OrderDetails, TradeRecordMakesARowWithoutStatusOrSnapshot)
{
    TradeRowValues values;
    values.sOrderSide = QStringLiteral("BUY");
    values.sTradeNo = QStringLiteral("T1");
    values.sExchangeOrderId = QStringLiteral("EX1");
    values.sGatewayOrderId = QStringLiteral("GW12345");
    values.iClientOrderId = 5;
    values.iTradedQty = 25;
    values.sPrice = QStringLiteral("1005");
    values.sTradedValue = QStringLiteral("25125");
    values.sOrderTime = QStringLiteral("1420000000");
    values.sProductType = QStringLiteral("MARGIN");
    values.sParticipantId = QStringLiteral("P1");
    values.oScrip = makeScrip(nseEquity);
    values.sDisplayTime = QStringLiteral("10:15:30");
    values.iPreOrderStatus = 1;
    values.sInitiatedFrom = QStringLiteral("A");
    values.sModifiedFrom = QStringLiteral("B");
    const auto row = OrderDetails::createTradeDetails(values);

    const OrderPtr order = row->oIOrder();
    ASSERT_EQ(kindOf(order), Kind::Cash);
    EXPECT_EQ(order->getPrice(), QStringLiteral("1005"));
    EXPECT_EQ(order->getGatewayOrderId(), QStringLiteral("GW12345"));
    EXPECT_EQ(order->getClientOrderId(), 5);
    // The traded 25 belongs to the row. The quantity of the order inside stays 0, so code that
    // needs a trade's size has to read iTradedQty.
    EXPECT_EQ(order->getQuantity(), 0);
    EXPECT_EQ(row->iTradedQty(), 25);
    EXPECT_EQ(row->sTradeNo(), QStringLiteral("T1"));
    EXPECT_EQ(row->sTradedValue(), QStringLiteral("25125"));
    EXPECT_EQ(row->sTime(), QStringLiteral("10:15:30"));
    EXPECT_EQ(row->iPreOrderStatus(), 1);
    EXPECT_EQ(row->sModifiedFrom(), QStringLiteral("B"));
    // Trades carry no status and take no snapshot, which leaves these fields at 0 or empty.
    EXPECT_EQ(row->iOrderStatus(), 0);
    EXPECT_EQ(row->sOldPrice(), QString());
    EXPECT_EQ(row->iOldQuantity(), 0);
}

TEST(OrderDetails, InstrumentsWithoutAnOrderKindMakeNoRow)
{
    for (int id : {Constants::C_V_INSTRUMENT_INDEX, Constants::C_V_INSTRUMENT_UNDCUR, -1}) {
        OrderRowValues values = bookRecord();
        // The id is changed on the instrument itself, and the trade below shares that instrument,
        // so both creators meet the same id.
        values.oScrip->setInstrumentId(id);
        EXPECT_THROW(OrderDetails::createOrderDetails(values), std::invalid_argument) << id;
        TradeRowValues trade;
        trade.oScrip = values.oScrip;
        EXPECT_THROW(OrderDetails::createTradeDetails(trade), std::invalid_argument) << id;
    }
    // A missing instrument is reported in the same way as one without an order kind, so a caller
    // needs only one handler.
    OrderRowValues withoutInstrument = bookRecord();
    withoutInstrument.oScrip = nullptr;
    EXPECT_THROW(OrderDetails::createOrderDetails(withoutInstrument), std::invalid_argument);
}

TEST(OrderDetails, ARealChangeIsAnnouncedWithNameOldAndNewValue)
{
    OrderDetails row;
    // Hears the general notice, whose arguments are the field's name, its old value and its new
    // value. The two spies below hear the signals of single fields.
    QSignalSpy notices(&row, &OrderDetails::propertyChange);
    QSignalSpy statusChanged(&row, &OrderDetails::iOrderStatusChanged);
    QSignalSpy reasonChanged(&row, &OrderDetails::sReasonChanged);

    row.set_iOrderStatus(5);
    // Setting an equal value is no change and sends nothing, so four calls give two notices.
    row.set_iOrderStatus(5);
    row.set_sReason(QStringLiteral("rejected"));
    row.set_sReason(QStringLiteral("rejected"));

    ASSERT_EQ(notices.count(), 2);
    EXPECT_EQ(notices[0][0].toString(), QStringLiteral("iOrderStatus"));
    EXPECT_EQ(notices[0][1].value<QVariant>().toInt(), 0);
    EXPECT_EQ(notices[0][2].value<QVariant>().toInt(), 5);
    EXPECT_EQ(notices[1][0].toString(), QStringLiteral("sReason"));
    EXPECT_EQ(notices[1][2].value<QVariant>().toString(), QStringLiteral("rejected"));
    EXPECT_EQ(statusChanged.count(), 1);
    EXPECT_EQ(reasonChanged.count(), 1);

    // The order is observed only as a whole: replacing it is a change, editing it is not.
    QSignalSpy orderChanged(&row, &OrderDetails::oIOrderChanged);
    const OrderPtr order = OrderManager::createOrder(0);
    row.set_oIOrder(order);
    order->setPrice(QStringLiteral("1"));
    // The same pointer is set again after the price was edited. It still counts as equal, so the
    // signal count stays at 1.
    row.set_oIOrder(order);
    EXPECT_EQ(orderChanged.count(), 1);
}

TEST(OrderDetails, IsItsOwnEventTarget)
{
    OrderDetails row;
    int heard = 0;
    // Unlike the order list manager, which passes its event calls to a separate dispatcher, a row
    // takes listeners itself.
    const EventListenerToken token = row.addEventListener(QStringLiteral("17"), [&](EventBase &) { ++heard; });
    EXPECT_TRUE(row.hasEventListener(QStringLiteral("17")));
    EXPECT_TRUE(row.willTrigger(QStringLiteral("17")));
    EXPECT_FALSE(row.hasEventListener(QStringLiteral("4")));
    EventBase event(QStringLiteral("17"));
    EXPECT_TRUE(row.dispatchEvent(event));
    EXPECT_EQ(heard, 1);
    // The event names the row as its target, so a handler can tell which row it came from.
    EXPECT_EQ(event.target(), &row);
    EXPECT_TRUE(row.removeEventListener(token));
    EXPECT_FALSE(row.hasEventListener(QStringLiteral("17")));
}
