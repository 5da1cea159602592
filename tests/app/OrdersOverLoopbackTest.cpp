/*
 * Logs whole sessions on to a scripted broker, submits orders through ExchangeManager and checks
 * that the order and trade books end with the quantities and statuses of the broker's desk. A test
 * logs in with a mode and an order channel, queues the desk steps or web answers it needs before
 * the submit they belong to, and then waits for the books. The desk's events reach the books over
 * the interactive socket, and downloads bring the same state over the web, so several tests check
 * that what arrives by both ways is counted once. The parameterised suites repeat their cases with
 * orders sent over HTTP and over the socket.
 */
#include <QDateTime>
#include <QQuickItem>
#include <QTimeZone>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/TavixCB.h"
#include "ui/components/PopupCB.h"
#include "bl/trading/CashNSpotOrder.h"
#include "bl/trading/ExchangeManager.h"
#include "bl/trading/OrderListManager.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "support/FakeClock.h"
#include "support/LogWatch.h"
#include "support/LoginScreenStandIn.h"
#include "support/LoopbackSessionTest.h"
#include "support/NetworkProbeStandIn.h"
#include "support/QuietServices.h"
#include "support/SessionBroker.h"
#include "support/SessionFixture.h"
#include "support/StoreDirectory.h"
#include "tests/bl/trading/OrderFixtures.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/PopupManager.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Ten times the plain build's wait; compilers define the macro tested above when AddressSanitizer
// is switched on.
constexpr int iQuietMs = 1500;
#else
constexpr int iQuietMs = 150;
#endif

using C = Constants;
using standin::DeskOrder;
using standin::DeskStep;

// The way orders leave the program. login() turns it into the setting of the broker's login reply,
// so it has to be chosen before the session starts.
enum class Channel
{
    Http,
    Socket
};

// Whole sessions against the scripted broker, whose order desk answers and pushes the order
// events; the books are compared with the desk's own at the end.
class OrdersOverLoopback : public standin::LoopbackSessionTest<>
{
protected:
    // Dereferences the list without a check, so call it after login() has succeeded, which waits
    // for oOrderList to exist. Helpers that may run earlier test the pointer first.
    OrderListManager &book() const { return *app.oOrderList; }

    ::testing::AssertionResult login(int iMode, Channel channel)
    {
        // Has to be set before logOn, because the program learns its order channel from this
        // reply: "Y" leads to the socket, "N" to HTTP.
        broker.loginReply.settings[1] = channel == Channel::Socket ? QStringLiteral("Y") : QStringLiteral("N");
        if (!logOn(iMode, Sockets::Interactive, [&] { return app.oOrderList != nullptr; }))
            return ::testing::AssertionFailure() << "the login did not complete";
        // The flag is a static of Constants and outlives a test, so a value left by an earlier
        // session on the other channel shows up here instead of letting a case run on the wrong
        // channel.
        if (C::bORDER_VIA_SOCKET_FOR_TAVIX != (channel == Channel::Socket))
            return ::testing::AssertionFailure() << "the login reply did not set the order channel";
        return ::testing::AssertionSuccess();
    }

    // Returns the immediate answer of SubmitOrder, not the desk's verdict: an order that the desk
    // later refuses also gets "0|Order Submitted". What became of the order has to be read from
    // the book after waiting.
    QString submit(const OrderPtr &order)
    {
        const User &user = *currentUser();
        const UserInfo &info = user.getUserInfo();
        return ExchangeManager::SubmitOrder(order, user.getQJToken(), user.getUserId(), user.getExchangeAllowed(),
                                            info.getQJProfileDBConString(), info.getQJMsmqpath(), info.getOFConString());
    }
    // A price of 100.05 is held by the order as the text "10005", the form in which the tests
    // compare it. The disclosed quantity of 50 is there to be lowered once fewer than 50 are
    // pending.
    static OrderPtr newOrder(int iQuantity = 100)
    {
        return orderfixture::makeOrder<CashNSpotOrder>(orderfixture::makeScrip(orderfixture::nseEquity),
                                                       QStringLiteral("100.05"), iQuantity,
                                                       [](IOrder &o) { o.setDisclosedQty(50); });
    }
    // A modification of the booked order, as the order book row hands it to the order entry.
    static OrderPtr modification(const OrderDetails &row, int iQuantity, const QString &sPrice)
    {
        // The booked order is read and a separate one is built, so preparing a modification leaves
        // the row as it is; the row takes on the new values when the modification is submitted.
        const OrderPtr booked = row.oIOrder();
        return orderfixture::makeOrder<CashNSpotOrder>(orderfixture::makeScrip(orderfixture::nseEquity), sPrice, iQuantity,
                                                       [&](IOrder &o) {
                                                           o.setOrderRequestType(C::C_V_ORDER_REQUEST_MODIFY);
                                                           // The three order numbers and the time are taken
                                                           // over from the booked order, so that the request
                                                           // refers to the existing order instead of placing
                                                           // another. Price and quantity come from the caller.
                                                           o.setGatewayOrderId(booked->getGatewayOrderId());
                                                           o.setExchangeOrderId(booked->getExchangeOrderId());
                                                           o.setClientOrderId(booked->getClientOrderId());
                                                           o.setOrderTime(booked->getOrderTime());
                                                       });
    }

