/*
 * Ends a session in the different ways open to it (the user's logout, expiry, a log-off message,
 * closing the application, clearing the data) and checks what is left. The fixture's logIn fills
 * the session with a fake user, subscriptions, a queued response, changed settings and an open
 * popup; expectClearedBackToLogin then looks for the cleared state. Settings and DataManager's
 * subscriptions are global, so both work on state shared with the application. The fake user
 * writes to a log that shows whether a logout was sent.
 */
#include <QQuickItem>
#include <functional>
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "support/LogWatch.h"
#include "ui/components/PopupManager.h"
#include "ui/components/ViewStack.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/components/AlertsCB.h"

using namespace shell_fixture;

namespace {

struct SessionEnd : ShellTest
{
    SessionEnd()
    {
        services.pEdition = EditionTable::currentEdition();
        app.setTimerSource(clock);
        app.notifyCreationComplete(&area);
    }

    // A streaming session with subscriptions, a second view, session settings and open popups.
    void logIn(int mode = Constants::VAL_MODE_STREAMING)
    {
        auto fakeUser = std::make_shared<FakeUser>(mode, &log);
        // A plain pointer beside the application's shared one, for tests that alter the user. It
        // dangles once app.user has been released, so do not use it after the session has been
        // cleared.
        user = fakeUser.get();
        app.user = fakeUser;
        app.viewStack()->replaceView(QStringLiteral("MarketWatch"));
        DataManager::subscribe(&marketWatch, QStringLiteral("122"));
        DataManager::subscribe(&marketWatch, QStringLiteral("-102"));
        DataManager::subscribe(&messageManager, QStringLiteral("907"));
        // Queued but not handled, so that a queue count of 0 later shows that clearing drops
        // waiting responses.
        DataManager::addResponse(QStringLiteral("64=122|"));
        // These settings are moved away from the values expected after clearing, such as a notice
        // count of 2 that must return to 0 and an auction flag of ON that must return to OFF. Left
        // at their defaults, they would pass even if nothing had been reset.
        Constants::bShowChangePTN = true;
        Constants::strManagerVersion = Constants::C_S_MANAGER_VER_9105;
        Constants::C_V_USER_NOTICE_COUNT = 2;
        Constants::C_S_MCX_AUCTION = QStringLiteral("ON");
        Constants::IS_NO_OF_ATTEMPTS_ENABLE = false;
        Constants::isIntialOrdDN = false;
        Constants::KeepAliveTimer = 1000;
        app.alAddendumsNotice.append(AddendumsNoticeObject::fromRecord(u"7~Terms~Body~0~~1~I agree"));
        app.sendKeepAliveRequest();
        // A fatal assertion in a helper leaves only the helper, so the calling test carries on
        // after a failure here.
        ASSERT_EQ(app.isKeepAliveRunning(), mode == Constants::VAL_MODE_STREAMING) << "keep-alive in streaming only";
        // Leaves a popup open at the end of logIn. Tests that count popups or answer a question
        // must close it or expect the session's end to do so.
        app.displayIndicator(QStringLiteral("Loading order book..."));
    }

    // The shell runs without the trading screens and without channels: the views a session
    // passes through have no form yet, and keep-alive finds no communicator.
    standin::AllowWarning noTradingForms{QStringLiteral("no form for view")};
    standin::AllowWarning noChannels{QStringLiteral("sendKeepAliveRequest: no communicator")};

    // Returns null when the number of open popups is not one or when the popup is of another
    // class, so callers assert the result before using it.
    AlertsCB *onlyAlert()
    {
        const QList<PopupCB *> open = app.popupManager().openPopups();
        EXPECT_EQ(open.size(), 1);
        return open.size() == 1 ? qobject_cast<AlertsCB *>(open.first()) : nullptr;
    }

