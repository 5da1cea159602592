#include <QQuickItem>
#include <QTcpServer>
#include <algorithm>
#include <optional>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/TavixCB.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/EditionTable.h"
#include "common/Utilities.h"
#include "communication/Communicator.h"
#include "support/FakeClock.h"
#include "support/LogWatch.h"
#include "support/LoginScreenStandIn.h"
#include "support/NetworkProbeStandIn.h"
#include "support/QuietServices.h"
#include "support/SessionBroker.h"
#include "support/SessionFixture.h"
#include "support/StoreDirectory.h"
#include "app/ApplicationServices.h"
#include "ui/components/ViewStack.h"

namespace {

using C = Constants;

using standin::LoginScreenStandIn;
using standin::QuietServices;

class SessionEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::resetLoginGlobals();
        ASSERT_TRUE(broker.start());
        probe = std::make_unique<standin::NetworkProbeStandIn>(broker.http());
        ASSERT_TRUE(probe->startReachable());
        C::C_S_WEBSERVER_URL = broker.webServerUrl().toString();
        C::IS_ENCRYPTION_ON = true;
        app.setTimerSource(clock);
        app.notifyCreationComplete(&area);
        DataManager::Clear();
        loginScreen = std::make_unique<LoginScreenStandIn>();
    }
    void TearDown() override
    {
        loginScreen.reset();
        app.ClearData();
        DataManager::Clear();
        probe.reset();
        // Let go of the channels the communicators released.
        QTest::qWait(20);
    }

    User *currentUser() const { return ApplicationSessionLink::instance().currentUser(); }

    void startLogin(int iMode)
    {
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(), iMode,
                 iMode == C::C_V_MODE_STREAMING ? C::C_S_LOGIN_HALVO_MOBILE_STREAMING : C::C_S_LOGIN_HALVO_MOBILE_REFRESH,
                 true);
    }

    // A streaming login through both socket logins.
    ::testing::AssertionResult streamingLogin()
    {
        startLogin(C::C_V_MODE_STREAMING);
        const bool bDone = QTest::qWaitFor(
            [this] {
                User *user = currentUser();
                return user && user->isIntractivePortConnect() && user->isBroadcastPortConnect();
            },
            5000);
        if (!bDone)
            return ::testing::AssertionFailure() << "socket logins did not complete";
        return ::testing::AssertionSuccess();
    }

    standin::StoreDirectory stores;
    standin::SessionBroker broker;
    std::unique_ptr<standin::NetworkProbeStandIn> probe;
    QuietServices services;
    FakeClock clock;
    TavixCB app{services};
    QQuickItem area;
    std::unique_ptr<LoginScreenStandIn> loginScreen;
};

TEST_F(SessionEndToEnd, LiteLoginRunsEverythingByHttp)
{
    startLogin(C::C_V_MODE_LITE);
    ASSERT_TRUE(QTest::qWaitFor([this] { return currentUser() && currentUser()->isLogonSuccess(); }, 5000));

    User &user = *currentUser();
    EXPECT_EQ(user.getQJToken(), QStringLiteral("TOKEN-1"));
    EXPECT_EQ(broker.webRequests(QStringLiteral("101")).size(), 1);
    ASSERT_NE(app.Comm, nullptr);
    EXPECT_TRUE(app.Comm->hasInteractiveChannel());
    EXPECT_FALSE(app.Comm->isInteractiveSocket());
    EXPECT_NE(app.MessageMgr, nullptr);
    EXPECT_EQ(broker.interactive().connectionCount(), 0);
    EXPECT_EQ(broker.broadcast().connectionCount(), 0);

    C::KeepAliveTimer = broker.iKeepAlivePeriod;
    app.sendKeepAliveRequest();
    EXPECT_FALSE(app.isKeepAliveRunning()) << "no keep-alive in Lite mode";
}

TEST_F(SessionEndToEnd, StreamingLoginLogsBothSocketsInAndKeepsThemAlive)
{
    ASSERT_TRUE(streamingLogin());
    User &user = *currentUser();
    EXPECT_EQ(broker.webRequests(QStringLiteral("101")).size(), 1);
    const QStringList socketLogins = standin::SessionBroker::socketRequests(broker.interactive(), QStringLiteral("255"));
    ASSERT_EQ(socketLogins.size(), 1);
    EXPECT_TRUE(socketLogins[0].contains(QStringLiteral("|4=TOKEN-1|")));
    EXPECT_EQ(standin::SessionBroker::socketRequests(broker.broadcast(), QStringLiteral("101")).size(), 1);
    EXPECT_TRUE(app.Comm->isInteractiveSocket());
    EXPECT_EQ(user.getLastLoginDateTime(), QStringLiteral("05-03-2014 09:07:03"));

    C::KeepAliveTimer = broker.iKeepAlivePeriod;
    app.sendKeepAliveRequest();
    auto keepAlives = [this] {
        return standin::SessionBroker::socketRequests(broker.interactive(), QStringLiteral("1000"));
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return keepAlives().size() == 1; }, 3000)) << "one at once";
    clock.advance(broker.iKeepAlivePeriod - 1);
    QTest::qWait(50);
    EXPECT_EQ(keepAlives().size(), 1) << "none before the period is over";
    clock.advance(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keepAlives().size() == 2; }, 3000));
    clock.advance(2 * broker.iKeepAlivePeriod);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keepAlives().size() == 4; }, 3000));
    for (const QString &keepAlive : keepAlives())
        EXPECT_TRUE(keepAlive.endsWith(QStringLiteral("|4=TOKEN-1"))) << keepAlive.toStdString();
    EXPECT_TRUE(standin::SessionBroker::socketRequests(broker.broadcast(), QStringLiteral("1000")).isEmpty());
}

