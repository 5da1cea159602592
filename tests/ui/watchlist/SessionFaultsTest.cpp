#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "bl/trading/MWRObject.h"
#include "bl/trading/OrderFixtures.h"
#include "bl/trading/OrderListManager.h"
#include "bl/trading/OrderManager.h"
#include "common/ConfigSettings.h"
#include "common/CustomEvent.h"
#include "communication/Communicator.h"
#include "support/BrokerScreenFixture.h"
#include "support/LogWatch.h"
#include "support/MarketWatchBrokerScript.h"
#include "support/QuoteBurst.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/components/TimerSource.h"
#include "ui/components/ViewStack.h"
#include "ui/orders/OrderBookGCB.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchConnection.h"
#include "ui/watchlist/SocketLinkRecovery.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool bInstrumented = true;
#else
constexpr bool bInstrumented = false;
#endif
// An instrumented build reads a few hundred messages a second: there the quote burst carries the
// same order script over a slower stream, and only its end state is checked.
constexpr int iBurstRate = bInstrumented ? 500 : 10000;

using C = Constants;
using standin::DeskOrder;
using standin::DeskStep;

// Takes the login reply and the two socket-login replies, as the login screen does.
class LoginListener : public ResponseListener
{
public:
    LoginListener() { DataManager::subscribe(this, C::C_V_MSGCODES_LOGON_RESPONSE); }
    ~LoginListener() override { DataManager::unsubscribeAll(this); }
    void processMessage(const QString &sMessage) override
    {
        User *user = ApplicationSessionLink::instance().currentUser();
        if (!user)
            return;
        if (!user->isLogonSuccess())
            user->processLoginResponse(sMessage);
        else if (!user->isIntractivePortConnect())
            user->processSocketLoginResponse(sMessage, false);
        else if (!user->isBroadcastPortConnect())
            user->processSocketLoginResponse(sMessage, true);
    }
};

// A streaming session at its busiest ordinary state: the market-watch screen activated by the
// view stack with one watch list of one instrument, its quotes streaming on the broadcast socket,
// one open order placed over the interactive socket, and the order book shown. Faults are then
// made on the broker's side.
class SessionFaults : public standin::BrokerScreenTest
{
protected:
    void SetUp() override
    {
        BrokerScreenTest::SetUp();
        broker.loginReply.withoutSecondFactor();
        broker.loginReply.profiles = {QStringLiteral("61=2|83=P1|84=MAIN|36=1|1=1$7=22")};
        broker.loginReply.orders.clear();
        // Orders go by the interactive socket; NSE cash products under the broker's captions.
        broker.loginReply.settings[1] = QStringLiteral("Y");
        broker.loginReply.settings[10] = QStringLiteral("1:Margin Trade$Cash");
    }
    void TearDown() override
    {
        entry.reset();
        orders.reset();
        app.viewStack()->setActiveView(nullptr);
        screen.reset();
        closeAllPopups();
        BrokerScreenTest::TearDown();
        if (bConfigWritten)
            QFile::remove(ConfigSettings::filePath());
    }

    // Logs on, opens the screen and the order book, and places one order that stays open.
    ::testing::AssertionResult openSession()
    {
        {
            LoginListener listener;
            new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                     C::C_V_MODE_STREAMING, C::C_S_LOGIN_HALVO_MOBILE_STREAMING, true);
            if (!QTest::qWaitFor([&] { return bothSocketsLoggedIn() && app.oOrderList; }, 5000))
                return ::testing::AssertionFailure() << "the login did not complete";
        }
        screen = std::make_unique<MarketWatchCB>();
        screen->setProperty("lstScrips", QVariant::fromValue<QQuickItem *>(&list));
        screen->onCreationComplete();
        app.viewStack()->setActiveView(screen.get());
        closeAllPopups();
        orders = std::make_unique<OrderBookGCB>();
        orders->componentComplete();
        if (!rowsMove())
            return ::testing::AssertionFailure() << "the rows never moved";