    // Also demands that no popup is open, so a test that ends in a message must confirm it first.
    // It holds without an earlier logon too, since it looks only at the final state.
    void expectClearedBackToLogin()
    {
        // The application's own subscription has to be there after clearing, or the next session's
        // log-off message would not reach it.
        EXPECT_TRUE(DataManager::isSubscribed(&app, QStringLiteral("109")));
        for (const char *code : {"122", "-102"})
            EXPECT_FALSE(DataManager::isSubscribed(&marketWatch, QString::fromLatin1(code)));
        EXPECT_FALSE(DataManager::isSubscribed(&messageManager, QStringLiteral("907")));
        EXPECT_EQ(DataManager::queuedCount(), 0);
        // The complete list is compared, so a view left beneath Login is caught as well.
        EXPECT_EQ(app.viewStack()->viewNames(), QStringList({"Login"}));
        EXPECT_EQ(app.openPopupCount(), 0);
        EXPECT_FALSE(app.user);
        EXPECT_FALSE(app.isKeepAliveRunning());
        EXPECT_TRUE(app.alAddendumsNotice.isEmpty());
        // The session table's values.
        EXPECT_EQ(Constants::VAL_MARKETWATCH_ALLORPAGEWISE, 0);
        EXPECT_EQ(Constants::VAL_ORDERBOOK_FILTER, 1);
        EXPECT_FALSE(Constants::bOPTCURAllowed || Constants::bFUTINTAllowed || Constants::bNSE_OrderAllowed);
        EXPECT_EQ(QString(Constants::strManagerVersion), QStringLiteral("10.0.0.2"));
        EXPECT_EQ(Constants::C_V_Stop_Broadcast, 3);
        EXPECT_FALSE(Constants::bStopBroadcast || Constants::bStopBroadcastNever || Constants::bAutoRefresh);
        EXPECT_EQ(Constants::C_V_AUTO_REFRESH_TIME, 0);
        EXPECT_FALSE(Constants::bORDER_VIA_SOCKET_FOR_TAVIX || bool(Constants::bShowChangePTN));
        EXPECT_EQ(Constants::iAdminSquareOffAllowed, 1);
        EXPECT_TRUE(Constants::C_S_DEFAULT_EQUITY_PRODUCT_TYPE.isEmpty());
        EXPECT_TRUE(Constants::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE.isEmpty());
        EXPECT_TRUE(Constants::isIntialOrdDN);
        EXPECT_EQ(Constants::C_S_NSEL_AUCTION, QStringLiteral("OFF"));
        EXPECT_EQ(Constants::C_S_MCX_AUCTION, QStringLiteral("OFF"));
        EXPECT_EQ(Constants::C_S_NSX_CDS, QStringLiteral("OFF"));
        EXPECT_EQ(Constants::C_V_BSEDQ_ALLOWED + Constants::C_V_DGCXDQ_ALLOWED + Constants::C_V_BFXDQ_ALLOWED, 0);
        EXPECT_EQ(Constants::C_V_ADMIN_ALERT_MESSAGE_TIMEOUT, 3000);
        EXPECT_EQ(Constants::C_V_INDEXSUBSCRIPTION_MODE, 0);
        EXPECT_FALSE(Constants::STOPLOSS_ENHANCEMENT_ALLOWED || Constants::NSECALLAUCTION2_ALLOWED ||
                     Constants::C_V_ALERTS_ALLOWED);
        EXPECT_EQ(Constants::C_V_USER_NOTICE_COUNT, 0);
        EXPECT_TRUE(QString(Constants::C_S_ACCEPT_BUTTON_CAPTION).isEmpty());
        EXPECT_TRUE(QString(Constants::C_S_REJECT_BUTTON_CAPTION).isEmpty());
        EXPECT_TRUE(Constants::IS_NO_OF_ATTEMPTS_ENABLE);
        EXPECT_EQ(int(Constants::isFirstHeight), 0);
    }

    // Declared before the application, which is given its address in the constructor, so it is
    // destroyed later than the application.
    QQuickItem area;
    TavixMobile app{services};
    QStringList log;
    FakeUser *user = nullptr;
    SessionListener marketWatch;
    SessionListener messageManager;
};

} // namespace

TEST_F(SessionEnd, UsersOwnLogoutAsksThenClearsBackToLogin)
{
    logIn();
    // The callback runs only when the question is answered with yes; until yesClicked nothing of
    // the session is cleared.
    app.displayConfirmation(QStringLiteral("Do you want to logout?"), [this] {
        app.confirmSuccessCallback();
        app.sendLogoutRequest();
    });
    auto *question = app.lastConfirmation();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->message(), QStringLiteral("Do you want to logout?"));
    app.closeIndicator();
    question->yesClicked();
    // Comparing the entire log shows that the logout went out exactly once.
    EXPECT_EQ(log, QStringList({"logout 108"}));
    expectClearedBackToLogin();
}

TEST_F(SessionEnd, ExpiryAnywhereShowsItsMessageAndOkReturnsToLogin)
{
    logIn();
    // The reply is taken as the end of the session, and false tells the caller that it was not
    // accepted as an ordinary response.
    EXPECT_FALSE(DataManager::addHTTPResponse(QStringLiteral("-100")));
    EXPECT_EQ(log, QStringList({"logout 108"}));
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList({"Login"})) << "the login view shows beneath the message";
    AlertsCB *expired = onlyAlert();
    ASSERT_TRUE(expired);
    EXPECT_EQ(expired->message(), QStringLiteral("Your Session Expired"));
    expired->okClicked();
    expectClearedBackToLogin();
}

