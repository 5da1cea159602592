/*
 * Runs the market-watch feed in a logged-in session against a scripted broker, in streaming and in
 * Lite mode. login() completes the logon, creates the feed and loads the default profile, after
 * which requests go out and quotes come back into the feed's rows. The tests compare both ends:
 * the subscriptions as the broker received them, and the prices, depth record and panel labels
 * they lead to. Replies arrive through the event loop, so most checks wait for a condition first.
 * The modes differ mainly in that streaming sends stops and keeps ticking, while Lite asks again.
 */
#include <QDateTime>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixCB.h"
#include "bl/trading/B5Object.h"
#include "bl/trading/MWProcess.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "common/EventTarget.h"
#include "support/CheckedModel.h"
#include "support/FakeClock.h"
#include "support/LoginScreenStandIn.h"
#include "support/LoopbackSessionTest.h"
#include "support/NetworkProbeStandIn.h"
#include "support/QmlHarness.h"
#include "support/QuietServices.h"
#include "support/SessionBroker.h"
#include "support/SessionFixture.h"
#include "support/StoreDirectory.h"
#include "ui/components/DropdownCB.h"
#include "ui/watchlist/MarketWatchFeed.h"

namespace {

using C = Constants;

// One parameter of the suite: the mode to log on with, and the name that ends up in the test's
// name.
struct Session
{
    const char *name;
    int iMode;
};

// The feed of a logged-in session against the scripted broker: the default profile (two
// instruments) and a second one (one instrument).
class MarketWatchFeedSession : public standin::LoopbackSessionTest<::testing::TestWithParam<Session>>
{
protected:
    void beforeBrokerStart() override
    {
        // The broker's script is written before it starts, so the login reply already carries both
        // profiles. The default P2 stands second, which shows that it is found by its id and not
        // by its position.
        usePlainMarketFrames();
        broker.loginReply.endpoints[0] = QStringLiteral("1");
        broker.loginReply.profiles = {QStringLiteral("83=P1|84=SECOND|36=1|1=2$7=35001"),
                                      QStringLiteral("61=2|83=P2|84=MAIN|36=2|1=1$7=22|1=3$7=500112")};
        broker.iStreamPeriod = 40;
    }
    void TearDown() override
    {
        // The feed goes before the base class takes down the session it works on.
        feed.reset();
        LoopbackSessionTest::TearDown();
    }

    bool streaming() const { return GetParam().iMode == C::C_V_MODE_STREAMING; }

    ::testing::AssertionResult login()
    {
        // Returning an AssertionResult lets the callers stop with ASSERT_TRUE and still print this
        // text.
        if (!logOn(GetParam().iMode, Sockets::Both))
            return ::testing::AssertionFailure() << "login did not complete";
        QTest::qWait(20);
        // The screen's first activation.
        feed = std::make_unique<MarketWatchFeed>();
        // Attached before activation and the first load, so the model is under watch when its rows
        // arrive.
        checked = std::make_unique<CheckedModel>(*feed->rows());
        feed->activate();
        // Best-five requests reach the feed as events on this area, so the tests dispatch them
        // there.
        feed->addListeners(&area);
        feed->loadProfileList(currentUser()->getDefaultProfileId(), true);
        return ::testing::AssertionSuccess();
    }

    // The touchline requests as the broker received them, their entries joined by "|".
    QStringList touchlines()
    {
        // Entries keep the order of arrival. Operation 1 reads as a start and any other as a stop,
        // for example "start 1=2$7=35001" for the second profile.
        QStringList lists;
        for (const auto &subscription : broker.touchlineSubscriptions)
            lists.append((subscription.iOperation == 1 ? QStringLiteral("start ") : QStringLiteral("stop ")) +
                         subscription.sTokenList);
        return lists;
    }
    QStringList bestFiveRequests()
    {
        // The same request travels by a different way in each mode: over the broadcast socket when
        // streaming, as a web request in Lite.
        return streaming() ? standin::SessionBroker::socketRequests(broker.broadcast(), QStringLiteral("127"))
                           : broker.webRequests(QStringLiteral("127"));
    }
    MWRObject &row(int i) { return **feed->rows()->at(i); }
    // A row shows "0.00" until its first quote, so any other text means that a price has arrived.
    bool quoted(int i) { return row(i).sLTP() != QStringLiteral("0.00"); }

    std::unique_ptr<MarketWatchFeed> feed;
    std::unique_ptr<CheckedModel> checked;
};

} // namespace

TEST_P(MarketWatchFeedSession, DefaultProfileRowsMoveWithTheTouchline)
{
    ASSERT_TRUE(login());
    EXPECT_EQ(feed->selectedProfileId(), QStringLiteral("P2"));
    ASSERT_EQ(feed->rows()->count(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !touchlines().isEmpty(); }, 5000));
    // Both instruments of the profile go out in one request, in the profile's order.
    EXPECT_EQ(touchlines().first(), QStringLiteral("start 1=1$7=22|1=3$7=500112"));
    if (streaming()) {
        EXPECT_TRUE(broker.touchlineSubscriptions.first().bBroadcastSocket);
    }

    // 209 moves both rows, prices and best levels, through the model's announcements.
    QSignalSpy changes(feed->rows(), &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return quoted(0) && quoted(1); }, 5000));
    EXPECT_EQ(row(0).sBuyQty(), QStringLiteral("100"));
    EXPECT_EQ(row(1).sSellQty(), QStringLiteral("200"));
    // The new values can be readable before the model announces them, so the signal gets a wait of
    // its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !changes.isEmpty(); }, 1000));
    EXPECT_GE(app.dataReceived, 1);

    if (streaming()) {
        // Ticks keep coming while subscribed.
        const QString sFirst = row(0).sLTP();
        // A price that differs from the one just read proves a further tick, as the test asks for
        // nothing in between.
        ASSERT_TRUE(QTest::qWaitFor([&] { return row(0).sLTP() != sFirst; }, 5000));
        EXPECT_EQ(app.dataReceived, 2);
    } else {
        // Lite: a refresh brings the quotes again.
        const qsizetype iBefore = touchlines().size();
        // The count is taken before the refresh, so that exactly one more request is expected
        // whatever was sent earlier.
        feed->refresh();
        ASSERT_TRUE(QTest::qWaitFor([&] { return touchlines().size() == iBefore + 1; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !feed->isBusyRefresh(); }, 5000));
        EXPECT_TRUE(feed->isRefreshVisible());
    }
}

