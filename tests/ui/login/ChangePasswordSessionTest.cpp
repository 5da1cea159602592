/*
 * Runs the change-password screen over real loopback connections, so that the status request
 * (-33), the login request (101) and the socket logins follow one another without the test feeding
 * in replies. Each test arranges how the broker behaves, submits the same inputs once, waits for a
 * visible result and then reads what the broker recorded. Broker behaviour and configuration must
 * be set before the submit, because the requests start there.
 */
#include <QFile>
#include <QTcpServer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "communication/Communicator.h"
#include "common/ConfigSettings.h"
#include "support/BrokerScreenFixture.h"
#include "support/LogWatch.h"
#include "support/TestHelpers.h"
#include "ui/components/ProgessIndicatorCB.h"
#include "ui/components/ViewStack.h"
#include "ui/login/ChangePasswordCB.h"

namespace {

using C = Constants;

// The password change at login against the broker on loopback, from the submit to the last view.
class ChangePasswordSession : public standin::BrokerScreenTest
{
protected:
    void SetUp() override
    {
        BrokerScreenTest::SetUp();
        app.viewStack()->pushView(QStringLiteral("Login"));
        app.viewStack()->pushView(QStringLiteral("ChangePassword"));
        screen = std::make_unique<ChangePasswordCB>();
        screen->creationCompleteHandler();
    }
    void TearDown() override
    {
        // The screen goes before the base is torn down, the reverse of SetUp.
        screen.reset();
        BrokerScreenTest::TearDown();
    }
    // New password and confirmation match and the lengths are valid, so the screen's own checks
    // let the request go out. The login is typed as u1, while the broker is expected to see U1.
    void submit(bool bStreaming)
    {
        screen->setProperty("bStreaming", bStreaming);
        screen->setLogin(QStringLiteral("u1"));
        screen->setPassword(QStringLiteral("Pass12"));
        screen->setNewPassword(QStringLiteral("Newp34"));
        screen->setConfirmPassword(QStringLiteral("Newp34"));
        screen->imgLogin_clickHandler();
    }
    // Compares the whole stack, so Login and ChangePassword must be gone and not merely covered by
    // the new view.
    bool onMarketWatch() const { return app.viewStack()->viewNames() == QStringList{QStringLiteral("MarketWatch")}; }

    // The market-watch screen is another part's; until it is in the module the view stack says so.
    standin::AllowWarning noMarketWatchYet{QStringLiteral("no form for view MarketWatch")};
    // A pointer rather than a plain member, so that the screen is made after the base SetUp and
    // destroyed before the base TearDown.
    std::unique_ptr<ChangePasswordCB> screen;
};

TEST_F(ChangePasswordSession, StreamingChangeEndsOnTheMarketWatch)
{
    submit(true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return onMarketWatch(); }, 5000)) << shownMessage().toStdString();
    const QStringList status = broker.webRequests(QStringLiteral("-33"));
    ASSERT_EQ(status.size(), 1);
    EXPECT_TRUE(status.first().startsWith(QStringLiteral("64=-33|67=U1|396=|-114=1|-139=19|")))
        << status.first().toStdString();
    const QStringList logins = broker.webRequests(QStringLiteral("101"));
    ASSERT_EQ(logins.size(), 1);
    EXPECT_TRUE(logins.first().contains(QStringLiteral("|68=Pass12|69=Newp34|")));
    ASSERT_NE(currentUser(), nullptr);
    EXPECT_TRUE(currentUser()->isIntractivePortConnect());
    EXPECT_TRUE(currentUser()->isBroadcastPortConnect());
    // The -36 request may reach the broker after the view has changed, so it is waited for instead
    // of being read at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return broker.webRequests(QStringLiteral("-36")).size() == 1; }, 5000));
    EXPECT_FALSE(app.currentIndicator() && app.currentIndicator()->isOpen());
}

TEST_F(ChangePasswordSession, RepeatedPasswordIsRefusedOnTheScreen)
{
    broker.passwordChangeStatus = QStringLiteral("10013");
    submit(true);
    // The emptied new password is the sign that the refusal was handled; the message and the view
    // are checked only after it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return screen->newPassword().isEmpty(); }, 5000));
    EXPECT_TRUE(screen->confirmPassword().isEmpty());
    EXPECT_EQ(shownMessage(), QStringLiteral("New password matches an earlier one"));
    EXPECT_EQ(app.viewStack()->activeViewName(), QStringLiteral("ChangePassword"));
}

TEST_F(ChangePasswordSession, UnreachableSocketGivesTheLitePopupAndTheMarketWatch)
{
    // Only the interactive port is replaced. Status and login still go over the web, and the
    // failure comes at the socket, after a user exists.
    broker.iInteractivePortOverride = standin::closedPort();
    submit(true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return onMarketWatch(); }, 5000));
    EXPECT_EQ(shownMessage(), QStringLiteral("Fail to established server socket connect, login in Lite mode."));
    EXPECT_EQ(currentUser()->getLoginMode(), C::VAL_MODE_LITE);
    EXPECT_FALSE(app.Comm->isInteractiveSocket());
}

TEST_F(ChangePasswordSession, StatusWithoutReplyShowsTheCipherFailure)
{
    broker.http().queueReply(standin::BrokerStandIn::WebServerPath, standin::ScriptedReply::dropped());
    submit(false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return shownMessage() == QStringLiteral("Failed to regenerate chiper."); }, 5000));
    EXPECT_TRUE(broker.webRequests(QStringLiteral("101")).isEmpty());
}

TEST_F(ChangePasswordSession, StatusThatNeverComesShowsTheCipherFailureAtTheTimeOut)
{
    // The communicator is made at the submit and reads the deployment's time-out then.
    QFile config(ConfigSettings::filePath());
    ASSERT_TRUE(config.open(QIODevice::Append));
    config.write("WebRequestTimeoutMs=300\n");
    config.close();
    // Each reply comes after 4000 ms, later than both the 300 ms time-out and the 3000 ms wait
    // below, so the message can only come from the time-out. With two queued, a second request
    // would meet the same delay.
    for (int i = 0; i < 2; ++i)
        broker.http().queueReply(standin::BrokerStandIn::WebServerPath,
                                 standin::ScriptedReply::plain(QStringLiteral("64=-33|")).delayed(4000));
    submit(false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return shownMessage() == QStringLiteral("Failed to regenerate chiper."); }, 3000));
    EXPECT_TRUE(broker.webRequests(QStringLiteral("101")).isEmpty());
}

} // namespace