    // Starts the order and the trade download one after the other. The answers arrive later
    // through the event loop, so callers follow this with qWaitFor or settlesInStep before they
    // look at the books.
    void downloadBothBooks()
    {
        const User &user = *currentUser();
        const UserInfo &info = user.getUserInfo();
        book().downloadOrderDetails(user.getUserCode(), user.getQJToken(), info.getQJProfileDBConString(),
                                    info.getQJTransactionDBConString());
        book().downloadTradeDetails(user.getUserCode(), user.getQJToken(), info.getQJProfileDBConString(),
                                    info.getQJTransactionDBConString());
    }

    // Every desk order is a book row under its gateway number with the desk's quantities and
    // status; the trade book holds each desk trade once.
    bool inStepWithDesk() const
    {
        // Without a list there is nothing to compare; returning false keeps a surrounding wait
        // going.
        if (!app.oOrderList)
            return false;
        // After trades of 40 and 60 on an order of 100, the row has to show 100 traded and 0
        // pending, and the trade book has to hold two trades. A row still filed under its client
        // number is not found here and counts as out of step.
        for (const DeskOrder &order : broker.orderDesk.orders()) {
            const OrderDetails *row = book().orderRow(order.sGatewayOrderNo);
            if (!row || row->iTradedQty() != order.iTraded || row->iPendingQty() != order.pending() ||
                row->iOrderStatus() != order.iStatus)
                return false;
        }
        return book().tradeMap().size() == broker.orderDesk.tradeCount();
    }
    // Waits until the books agree with the desk, and a little longer for stray late messages.
    ::testing::AssertionResult settlesInStep()
    {
        // qWaitFor processes Qt events while it polls, so socket and web messages are delivered
        // during the wait. It returns as soon as the books agree and gives up after 5000 ms.
        if (!QTest::qWaitFor([this] { return inStepWithDesk(); }, 5000))
            return ::testing::AssertionFailure() << describeBook();
        // The desk's next step may still be on its way: an instrumented build takes longer to
        // deliver it, so it gets longer to show that nothing more comes.
        QTest::qWait(iQuietMs);
        // Agreement can be a passing state in the middle of a script: both sides may show 40
        // traded before a trade of 60 arrives. The second look compares with the desk as it is by
        // then.
        if (!inStepWithDesk())
            return ::testing::AssertionFailure() << "left the desk's state later: " << describeBook();
        return ::testing::AssertionSuccess();
    }
    // Text for a failed wait. Rows are printed with their map key, so a row that was not re-keyed
    // stands out beside the desk's gateway numbers.
    std::string describeBook() const
    {
        QString text;
        for (const DeskOrder &order : broker.orderDesk.orders())
            text += QStringLiteral("desk %1 traded %2 pending %3 status %4; ")
                        .arg(order.sGatewayOrderNo)
                        .arg(order.iTraded)
                        .arg(order.pending())
                        .arg(order.iStatus);
        if (app.oOrderList) {
            for (auto it = book().orderMap().cbegin(); it != book().orderMap().cend(); ++it)
                text += QStringLiteral("row %1 traded %2 pending %3 status %4; ")
                            .arg(it.key())
                            .arg((*it)->iTradedQty())
                            .arg((*it)->iPendingQty())
                            .arg((*it)->iOrderStatus());
            text += QStringLiteral("trades %1 of %2").arg(book().tradeMap().size()).arg(broker.orderDesk.tradeCount());
        }
        return text.toStdString();
    }
    // Map and list hold the same rows, each once.
    void expectMapAndListInStep() const
    {
        OrderBookModel &orders = *book().getOrderList();
        // Equal counts together with a position for each map row leave no room for a repeated or
        // left-over row in the list: one row listed twice would give 2 against 1. A failing ASSERT
        // leaves this helper, not the calling test.
        ASSERT_EQ(orders.count(), book().orderMap().size());
        for (const OrderRow &row : book().orderMap())
            EXPECT_GE(orders.positionOf(row.get()), 0);
        OrderBookModel &trades = *book().getTradeList();
        ASSERT_EQ(trades.count(), book().tradeMap().size());
        for (const OrderRow &row : book().tradeMap())
            EXPECT_GE(trades.positionOf(row.get()), 0);
    }
    // Looks at popups that are open now, so an alert that was closed is not counted. Popups of
    // other kinds give a null cast and are skipped. Equal messages are listed separately, which
    // lets a test notice a trade announced twice.
    QStringList openAlerts(const QString &sPrefix) const
    {
        QStringList messages;
        for (PopupCB *popup : app.popupManager().openPopups()) {
            if (auto *alert = qobject_cast<AlertsCB *>(popup); alert && alert->message().startsWith(sPrefix))
                messages << alert->message();
        }
        return messages;
    }
    // Counts the requests the broker has received under this code so far. Where a test expects one
    // further download, it takes the count beforehand and compares with that plus one.
    qsizetype downloads(const char *code) { return broker.webRequests(QLatin1StringView(code)).size(); }
};

