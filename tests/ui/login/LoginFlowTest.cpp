#include <QTcpServer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "common/LocalStore.h"
#include "bl/Registration.h"
#include "communication/Communicator.h"
#include "ui/login/ChangePasswordCB.h"
#include "ui/login/LoginScreenFixture.h"
#include "ui/login/SecondLevelAuthGCB.h"
#include "common/CustomEvent.h"
#include "ui/components/ProgessIndicatorCB.h"

namespace {

using namespace login_fixture;

class LoginFlow : public LoginScreenTest
{
protected:
    void SetUp() override
    {
        LoginScreenTest::SetUp();
        broker.loginReply.withoutSecondFactor();
    }
    // A login reply whose status row has this status and text.
    static standin::LoginReplyFixture refusal(const QString &sStatus, const QString &sText)
    {
        standin::LoginReplyFixture reply;
        reply.status = QStringLiteral("64=102|70=%1|19=%2").arg(sStatus, sText);
        return reply;
    }
    void pressLogin(bool bStreaming)
    {
        typeLogin(QStringLiteral("u1"), QStringLiteral("secret"), bStreaming);
        screen->btnLogin_clickHandler();
    }
    QStringList webRequests(const QString &sCode) { return broker.webRequests(sCode); }
    bool waitForWebRequests(const QString &sCode, qsizetype iCount)
    {
        return QTest::qWaitFor([&] { return webRequests(sCode).size() == iCount; }, 5000);
    }
};

TEST_F(LoginFlow, LiteLoginGoesToTheMarketWatchAndSendsTheAnalytics)
{
    LoginCB &login = openInitialisedScreen();
    pressLogin(false);
    ASSERT_TRUE(waitForView(QStringLiteral("MarketWatch")));
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList{QStringLiteral("MarketWatch")});
    EXPECT_EQ(broker.interactive().connectionCount(), 0);
    EXPECT_FALSE(DataManager::isSubscribed(&login, QStringLiteral("102"))) << "the screen has left";
    ASSERT_TRUE(waitForWebRequests(QStringLiteral("-36"), 1));
    EXPECT_TRUE(webRequests(QStringLiteral("-36")).first().contains(QStringLiteral("|-113=2|")));
    EXPECT_EQ(app.currentIndicator(), nullptr);
}

TEST_F(LoginFlow, StreamingWithOneServerGoesOnAfterTheInteractiveSocketLogin)
{
    broker.loginReply.endpoints[0] = QStringLiteral("0");
    openInitialisedScreen();
    pressLogin(true);
    ASSERT_TRUE(waitForView(QStringLiteral("MarketWatch")));
    EXPECT_EQ(standin::SessionBroker::socketRequests(broker.interactive(), QStringLiteral("255")).size(), 1);
    EXPECT_EQ(broker.broadcast().connectionCount(), 0);
    EXPECT_TRUE(app.Comm->isInteractiveSocket());
}

TEST_F(LoginFlow, StreamingWithABroadcastServerGoesOnOnlyAfterTheBroadcastLogin)
{
    std::optional<bool> bBroadcastLoggedInAtPush;
    QObject::connect(app.viewStack(), &ViewStack::showView, &area, [&] {
        if (app.viewStack()->activeViewName() == QStringLiteral("MarketWatch"))
            bBroadcastLoggedInAtPush = currentUser()->isBroadcastPortConnect();
    });
    openInitialisedScreen();
    pressLogin(true);
    ASSERT_TRUE(waitForView(QStringLiteral("MarketWatch")));
    EXPECT_EQ(bBroadcastLoggedInAtPush, true);
    EXPECT_EQ(standin::SessionBroker::socketRequests(broker.broadcast(), QStringLiteral("101")).size(), 1);
}

TEST_F(LoginFlow, TheRememberBoxDecidesWhatTheUserStoreHolds)
{
    for (const bool bRemember : {true, false}) {
        SCOPED_TRACE(bRemember ? "ticked" : "unticked");
        app.viewStack()->popAll();
        LoginCB &login = openInitialisedScreen();
        login.setRememberMyId(bRemember);
        pressLogin(false);
        ASSERT_TRUE(waitForView(QStringLiteral("MarketWatch")));
        const LocalStore store(C::USER_RMS);
        if (bRemember) {
            EXPECT_EQ(store.text(QStringLiteral("sUserId")), QStringLiteral("U1"));
            EXPECT_EQ(store.text(QStringLiteral("sMemberId")), currentUser()->getGroupId());
        } else {
            EXPECT_TRUE(store.isEmpty()) << "the earlier ids are gone too";
        }
    }
}