        broker.orderDesk.queueScript({DeskStep::ack(), DeskStep::respond()});
        placeOrder(QStringLiteral("100"));
        if (!QTest::qWaitFor([&] { return bookAsTheDeskHasIt() && book().getOrderList()->count() == 1; }, 5000))
            return ::testing::AssertionFailure() << "the open order did not reach the book";
        closeAllPopups();
        return ::testing::AssertionSuccess();
    }
    // Order entry as the host opens it for a buy of the quantity, filled in.
    static std::unique_ptr<OrderEntryGCB> filledEntry(const QString &sQty)
    {
        OrderPtr order = OrderManager::createOrder(C::C_V_INSTRUMENT_EQUITIES);
        order->setScripDetails(orderfixture::makeScrip(orderfixture::nseEquity));
        OrderManager::setNewOrder(order);
        order->setOrderSide(QStringLiteral("BUY"));
        auto filled = std::make_unique<OrderEntryGCB>();
        filled->setOrder(order);
        filled->createCompleteHandler();
        filled->txtQty->setText(sQty);
        filled->txtPrice->setText(QStringLiteral("100.05"));
        return filled;
    }
    // The same, submitted and confirmed.
    void placeOrder(const QString &sQty)
    {
        entry = filledEntry(sQty);
        entry->btnSubmit_clickHandler();
        ConfirmationAlertsCB *question = app.lastConfirmation();
        ASSERT_TRUE(question && question->isOpen()) << shownMessage().toStdString();
        question->yesClicked();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool bothSocketsLoggedIn() const
    {
        const User *user = currentUser();
        return user && user->isLogonSuccess() && user->isIntractivePortConnect() && user->isBroadcastPortConnect();
    }
    OrderListManager &book() const { return *app.oOrderList; }
    MWRObject &row() const { return **screen->feed()->rows()->at(0); }
    bool quoted() const { return screen->feed()->rows()->count() == 1 && row().sLTP() != QStringLiteral("0.00"); }
    // The shown price changes within the wait.
    ::testing::AssertionResult rowsMove()
    {
        if (!QTest::qWaitFor([&] { return quoted(); }, 5000))
            return ::testing::AssertionFailure() << "no quote reached the row";
        const QString sFirst = row().sLTP();
        if (!QTest::qWaitFor([&] { return row().sLTP() != sFirst; }, 5000))
            return ::testing::AssertionFailure() << "the price stayed at " << sFirst.toStdString();
        return ::testing::AssertionSuccess();
    }
    // The book holds what the desk holds: each desk order once, with its quantity and status.
    bool bookAsTheDeskHasIt() const
    {
        if (!app.oOrderList || book().getOrderList()->count() != broker.orderDesk.orders().size())
            return false;
        return std::all_of(
            broker.orderDesk.orders().cbegin(), broker.orderDesk.orders().cend(), [this](const DeskOrder &order) {
                const OrderDetails *shown = book().orderRow(order.sGatewayOrderNo);
                return shown && shown->iOrderStatus() == order.iStatus && shown->iPendingQty() == order.pending() &&
                       shown->oIOrder()->getQuantity() == order.iQuantity;
            });
    }
    qsizetype touchlineStartsOnBroadcast() const
    {
        return std::count_if(
            broker.touchlineSubscriptions.cbegin(), broker.touchlineSubscriptions.cend(),
            [](const auto &subscription) { return subscription.iOperation == 1 && subscription.bBroadcastSocket; });
    }
    int socketRequests(standin::FrameSocketStandIn &server, const QString &sCode) const
    {
        return int(standin::SessionBroker::socketRequests(server, sCode).size());
    }
    void resume()
    {
        app.viewStack()->moveToBackground();
        app.viewStack()->returnToForeground();
    }
    void closeAllPopups()
    {
        app.closeAllOpenPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void writeConfig(const QByteArray &line)
    {
        QFile config(ConfigSettings::filePath());
        ASSERT_TRUE(config.open(QIODevice::Append));
        config.write(line);
        bConfigWritten = true;
    }

    QQuickItem list;
    std::unique_ptr<MarketWatchCB> screen;
    std::unique_ptr<OrderBookGCB> orders;
    std::unique_ptr<OrderEntryGCB> entry;
    bool bConfigWritten = false;
};

// The price a touchline tick of the scripted broker shows.
QString shown(int iTick)
{
    const int iPrice = 250000 + iTick;
    return QString::asprintf("%d.%02d", iPrice / 100, iPrice % 100);
}

qsizetype heapInUse()
{
    return qsizetype(mallinfo2().uordblks);
}

TEST_F(SessionFaults, ABroadcastSocketClosedByTheServerIsMarkedAndTheResumeTakesOverItsRecovery)
{
    ASSERT_TRUE(openSession());
    ASSERT_EQ(touchlineStartsOnBroadcast(), 1);

    broker.broadcast().closeClient();
    ASSERT_TRUE(broker.broadcast().waitForDisconnect());
    // The close is a lost link: the rows say they are not live, and both sockets are down.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->isLinkLive(); }, 3000));
    EXPECT_EQ(screen->linkStatusText(), MarketWatchConnection::MsgReconnecting);
    EXPECT_TRUE(screen->connection().isLinkRecovering());
    EXPECT_TRUE(broker.interactive().waitForDisconnect());
    EXPECT_FALSE(app.isKeepAliveRunning());
    EXPECT_EQ(app.openPopupCount(), 0);

    // The return from the background (its first attempt has not come on this clock) probes the
    // web server, then opens and logs in both sockets its own way; the mark goes with a quote.
    resume();
    EXPECT_FALSE(screen->connection().isLinkRecovering());
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.broadcast().connectionCount() == 2 && bothSocketsLoggedIn(); }, 5000));
    EXPECT_EQ(socketRequests(broker.interactive(), QStringLiteral("255")), 2);
    EXPECT_EQ(socketRequests(broker.broadcast(), QStringLiteral("101")), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return touchlineStartsOnBroadcast() == 2; }, 5000))
        << "206 once more on the new broadcast connection";
    EXPECT_EQ(broker.subscribedEntries(broker.broadcast()), QStringList{QStringLiteral("1=1$7=22")});
    EXPECT_TRUE(rowsMove());
    EXPECT_TRUE(screen->isLinkLive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return bookAsTheDeskHasIt(); }, 5000));
    EXPECT_EQ(book().getOrderList()->count(), 1) << "the open order is listed once after the new download";
    EXPECT_EQ(app.openPopupCount(), 0);
    EXPECT_EQ(screen->connection().linkRecoveryAttempts(), 0);
}