// One script for the desk and the number of trades the book must hold after it.
struct Sequence
{
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores, as GoogleTest demands.
    const char *name;
    QList<DeskStep> steps;
    int iTrades; // distinct trades, each with its one alert
};

// The parameter is a channel and an index into sequences(). Indexes rather than scripts are
// passed, so the range given at the instantiation has to match the length of that list.
class StreamedSequences : public OrdersOverLoopback, public ::testing::WithParamInterface<std::tuple<Channel, int>>
{
public:
    // Public because the name generator outside the class calls it too. The local static is built
    // on first use, so the list is ready even when names are generated before a test has run.
    static const QList<Sequence> &sequences()
    {
        // The sending of an order enters a row under its client number, which has to end under the
        // gateway number whichever event comes first; hence the changed orders of events.
        // RepeatedTrade delivers one trade of 50 three times and still expects a single trade.
        static const QList<Sequence> all = {
            {"InOrder", {DeskStep::ack(), DeskStep::respond(), DeskStep::trade(40), DeskStep::trade(60)}, 2},
            {"ResponseBeforeAcknowledgement", {DeskStep::respond(), DeskStep::ack(), DeskStep::trade(100)}, 1},
            {"TradeBeforeAcknowledgement", {DeskStep::trade(30), DeskStep::ack(), DeskStep::respond()}, 1},
            {"RepeatedTrade",
             {DeskStep::ack(), DeskStep::respond(), DeskStep::trade(50), DeskStep::repeatTrade(), DeskStep::repeatTrade()},
             1},
            {"TradeAfterItsResponse",
             {DeskStep::ack(), DeskStep::respond(), DeskStep::respondTrade(40), DeskStep::respondTrade(60)},
             2},
        };
        return all;
    }

protected:
    const Sequence &sequence() const { return sequences()[std::get<1>(GetParam())]; }
};

