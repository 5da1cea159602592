/*
 * Runs the index ticker inside a whole logged-in session, once for each row of the suite at the
 * end. Each test logs in, makes its tickers through ticker(), starts and stops them, and then
 * reads back from the scripted broker which subscriptions were asked for. isIndexMode(), read
 * after the login, tells whether these carry code 1002 or 206, so the expectations branch on it.
 * streaming() tells whether to look for them on the broadcast socket or among the web requests.
 */
#include <QDateTime>
#include <QQuickItem>
#include <QTimeZone>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixCB.h"
#include "bl/trading/MWProcess.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "support/FakeClock.h"
#include "support/LoginScreenStandIn.h"
#include "support/LoopbackSessionTest.h"
#include "support/NetworkProbeStandIn.h"
#include "support/QuietServices.h"
#include "support/SessionBroker.h"
#include "support/SessionFixture.h"
#include "support/StoreDirectory.h"
#include "ui/indices/IndexTickerObjGCB.h"

namespace {

using C = Constants;

struct Session
{
    const char *name;
    int iMode;
    const char *indexSubscriptionMode; // the login reply's row
};

// The ticker in a whole session against the scripted broker: login in the session's mode, the
// broadcast socket apart from the interactive one.
class IndexTickerSession : public standin::LoopbackSessionTest<::testing::TestWithParam<Session>>
{
protected:
    // The mode has to stand in row 8 of the login reply before the broker runs, because the
    // ticker's choice between 1002 and 206 follows from that login.
    void beforeBrokerStart() override
    {
        usePlainMarketFrames();
        C::bEncryption = false;
        broker.loginReply.settings[8] = QString::fromLatin1(GetParam().indexSubscriptionMode);
    }
    void TearDown() override
    {
        // Tickers go while the session still stands; the base class takes the session down after
        // them.
        tickers.clear();
        LoopbackSessionTest::TearDown();
    }

    bool streaming() const { return GetParam().iMode == C::C_V_MODE_STREAMING; }

    ::testing::AssertionResult login()
    {
        // The helper returns a result because a fatal gtest assertion cannot be used in a function
        // that returns a value; the tests wrap the call in ASSERT_TRUE.
        if (!logOn(GetParam().iMode, Sockets::Both))
            return ::testing::AssertionFailure() << "login did not complete";
        QTest::qWait(20);
        return ::testing::AssertionSuccess();
    }

    IndexTickerObjGCB &ticker(int iSegment = 1, int iToken = 26000)
    {
        // Each ticker is held by pointer, so references handed out earlier stay valid when the
        // vector grows.
        tickers.push_back(std::make_unique<IndexTickerObjGCB>());
        IndexTickerObjGCB &made = *tickers.back();
        made.setMktSegID(iSegment);
        made.setToken(iToken);
        return made;
    }

    // The subscription requests of a code as the broker received them, with their operation.
    QStringList requests(const QString &sCode, const char *operation)
    {
        const QStringList all =
            streaming() ? standin::SessionBroker::socketRequests(broker.broadcast(), sCode) : broker.webRequests(sCode);
        // Operation 1 is a start and 2 a stop. The closing bar keeps 1 from matching a longer
        // number.
        return all.filter(QStringLiteral("|230=%1|").arg(QLatin1StringView(operation)));
    }