struct Drop
{
    const char *name;
    bool bKept;
};

class InteractiveSocketClosedWhileSending : public SessionFaults, public ::testing::WithParamInterface<Drop>
{
};

TEST_P(InteractiveSocketClosedWhileSending, TheResumeReadsTheOrdersFateFromTheBrokersBook)
{
    ASSERT_TRUE(openSession());
    const QString sOpenOrder = broker.orderDesk.orders().first().sGatewayOrderNo;
    broker.orderDesk.queueSocketClose(GetParam().bKept);
    placeOrder(QStringLiteral("50"));
    ASSERT_EQ(book().getOrderList()->count(), 2) << "the sent order is entered at once";
    const int iSentStatus = (*book().getOrderList()->at(1))->iOrderStatus();
    ASSERT_TRUE(broker.interactive().waitForDisconnect());
    EXPECT_EQ(broker.orderDesk.requests().size(), 2);
    closeAllPopups();

    const qsizetype iDownloads = broker.webRequests(QStringLiteral("-23")).size();
    resume();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bothSocketsLoggedIn() && broker.orderDesk.heldCount() == 0; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("-23")).size() > iDownloads; }, 5000));
    // Late pushes and the download both came in. Kept: the book is the desk's. Lost: the desk lists
    // nothing, so the sent row stays as sent, neither placed nor refused on a guess.
    QTest::qWait(300);
    const OrderDetails *open = book().orderRow(sOpenOrder);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->iOrderStatus(), broker.orderDesk.orders().first().iStatus);
    if (GetParam().bKept) {
        EXPECT_TRUE(bookAsTheDeskHasIt());
    } else {
        EXPECT_EQ(broker.orderDesk.orders().size(), 1);
        ASSERT_EQ(book().getOrderList()->count(), 2);
        const OrderDetails &sent = *book().getOrderList()->at(1)->get();
        EXPECT_EQ(sent.iOrderStatus(), iSentStatus);
        EXPECT_TRUE(sent.sReason().isEmpty());
    }
    const qsizetype iExpected = 2;
    EXPECT_EQ(book().getOrderList()->count(), iExpected) << "the order appears once";
    ASSERT_NE(orders->orders(), nullptr);
    EXPECT_EQ(orders->orders()->count(), iExpected) << "the shown book lists the same rows";
    EXPECT_TRUE(orders->isOrderListVisible());
    EXPECT_TRUE(rowsMove());
}

INSTANTIATE_TEST_SUITE_P(Orders, InteractiveSocketClosedWhileSending,
                         ::testing::Values(Drop{"Kept", true}, Drop{"Lost", false}),
                         [](const ::testing::TestParamInfo<Drop> &info) { return std::string(info.param.name); });