TEST_P(StreamedSequences, BooksEndWithTheDesksQuantitiesAndStatusesEveryTradeOnce)
{
    ASSERT_TRUE(login(C::C_V_MODE_STREAMING, std::get<0>(GetParam())));
    // Queued before the submit, so that the script is in place when the order reaches the desk.
    broker.orderDesk.queueScript(sequence().steps);

    ASSERT_EQ(submit(newOrder()), "0|Order Submitted");
    ASSERT_TRUE(settlesInStep());

    const DeskOrder &order = broker.orderDesk.orders().first();
    // The first order of a fresh session gets client number 1, which is also the key looked up
    // below to show that the temporary entry is gone.
    EXPECT_EQ(order.iClientOrderNo, 1);
    const OrderDetails *row = book().orderRow(order.sGatewayOrderNo);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(book().orderRow(QStringLiteral("1")), nullptr) << "re-keyed from the client number";
    EXPECT_EQ(row->oIOrder()->getGatewayOrderId(), order.sGatewayOrderNo);
    EXPECT_EQ(row->oIOrder()->getExchangeOrderId(), order.sExchangeOrderNo);
    // The order starts with 50 disclosed. After InOrder nothing is pending, so the value must have
    // come down to 0; after RepeatedTrade 50 are pending and 50 may stay.
    EXPECT_LE(row->oIOrder()->getDisclosedQty(), row->iPendingQty());
    EXPECT_EQ(book().tradeMap().size(), sequence().iTrades);
    // The alerts stay open during the test, so their number equals the trades announced; a
    // repeated trade that raised another alert would make it too high.
    EXPECT_EQ(openAlerts(QStringLiteral("TRADE: NO ")).size(), sequence().iTrades);
    expectMapAndListInStep();
    EXPECT_TRUE(broker.orderDesk.requests().first().contains(QStringLiteral("|22=1|")));
}

// Two channels and five indexes give ten tests, with names such as Http_InOrder. Range leaves out
// its upper end, so 0 to 4 are used, and a sixth sequence would need Range(0, 6).
INSTANTIATE_TEST_SUITE_P(Orders, StreamedSequences,
                         ::testing::Combine(::testing::Values(Channel::Http, Channel::Socket), ::testing::Range(0, 5)),
                         [](const ::testing::TestParamInfo<std::tuple<Channel, int>> &info) {
                             return std::string(std::get<0>(info.param) == Channel::Http ? "Http" : "Socket") + "_" +
                                    StreamedSequences::sequences()[std::get<1>(info.param)].name;
                         });

// The parameter goes straight to login(), so a case in this suite runs once for each channel.
class StreamedOrders : public OrdersOverLoopback, public ::testing::WithParamInterface<Channel>
{
};

TEST_P(StreamedOrders, EventsHeldOverADroppedSocketAreReplayedAfterBothBooksWereDownloaded)
{
    ASSERT_TRUE(login(C::C_V_MODE_STREAMING, GetParam()));
    // The last response carries the final totals, so a replayed earlier one cannot have the last word.
    broker.orderDesk.queueScript(
        {DeskStep::ack(), DeskStep::hold(), DeskStep::respond(), DeskStep::trade(40), DeskStep::respondTrade(60)});
    ASSERT_EQ(submit(newOrder()), "0|Order Submitted");
    const QString gateway = QStringLiteral("GW90001");
    // The row appearing under its gateway number shows that the acknowledgement was handled. The
    // events behind hold() have not been sent, so the status checked next is still that of the
    // acknowledgement.
    ASSERT_TRUE(QTest::qWaitFor([&] { return book().orderRow(gateway) != nullptr; }, 5000));
    EXPECT_EQ(book().orderRow(gateway)->iOrderStatus(), C::C_V_ORDERSTATUS_OMSXMITTED);
    // Three steps follow hold(), yet four messages wait: the response, the trade of 40, and a
    // response with its trade of 60.
    EXPECT_EQ(broker.orderDesk.heldCount(), 4);

    // The connection breaks; the books are reloaded and the socket logs in again.
    User &user = *currentUser();
    // The broker's end is closed first and the program is then told of the loss. The downloads
    // start after the disconnect is confirmed, so the trades can reach the books by download
    // alone.
    broker.interactive().closeClient();
    user.changeSocketToDisconnect();
    ASSERT_TRUE(broker.interactive().waitForDisconnect());
    downloadBothBooks();
    ASSERT_TRUE(QTest::qWaitFor([&] { return book().tradeMap().size() == 2; }, 5000));
    // The desk has already made the held trades, so the download shows 40 + 60 = 100 filled and an
    // executed order before one held event has been replayed.
    EXPECT_EQ(book().orderRow(gateway)->iOrderStatus(), C::C_V_ORDERSTATUS_EXECUTED);
    EXPECT_TRUE(openAlerts(QStringLiteral("TRADE: NO ")).isEmpty()) << "downloaded trades raise no alert";

    user.reconnectSocket();
    // The books agree with the desk since the download, so settlesInStep could succeed before the
    // replay began. Waiting for the login and for an empty hold queue first makes sure that the
    // replayed events were sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return user.isIntractivePortConnect() && broker.orderDesk.heldCount() == 0; }, 5000));
    ASSERT_TRUE(settlesInStep());
    const OrderDetails &row = *book().orderRow(gateway);
    // Counting the replayed trades again would give 200 here and a negative pending quantity.
    EXPECT_EQ(row.iTradedQty(), 100);
    EXPECT_EQ(row.iPendingQty(), 0);
    EXPECT_TRUE(openAlerts(QStringLiteral("TRADE: NO ")).isEmpty()) << "replayed trades were known already";
    expectMapAndListInStep();
}

