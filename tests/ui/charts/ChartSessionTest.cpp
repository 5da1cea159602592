/*
 * Runs a chart inside a logged-in session against a scripted broker, once streaming and once in
 * lite mode. The order is fixed: the broker gets its bars, login() waits for the session and then
 * makes the chart, setChartScrip starts a fetch, and answered() waits until it has ended.
 * Streaming prices come in over a socket and change the last bar or add one; in lite mode the
 * touchline is asked for over the web and a refresh is offered. The chart is destroyed before the
 * base fixture ends the session.
 */
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "bl/trading/MWProcess.h"
#include "support/BrokerScreenFixture.h"
#include "support/ChartBarsFixture.h"
#include "support/LoginScreenStandIn.h"
#include "ui/charts/ChartsGCB.h"

namespace {

using C = Constants;
using standin::ChartBarsFixture;
using standin::SessionBroker;

// A chart in a logged-in session against the scripted broker and its chart server.
class ChartSession : public standin::BrokerScreenTest
{
protected:
    void SetUp() override
    {
        standin::BrokerScreenTest::SetUp();
        // The list is reached through a static call and belongs to no single test, so it is
        // emptied before the scrip is made.
        MWProcess::clearScripList();
        // Three intraday and 20 historical bars: the different counts let a test tell from the
        // rows which period is shown.
        broker.chartServer.setIntradayBars(1, 22, ChartBarsFixture::intradayBars(3));
        broker.chartServer.setHistoricalBars(1, 22, ChartBarsFixture::historicalBars(20));
        scrip = Scrip::createScrip(QStringLiteral("1=1$7=22$31=ACME$399=100"), QStringLiteral("$"));
    }
    void TearDown() override
    {
        // Torn down in reverse order of creation: the chart first, then the login screen, then the
        // session below them.
        chart.reset();
        loginScreen.reset();
        standin::BrokerScreenTest::TearDown();
    }

