/*
 * Feeds an order book manager hand-written records and checks the map rows, list rows, alerts and
 * requests that come out. A record is a run of tag=value fields parted by bars, and ^^ joins
 * several records into one reply. The fake session holds the book, collects what it sends or
 * raises, and plays back replies through answer(). An order row is found by its gateway order
 * number (tag 28), or by its client order number (tag 10) while it has no gateway number. The
 * clock, the isIntialOrdDN flag and DataManager are shared by the whole process, so the fixture
 * sets or clears them around each test.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <random>
#include <stdexcept>

#include "bl/trading/OrderListManager.h"
#include "bl/trading/OrderManager.h"
#include "bl/trading/Scrip.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "common/Utilities.h"
#include "support/CheckedModel.h"
#include "tests/bl/trading/FakeTradingSession.h"

using C = Constants;

namespace {

// An NSE cash order record; `extra` fields come first, so they win over the defaults.
QString orderRecord(const QString &extra)
{
    // The default part opens with a bar, so `extra` is passed without a closing one. With
    // 28=G1|12=10 the quantity is 10, although 12=100 follows later in the record.
    return extra + QStringLiteral("|1=1|7=22|31=ABC|32=EQ|43=EQUITIES|12=100|250=100|368=M|72=1|11=1|14=10005|16=1|20=5");
}
QString tradeRecord(const QString &extra)
{
    // Tags 25, 18 and 28 have no default here. The caller gives them, because 25 and 18 form the
    // key of the trade row and 28 names its order.
    return extra + QStringLiteral("|1=1|7=22|31=ABC|43=EQUITIES|11=1|12=10|14=10005|368=M|71=2014-03-05 090703");
}

// Each test starts with a fresh book whose two lists are put under a CheckedModel before any row
// is added.
class OrderListManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::setTimeZone(QTimeZone::utc());
        Clock::setNow(QDateTime(QDate(2014, 3, 5), QTime(9, 7, 3), QTimeZone::utc()));
        // The flag is static and some tests switch it on, one of them without switching it off
        // again, so it is reset before the book starts.
        C::isIntialOrdDN = false;
        session.startBook();
        // The checkers need existing lists, so they can be made only after startBook() has created
        // the book.
        orders.emplace(*book().getOrderList());
        trades.emplace(*book().getTradeList());
    }
    void TearDown() override
    {
        // The checkers were built on the book's lists, so they are released before the book
        // itself.
        orders.reset();
        trades.reset();
        session.book.reset();
        // Subscriptions live in static state and would otherwise carry over into the next test.
        DataManager::Clear();
    }
    // Usable only between startBook() and the reset in TearDown(), since it dereferences
    // session.book without a check.
    OrderListManager &book() { return *session.book; }
    // Map and list hold the same rows, each once.
    void expectInStep()
    {
        OrderBookModel &list = *book().getOrderList();
        // Equal sizes, together with a list position for each mapped row, leave no room for a
        // stray list row as long as the mapped rows are distinct. A failed ASSERT returns from
        // this helper only; the calling test carries on.
        ASSERT_EQ(list.count(), book().orderMap().size());
        for (const OrderRow &row : book().orderMap())
            EXPECT_GE(list.positionOf(row.get()), 0);
    }

    FakeTradingSession session;
    std::optional<CheckedModel> orders;
    std::optional<CheckedModel> trades;
};

TEST_F(OrderListManagerTest, ClientOrderNumbersFollowTheRecordsSeen)
{
    // With no record seen the first number is 1. The call itself uses that number up, so the steps
    // below work on a second session.
    EXPECT_EQ(book().getMaxClientOrderNo(), 1);

    FakeTradingSession login;
    login.startBook();
    C::isIntialOrdDN = true;
    login.book->processOrderDownloadResponse(orderRecord(QStringLiteral("28=G7|10=7")));
    login.book->processOrderDownloadResponse(orderRecord(QStringLiteral("28=G12|10=12")));
    C::isIntialOrdDN = false;
    // A trade's client order number does not count: after orders 7 and 12 and a trade with 90, the
    // next number is 13, not 91.
    login.book->processTradeDownloadResponse(tradeRecord(QStringLiteral("25=T1|28=G7|10=90")), false);
    EXPECT_EQ(login.book->getMaxClientOrderNo(), 13);
    // Asking again moves on without any new record, so two orders placed in a row get different
    // numbers.
    EXPECT_EQ(login.book->getMaxClientOrderNo(), 14);
    // A higher number in a later record lifts the counter even with the flag off: 20 is seen, so
    // 21 comes next.
    login.book->processOrderDownloadResponse(orderRecord(QStringLiteral("28=G20|10=20")));
    EXPECT_EQ(login.book->getMaxClientOrderNo(), 21);
}

TEST_F(OrderListManagerTest, OrderRecordFieldsAsRead)
{
    // Both records carry 12=100 and 250=60, which gives a traded quantity of 100 - 60 = 40. Their
    // 18 fields, 0 and NONE, are two spellings of a missing exchange order number and are both
    // read as empty.
    book().processOrderDownloadResponse(
        orderRecord(QStringLiteral("28=G1|18=0|250=60|13=100|254=1080000000")) + QStringLiteral("^^") +
        orderRecord(QStringLiteral("28=G2|18=NONE|253=|12=100|250=60|16=7|477=101530|513=3|480=AON|903=W|904=M")));
    OrderDetails *first = book().orderRow(QStringLiteral("G1"));
    OrderDetails *second = book().orderRow(QStringLiteral("G2"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->oIOrder()->getExchangeOrderId(), "");
    EXPECT_EQ(second->oIOrder()->getExchangeOrderId(), "");
    EXPECT_EQ(first->iTradedQty(), 40);
    // The result is the 60 found under 250, not the 100 given under 13.
    EXPECT_EQ(first->oIOrder()->getDisclosedQty(), 60);
    EXPECT_EQ(first->oIOrder()->getProductType(), "MARGIN");
    // Without tag 477 the time is a dash; the second record's 477=101530 is split into 10:15:30.
    EXPECT_EQ(first->oIOrder()->getGTTtime(), "-");
    EXPECT_EQ(second->oIOrder()->getGTTtime(), "10:15:30");
    EXPECT_EQ(second->iTradedQty(), 40);
    EXPECT_EQ(second->oIOrder()->getLegIndicator(), 3);
    // The text AON under 480 is stored as the code 1, while a record without that tag leaves the
    // fill type empty.
    EXPECT_EQ(second->oIOrder()->getFillType(), "1");
    EXPECT_EQ(first->oIOrder()->getLegIndicator(), 0);
    EXPECT_EQ(first->oIOrder()->getFillType(), "");
    EXPECT_EQ(second->sInitiatedFrom(), "W");
    EXPECT_EQ(second->sModifiedFrom(), "M");
    EXPECT_FALSE(first->sTime().isEmpty());
}

TEST_F(OrderListManagerTest, RemarksGiveTheChannelLabelsOnlyWhenAChannelTagIsMissing)
{
    // The 23 fillers take positions 0 to 22, which puts M at position 23 and W at 24. The
    // expectations below read the modifying channel from the former and the initiating channel
    // from the latter.
    const QString remarks = QStringLiteral("55=") + QString(23, u'x') + QStringLiteral("MW");
    book().processOrderDownloadResponse(orderRecord(QStringLiteral("28=G1|903=A|904=B|") + remarks) + QStringLiteral("^^") +
                                        orderRecord(QStringLiteral("28=G2|903=A|") + remarks));
    EXPECT_EQ(book().orderRow(QStringLiteral("G1"))->sInitiatedFrom(), "A");
    EXPECT_EQ(book().orderRow(QStringLiteral("G1"))->sModifiedFrom(), "B");
    // G2 has 903 but lacks 904, so both labels come from the remarks and its 903=A is dropped. The
    // two sources are not mixed within one record.
    OrderDetails *fromRemarks = book().orderRow(QStringLiteral("G2"));
    EXPECT_EQ(fromRemarks->sInitiatedFrom(), Utilities::getUserRemarks(u"W"));
    EXPECT_EQ(fromRemarks->sModifiedFrom(), Utilities::getUserRemarks(u"M"));
}

// ZZ is no known product code under 368. An order record needs a known one to become a row,
// whereas a trade is kept without it.
TEST_F(OrderListManagerTest, RecordWithoutProductMakesNoOrderRowButItsTradesStay)
{
    book().processOrderDownloadResponse(orderRecord(QStringLiteral("28=G1|368=ZZ")));
    book().processTradeDownloadResponse(tradeRecord(QStringLiteral("25=T1|28=G1|18=0|368=ZZ")), false);
    EXPECT_TRUE(book().orderMap().isEmpty());
    EXPECT_EQ(book().getOrderList()->count(), 0);
    ASSERT_EQ(book().tradeMap().size(), 1);
    // The key is the trade number, a star and the exchange order number. Since 18=0 reads as
    // empty, nothing follows the star.
    EXPECT_TRUE(book().tradeMap().contains(QStringLiteral("T1*")));
}

TEST_F(OrderListManagerTest, AKnownTradeAddsNothingAndRaisesNoAlert)
{
    book().processTradeDownloadResponse(tradeRecord(QStringLiteral("25=T1|18=E1|28=G1")), true);
    // The key T1*E1 is already taken, so the new quantity 999 and price 1 are ignored: the row
    // keeps its 10 and the alert count stays at 1.
    book().processTradeDownloadResponse(tradeRecord(QStringLiteral("25=T1|18=E1|28=G1|12=999|14=1")), true);
    ASSERT_EQ(book().tradeMap().size(), 1);
    EXPECT_EQ(book().tradeMap().value(QStringLiteral("T1*E1"))->iTradedQty(), 10);
    EXPECT_EQ(session.alerts.size(), 1);
}

TEST_F(OrderListManagerTest, TradeAlertText)
{
    book().processTradeDownloadResponse(tradeRecord(QStringLiteral("25=T1|18=E1|28=G1")), true);
    ASSERT_EQ(session.alerts.size(), 1);
    // The instrument's description is taken from the stored row, so the expected text does not
    // depend on how that description is worded.
    const ScripPtr scrip = book().tradeMap().value(QStringLiteral("T1*E1"))->oIOrder()->getScripDetails();
    // The price 10005 is shown as 100.05 and side 1 as BUY. Two spaces stand between the
    // description and the quantity.
    EXPECT_EQ(session.alerts[0],
              QStringLiteral("TRADE: NO T1 BUY ") + scrip->getScripDesc() + QStringLiteral("  10@100.05 EXECUTED"));
    // The second argument decides on alerts. With false a new trade is still processed but raises
    // none.
    book().processTradeDownloadResponse(tradeRecord(QStringLiteral("25=T2|18=E1|28=G1")), false);
    EXPECT_EQ(session.alerts.size(), 1);
}

TEST_F(OrderListManagerTest, ListsAreNewestFirstWithEmptyTimesLast)
{
    // G2 has no 254 and so an empty time, which sorts below any other text and puts it last. G3
    // has the later of the two times and comes first, giving G3, G1, G2.
    book().processOrderDownloadResponse(orderRecord(QStringLiteral("28=G1|254=1080000000")) + QStringLiteral("^^") +
                                        orderRecord(QStringLiteral("28=G2")) + QStringLiteral("^^") +
                                        orderRecord(QStringLiteral("28=G3|254=1090000000")));
    const OrderBookModel &list = *book().getOrderList();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0)->get(), book().orderRow(QStringLiteral("G3")));
    EXPECT_EQ(list.at(1)->get(), book().orderRow(QStringLiteral("G1")));
    EXPECT_EQ(list.at(2)->get(), book().orderRow(QStringLiteral("G2")));
    EXPECT_EQ(list.data(list.index(0), OrderBookModel::TimeRole).toString(), list.at(0)->get()->sTime());
}

TEST_F(OrderListManagerTest, ARecordUnderAUsedKeyTakesTheEarlierRowsPlace)
{
    // With the flag on, a second record under the same key still leaves one row, now showing the
    // later quantity of 20. The next test covers a repeated key with the flag off.
    C::isIntialOrdDN = true;
    book().processOrderDownloadResponse(orderRecord(QStringLiteral("28=G1|12=10")));
    book().processOrderDownloadResponse(orderRecord(QStringLiteral("28=G1|12=20")));
    expectInStep();
    EXPECT_EQ(book().getOrderList()->count(), 1);
    EXPECT_EQ(book().orderRow(QStringLiteral("G1"))->oIOrder()->getQuantity(), 20);
}

TEST_F(OrderListManagerTest, ARecordForAnUnacknowledgedOrderReKeysItsRow)
{
    auto order = OrderManager::createOrder(C::C_V_INSTRUMENT_EQUITIES);
    order->setScripDetails(Scrip::createScrip(orderRecord(QStringLiteral("28=X")), QStringLiteral("|")));
    order->setOrderRequestType(C::C_V_ORDER_REQUEST_ENTRY);
    order->setProductType(QStringLiteral("MARGIN"));
    order->setQuantity(100);
    // No gateway order number is set, so updateOrderList() files the row under the client order
    // number, as the text "4".
    order->setClientOrderId(4);
    book().updateOrderList(order);
    OrderDetails *sent = book().orderRow(QStringLiteral("4"));
    ASSERT_NE(sent, nullptr);

    // The record's 10=4 leads to the waiting row, which moves from key 4 to key G4. Comparing
    // pointers proves that it is the same OrderDetails object, so pointers to it held elsewhere
    // stay good.
    book().processOrderDownloadResponse(orderRecord(QStringLiteral("28=G4|10=4|20=5")));
    EXPECT_EQ(book().orderRow(QStringLiteral("4")), nullptr);
    EXPECT_EQ(book().orderRow(QStringLiteral("G4")), sent);
    EXPECT_EQ(sent->oIOrder()->getGatewayOrderId(), "G4");
    // Now the row is found by its gateway number and updated in place; only its status changes,
    // from 5 to 7.
    book().processOrderDownloadResponse(orderRecord(QStringLiteral("28=G4|10=4|20=7")));
    EXPECT_EQ(book().orderRow(QStringLiteral("G4")), sent);
    EXPECT_EQ(sent->iOrderStatus(), 7);
    expectInStep();
}

TEST_F(OrderListManagerTest, ABadRecordIsSkippedAndTheRestMerged)
{
    // The faulty record stands in the middle to show that neither the one before it nor the one
    // after it is lost.
    const QString reply = orderRecord(QStringLiteral("28=G1")) + QStringLiteral("^^") +
                          QStringLiteral("28=G2|1=2|7=22|43=INDEX|368=M|12=1|250=1^^") +
                          orderRecord(QStringLiteral("28=G3|10=30"));
    // The error reaches the caller only after the remaining records are merged. G3 is therefore
    // present, and its 10=30 has raised the next client order number to 31.
    EXPECT_THROW(book().processOrderDownloadResponse(reply), std::exception);
    EXPECT_NE(book().orderRow(QStringLiteral("G1")), nullptr);
    EXPECT_EQ(book().orderRow(QStringLiteral("G2")), nullptr);
    EXPECT_NE(book().orderRow(QStringLiteral("G3")), nullptr);
    EXPECT_EQ(book().getMaxClientOrderNo(), 31);
}

TEST_F(OrderListManagerTest, RemovalDropsRowFromMapAndList)
{
    book().processOrderDownloadResponse(orderRecord(QStringLiteral("28=G1")) + QStringLiteral("^^") +
                                        orderRecord(QStringLiteral("28=G2")));
    book().removeFromOrderList(QStringLiteral("G1"));
    // Removing an unknown key changes nothing and raises no error.
    book().removeFromOrderList(QStringLiteral("NONE"));
    expectInStep();
    EXPECT_EQ(book().getOrderList()->count(), 1);
}

TEST_F(OrderListManagerTest, DownloadRequestsAndTheirReplies)
{
    book().downloadOrderDetails(QStringLiteral("UC7"), QStringLiteral("TOKEN"), QStringLiteral("PCON"),
                                QStringLiteral("TCON"));
    book().downloadTradeDetails(QStringLiteral("UC7"), QStringLiteral("TOKEN"), QStringLiteral("PCON"),
                                QStringLiteral("TCON"));
    ASSERT_EQ(session.http.size(), 2u);
    // The two requests differ only in their code under 64: -23 asks for orders and -24 for trades.
    EXPECT_EQ(session.http[0].sText, "64=-23|397=UC7|4=TOKEN|-100=PCON|-101=TCON");
    EXPECT_EQ(session.http[1].sText, "64=-24|397=UC7|4=TOKEN|-100=PCON|-101=TCON");
    // An order request answered with -102 and a trade request answered with -101 both end quietly.
    // The same -101 given to an order request counts as an exception, as the first case below
    // shows.
    session.answer(QStringLiteral("-102"));
    session.answer(QStringLiteral("-101"));
    EXPECT_TRUE(book().orderMap().isEmpty());
    EXPECT_TRUE(session.httpExceptions.isEmpty());

    struct Case
    {
        const char *reply;
        int exceptions;
        int expired;
        // In these cases -100 counts as an expired session even with record text behind it, and
        // that text makes no row. An empty reply has no effect at all.
        int rows;
    } cases[] = {{"-101", 1, 0, 0}, {"-100", 0, 1, 0}, {"-100|28=G1", 0, 1, 0}, {"", 0, 0, 0}};
    for (const Case &c : cases) {
        // A new session for each case lets the counters start at zero.
        FakeTradingSession fresh;
        fresh.startBook().downloadOrderDetails(QStringLiteral("U"), QStringLiteral("T"), QStringLiteral("P"),
                                               QStringLiteral("X"));
        fresh.answer(QString::fromLatin1(c.reply));
        EXPECT_EQ(fresh.httpExceptions.size(), c.exceptions) << c.reply;
        EXPECT_EQ(fresh.iSessionsExpired, c.expired) << c.reply;
        EXPECT_EQ(fresh.book->orderMap().size(), c.rows) << c.reply;
    }

    // The same book takes a normal reply after the earlier codes, so they do not block later
    // downloads.
    book().downloadOrderDetails(QStringLiteral("UC7"), QStringLiteral("TOKEN"), QStringLiteral("PCON"),
                                QStringLiteral("TCON"));
    session.answer(orderRecord(QStringLiteral("28=G1")) + QStringLiteral("^^") + orderRecord(QStringLiteral("28=G2")));
    EXPECT_EQ(book().getOrderList()->count(), 2);
}

TEST_F(OrderListManagerTest, InstrumentRefreshByGatewayOrderNumber)
{
    book().processOrderDownloadResponse(orderRecord(QStringLiteral("28=G1")));
    OrderDetails *row = book().orderRow(QStringLiteral("G1"));
    book().downloadOrderDetailsWithGatewayOrderId(QStringLiteral("UC7"), QStringLiteral("G1"), QStringLiteral("TOKEN"),
                                                  QStringLiteral("PCON"), QStringLiteral("TCON"));
    ASSERT_EQ(session.http.size(), 1u);
    // The request is the same as for a full order download and does not contain G1. The wanted
    // record has to be picked out of the reply by its number.
    EXPECT_EQ(session.http[0].sText, "64=-23|397=UC7|4=TOKEN|-100=PCON|-101=TCON");
    session.answer(orderRecord(QStringLiteral("28=G9|31=OTHER")) + QStringLiteral("^^") +
                   orderRecord(QStringLiteral("28=G1|31=NEWSYM|12=1")));
    // Only the instrument is taken over from the matching record: the symbol changes, but 12=1
    // does not replace the quantity of 100. The G9 record does not touch this row.
    EXPECT_EQ(row->oIOrder()->getScripDetails()->getSymbol(), "NEWSYM");
    EXPECT_EQ(row->oIOrder()->getQuantity(), 100);
}

TEST_F(OrderListManagerTest, StreamingSubscribesToTheFourOrderEventsAndLiteToNone)
{
    // Drops the subscriptions made for the fixture's own book, so that only the two sessions below
    // are involved.
    DataManager::Clear();
    FakeTradingSession lite;
    // The mode has to be set before startBook(), since the book is made and subscribed there.
    lite.iLoginMode = C::VAL_MODE_LITE;
    lite.startBook();
    FakeTradingSession streaming;
    streaming.startBook();
    for (const char *code : {"122", "123", "124", "150"}) {
        EXPECT_TRUE(DataManager::isSubscribed(streaming.book.get(), QString::fromLatin1(code))) << code;
        EXPECT_FALSE(DataManager::isSubscribed(lite.book.get(), QString::fromLatin1(code))) << code;
    }
    // Kept only as a lookup key. The object is gone after the reset, so the pointer must not be
    // dereferenced.
    const OrderListManager *gone = streaming.book.get();
    streaming.book.reset();
    EXPECT_FALSE(DataManager::isSubscribed(gone, QStringLiteral("122")));
}

TEST_F(OrderListManagerTest, ItsEventOperationsGoToItsOwnDispatcherAlone)
{
    const QString type = QStringLiteral("alOrdListChanged");
    EXPECT_FALSE(book().hasEventListener(type));
    int heard = 0;
    QObject *heardOn = nullptr;
    const EventListenerToken token = book().addEventListener(type, [&](EventBase &event) {
        ++heard;
        heardOn = event.currentTarget();
    });
    EXPECT_TRUE(book().hasEventListener(type));
    EXPECT_TRUE(book().willTrigger(type));
    EXPECT_FALSE(book().willTrigger(QStringLiteral("other")));
    // The static call asks about the manager as a target, the member call about the dispatcher
    // behind it. These are two separate sets of listeners.
    EXPECT_FALSE(EventTarget::hasEventListener(&book(), type)) << "the manager itself holds no listener";

    // Book changes are the lists' own notifications: nothing reaches the dispatcher's listeners.
    book().processOrderDownloadResponse(orderRecord(QStringLiteral("28=G1|10=1|254=1000")));
    book().removeFromOrderList(QStringLiteral("G1"));
    EXPECT_EQ(heard, 0);

    CustomEvent event(type, true);
    EXPECT_TRUE(book().dispatchEvent(event));
    EXPECT_EQ(heard, 1);
    EXPECT_NE(heardOn, nullptr);
    // The listener sees the dispatcher as the current target, so a handler cannot get from the
    // event to the book by that route.
    EXPECT_NE(heardOn, &book());

    const EventListenerToken foreign = EventTarget::addEventListener(&book(), type, [](EventBase &) {});
    EXPECT_FALSE(book().removeEventListener(foreign)) << "a registration on another target is not the book's";
    EXPECT_TRUE(book().removeEventListener(token));
    EXPECT_FALSE(book().hasEventListener(type));
    // The listener registered directly on the manager does not count here, although the failed
    // removal left it in place.
    EXPECT_FALSE(book().willTrigger(type));
    CustomEvent again(type, true);
    book().dispatchEvent(again);
    EXPECT_EQ(heard, 1);
}

// Rows move one at a time to their place; whatever the order of updates, both lists stay newest
// first with empty times last, as a full sort would leave them.
TEST_F(OrderListManagerTest, ListsKeepTheirOrderThroughEveryUpdate)
{
    const auto sortedByTime = [](const OrderBookModel &list) {
        const auto &rows = list.rows();
        // The comparison is strict, so neighbours with equal times pass. An empty time is less
        // than any other text and must therefore stand at the end.
        return std::is_sorted(rows.cbegin(), rows.cend(),
                              [](const OrderRow &a, const OrderRow &b) { return a->sTime() > b->sTime(); });
    };
    // The fixed seed repeats the same sequence in every run, so a failing step number can be
    // reproduced.
    std::mt19937 random(7u);
    // Few distinct times, so that equal times and empty ones (254=0) meet often.
    const auto time = [&] { return QString::number(random() % 4 == 0 ? 0 : 1080000000 + int(random() % 6)); };
    for (int i = 0; i < 300; ++i) {
        // Twelve order numbers over 300 steps make most updates hit an existing row, which then
        // has to move rather than be added.
        const int order = int(random() % 12);
        switch (random() % 3) {
        case 0:
            book().processOrderDownloadResponse(orderRecord(QStringLiteral("28=G%1|10=%1|254=%2").arg(order).arg(time())));
            break;
        case 1:
            // Feeds a 122 message, one of the codes the streaming book subscribes to, straight to
            // the handler.
            book().processMessage(QStringLiteral("64=122|23=1|28=G%1|20=5|250=100|253=0|72=1|16=1|368=M|14=10005|"
                                                 "254=%2|1=1|7=22|31=ABC|43=EQUITIES")
                                      .arg(order)
                                      .arg(time()));
            break;
        default:
            // The step number makes each trade number new, so the trade list keeps growing. The
            // times differ only in a last digit from 0 to 2, which makes ties frequent.
            book().processTradeDownloadResponse(
                tradeRecord(QStringLiteral("25=T%1|28=G%2|71=2014-03-05 0907%3").arg(i).arg(order).arg(random() % 3)),
                false);
            break;
        }
        // Checking after each step ends the test at the first update that misplaces a row, and the
        // message gives its number.
        ASSERT_TRUE(sortedByTime(*book().getOrderList())) << i;
        ASSERT_TRUE(sortedByTime(*book().getTradeList())) << i;
        expectInStep();
    }
    EXPECT_EQ(book().getOrderList()->count(), 12);
}

} // namespace