TEST_P(StreamedOrders, RefusalsByTheDeskLeaveTheRowAsTheDeskHasIt)
{
    ASSERT_TRUE(login(C::C_V_MODE_STREAMING, GetParam()));
    // A new order refused on acknowledgement, then a pending one whose modifications are refused
    // by a 1300 response and by an acknowledgement with a reason, and a third accepted.
    broker.orderDesk.queueScript({DeskStep::refuse(QStringLiteral("Price out of range"))});
    // Scripts are used up one per submission, in the order queued: this one belongs to the second
    // new order, the next two to its refused modifications and the last to the accepted one.
    broker.orderDesk.queueScript({DeskStep::ack(), DeskStep::respond()});
    broker.orderDesk.queueScript({DeskStep::reject1300()});
    broker.orderDesk.queueScript({DeskStep::refuse(QStringLiteral("Modification not allowed"))});
    broker.orderDesk.queueScript({DeskStep::ack(), DeskStep::respond()});

    ASSERT_EQ(submit(newOrder()), "0|Order Submitted");
    ASSERT_EQ(submit(newOrder()), "0|Order Submitted");
    ASSERT_TRUE(settlesInStep());
    // The refused order has a gateway number as well, which is why the second order is GW90002.
    const OrderDetails *refused = book().orderRow(QStringLiteral("GW90001"));
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->iOrderStatus(), C::C_V_ORDERSTATUS_GATEWAYREJECT);
    EXPECT_EQ(refused->sReason(), "Price out of range");

    // The pointer is kept through three modifications, so the checks below also rely on the row
    // being updated in place, not replaced.
    OrderDetails *row = book().orderRow(QStringLiteral("GW90002"));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->iOrderStatus(), C::C_V_ORDERSTATUS_PENDING);
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_EQ(submit(modification(*row, 70, QStringLiteral("100.10"))), "0|Order Submitted") << attempt;
        // The first order took one message and the second two, which makes 3. The first refusal
        // brings the count to 4 and the second to 5.
        ASSERT_TRUE(QTest::qWaitFor([&] { return broker.orderDesk.pushed().size() == 4 + attempt; }, 5000));
        // A pushed message may not have been handled yet, so the return from 70 to the booked 100
        // is waited for; the checks after it can then be immediate.
        ASSERT_TRUE(QTest::qWaitFor([&] { return row->oIOrder()->getQuantity() == 100; }, 5000)) << attempt;
        EXPECT_EQ(row->oIOrder()->getPrice(), "10005") << attempt;
        EXPECT_EQ(row->iPendingQty(), 100) << attempt;
        EXPECT_EQ(row->iOrderStatus(), C::C_V_ORDERSTATUS_PENDING) << attempt;
    }
    ASSERT_EQ(submit(modification(*row, 70, QStringLiteral("100.10"))), "0|Order Submitted");
    // The acknowledgement and the response of the accepted modification raise the count from 5 to
    // 7. Without this wait the books could be compared before the desk had finished its script.
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.orderDesk.pushed().size() == 7; }, 5000));
    ASSERT_TRUE(settlesInStep());
    EXPECT_EQ(row->oIOrder()->getQuantity(), 70);
    EXPECT_EQ(row->oIOrder()->getPrice(), "10010");
    EXPECT_EQ(row->iPendingQty(), 70);
    EXPECT_EQ(broker.orderDesk.order(QStringLiteral("GW90002"))->iQuantity, 70);
    ASSERT_TRUE(settlesInStep());
    expectMapAndListInStep();
}