TEST_F(LoginFlow, RememberedIdsAreShownWithTheBoxTickedUntilAnUntickedLoginClearsThem)
{
    LoginCB &fresh = openInitialisedScreen();
    EXPECT_FALSE(fresh.rememberMyId());
    EXPECT_TRUE(fresh.loginText().isEmpty());
    fresh.setRememberMyId(true);
    pressLogin(false);
    ASSERT_TRUE(waitForView(QStringLiteral("MarketWatch")));

    // The next login screen reads the store "user" back.
    app.viewStack()->popAll();
    LoginCB &remembered = openInitialisedScreen();
    EXPECT_TRUE(remembered.rememberMyId());
    EXPECT_EQ(remembered.loginText(), QStringLiteral("U1"));
    remembered.setRememberMyId(false);
    remembered.setPasswordText(QStringLiteral("secret"));
    remembered.setStreaming(false);
    remembered.btnLogin_clickHandler();
    ASSERT_TRUE(waitForView(QStringLiteral("MarketWatch")));
    EXPECT_TRUE(LocalStore(C::USER_RMS).isEmpty());

    app.viewStack()->popAll();
    LoginCB &forgotten = openInitialisedScreen();
    EXPECT_FALSE(forgotten.rememberMyId());
    EXPECT_TRUE(forgotten.loginText().isEmpty());
}

TEST_F(LoginFlow, AWrongPasswordOpensTheForgotPasswordPageAfterOk)
{
    C::FORGOT_PWD_REDIRECT = QStringLiteral("ON");
    C::C_S_TAVIX_PELMO_URL = QStringLiteral("https://bo.example/");
    C::C_S_TAVIX_FORGOT_PASS_URL = QStringLiteral("/forgot");
    broker.queueLoginReply(QStringLiteral("101"), refusal(QStringLiteral("10005"), QStringLiteral("Wrong password")));
    openInitialisedScreen();
    pressLogin(false);
    ASSERT_TRUE(waitForAlert(QStringLiteral("Wrong password")));
    EXPECT_TRUE(services.opened.isEmpty()) << "not before OK";
    openAlert()->okClicked();
    EXPECT_EQ(services.opened, QStringList{QStringLiteral("https://bo.example/forgot?tavix=y")});
    EXPECT_EQ(C::C_S_TAVIX_FORGOT_PASS_URL, QStringLiteral("forgot")) << "the path keeps its change";
    EXPECT_TRUE(app.viewStack()->viewNames().isEmpty());
}

TEST_F(LoginFlow, RefusalsShowTheServersTextAndOnlyWhatTheirStatusAsks)
{
    struct Case
    {
        QString sStatus;
        QString sRedirect;
        QStringList views;
    };
    const Case cases[] = {
        {QStringLiteral("10011"), QStringLiteral("ON"), {}}, // an unlisted status: a locked user
        {QStringLiteral("10005"), QStringLiteral("on"), {}}, // only exactly "ON" redirects
        {QStringLiteral("10007"), QStringLiteral("ON"), {QStringLiteral("ChangePassword")}},
    };
    C::C_S_TAVIX_PELMO_URL = QStringLiteral("https://bo.example");
    C::C_S_TAVIX_FORGOT_PASS_URL = QStringLiteral("/forgot");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sStatus.toStdString());
        app.viewStack()->popAll();
        C::FORGOT_PWD_REDIRECT = c.sRedirect;
        broker.queueLoginReply(QStringLiteral("101"), refusal(c.sStatus, QStringLiteral("User is locked")));
        openInitialisedScreen();
        pressLogin(false);
        ASSERT_TRUE(waitForAlert(QStringLiteral("User is locked")));
        EXPECT_EQ(app.viewStack()->viewNames(), c.views);
        openAlert()->okClicked();
        EXPECT_TRUE(services.opened.isEmpty());
        EXPECT_FALSE(currentUser()->isLogonSuccess());
    }
}