TEST_P(MarketWatchFeedSession, BestFiveFillsThePanel)
{
    ASSERT_TRUE(login());
    QQmlEngine engine;
    auto panel = standin::createQml<QQuickItem>(engine, "import Tavix\nBestFive { width: 360 }");
    ASSERT_TRUE(panel);
    // The row view binds its panel to the row's depth record.
    QObject::connect(&row(0), &MWRObject::oB5ObjChanged, panel.get(),
                     [&] { panel->setProperty("b5Data", QVariant::fromValue(row(0).oB5ObjItem())); });

    // The event names the row, and the feed asks for the depth of that row's instrument: row 0 is
    // 1=1 and 7=22, which the request must contain.
    CustomEvent start(CustomEvent::BEST_FIVE_START);
    start.oData = QVariant::fromValue<QObject *>(&row(0));
    EventTarget::dispatchEvent(&area, start);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bestFiveRequests().size() == 1; }, 5000));
    EXPECT_TRUE(bestFiveRequests().first().contains(QStringLiteral("|1=1|7=22|230=1|")));
    // The record is null until the reply comes. Its arrival fires the connection above, which
    // hands it to the panel, so the label can be read right after.
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(0).oB5Obj() != nullptr; }, 5000));
    const QObject *label = standin::itemNamed(panel.get(), QStringLiteral("lblBuyPrice1"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("2499.95"));
    EXPECT_EQ(row(0).oB5Obj()->iTBQ(), 500);
    if (streaming()) {
        // The trade range comes with the 155 of the stream.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return row(0).oB5Obj()->sTradeExecRange() == QStringLiteral("2400.00-2600.00"); }, 5000));
    } else {
        // Without a stream nothing delivers the range, and the field keeps its dash.
        EXPECT_EQ(row(0).oB5Obj()->sTradeExecRange(), QStringLiteral("-"));
    }

    CustomEvent stop(CustomEvent::BEST_FIVE_STOP);
    stop.oData = QVariant::fromValue<QObject *>(&row(0));
    EventTarget::dispatchEvent(&area, stop);
    // Checked without a wait: the stop drops the record at once, before the broker hears of it.
    EXPECT_EQ(row(0).oB5Obj(), nullptr);
    if (streaming()) {
        // The second request is the stop; Lite has no subscription to end, so nothing is expected
        // there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return bestFiveRequests().size() == 2; }, 5000));
    }
}

TEST_P(MarketWatchFeedSession, AProfileChangeSwapsTheStreams)
{
    ASSERT_TRUE(login());
    ASSERT_TRUE(QTest::qWaitFor([&] { return quoted(0); }, 5000));
    // The selector has to change first, because the next line loads whichever profile it reports
    // as selected.
    feed->profileSelector()->setSelectedItemByData(QStringLiteral("P1"));
    feed->loadProfile(currentUser()->getProfile(feed->selectedProfileId()));
    ASSERT_EQ(feed->rows()->count(), 1);
    // The new row starts without a price, so nothing is carried over from the row that stood here
    // before.
    EXPECT_EQ(row(0).sLTP(), QStringLiteral("0.00"));
    if (streaming()) {
        // Three in all: the start from the login, the stop of the old list and the start of the
        // new one. mid(1) leaves out the first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return touchlines().size() == 3; }, 5000));
        EXPECT_EQ(touchlines().mid(1),
                  QStringList({QStringLiteral("stop 1=1$7=22|1=3$7=500112"), QStringLiteral("start 1=2$7=35001")}));
        // Looks at what the broker still holds as subscribed, which shows that the stop took
        // effect and was not merely sent.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return broker.subscribedEntries(broker.broadcast()) == QStringList({QStringLiteral("1=2$7=35001")}); },
            5000));
    } else {
        // Lite sends no stop: the new start alone.
        ASSERT_TRUE(QTest::qWaitFor([&] { return touchlines().size() == 2; }, 5000));
        EXPECT_EQ(touchlines().last(), QStringLiteral("start 1=2$7=35001"));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return quoted(0); }, 5000));

    // Deactivation stops the selected profile's list.
    feed->stopTouchline();
    feed->deactivate();
    if (streaming()) {
        // After the stop the broker must hold no entry at all, and the last request must name the
        // second profile's list, not the default's.
        ASSERT_TRUE(QTest::qWaitFor([&] { return broker.subscribedEntries(broker.broadcast()).isEmpty(); }, 5000));
        EXPECT_EQ(touchlines().last(), QStringLiteral("stop 1=2$7=35001"));
    }
}

// Every test of the suite runs once per session. The last argument builds the name's ending from
// the parameter, so a failure shows MultiServer or Lite instead of an index.
INSTANTIATE_TEST_SUITE_P(Sessions, MarketWatchFeedSession,
                         ::testing::Values(Session{"MultiServer", Constants::C_V_MODE_STREAMING},
                                           Session{"Lite", Constants::C_V_MODE_LITE}),
                         [](const ::testing::TestParamInfo<Session> &info) { return std::string(info.param.name); });