TEST_P(StreamedOrders, TheLogOfOrdersAndDownloadsHoldsNoSessionToken)
{
    ASSERT_TRUE(login(C::C_V_MODE_STREAMING, GetParam()));
    // Begins after the login, so the traces of the login are outside this test. It is optional so
    // that the capture can be ended before the checks write output of their own.
    std::optional<standin::LogCapture> capture(std::in_place);
    broker.orderDesk.queueScript({DeskStep::ack(), DeskStep::respond(), DeskStep::trade(100)});
    ASSERT_EQ(submit(newOrder()), "0|Order Submitted");
    ASSERT_TRUE(settlesInStep());
    downloadBothBooks();
    ASSERT_TRUE(QTest::qWaitFor([&] { return downloads("-24") == 1; }, 5000));
    // The request has been counted, but its answer may still be on the way; the pause lets traces
    // of the answer get into the capture.
    QTest::qWait(100);

    const QStringList lines = capture->lines();
    capture.reset();
    // Guards against an empty capture, with which the search for tokens below would pass without
    // having looked at anything.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString &line) {
        return line.contains(QStringLiteral("-23"));
    })) << "the capture saw the downloads' traces";
    const UserInfo &info = currentUser()->getUserInfo();
    for (const QString &value :
         {currentUser()->getQJToken(), info.getQJProfileDBConString(), info.getQJTransactionDBConString(),
          info.getQJMsmqpath(), info.getOFConString(), info.getOMConString()}) {
        // An empty text is contained in every string, so an unset value would make each line look
        // like a leak; it is reported here instead.
        ASSERT_FALSE(value.isEmpty());
        for (const QString &line : lines)
            EXPECT_FALSE(line.contains(value)) << line.toStdString();
    }
}

// A good-till-cancelled order of 100 booked on an earlier day, `iTraded` of it filled; today's
// trade book holds none of those fills.
QString earlierDaysOrder(int iTraded)
{
    // Field 250 takes the pending and 253 the traded quantity, which add up to 100: iTraded 40
    // gives 250=60 and 253=40, iTraded 50 gives 50 and 50.
    return QStringLiteral("1=1|7=22|31=ABC|32=EQ|43=EQUITIES|47=1|48=5|28=GW80001|18=EX80001|10=7|11=1|12=100|"
                          "250=%1|253=%2|13=0|14=10005|16=3|72=1|368=M|20=5|254=1077000000")
        .arg(100 - iTraded)
        .arg(iTraded);
}

TEST_P(StreamedOrders, AFillOfAnOrderWhoseEarlierFillsTheTradeBookLacksIsCountedOnce)
{
    // Set before the login because the session loads its order book then; the row is expected
    // without a download being asked for here.
    broker.loginReply.orders = {earlierDaysOrder(40)};
    ASSERT_TRUE(login(C::C_V_MODE_STREAMING, GetParam()));
    OrderDetails *row = book().orderRow(QStringLiteral("GW80001"));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->iTradedQty(), 40);
    // The row has 40 filled with no trade behind it, so its traded quantity cannot be worked out
    // by adding up the trade book.
    ASSERT_TRUE(book().tradeMap().isEmpty());

    // Today the broker fills 10 more and pushes that trade.
    broker.loginReply.orders = {earlierDaysOrder(50)};
    // Taken before the push, since the login has made downloads of its own.
    const qsizetype iDownloads = downloads("-23");
    const QString sTrade = QStringLiteral("64=124|25=T501|28=GW80001|10=7|18=EX80001|1=1|7=22|31=ABC|32=EQ|43=EQUITIES|"
                                          "11=1|12=10|14=10005|368=M|254=1078000100|71=2014-03-05 100000|101=100050");
    broker.pushMarketStatus(sTrade);
    ASSERT_TRUE(QTest::qWaitFor([&] { return book().tradeMap().size() == 1; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return downloads("-23") == iDownloads + 1; }, 5000))
        << "the row and the trade book disagree: the broker is asked";
    // 40 + 10 = 50. Adding up the trade book alone would give 10, and counting the fill both from
    // the trade and from the download would give 60.
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->iTradedQty() == 50; }, 5000)) << row->iTradedQty();
    EXPECT_EQ(row->iPendingQty(), 50);
    EXPECT_EQ(openAlerts(QStringLiteral("TRADE: NO T501 ")).size(), 1);

    // The same trade again counts nothing.
    broker.pushMarketStatus(sTrade);
    // Nothing is expected to change, so there is no condition to wait for; a fixed quiet time
    // gives a wrong second count the chance to appear.
    QTest::qWait(iQuietMs);
    EXPECT_EQ(row->iTradedQty(), 50);
    EXPECT_EQ(row->iPendingQty(), 50);
    EXPECT_EQ(book().tradeMap().size(), 1);
    EXPECT_EQ(downloads("-23"), iDownloads + 1);
    expectMapAndListInStep();
}

