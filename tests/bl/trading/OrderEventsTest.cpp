/*
 * Feeds the order book the messages and user actions of an order's life and checks the row, its
 * rollback snapshot, the alerts and the downloads that result. The fixture starts a book on a fake
 * session, and helpers build `key=value` messages and orders to hand to it. A new order's row is
 * found by client number until a gateway number is known, then by that. A modification shows in
 * the row at once, and the answer that follows either confirms it or restores the snapshot.
 * Entries in the session's `http` are the evidence that a download was requested.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include <limits>
#include <optional>

#include "bl/trading/OrderListManager.h"
#include "bl/trading/OrderManager.h"
#include "bl/trading/Scrip.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/Utilities.h"
#include "support/CheckedModel.h"
#include "tests/bl/trading/FakeTradingSession.h"

using C = Constants;

namespace {

const QString kInstrument = QStringLiteral("1=1|7=22|31=ABC|32=EQ|43=EQUITIES");

// Field 64 carries the message kind: 123 acknowledges a request, 122 is an order response, 124 a
// trade and 150 a stop-loss trigger.
QString message(const char *code, const QString &fields)
{
    return QStringLiteral("64=") + QString::fromLatin1(code) + u'|' + fields + u'|' + kInstrument;
}
// An order response whose totals are `traded` and `pending`.
QString response(const QString &gateway, int type, int status, int traded, int pending, const QString &extra = {})
{
    // `extra` goes in front of the standard fields, so an 18=0 given there precedes the 18=E1 of
    // the template. Each arg call fills the lowest placeholder left, so the calls must keep the
    // order of %1 to %5.
    return message(
        "122", extra + QStringLiteral(
                           "28=%1|23=%2|20=%3|253=%4|250=%5|13=50|72=1|16=1|368=M|14=10005|15=0|11=1|18=E1|254=1080000000")
                           .arg(gateway)
                           .arg(type)
                           .arg(status)
                           .arg(traded)
                           .arg(pending));
}
QString trade(const QString &gateway, const QString &tradeNo, int quantity)
{
    return message("124", QStringLiteral("28=%1|25=%2|18=E1|12=%3|14=10005|11=1|368=M|254=1080000100|71=2014-03-05 090800")
                              .arg(gateway, tradeNo)
                              .arg(quantity));
}

class OrderEventsTest : public ::testing::Test
{
protected:
    // The time is fixed and the static `isIntialOrdDN` reset before the book starts, so neither
    // the real clock nor a flag left by an earlier test changes a result. The model checker needs
    // the book's order list and is therefore created last.
    void SetUp() override
    {
        Clock::setTimeZone(QTimeZone::utc());
        Clock::setNow(QDateTime(QDate(2014, 3, 5), QTime(9, 7, 3), QTimeZone::utc()));
        C::isIntialOrdDN = false;
        session.startBook();
        checked.emplace(*book().getOrderList());
    }
    // The checker was built on a list obtained from the book, so it goes before the book does, and
    // the book goes before the shared data is cleared.
    void TearDown() override
    {
        checked.reset();
        session.book.reset();
        DataManager::Clear();
    }
    OrderListManager &book() { return *session.book; }
    OrderDetails *row(const QString &key) { return book().orderRow(key); }

    // A buy order for 100 at 10005, a price that the alert text shows as 100.05. The client number
    // is the key under which a sent entry order waits for its gateway number.
    OrderPtr newOrder(int clientNo, int requestType = C::C_V_ORDER_REQUEST_ENTRY)
    {
        OrderPtr order = OrderManager::createOrder(C::C_V_INSTRUMENT_EQUITIES);
        order->setScripDetails(Scrip::createScrip(kInstrument, QStringLiteral("|")));
        order->setOrderRequestType(requestType);
        order->setOrderSide(C::C_S_ORDER_BUY_TEXT);
        order->setOrderType(QStringLiteral("RL"));
        order->setProductType(QStringLiteral("MARGIN"));
        order->setValidity(QStringLiteral("DAY"));
        order->setPrice(QStringLiteral("10005"));
        order->setTriggerPrice(QStringLiteral("0"));
        order->setDays(QStringLiteral("0"));
        order->setQuantity(100);
        order->setClientOrderId(clientNo);
        return order;
    }
    // A pending order of 100 in the book under G1, disclosed 50.
    OrderDetails &pendingOrder(int status = C::C_V_ORDERSTATUS_PENDING)
    {
        // The order enters as a downloaded record, so it has a gateway number and a snapshot
        // without any acknowledgement. The status field stands last so that the number can simply
        // be appended.
        book().processOrderDownloadResponse(
            kInstrument + QStringLiteral("|28=G1|10=3|12=100|250=100|253=0|13=50|368=M|72=1|11=1|14=10005|16=1|21=|20=") +
            QString::number(status));
        return *row(QStringLiteral("G1"));
    }
    // Its quantity, price, trigger price, validity, days, product and disclosed quantity all
    // differ from those of pendingOrder, so a rollback that misses one of them shows up in
    // expectSnapshotValues.
    OrderPtr modification(const QString &gateway, int requestType = C::C_V_ORDER_REQUEST_MODIFY)
    {
        OrderPtr order = newOrder(3, requestType);
        order->setGatewayOrderId(gateway);
        order->setQuantity(70);
        order->setPrice(QStringLiteral("10100"));
        order->setOrderType(QStringLiteral("SL"));
        order->setTriggerPrice(QStringLiteral("10090"));
        order->setValidity(QStringLiteral("GTD"));
        order->setDays(QStringLiteral("3"));
        order->setProductType(QStringLiteral("DELIVERY"));
        order->setDisclosedQty(20);
        return order;
    }
    // The values are those of the record in pendingOrder. The trigger price and days it leaves out
    // must read as empty text, not as 0.
    static void expectSnapshotValues(const OrderDetails &r)
    {
        const OrderPtr o = r.oIOrder();
        EXPECT_EQ(o->getQuantity(), 100);
        EXPECT_EQ(o->getPrice(), "10005");
        EXPECT_EQ(o->getOrderType(), Utilities::getOrderTypeText(1, 1));
        EXPECT_EQ(o->getTriggerPrice(), "");
        EXPECT_EQ(o->getValidity(), "DAY");
        EXPECT_EQ(o->getDays(), "");
        EXPECT_EQ(o->getProductType(), "MARGIN");
        EXPECT_EQ(o->getDisclosedQty(), 50);
        EXPECT_EQ(r.iPendingQty(), 100);
        EXPECT_EQ(r.iTradedQty(), 0);
        EXPECT_EQ(r.iOrderStatus(), C::C_V_ORDERSTATUS_PENDING);
    }

    FakeTradingSession session;
    std::optional<CheckedModel> checked;
};

TEST_F(OrderEventsTest, NewOrderIsClientXmittedLastThenOmsXmittedUnderItsGatewayNumber)
{
    pendingOrder();
    book().updateOrderList(newOrder(4));
    OrderDetails *sent = row(QStringLiteral("4"));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(Utilities::getOrderStatus(sent->iOrderStatus()), "CLIENT XMITTED");
    EXPECT_EQ(book().getOrderList()->at(1)->get(), sent);
    // newOrder sets the days to 0, which the row shows as empty.
    EXPECT_EQ(sent->oIOrder()->getDays(), "");

    book().processMessage(message("123", QStringLiteral("10=4|23=1|19=|28=G4")));
    // The pointer stays the same: the row moves to its new key and is not built again.
    EXPECT_EQ(row(QStringLiteral("4")), nullptr);
    EXPECT_EQ(row(QStringLiteral("G4")), sent);
    EXPECT_EQ(Utilities::getOrderStatus(sent->iOrderStatus()), "OMS XMITTED");
    EXPECT_EQ(sent->iOldOrderStatus(), C::C_V_ORDERSTATUS_OMSXMITTED);
    EXPECT_TRUE(session.http.empty());
}

TEST_F(OrderEventsTest, AcknowledgementWithAnErrorRejectsTheNewOrder)
{
    book().updateOrderList(newOrder(4));
    book().processMessage(message("123", QStringLiteral("10=4|23=1|19=No margin|28=G4")));
    // Even a refused order moves to its gateway number; the text in field 19 decides between
    // rejection and the normal sent state.
    ASSERT_NE(row(QStringLiteral("G4")), nullptr);
    EXPECT_EQ(row(QStringLiteral("G4"))->iOrderStatus(), C::C_V_ORDERSTATUS_GATEWAYREJECT);
    EXPECT_EQ(row(QStringLiteral("G4"))->sReason(), "No margin");
}

TEST_F(OrderEventsTest, ResponseBeforeAcknowledgementReKeysAndDownloads)
{
    book().updateOrderList(newOrder(5));
    OrderDetails *sent = row(QStringLiteral("5"));
    book().processMessage(response(QStringLiteral("G5"), 1, 5, 0, 100, QStringLiteral("10=5|")));
    EXPECT_EQ(row(QStringLiteral("G5")), sent);
    EXPECT_EQ(row(QStringLiteral("5")), nullptr);
    EXPECT_EQ(sent->iOrderStatus(), C::C_V_ORDERSTATUS_PENDING);
    ASSERT_EQ(session.http.size(), 1u);

    // The late acknowledgement must not set the status back to OMS XMITTED; it asks for a second
    // download instead.
    book().processMessage(message("123", QStringLiteral("10=5|23=1|19=|28=G5")));
    EXPECT_EQ(session.http.size(), 2u);
    EXPECT_EQ(sent->iOrderStatus(), C::C_V_ORDERSTATUS_PENDING);

    // The downloaded record for G5 updates the existing row, its symbol turning from ABC to XYZ,
    // and adds no second one.
    session.answer(QStringLiteral("28=G5|10=5|31=XYZ|1=1|7=22|43=EQUITIES|368=M|12=100|250=100"));
    EXPECT_EQ(sent->oIOrder()->getScripDetails()->getSymbol(), "XYZ");
    EXPECT_EQ(book().getOrderList()->count(), 1);
}

TEST_F(OrderEventsTest, SquareOffHasNoRowAndItsAcknowledgementDownloadsTheBook)
{
    book().updateOrderList(newOrder(6, C::C_V_ORDER_REQUEST_SQUAREOFF));
    // The book keeps no row for a square-off, so its acknowledgement matches nothing and a
    // download has to bring in the resulting order.
    EXPECT_TRUE(book().orderMap().isEmpty());
    book().processMessage(message("123", QStringLiteral("10=6|23=1|19=|28=G6")));
    ASSERT_EQ(session.http.size(), 1u);
    EXPECT_TRUE(session.http[0].sText.startsWith(QStringLiteral("64=-23|")));
}

TEST_F(OrderEventsTest, ModificationShowsTheSentOrderAndARefusalRestoresEverySnapshotField)
{
    OrderDetails &r = pendingOrder();
    const OrderPtr sent = modification(QStringLiteral("G1"));
    book().updateOrderList(sent);
    // The row takes over the sent order object itself, while the status stays pending until the
    // request is acknowledged.
    EXPECT_EQ(r.oIOrder(), sent);
    EXPECT_EQ(r.iPendingQty(), 70);
    EXPECT_EQ(r.iOrderStatus(), C::C_V_ORDERSTATUS_PENDING);

    book().processMessage(message("123", QStringLiteral("23=2|19=Price out of range|28=G1")));
    expectSnapshotValues(r);
    EXPECT_EQ(r.sReason(), "Price out of range");
}

TEST_F(OrderEventsTest, AcceptedModificationAndCancellationAreXmitted)
{
    OrderDetails &r = pendingOrder();
    book().updateOrderList(modification(QStringLiteral("G1")));
    book().processMessage(message("123", QStringLiteral("23=2|19=|28=G1")));
    EXPECT_EQ(r.iOrderStatus(), C::C_V_ORDERSTATUS_OMSMODIFYXMITTED);
    book().processMessage(message("123", QStringLiteral("23=3|19=|28=G1")));
    EXPECT_EQ(r.iOrderStatus(), C::C_V_ORDERSTATUS_OMSCANCELXMITTED);
    // An acknowledgement for an unknown order makes the one request counted here, so the two
    // before it made none.
    book().processMessage(message("123", QStringLiteral("23=3|19=|28=UNKNOWN")));
    EXPECT_EQ(session.http.size(), 1u);
}

TEST_F(OrderEventsTest, RefusedModificationResponsesRollBack)
{
    // A modification counts as refused by the marker 456=1300 although its status is 5, by the
    // order-error status, or by a response type the book does not know. Of these cases just the
    // error status raises an alert.
    struct Case
    {
        const char *name;
        int type;
        int status;
        const char *extra;
        int alerts;
    } cases[] = {{"marker 1300", 2, 5, "456=1300|", 0},
                 {"modify with status 11", 2, C::C_V_ORDERSTATUS_ORDERERROR, "", 1},
                 {"unknown response type", 9, 5, "", 0}};
    for (const Case &c : cases) {
        FakeTradingSession fresh;
        fresh.startBook();
        OrderListManager &b = *fresh.book;
        b.processOrderDownloadResponse(
            kInstrument + QStringLiteral("|28=G1|10=3|12=100|250=100|253=0|13=50|368=M|72=1|11=1|14=10005|16=1|20=5"));
        OrderDetails &r = *b.orderRow(QStringLiteral("G1"));
        b.updateOrderList(modification(QStringLiteral("G1")));
        b.processMessage(response(QStringLiteral("G1"), c.type, c.status, 0, 70, QString::fromLatin1(c.extra)));
        EXPECT_EQ(r.oIOrder()->getQuantity(), 100) << c.name;
        EXPECT_EQ(r.oIOrder()->getPrice(), "10005") << c.name;
        EXPECT_EQ(r.iPendingQty(), 100) << c.name;
        EXPECT_EQ(r.iOrderStatus(), C::C_V_ORDERSTATUS_PENDING) << c.name;
        EXPECT_EQ(fresh.alerts.size(), c.alerts) << c.name;
    }
}

TEST_F(OrderEventsTest, ConfirmedModificationTakesTheResponseAndSnapshotsIt)
{
    OrderDetails &r = pendingOrder();
    book().updateOrderList(modification(QStringLiteral("G1")));
    book().processMessage(response(QStringLiteral("G1"), 2, 5, 0, 70, QStringLiteral("18=0|")));
    EXPECT_EQ(r.oIOrder()->getQuantity(), 70);
    EXPECT_EQ(r.iPendingQty(), 70);
    // The response has the last word: its field 13 says 50, so the 20 of the sent order is
    // dropped.
    EXPECT_EQ(r.oIOrder()->getDisclosedQty(), 50);
    // The snapshot moves on too, so a later refusal goes back to 70, not to 100.
    EXPECT_EQ(r.iOldQuantity(), 70);
    EXPECT_EQ(r.iOldOrderStatus(), 5);
    EXPECT_EQ(r.oIOrder()->getExchangeOrderId(), "");
    ASSERT_EQ(session.alerts.size(), 1);
}

TEST_F(OrderEventsTest, OrderAlertText)
{
    struct Case
    {
        // A details message of `~` turns the alert off, whereas an empty one still sends it with
        // nothing after the comma.
        const char *detailsMessage;
        int alerts;
        const char *ending;
    } cases[] = {{"Thank you", 1, "Confirmed, Thank you"}, {"", 1, "Confirmed, "}, {"~", 0, ""}};
    for (const Case &c : cases) {
        FakeTradingSession fresh;
        fresh.sOrderDetailsMessage = QString::fromLatin1(c.detailsMessage);
        fresh.startBook();
        fresh.book->processOrderDownloadResponse(
            kInstrument + QStringLiteral("|28=G1|10=3|12=100|250=100|368=M|72=1|11=1|14=10005|16=1|20=3"));
        fresh.book->processMessage(response(QStringLiteral("G1"), 1, 5, 0, 100));
        ASSERT_EQ(fresh.alerts.size(), c.alerts) << c.detailsMessage;
        if (c.alerts == 0)
            continue;
        const ScripPtr scrip = fresh.book->orderRow(QStringLiteral("G1"))->oIOrder()->getScripDetails();
        EXPECT_EQ(fresh.alerts[0], u' ' + scrip->getScripDesc() + QStringLiteral(" EQ BUY MARGIN ") +
                                       Utilities::getOrderTypeText(1, 1) + QStringLiteral(" 100@100.05 DAY ") +
                                       QString::fromLatin1(c.ending));
    }
}

TEST_F(OrderEventsTest, TradesFillThePendingQuantityOnce)
{
    OrderDetails &r = pendingOrder();
    book().processMessage(trade(QStringLiteral("G1"), QStringLiteral("T1"), 40));
    EXPECT_EQ(r.iTradedQty(), 40);
    EXPECT_EQ(r.iPendingQty(), 60);
    // With 60 still pending the disclosed 50 stands; once nothing is pending it drops to 0.
    EXPECT_EQ(r.oIOrder()->getDisclosedQty(), 50);
    EXPECT_EQ(r.iOrderStatus(), C::C_V_ORDERSTATUS_PENDING);

    // A repeated trade number is ignored: it adds no quantity and no second alert.
    book().processMessage(trade(QStringLiteral("G1"), QStringLiteral("T1"), 40));
    EXPECT_EQ(r.iTradedQty(), 40);
    EXPECT_EQ(session.alerts.size(), 1);

    book().processMessage(trade(QStringLiteral("G1"), QStringLiteral("T2"), 60));
    EXPECT_EQ(r.iPendingQty(), 0);
    EXPECT_EQ(r.oIOrder()->getDisclosedQty(), 0);
    EXPECT_EQ(r.iOrderStatus(), C::C_V_ORDERSTATUS_EXECUTED);
    EXPECT_EQ(r.iOldPendingQty(), 0);
    EXPECT_EQ(r.iOldOrderStatus(), C::C_V_ORDERSTATUS_EXECUTED);
    EXPECT_EQ(book().getTradeList()->count(), 2);
    EXPECT_EQ(session.alerts.size(), 2);
    EXPECT_TRUE(session.http.empty());
}

TEST_F(OrderEventsTest, QuantitiesAsLargeAsAnIntHoldsStopTheTotalsAtTheLimit)
{
    OrderDetails &r = pendingOrder();
    book().processMessage(trade(QStringLiteral("G1"), QStringLiteral("T1"), 40));
    // 40 plus the int maximum does not fit in an int, so the sum stops at the maximum, and the
    // pending quantity stops at 0 instead of going negative.
    book().processMessage(trade(QStringLiteral("G1"), QStringLiteral("T2"), std::numeric_limits<int>::max()));
    EXPECT_EQ(r.iTradedQty(), std::numeric_limits<int>::max());
    EXPECT_EQ(r.iPendingQty(), 0);
    EXPECT_EQ(r.iOrderStatus(), C::C_V_ORDERSTATUS_EXECUTED);

    // A response whose traded and pending quantities add up past the limit: the order's
    // quantity stops there too.
    OrderDetails &other = pendingOrder();
    book().processMessage(response(QStringLiteral("G1"), 1, 5, std::numeric_limits<int>::max(), 10));
    EXPECT_EQ(other.oIOrder()->getQuantity(), std::numeric_limits<int>::max());
    EXPECT_EQ(other.iPendingQty(), 10);

    // A downloaded record without its traded quantity reads it as the quantity less the pending one.
    book().processOrderDownloadResponse(
        kInstrument + QStringLiteral("|28=G2|10=4|12=0|250=-2147483648|13=0|368=M|72=1|11=1|14=10005|16=1|21=|20=1"));
    ASSERT_NE(row(QStringLiteral("G2")), nullptr);
    // 0 less -2147483648 would be 2147483648, one more than an int holds.
    EXPECT_EQ(row(QStringLiteral("G2"))->iTradedQty(), std::numeric_limits<int>::max());
}

TEST_F(OrderEventsTest, ATradeAndItsResponseCountOnceInEitherOrder)
{
    OrderDetails &r = pendingOrder();
    // The response already counts the 40, so trade T1 adds nothing. T2 then lifts the trades to
    // 70, and the repeated response of 40 and 60, now behind, does not lower that. The figures
    // match the larger of the summed trades and the response's total: 40 first, then 70.
    book().processMessage(response(QStringLiteral("G1"), 1, 5, 40, 60));
    book().processMessage(trade(QStringLiteral("G1"), QStringLiteral("T1"), 40));
    EXPECT_EQ(r.iTradedQty(), 40);
    EXPECT_EQ(r.iPendingQty(), 60);

    book().processMessage(trade(QStringLiteral("G1"), QStringLiteral("T2"), 30));
    book().processMessage(response(QStringLiteral("G1"), 1, 5, 40, 60));
    EXPECT_EQ(r.iTradedQty(), 70);
    EXPECT_EQ(r.iPendingQty(), 30);
}

TEST_F(OrderEventsTest, TradeOfAnOrderAwaitingItsModificationDownloadsTheBook)
{
    // While a modification or cancellation is under way, a trade is listed and alerted but leaves
    // the row's pending quantity at 100 and its status as it was. The one request shows that the
    // new figures are left to a download.
    for (const int status : {C::C_V_ORDERSTATUS_OMSMODIFYXMITTED, C::C_V_ORDERSTATUS_OMSCANCELXMITTED}) {
        FakeTradingSession fresh;
        fresh.startBook();
        fresh.book->processOrderDownloadResponse(
            kInstrument + QStringLiteral("|28=G1|10=3|12=100|250=100|13=50|368=M|72=1|11=1|14=10005|16=1|20=") +
            QString::number(status));
        OrderDetails &r = *fresh.book->orderRow(QStringLiteral("G1"));
        fresh.book->processMessage(trade(QStringLiteral("G1"), QStringLiteral("T1"), 40));
        EXPECT_EQ(r.iPendingQty(), 100) << status;
        EXPECT_EQ(r.iOrderStatus(), status);
        EXPECT_EQ(fresh.book->getTradeList()->count(), 1);
        EXPECT_EQ(fresh.alerts.size(), 1);
        EXPECT_EQ(fresh.http.size(), 1u);
    }
}

TEST_F(OrderEventsTest, StopLossTrigger)
{
    book().processMessage(message("150", QStringLiteral("28=NOPE|14=1|18=E|254=1")));
    EXPECT_TRUE(book().orderMap().isEmpty());

    OrderDetails &r = pendingOrder();
    r.oIOrder()->setOrderType(QStringLiteral("SL"));
    r.oIOrder()->setTriggerPrice(QStringLiteral("9990"));
    // The trigger turns the stop-loss order into a regular one: type RL, trigger price 0 and the
    // price from the message. 18=0 stands for no exchange number, and 368=D for a delivery
    // product.
    book().processMessage(message("150", QStringLiteral("28=G1|14=10010|18=0|254=1080000200|368=D")));
    EXPECT_EQ(r.oIOrder()->getOrderType(), "RL");
    EXPECT_EQ(r.oIOrder()->getTriggerPrice(), "0");
    EXPECT_EQ(r.oIOrder()->getPrice(), "10010");
    EXPECT_EQ(r.oIOrder()->getExchangeOrderId(), "");
    EXPECT_EQ(r.oIOrder()->getProductType(), "DELIVERY");
    EXPECT_EQ(r.sOldOrderType(), "RL");
    // The downloaded record had no trigger price, so the 0 here shows that the trigger renewed the
    // snapshot and a later rollback keeps its result.
    EXPECT_EQ(r.sOldTrigPrice(), "0");
    EXPECT_EQ(r.iOrderStatus(), C::C_V_ORDERSTATUS_PENDING);
    EXPECT_TRUE(session.alerts.isEmpty());
}

TEST_F(OrderEventsTest, ModificationOfAnOrderTheBookLacksFails)
{
    EXPECT_THROW(book().updateOrderList(modification(QStringLiteral("NOPE"))), std::runtime_error);
    EXPECT_TRUE(book().orderMap().isEmpty());
    // A null order is ignored: the call must return without throwing.
    book().updateOrderList(nullptr);
}

} // namespace