TEST_F(LoginFlow, AnExpiredPasswordPushesTheChangePasswordScreenWithTheUser)
{
    broker.queueLoginReply(QStringLiteral("101"), refusal(QStringLiteral("10007"), QStringLiteral("Password expired")));
    LoginCB &login = openInitialisedScreen();
    pressLogin(false);
    ASSERT_TRUE(waitForView(QStringLiteral("ChangePassword")));
    const QVariant user = app.viewStack()->activeViewData().value(ChangePasswordCB::UserKey);
    EXPECT_EQ(user.value<QObject *>(), currentUser());
    ChangePasswordCB page;
    page.setOUser(user.value<QObject *>());
    page.creationCompleteHandler();
    EXPECT_EQ(page.login(), QStringLiteral("U1"));
    EXPECT_EQ(alertText(), QStringLiteral("Password expired"));
    EXPECT_FALSE(DataManager::isSubscribed(&login, QStringLiteral("102")));
}

TEST_F(LoginFlow, AlreadyLoggedInForcesTheLogoffAndItsReplyLogsIn)
{
    broker.queueLoginReply(QStringLiteral("101"), refusal(QStringLiteral("10008"), QStringLiteral("Already logged in")));
    standin::LoginReplyFixture accepted = broker.loginReply;
    broker.queueLoginReply(QStringLiteral("257"), accepted);
    openInitialisedScreen();
    pressLogin(false);
    ASSERT_TRUE(waitForView(QStringLiteral("MarketWatch")));
    const QStringList forced = webRequests(QStringLiteral("257"));
    ASSERT_EQ(forced.size(), 1);
    EXPECT_TRUE(forced.first().contains(QStringLiteral("|65=#|"))) << forced.first().toStdString();
    EXPECT_TRUE(currentUser()->isLogonSuccess());
    EXPECT_NE(alertText(), QStringLiteral("Already logged in")) << "no popup when force login is allowed";
}

TEST_F(LoginFlow, ARefusedSocketLoginLogsOutAndStays)
{
    broker.socketLoginStatus = QStringLiteral("10013");
    openInitialisedScreen();
    pressLogin(true);
    ASSERT_TRUE(waitForAlert(QStringLiteral("Fail to established server socket connect")));
    ASSERT_TRUE(waitForWebRequests(QStringLiteral("108"), 1));
    EXPECT_TRUE(app.viewStack()->viewNames().isEmpty());
    EXPECT_TRUE(DataManager::isSubscribed(screen.get(), QStringLiteral("102"))) << "a new Login press may follow";
}

TEST_F(LoginFlow, AnUnreachableSocketContinuesInLiteModeOverHttp)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    broker.iInteractivePortOverride = closed.serverPort();
    closed.close();
    openInitialisedScreen();
    pressLogin(true);
    ASSERT_TRUE(waitForView(QStringLiteral("MarketWatch")));
    EXPECT_EQ(alertText(), LoginCB::SocketFailedLiteText);
    EXPECT_EQ(currentUser()->getLoginMode(), C::VAL_MODE_LITE);
    ASSERT_NE(app.Comm, nullptr);
    EXPECT_TRUE(app.Comm->hasInteractiveChannel());
    EXPECT_FALSE(app.Comm->isInteractiveSocket());
    app.Comm->sendInteractiveRequest(QStringLiteral("63=QV3.0|64=-999|"));
    EXPECT_TRUE(waitForWebRequests(QStringLiteral("-999"), 1)) << "the next interactive request goes by HTTP";
}

TEST_F(LoginFlow, ASocketFailureWithNoSessionChangesNothing)
{
    LoginCB &login = openInitialisedScreen();
    login.processMessage(QStringLiteral("64=-103"));
    EXPECT_FALSE(login.bSocketConnectionFailed());
    EXPECT_EQ(openAlert(), nullptr);
    EXPECT_TRUE(app.viewStack()->viewNames().isEmpty());
}