TEST_F(SessionFaults, GarbageAndACorruptFrameCostOnlyTheCorruptFrame)
{
    ASSERT_TRUE(openSession());
    standin::FrameSocketStandIn &server = broker.broadcast();
    ASSERT_TRUE(server.format().bCompression) << "the corruption below breaks the zlib stream";

    // Prices far above the stream's own, so that each frame's price is known when it shows.
    QStringList seen;
    QObject::connect(&row(), &MWRObject::sLTPChanged, screen.get(), [&] { seen.append(row().sLTP()); });
    const QStringList entries = broker.subscribedEntries(server);
    const auto frame = [&](int iTick) {
        return server.frameOf(
            standin::SessionBroker::forServer(server, {standin::SessionBroker::touchlineMessage(entries, iTick)}));
    };
    const int iBefore = 500000, iCorrupt = 600000, iAfter = 700000;
    QByteArray garbage = standin::FrameSocketStandIn::garbage(64, 7);
    garbage.replace('\x05', 'x');
    QByteArray corrupt = frame(iCorrupt);
    for (qsizetype i = 6; i < corrupt.size(); ++i)
        corrupt[i] = char(corrupt[i] ^ 0x5a);

    const QByteArray first = garbage + frame(iBefore);
    const QByteArray bytes = first + corrupt + garbage + frame(iAfter);
    server.sendSplit(bytes, {garbage.size(), first.size(), first.size() + corrupt.size()}, 80);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.contains(shown(iAfter)); }, 3000)) << seen.join(u' ').toStdString();
    EXPECT_TRUE(seen.contains(shown(iBefore))) << seen.join(u' ').toStdString();
    EXPECT_FALSE(seen.contains(shown(iCorrupt))) << "the corrupt frame is not read";
    EXPECT_TRUE(rowsMove()) << "the connection stays open and the stream goes on";
    EXPECT_TRUE(bookAsTheDeskHasIt());
    EXPECT_EQ(app.openPopupCount(), 0);
}

TEST_F(SessionFaults, AResumeProbeThatNeverEndsTimesOutAndTheScreenSaysTheConnectionBroke)
{
    writeConfig("WebRequestTimeoutMs=300\n");
    ASSERT_TRUE(openSession());
    // Both the probe and its resend stay unanswered far beyond the time-out.
    for (int i = 0; i < 2; ++i)
        broker.queueWebReply(QStringLiteral("-19"),
                             standin::ScriptedReply::enciphered(QStringLiteral("1$Daily|")).delayed(5000));
    const qsizetype iProbes = broker.webRequests(QStringLiteral("-19")).size();
    resume();
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("-19")).size() == iProbes + 1; }, 3000));
    // The first failure waits 2,000 ms on the screen's timer, then sends once more.
    QTest::qWait(600);
    EXPECT_EQ(app.openPopupCount(), 0);
    clock.advance(MarketWatchConnection::ProbeRetryMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("-19")).size() == iProbes + 2; }, 3000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return shownMessage() == QStringLiteral("Connection broken. Kindly re-login"); }, 3000))
        << shownMessage().toStdString();
    EXPECT_FALSE(currentUser()) << "the session ends";
    EXPECT_EQ(app.viewStack()->activeViewName(), QStringLiteral("Login"));
}