    std::vector<std::unique_ptr<IndexTickerObjGCB>> tickers;
};

TEST_P(IndexTickerSession, ShowsTheIndexFromItsStream)
{
    ASSERT_TRUE(login());
    IndexTickerObjGCB &strip = ticker();
    strip.start();
    if (IndexTickerObjGCB::isIndexMode()) {
        // 1002 answered by a 222 of value 22123.45 against a close of 22000.00.
        ASSERT_TRUE(QTest::qWaitFor([&] { return strip.indexDataVisible(); }, 5000));
        EXPECT_EQ(strip.indexDataText(), QStringLiteral("22123.45(+123.45)"));
        EXPECT_EQ(requests(QStringLiteral("1002"), "1").size(), 1);
        EXPECT_TRUE(requests(QStringLiteral("1002"), "1").first().contains(QStringLiteral("|Index=26000|")));
        EXPECT_TRUE(requests(QStringLiteral("206"), "1").isEmpty());
        if (!streaming()) {
            // Lite mode has no stream: the market watch's refresh asks again.
            CustomEvent refresh(CustomEvent::REFRESH);
            app.dispatchEvent(refresh);
            ASSERT_TRUE(QTest::qWaitFor([&] { return requests(QStringLiteral("1002"), "1").size() == 2; }, 5000));
        }
    } else {
        // A touchline of the index's one entry; the 209 ticks carry no close.
        ASSERT_TRUE(QTest::qWaitFor([&] { return strip.indexDataVisible(); }, 5000));
        const QStringList starts = requests(QStringLiteral("206"), "1");
        ASSERT_EQ(starts.size(), 1);
        EXPECT_TRUE(starts.first().contains(QStringLiteral("|1=1$7=26000|230=1|")));
        EXPECT_TRUE(strip.indexDataText().startsWith(QStringLiteral("25"))) << strip.indexDataText().toStdString();

        // The same token on another segment, as a watch-list row's touchline would bring it.
        broker.pushBroadcast(QStringLiteral("64=209|1=3|7=26000|8=999999|76=1"));
        // Looks again after each stream period, since a single late look could miss a wrong value
        // that the next tick had already replaced.
        for (int i = 0; i < 6; ++i) {
            QTest::qWait(broker.iStreamPeriod);
            EXPECT_FALSE(strip.indexDataText().startsWith(QStringLiteral("9999.99")));
        }
    }
    strip.stopBroadcast();
    QTest::qWait(100);
    const QString sCode = IndexTickerObjGCB::isIndexMode() ? QStringLiteral("1002") : QStringLiteral("206");
    EXPECT_EQ(requests(sCode, "2").size(), streaming() ? 1 : 0) << "a Lite stop sends nothing";
    // The count stays at 2: one request from start() and one from the earlier REFRESH. The Lite
    // row therefore uses 1002 although its setting is "1".
    if (!streaming()) {
        CustomEvent later(CustomEvent::REFRESH);
        app.dispatchEvent(later);
        QTest::qWait(150);
        EXPECT_EQ(requests(QStringLiteral("1002"), "1").size(), 2) << "a stopped ticker no longer hears REFRESH";
    }
}

TEST_P(IndexTickerSession, TwoTickersOnOneIndexSendOneStopAfterTheLast)
{
    ASSERT_TRUE(login());
    IndexTickerObjGCB &strip = ticker();
    IndexTickerObjGCB &chart = ticker();
    IndexTickerObjGCB &other = ticker(8, 19000);
    strip.start();
    chart.start();
    other.start();
    const QString sCode = IndexTickerObjGCB::isIndexMode() ? QStringLiteral("1002") : QStringLiteral("206");
    // Each ticker sends its own start, even the second one on index 26000.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests(sCode, "1").size() == 3; }, 5000));

    strip.stopBroadcast();
    // A fixed wait, because a request that must not come gives nothing to wait for.
    QTest::qWait(100);
    EXPECT_TRUE(requests(sCode, "2").isEmpty()) << "the chart still shows the index";
    other.stopBroadcast();
    chart.stopBroadcast();
    QTest::qWait(100);
    const QStringList stops = requests(sCode, "2");
    if (!streaming()) {
        EXPECT_TRUE(stops.isEmpty());
        return;
    }
    // Three tickers but two indices: one stop for 19000, and one for 26000 sent when the chart,
    // its last user, stops.
    ASSERT_EQ(stops.size(), 2);
    const QString sIndex =
        IndexTickerObjGCB::isIndexMode() ? QStringLiteral("|Index=26000|") : QStringLiteral("|1=1$7=26000|");
    EXPECT_EQ(stops.filter(sIndex).size(), 1);
}

// The names become suffixes of the test names, so gtest needs them unique and without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Modes, IndexTickerSession,
                         ::testing::Values(Session{"StreamingTouchline", C::C_V_MODE_STREAMING, "1"},
                                           Session{"StreamingIndex", C::C_V_MODE_STREAMING, "0"},
                                           Session{"Lite", C::C_V_MODE_LITE, "1"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