TEST_F(LoginFlow, ALinksRefreshUnderWayFinishesWhenLoginReplacesTheCommunicator)
{
    services.bSendLinks = true;
    broker.queueWebReply(QStringLiteral("-39"),
                         standin::ScriptedReply::enciphered(QStringLiteral("Broker$https://broker.example|x")).delayed(300));
    LoginCB &login = openInitialisedScreen();
    (void)login;
    ASSERT_TRUE(Registration::saveRegistrationSetting(BrokerSettings::fromGlobals(), true));
    ASSERT_TRUE(waitForWebRequests(QStringLiteral("-39"), 1));
    pressLogin(false);
    ASSERT_TRUE(waitForView(QStringLiteral("MarketWatch")));
    ASSERT_TRUE(QTest::qWaitFor([] { return !LocalStore(C::LINKS_VALUES_RMS).isEmpty(); }, 5000));
    ASSERT_EQ(app.aLinks.size(), 1);
    EXPECT_EQ(app.aLinks.first().URL, QStringLiteral("https://broker.example"));
}

class LoginSecondFactor : public LoginFlow
{
protected:
    void SetUp() override
    {
        LoginFlow::SetUp();
        broker.loginReply.setSecondFactor(QStringLiteral("1|0"), QStringLiteral("3"));
    }
    // The token form that the layout would put in the popup.
    SecondLevelAuthGCB &tokenForm()
    {
        auto *popup = qobject_cast<SecondLevelAuthPopupCB *>(screen->secondLevelAuthPopup());
        EXPECT_NE(popup, nullptr);
        auto *form = new SecondLevelAuthGCB;
        form->setParent(popup);
        popup->hostForm(*form);
        return *form;
    }
    bool waitForPopup()
    {
        return QTest::qWaitFor([this] { return screen->secondLevelAuthPopup() != nullptr; }, 5000);
    }
};

TEST_F(LoginSecondFactor, APassedTokenLeadsToTheMarketWatch)
{
    broker.queueWebReply(QStringLiteral("-86"), QStringLiteral("TOKEN-1|0|"));
    openInitialisedScreen();
    pressLogin(true);
    ASSERT_TRUE(waitForPopup());
    EXPECT_TRUE(currentUser()->isBroadcastPortConnect()) << "the second factor follows the last socket login";
    auto *popup = qobject_cast<SecondLevelAuthPopupCB *>(screen->secondLevelAuthPopup());
    EXPECT_EQ(popup->iMode, C::SecondLevelAuth_Login);
    EXPECT_EQ(popup->iVenderId, C::C_V_VENDOR_PTN);
    EXPECT_TRUE(popup->bSecondLevelAuthVisible);
    SecondLevelAuthGCB &form = tokenForm();
    form.setToken1(QStringLiteral("123456"));
    form.btnSubmit_clickHandler();
    ASSERT_TRUE(waitForView(QStringLiteral("MarketWatch")));
    EXPECT_EQ(webRequests(QStringLiteral("-86")).first(),
              QStringLiteral("64=-86|67=U1|396=GRP7|4=TOKEN-1|-107=123456|-109=true|-128=1|-139=19|-140=2|-141=WITHSSO|"));
}

TEST_F(LoginSecondFactor, CancelLogsOutAndReturnsToAFreshLoginScreen)
{
    openInitialisedScreen();
    pressLogin(false);
    ASSERT_TRUE(waitForPopup());
    tokenForm().btnCancel_clickHandler();
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList{QStringLiteral("Login")});
    EXPECT_EQ(currentUser(), nullptr);
    EXPECT_TRUE(waitForWebRequests(QStringLiteral("108"), 1));
}

TEST_F(LoginSecondFactor, ASocketFailureShowsTheLiteMessageOnlyAfterTheSecondFactor)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    broker.iInteractivePortOverride = closed.serverPort();
    closed.close();
    broker.queueWebReply(QStringLiteral("-86"), QStringLiteral("TOKEN-1|0|"));
    openInitialisedScreen();
    pressLogin(true);
    ASSERT_TRUE(waitForPopup());
    EXPECT_NE(alertText(), LoginCB::SocketFailedLiteText);
    SecondLevelAuthGCB &form = tokenForm();
    form.setToken1(QStringLiteral("123456"));
    form.btnSubmit_clickHandler();
    ASSERT_TRUE(waitForView(QStringLiteral("MarketWatch")));
    EXPECT_EQ(alertText(), LoginCB::SocketFailedLiteText);
}

} // namespace