TEST_F(SessionFaults, AQuoteBurstWithRepeatedOrderUpdatesIsAppliedOnceAndLeavesNoBacklog)
{
    ASSERT_TRUE(openSession());
    const int iSeconds = standin::burstSeconds(1);
    standin::FrameSocketStandIn &server = broker.broadcast();
    QStringList seen;
    QObject::connect(&row(), &MWRObject::sLTPChanged, screen.get(), [&] { seen.append(row().sLTP()); });
    // Two hundred updates of one order, ack and response first, every fourth fill sent twice.
    QList<DeskStep> script{DeskStep::ack(), DeskStep::respond()};
    for (int i = 0; i < 150; ++i) {
        script.append(DeskStep::trade(1));
        if (i % 3 == 2)
            script.append(DeskStep::repeatTrade());
    }

    // The first burst carries the order updates; the two after it are the same quotes alone, so
    // that the heap compared is not the book's rows, which rightly grow with every fill.
    qsizetype aHeap[2] = {0, 0};
    for (int iBurst = 0; iBurst < 3; ++iBurst) {
        SCOPED_TRACE(testing::Message() << "burst " << iBurst);
        const bool bOrders = iBurst == 0;
        if (bOrders)
            broker.orderDesk.queueScript(script);
        standin::QuoteBurst burst(server, broker.subscribedEntries(server));
        burst.iFirstTick = 1000000;
        burst.iDurationMs = iSeconds * 1000;
        burst.iRatePerSecond = iBurstRate;
        seen.clear();
        const int iLast = burst.run([&] {
            if (bOrders)
                placeOrder(QStringLiteral("200"));
        });
        closeAllPopups();
        // No backlog: the last quote shows soon after the burst and the bus is empty.
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.contains(shown(iLast)); }, bInstrumented ? 30000 : 2000))
            << "last shown " << row().sLTP().toStdString() << ", wanted " << shown(iLast).toStdString();
        EXPECT_EQ(DataManager::queuedCount(), 0);
        if (!bInstrumented) {
            EXPECT_LT(burst.longestGapMs(), 500) << "the event loop kept up with the burst";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return bookAsTheDeskHasIt(); }, 5000));
        if (bOrders) {
            const DeskOrder &filled = broker.orderDesk.orders().last();
            EXPECT_EQ(filled.iTraded, 150);
            const OrderDetails *shownRow = book().orderRow(filled.sGatewayOrderNo);
            ASSERT_NE(shownRow, nullptr);
            EXPECT_EQ(shownRow->iPendingQty(), 50) << "each fill counted once";
            EXPECT_EQ(book().tradeMap().size(), broker.orderDesk.tradeCount()) << "each trade listed once";
        }
        EXPECT_TRUE(rowsMove());
        seen = QStringList();
        QTest::qWait(100);
        if (iBurst > 0)
            aHeap[iBurst - 1] = heapInUse();
    }
    EXPECT_EQ(book().getOrderList()->count(), 2);
    if (aHeap[0] > 0) {
        EXPECT_LE(double(aHeap[1]), double(aHeap[0]) * 1.05)
            << "heap in use after a quote burst " << aHeap[0] << ", after the same once more " << aHeap[1];
    }
    std::printf("[ burst    ] %d s at %d/s; heap in use %lld then %lld bytes\n", iSeconds, iBurstRate,
                static_cast<long long>(aHeap[0]), static_cast<long long>(aHeap[1]));
}

// The same session on the event loop's own timers, so that the recovery's waits (1 s, 2 s, 4 s) and
// the keep-alive run as on a phone, and the limits below are wall-clock times. An instrumented
// build gets more time for what it does between the waits.
class LostLink : public SessionFaults
{
protected:
    static constexpr int iSlowdown = bInstrumented ? 3 : 1;

    void SetUp() override
    {
        SessionFaults::SetUp();
        app.setTimerSource(TimerSource::system());
        C::KeepAliveTimer = 200;
        // A new connection streams nothing until its 206: the first quote proves the re-login.
        broker.bSubscriptionsPerConnection = true;
    }
    void closeBothSockets()
    {
        broker.interactive().closeClient();
        broker.broadcast().closeClient();
    }
    ConfirmationAlertsCB *openConfirmation() const
    {
        ConfirmationAlertsCB *question = app.lastConfirmation();
        return question && question->isOpen() ? question : nullptr;
    }
    void raiseOnApplication(const QString &sType)
    {
        CustomEvent event(sType);
        app.dispatchEvent(event);
    }
};