TEST_P(StreamedOrders, AFillItsResponseCarriedSurvivesALaterRollback)
{
    ASSERT_TRUE(login(C::C_V_MODE_STREAMING, GetParam()));
    broker.orderDesk.queueScript({DeskStep::ack(), DeskStep::respond(), DeskStep::respondTrade(40)});
    ASSERT_EQ(submit(newOrder()), "0|Order Submitted");
    ASSERT_TRUE(settlesInStep());
    OrderDetails *row = book().orderRow(QStringLiteral("GW90001"));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->iTradedQty(), 40);

    // A modification made elsewhere is refused: the row goes back to its snapshot, which holds the fill.
    const QString sTime = row->sTime();
    broker.pushMarketStatus(QStringLiteral("64=122|23=5|456=1300|28=GW90001|10=1|18=EX90001|1=1|7=22|11=1|12=100|"
                                           "250=60|253=40|13=50|14=10005|16=1|72=1|368=M|20=5|254=1078000999"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->sTime() != sTime; }, 5000));
    // A snapshot from before the fill would bring back 0 traded and 100 pending.
    EXPECT_EQ(row->iTradedQty(), 40);
    EXPECT_EQ(row->iPendingQty(), 60);
    EXPECT_EQ(row->iOrderStatus(), C::C_V_ORDERSTATUS_PENDING);
    ASSERT_TRUE(settlesInStep());
}

INSTANTIATE_TEST_SUITE_P(Orders, StreamedOrders, ::testing::Values(Channel::Http, Channel::Socket),
                         [](const ::testing::TestParamInfo<Channel> &info) {
                             return std::string(info.param == Channel::Http ? "Http" : "Socket");
                         });

TEST_F(OrdersOverLoopback, RefusedOrDroppedHttpModificationRollsBackAndADropDownloadsTheBook)
{
    ASSERT_TRUE(login(C::C_V_MODE_STREAMING, Channel::Http));
    // No script is queued, so the desk answers in its default way, which leaves the order pending
    // with its full quantity.
    ASSERT_EQ(submit(newOrder()), "0|Order Submitted");
    ASSERT_TRUE(settlesInStep());
    OrderDetails *row = book().orderRow(QStringLiteral("GW90001"));
    ASSERT_NE(row, nullptr);

    // Refused by the web server: the desk never saw it.
    broker.orderDesk.queueWebAnswer(QStringLiteral("1"));
    ASSERT_EQ(submit(modification(*row, 70, QStringLiteral("100.10"))), "0|Order Submitted");
    // Checked without a wait, before the event loop can deliver the web answer; after that the row
    // is back at 100.
    EXPECT_EQ(row->oIOrder()->getQuantity(), 70) << "the row shows the order being sent";
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->oIOrder()->getQuantity() == 100; }, 5000));
    EXPECT_EQ(row->iPendingQty(), 100);
    EXPECT_EQ(row->iOrderStatus(), C::C_V_ORDERSTATUS_PENDING);
    EXPECT_EQ(book().orderRow(QStringLiteral("GW90001")), row) << "the row stays under its gateway number";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !openAlerts(QStringLiteral("Failed to send order request.")).isEmpty(); }, 5000));

    // Dropped after it reached the desk: rolled back, then the download brings the desk's values.
    const qsizetype downloadsBefore = downloads("-23");
    // The response is held back, so it cannot be what brings 60 to the row after the rollback to
    // 100.
    broker.orderDesk.queueScript({DeskStep::ack(), DeskStep::hold(), DeskStep::respond()});
    broker.orderDesk.queueWebAnswer({standin::ScriptedReply::dropped(), true});
    const qsizetype requestsBefore = broker.orderDesk.requests().size();
    ASSERT_EQ(submit(modification(*row, 60, QStringLiteral("100.20"))), "0|Order Submitted");
    ASSERT_TRUE(QTest::qWaitFor([&] { return downloads("-23") == downloadsBefore + 1; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->oIOrder()->getQuantity() == 60 && row->iPendingQty() == 60; }, 5000));
    EXPECT_EQ(row->oIOrder()->getPrice(), "10020");
    // Sending a dropped modification again could apply it twice at the desk, so the loss has to
    // lead to a download and not to a second request.
    EXPECT_EQ(broker.orderDesk.requests().size(), requestsBefore + 1) << "the dropped modification went out once";
    ASSERT_TRUE(settlesInStep());
    expectMapAndListInStep();
}