TEST_F(SessionEndToEnd, UnreachableInteractiveSocketIsReportedAndLoginContinuesLite)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    broker.iInteractivePortOverride = closed.serverPort();
    closed.close();

    startLogin(C::C_V_MODE_STREAMING);
    ASSERT_TRUE(QTest::qWaitFor([this] { return loginScreen->iSocketFailures > 0; }, 5000));
    EXPECT_EQ(loginScreen->iSocketFailures, 1);
    ASSERT_NE(currentUser(), nullptr);
    EXPECT_TRUE(currentUser()->isLogonSuccess());
    EXPECT_EQ(currentUser()->getLoginMode(), C::C_V_MODE_LITE);
    EXPECT_FALSE(currentUser()->isIntractivePortConnect());
}

TEST_F(SessionEndToEnd, LogoutSendsTheLogoffAndEndsCleared)
{
    ASSERT_TRUE(streamingLogin());
    C::KeepAliveTimer = broker.iKeepAlivePeriod;
    app.sendKeepAliveRequest();

    app.sendLogoutRequest();
    EXPECT_EQ(app.user, nullptr);
    EXPECT_EQ(app.Comm, nullptr);
    EXPECT_EQ(app.MessageMgr, nullptr);
    EXPECT_FALSE(app.isKeepAliveRunning());
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList{QStringLiteral("Login")});
    EXPECT_TRUE(DataManager::isSubscribed(&app, QStringLiteral("109")));
    EXPECT_FALSE(DataManager::isSubscribed(loginScreen.get(), QStringLiteral("102")));
    EXPECT_TRUE(C::isIntialOrdDN);

    ASSERT_TRUE(QTest::qWaitFor([this] { return broker.webRequests(QStringLiteral("108")).size() == 1; }, 5000));
    const QString logoff = broker.webRequests(QStringLiteral("108")).first();
    EXPECT_TRUE(logoff.contains(QStringLiteral("|4=TOKEN-1|-100=PDB=conn|-102=Q\\orders|")));
    EXPECT_TRUE(logoff.contains(QStringLiteral("|-139=19|")));
    EXPECT_TRUE(broker.interactive().waitForDisconnect());
    EXPECT_TRUE(broker.broadcast().waitForDisconnect());
}

TEST_F(SessionEndToEnd, TheLogOfAWholeSessionHoldsNoSecret)
{
    const QString sSbsPassword = broker.loginReply.endpoints[22];
    ASSERT_FALSE(sSbsPassword.isEmpty());
    std::optional<standin::LogCapture> capture(std::in_place);

    ASSERT_TRUE(streamingLogin());
    ASSERT_TRUE(currentUser()->getUserInfo().isSBS()) << "the socket login carries the SBS password";
    C::KeepAliveTimer = broker.iKeepAlivePeriod;
    app.sendKeepAliveRequest();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !standin::SessionBroker::socketRequests(broker.interactive(), QStringLiteral("1000")).isEmpty(); },
        3000));
    app.sendLogoutRequest();
    ASSERT_TRUE(QTest::qWaitFor([this] { return broker.webRequests(QStringLiteral("108")).size() == 1; }, 5000));
    EXPECT_TRUE(broker.interactive().waitForDisconnect());

    const QStringList lines = capture->lines();
    capture.reset();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString &line) {
        return line.contains(QStringLiteral("message 101"));
    })) << "the capture saw the session's traces";
    for (const QString &secret : {QStringLiteral("TOKEN-1"), QStringLiteral("secret"), sSbsPassword}) {
        for (const QString &line : lines)
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    }
}

TEST_F(SessionEndToEnd, NewLoginClosesTheChannelsOfTheCommunicatorItReplaces)
{
    ASSERT_TRUE(streamingLogin());
    const std::shared_ptr<Communicator> previous = app.Comm;

    startLogin(C::C_V_MODE_STREAMING);
    EXPECT_NE(app.Comm, previous);
    EXPECT_FALSE(previous->hasInteractiveChannel());
    EXPECT_EQ(previous->broadcastSocket(), nullptr);
    EXPECT_TRUE(broker.broadcast().waitForDisconnect());
}

} // namespace