TEST_F(LostLink, BothSocketsClosedByTheBrokerAreLoggedInAgainAndTheRowsMoveWithinFiveSeconds)
{
    ASSERT_TRUE(openSession());
    ASSERT_TRUE(app.isKeepAliveRunning());
    const int i255 = socketRequests(broker.interactive(), QStringLiteral("255"));
    const int i101 = socketRequests(broker.broadcast(), QStringLiteral("101"));
    const qsizetype iStarts = touchlineStartsOnBroadcast();
    const qsizetype iDownloads = broker.webRequests(QStringLiteral("-23")).size();

    QElapsedTimer sinceClose;
    sinceClose.start();
    closeBothSockets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->isLinkLive(); }, 1000 * iSlowdown)) << "the loss shows at once";
    EXPECT_EQ(screen->linkStatusText(), QStringLiteral("Reconnecting\u2026"));
    // The mark goes with the first quote on the new sockets.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->isLinkLive(); }, 5000 * iSlowdown));
    const qint64 iToFirstQuote = sinceClose.elapsed();
    std::printf("[ lost link] close to first new quote: %lld ms\n", static_cast<long long>(iToFirstQuote));
    EXPECT_LT(iToFirstQuote, 5000 * iSlowdown);
    EXPECT_TRUE(screen->linkStatusText().isEmpty());

    // One loss, two signs: one recovery, one attempt, one new connection and login per socket.
    EXPECT_TRUE(bothSocketsLoggedIn());
    EXPECT_EQ(screen->connection().linkRecoveryAttempts(), 1);
    EXPECT_EQ(broker.interactive().connectionCount(), 2);
    EXPECT_EQ(broker.broadcast().connectionCount(), 2);
    EXPECT_EQ(socketRequests(broker.interactive(), QStringLiteral("255")), i255 + 1);
    EXPECT_EQ(socketRequests(broker.broadcast(), QStringLiteral("101")), i101 + 1);
    EXPECT_EQ(touchlineStartsOnBroadcast(), iStarts + 1) << "206 once more on the new broadcast connection";
    EXPECT_EQ(broker.subscribedEntries(broker.broadcast()), QStringList{QStringLiteral("1=1$7=22")});
    EXPECT_TRUE(app.isKeepAliveRunning());
    EXPECT_TRUE(rowsMove());
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("-23")).size() > iDownloads; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bookAsTheDeskHasIt(); }, 5000));
    EXPECT_EQ(book().getOrderList()->count(), 1) << "the open order is listed once";
    ASSERT_NE(orders->orders(), nullptr);
    EXPECT_EQ(orders->orders()->count(), 1) << "the shown book lists it once too";
    EXPECT_EQ(app.openPopupCount(), 0);
}

TEST_F(LostLink, RefusedSocketLoginsAfterALossEndTheSessionAndNoStillRowGoesUnmarked)
{
    ASSERT_TRUE(openSession());
    // The broker restarted: the session is gone, the socket logins are refused.
    standin::MarketWatchBrokerScript(broker).answerReloginsWith(QStringLiteral("10005"), QStringLiteral("10005"));
    const int i255 = socketRequests(broker.interactive(), QStringLiteral("255"));

    // Sampled every 20 ms, from a little before the close until the session ends: the longest time
    // a shown price stood still while the rows were not marked as not live.
    QElapsedTimer sinceStart;
    qint64 iLastMoveOrMark = 0;
    qint64 iLongestUnmarked = 0;
    bool bMarkSeen = false;
    QString sLastPrice = row().sLTP();
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, screen.get(), [&] {
        const qint64 iNow = sinceStart.elapsed();
        if (!currentUser() || !screen->isLinkLive() || row().sLTP() != sLastPrice) {
            iLastMoveOrMark = iNow;
            bMarkSeen = bMarkSeen || (currentUser() && !screen->isLinkLive());
            if (currentUser() && screen->feed()->rows()->count() == 1)
                sLastPrice = row().sLTP();
            return;
        }
        iLongestUnmarked = std::max(iLongestUnmarked, iNow - iLastMoveOrMark);
    });
    sinceStart.start();
    sampler.start(20);
    QTest::qWait(300);
    QElapsedTimer sinceClose;
    sinceClose.start();
    closeBothSockets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownMessage() == QStringLiteral("Connection broken. Kindly re-login"); },
                                10000 * iSlowdown))
        << shownMessage().toStdString();
    const qint64 iToEnd = sinceClose.elapsed();
    sampler.stop();
    std::printf("[ lost link] close to \"Connection broken\": %lld ms; longest still and unmarked: %lld ms\n",
                static_cast<long long>(iToEnd), static_cast<long long>(iLongestUnmarked));
    EXPECT_LT(iToEnd, 10000 * iSlowdown);
    EXPECT_LE(iLongestUnmarked, 3000);
    EXPECT_TRUE(bMarkSeen);
    EXPECT_FALSE(currentUser()) << "the session ends";
    EXPECT_EQ(app.viewStack()->activeViewName(), QStringLiteral("Login"));
    EXPECT_EQ(socketRequests(broker.interactive(), QStringLiteral("255")), i255 + 1) << "a refusal ends the attempts";
}