TEST_F(OrdersOverLoopback, AStopLossTriggerMakesTheRowALimitOrder)
{
    ASSERT_TRUE(login(C::C_V_MODE_STREAMING, Channel::Socket));
    broker.orderDesk.queueScript({DeskStep::ack(), DeskStep::respond(), DeskStep::stopLoss()});
    OrderPtr order = newOrder();
    order->setOrderType(C::C_S_ORDER_STOPLOSS_TEXT);
    order->setTriggerPrice(QStringLiteral("100.00"));
    ASSERT_EQ(submit(order), "0|Order Submitted");
    // The trigger changes neither quantities nor status, so settlesInStep could succeed before it
    // arrived. Three messages, one for each step, show that it was sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.orderDesk.pushed().size() == 3; }, 5000));
    ASSERT_TRUE(settlesInStep());
    const OrderDetails &row = *book().orderRow(QStringLiteral("GW90001"));
    EXPECT_EQ(row.oIOrder()->getOrderType(), C::C_S_ORDER_REGULARLOT_TEXT);
    EXPECT_EQ(row.oIOrder()->getTriggerPrice(), "0");
    EXPECT_EQ(row.sOldOrderType(), C::C_S_ORDER_REGULARLOT_TEXT);
    EXPECT_EQ(row.iOrderStatus(), C::C_V_ORDERSTATUS_PENDING);
}

TEST_F(OrdersOverLoopback, LiteModeBooksChangeOnlyByDownloads)
{
    ASSERT_TRUE(login(C::C_V_MODE_LITE, Channel::Http));
    broker.orderDesk.queueScript({DeskStep::ack(), DeskStep::respond(), DeskStep::trade(40), DeskStep::trade(25)});

    ASSERT_EQ(submit(newOrder()), "0|Order Submitted");
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.orderDesk.requests().size() == 1; }, 5000));
    // Gives a row or a message that should not come the time to appear; there is no condition to
    // wait for.
    QTest::qWait(150);
    EXPECT_EQ(book().getOrderList()->count(), 0) << "no row is entered when a Lite order is sent";
    EXPECT_TRUE(broker.orderDesk.pushed().isEmpty()) << "Lite mode has no interactive socket";

    downloadBothBooks();
    ASSERT_TRUE(settlesInStep());
    const OrderDetails &row = *book().orderRow(QStringLiteral("GW90001"));
    // 40 + 25 = 65 filled leaves 35 of 100 pending, which is below the 50 disclosed at first and
    // so pulls that value down as well.
    EXPECT_EQ(row.iTradedQty(), 65);
    EXPECT_EQ(row.iPendingQty(), 35);
    EXPECT_EQ(row.oIOrder()->getDisclosedQty(), 35) << "lowered to the pending quantity";
    EXPECT_EQ(row.iOrderStatus(), C::C_V_ORDERSTATUS_PENDING);
    EXPECT_EQ(book().tradeMap().size(), 2);
    EXPECT_TRUE(openAlerts(QStringLiteral("TRADE: NO ")).isEmpty());
    expectMapAndListInStep();

    // The next number is above every client number the download showed.
    auto second = newOrder();
    ASSERT_EQ(submit(second), "0|Order Submitted");
    // Submitting writes the number into the order passed in. The downloaded book holds client
    // number 1, so this order gets 2.
    EXPECT_EQ(second->getClientOrderId(), 2);
}

} // namespace