TEST_F(SessionEnd, LogOffMessageShowsTheServersTextAndOkReturnsToLogin)
{
    logIn();
    // This message goes through the queue and the subscription for 109, while the tests below hand
    // theirs to processMessage directly.
    DataManager::addResponse(QStringLiteral("64=109|19= Logged in from another terminal |"));
    DataManager::handleResponse();
    AlertsCB *loggedOff = onlyAlert(); // the busy popup was closed with every other one
    ASSERT_TRUE(loggedOff);
    // The text of field 19 is trimmed and placed after "Your Session Expired. ", so the blanks
    // around it in the record do not show.
    EXPECT_EQ(loggedOff->message(), QStringLiteral("Your Session Expired. Logged in from another terminal"));
    loggedOff->okClicked();
    expectClearedBackToLogin();
}

TEST_F(SessionEnd, LogOffServerTextHoldingAnEqualsSignIsShownTrimmed)
{
    logIn();
    // The value itself holds an equals sign. Splitting the field at every such sign would stop at
    // "a"; the expected text keeps "a=b" and loses only the blank and tab at its end.
    app.processMessage(QStringLiteral("64=109|19= Sign in again at a=b \t|"));
    AlertsCB *loggedOff = onlyAlert();
    ASSERT_TRUE(loggedOff);
    EXPECT_EQ(loggedOff->message(), QStringLiteral("Your Session Expired. Sign in again at a=b"));
}

TEST_F(SessionEnd, LogOffMessageWithoutTextOrInLiteModeOrWithoutUserSaysLoggedOut)
{
    // Paired with the messages by index: streaming without a text, Lite with a text, and no user
    // with a text. Each pair lacks one condition for showing the server's words. The third relies
    // on the pass before having cleared its user.
    const std::function<void()> sessions[] = {
        [this] { logIn(Constants::VAL_MODE_STREAMING); },
        [this] { logIn(Constants::VAL_MODE_LITE); },
        [] {},
    };
    const QString messages[] = {QStringLiteral("64=109|"), QStringLiteral("64=109|19=Bye|"),
                                QStringLiteral("64=109|19=Bye|")};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        sessions[i]();
        app.processMessage(messages[i]);
        AlertsCB *popup = onlyAlert();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->message(), QStringLiteral("User successfully logout"));
        popup->okClicked();
        expectClearedBackToLogin();
    }
}

TEST_F(SessionEnd, ExpiryWithoutALoggedInUserDoesNothing)
{
    app.viewStack()->pushView(QStringLiteral("AboutLogin"));
    app.sessionExpired();
    logIn();
    // The second case: a user object exists, but its logon has not succeeded, and expiry must
    // treat that like no user.
    user->bLogonSuccess = false;
    // Closes the popup that logIn left open, so the count of 0 below speaks only of the expiry.
    app.closeIndicator();
    app.sessionExpired();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(app.openPopupCount(), 0);
    EXPECT_EQ(app.viewStack()->activeViewName(), QStringLiteral("MarketWatch"));
}

TEST_F(SessionEnd, LogoutWithoutUserSendsNothingAndStillShowsLogin)
{
    // Puts another view on the stack, so that the return to a lone Login is a visible change.
    app.viewStack()->pushView(QStringLiteral("ExchangeTimingsG"));
    app.sendLogoutRequest();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList({"Login"}));
}

TEST_F(SessionEnd, ClosingTheApplicationQuitsUnlessAListenerCancels)
{
    logIn();
    // The token is kept because removing the listener later in this test needs it.
    const EventListenerToken veto =
        app.addEventListener(TavixCB::EXITING, [](EventBase &exiting) { exiting.preventDefault(); });
    services.calls.clear();
    app.closeApp();
    EXPECT_FALSE(services.calls.contains("quit"));
    // The veto stops only the quitting: the session's user is gone all the same, while the view
    // stays where it was.
    EXPECT_FALSE(app.user);
    EXPECT_TRUE(DataManager::isSubscribed(&app, QStringLiteral("109")));
    EXPECT_EQ(app.viewStack()->activeViewName(), QStringLiteral("MarketWatch")) << "the current view still shows";

    app.removeEventListener(veto);
    // The second close runs without a user and still gets as far as quitting.
    app.closeApp();
    EXPECT_TRUE(services.calls.contains("quit"));
}

TEST_F(SessionEnd, ClearDataLeavesOnlyTheApplicationsSubscription)
{
    logIn();
    DataManager::unsubscribe(&app, QStringLiteral("109")); // even when it had been lost
    app.ClearData();
    EXPECT_TRUE(DataManager::isSubscribed(&app, QStringLiteral("109")));
    EXPECT_FALSE(DataManager::isSubscribed(&marketWatch, QStringLiteral("122")));
    EXPECT_EQ(DataManager::queuedCount(), 0);
    EXPECT_FALSE(app.user);
}