    ::testing::AssertionResult login(int iMode)
    {
        loginScreen = std::make_unique<standin::LoginScreenStandIn>();
        const bool bStreaming = iMode == C::C_V_MODE_STREAMING;
        // The pointer is not kept; the wait below finds the user again through currentUser().
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(), iMode,
                 bStreaming ? C::C_S_LOGIN_HALVO_MOBILE_STREAMING : C::C_S_LOGIN_HALVO_MOBILE_REFRESH, true);
        // For streaming a successful logon is not enough, because the interactive port connects
        // separately and the chart's touchline needs a socket.
        const bool bDone = QTest::qWaitFor(
            [&] {
                User *user = currentUser();
                return user && user->isLogonSuccess() && (!bStreaming || user->isIntractivePortConnect());
            },
            5000);
        if (!bDone)
            return ::testing::AssertionFailure() << "login did not complete";
        // Lets events that are still waiting after the login run before the chart is made.
        QTest::qWait(20);
        chart = std::make_unique<ChartsGCB>();
        // No QML layout creates this chart, so its completion step is called by hand.
        chart->createCompleteHandler();
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult answered()
    {
        // Tells that the fetch has ended, not that it went well; the tests look at the rows for
        // that.
        if (QTest::qWaitFor([this] { return !chart->isBusy(); }, 5000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no answer";
    }
    // The socket that took the chart's touchline start, once it has.
    standin::FrameSocketStandIn *touchlineSocket()
    {
        // The request may have gone to either socket, so both are searched. Null means that none
        // has it yet, which lets a caller poll.
        for (standin::FrameSocketStandIn *server : {&broker.interactive(), &broker.broadcast()}) {
            for (const QString &sRequest : SessionBroker::socketRequests(*server, QStringLiteral("206"))) {
                if (sRequest.contains(QStringLiteral("|1=1$7=22|230=1|")))
                    return server;
            }
        }
        return nullptr;
    }

    std::unique_ptr<ChartsGCB> chart;
    std::shared_ptr<Scrip> scrip;
};

} // namespace

TEST_F(ChartSession, StreamingChartGrowsByTicksThenSwitchesToHistorical)
{
    ASSERT_TRUE(login(C::C_V_MODE_STREAMING));
    EXPECT_FALSE(chart->isRefreshVisible());
    chart->setChartScrip(scrip);
    ASSERT_TRUE(answered());
    ASSERT_EQ(chart->rows().size(), 3);
    // The first 30 characters reach into the BarInterval field, which a historical request does
    // not have. value(0) gives an empty text when no request was recorded, so the check fails
    // instead of crashing.
    EXPECT_EQ(broker.chartServer.requests.value(0).left(30), QStringLiteral("MarketSegment=1&Token=22&BarIn"));

    standin::FrameSocketStandIn *socket = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (socket = touchlineSocket()) != nullptr; }, 5000))
        << "an incremental touchline start of the instrument";
    // The scrip's 399=100 is the divisor, so 190000 is a price of 1900. The trade at 09:17:55
    // falls into the minute of the last bar and the count stays at three.
    socket->sendMessages({QStringLiteral("64=209|1=1|7=22|8=190000|73=2014-03-05 091755")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return chart->rows().last().close == 1900; }, 5000));
    EXPECT_EQ(chart->rows().size(), 3);
    // The trade at 09:18:30 is past the last bar's minute and opens a fourth bar.
    socket->sendMessages({QStringLiteral("64=209|1=1|7=22|8=180000|73=2014-03-05 091830"),
                          QStringLiteral("64=209|1=3|7=22|8=170000|73=2014-03-05 091840")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return chart->rows().size() == 4; }, 5000));
    // The message of segment 3 was sent along with the previous one; the pause gives it time to
    // arrive, since a change that does not happen cannot be waited for.
    QTest::qWait(50);
    EXPECT_EQ(chart->rows().last().close, 1800) << "another segment's tick changes nothing";

    chart->SwitchChartPeriod();
    ASSERT_TRUE(answered());
    EXPECT_EQ(chart->rows().size(), 20);
    // A historical chart takes no ticks, so the switch has to end the subscription.
    EXPECT_FALSE(DataManager::isSubscribed(chart.get(), QStringLiteral("209")));
}

TEST_F(ChartSession, LiteChartOffersItsRefreshWhileIntraday)
{
    ASSERT_TRUE(login(C::C_V_MODE_LITE));
    EXPECT_TRUE(chart->isRefreshVisible());
    chart->setChartScrip(scrip);
    EXPECT_FALSE(chart->isRefreshVisible()) << "not while the fetch is under way";
    ASSERT_TRUE(answered());
    EXPECT_TRUE(chart->isRefreshVisible());
    ASSERT_EQ(chart->rows().size(), 3);
    // In lite mode the touchline start goes out as a web request, with the same instrument and
    // 230=1 as on the socket.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !broker.webRequests(QStringLiteral("206")).isEmpty(); }, 5000));
    EXPECT_TRUE(broker.webRequests(QStringLiteral("206")).first().contains(QStringLiteral("|1=1$7=22|230=1|")));

    chart->Refresh();
    ASSERT_TRUE(answered());
    // The refresh is a second request, and its three bars replace the old ones instead of being
    // added to them.
    EXPECT_EQ(broker.chartServer.requests.size(), 2);
    EXPECT_EQ(chart->rows().size(), 3);

    chart->SwitchChartPeriod();
    ASSERT_TRUE(answered());
    EXPECT_FALSE(chart->isRefreshVisible());
    chart->Refresh();
    EXPECT_FALSE(chart->isBusy()) << "no refresh of a historical chart";
    // Three requests in total: first fetch, refresh and period switch. The refresh on the
    // historical chart sent none.
    EXPECT_EQ(broker.chartServer.requests.size(), 3);
}