TEST_F(LostLink, AnOrderWhileTheLinkIsDownIsRefusedAndOneSentJustBeforeTheLossIsReadBackOnce)
{
    ASSERT_TRUE(openSession());
    // Asked while the link is up, confirmed once it is down.
    std::unique_ptr<OrderEntryGCB> asked = filledEntry(QStringLiteral("25"));
    asked->txtPrice->setText(QStringLiteral("100.10")); // on the tick its quotes bring
    asked->btnSubmit_clickHandler();
    QPointer<ConfirmationAlertsCB> question = openConfirmation();
    ASSERT_TRUE(question) << shownMessage().toStdString();

    // The desk reads the next order, keeps it and closes the interactive socket: a lost link.
    const qsizetype iDownloads = broker.webRequests(QStringLiteral("-23")).size();
    broker.orderDesk.queueSocketClose(true);
    placeOrder(QStringLiteral("50"));
    ASSERT_EQ(book().getOrderList()->count(), 2) << "the sent order is entered at once";
    const QString sSentOrder = broker.orderDesk.orders().last().sGatewayOrderNo;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->isLinkLive(); }, 3000));
    ASSERT_EQ(broker.orderDesk.requests().size(), 2);

    ASSERT_TRUE(question && question->isOpen());
    question->yesClicked();
    EXPECT_EQ(shownMessage(), QStringLiteral("Connection lost. Reconnecting, please wait."));
    closeAllPopups();
    std::unique_ptr<OrderEntryGCB> late = filledEntry(QStringLiteral("75"));
    late->btnSubmit_clickHandler();
    EXPECT_EQ(shownMessage(), QStringLiteral("Connection lost. Reconnecting, please wait."));
    EXPECT_EQ(openConfirmation(), nullptr) << "refused before the confirmation";
    closeAllPopups();

    // After the recovery the book is the desk's: the order sent before the loss once, read back
    // by the download; the refused ones never went, then or later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bothSocketsLoggedIn() && screen->isLinkLive(); }, 5000 * iSlowdown));
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("-23")).size() > iDownloads; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bookAsTheDeskHasIt() && broker.orderDesk.heldCount() == 0; }, 5000));
    QTest::qWait(300);
    EXPECT_TRUE(bookAsTheDeskHasIt());
    EXPECT_EQ(broker.orderDesk.requests().size(), 2) << "nothing refused reached the desk";
    EXPECT_EQ(book().getOrderList()->count(), 2);
    ASSERT_NE(book().orderRow(sSentOrder), nullptr);
    ASSERT_NE(orders->orders(), nullptr);
    EXPECT_EQ(orders->orders()->count(), 2) << "the shown book lists each order once";
    EXPECT_EQ(book().orderRow(sSentOrder)->iOrderStatus(), broker.orderDesk.orders().last().iStatus);
}

TEST_F(LostLink, ANetworkLossTakesOverARecoveryAndNoSocketOpensWhileItsPromptIsUp)
{
    ASSERT_TRUE(openSession());
    broker.interactive().closeClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->connection().isLinkRecovering(); }, 3000));

    raiseOnApplication(CustomEvent::NETWORK_NOT_AVAILABLE);
    ASSERT_NE(openConfirmation(), nullptr);
    EXPECT_EQ(openConfirmation()->message(), C::C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS);
    EXPECT_FALSE(screen->connection().isLinkRecovering());
    // Past the first attempt's time: nothing connects, the rows stay marked.
    QTest::qWait(SocketLinkRecovery::FirstDelayMs + 500);
    EXPECT_EQ(broker.interactive().connectionCount(), 1);
    EXPECT_EQ(broker.broadcast().connectionCount(), 1);
    EXPECT_FALSE(screen->isLinkLive());
    closeAllPopups();

    // The network's return logs in again its own way, once.
    raiseOnApplication(CustomEvent::NETWORK_AVAILABLE);
    EXPECT_EQ(shownMessage(), QStringLiteral("Connection available. Re-establishing connection."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bothSocketsLoggedIn() && screen->isLinkLive(); }, 5000 * iSlowdown));
    QTest::qWait(SocketLinkRecovery::FirstDelayMs + 500);
    EXPECT_EQ(broker.interactive().connectionCount(), 2);
    EXPECT_EQ(broker.broadcast().connectionCount(), 2);
    EXPECT_EQ(screen->connection().linkRecoveryAttempts(), 0);
    EXPECT_TRUE(rowsMove());
}

} // namespace
