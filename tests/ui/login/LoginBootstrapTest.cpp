#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "common/LocalStore.h"
#include "support/RegistrationFixture.h"
#include "ui/login/LoginScreenFixture.h"
#include "common/CustomEvent.h"
#include "ui/components/ProgessIndicatorCB.h"

namespace {

using namespace login_fixture;

class LoginBootstrap : public LoginScreenTest
{
protected:
    // A good settings reply that names the stand-in as the web server.
    QStringList goodSettings(const QString &sWebServer) const
    {
        QStringList fields = registration_fixture::fullReply();
        fields[1] = sWebServer;
        return fields;
    }
    void raise(const QString &sType)
    {
        CustomEvent event(sType);
        app.dispatchEvent(event);
    }
    bool waitForSettingsRequests(qsizetype iCount)
    {
        return QTest::qWaitFor([&] { return settingsRequests() == iCount; }, 5000);
    }
    bool waitForStatus(const QString &sText)
    {
        return QTest::qWaitFor([&] { return screen->initMessage() == sText; }, 5000);
    }
    // The first check that a login with valid entries meets when the settings are in place.
    bool loginPassesTheInitialisationCheck()
    {
        return screen->ValidateData(QString(), QStringLiteral("U1"), QStringLiteral("secret"));
    }
};

TEST_F(LoginBootstrap, FourServerNotFoundRepliesRetryEveryTwoAndAHalfSecondsThenStoreTheDefaults)
{
    for (int i = 0; i < 4; ++i)
        broker.queueSettingsStatus(404);
    C::C_V_FORCE_LOGIN_ALLOWED = true;
    C::C_V_DP_ALLOWED_MOBILE = true;
    LoginCB &login = openScreen();
    EXPECT_FALSE(app.bInitApp);
    ASSERT_TRUE(waitForSettingsRequests(1));
    for (qsizetype iRequest = 2; iRequest <= 4; ++iRequest) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return login.brokerSettingDownloadAttempts() == iRequest - 1; }, 5000));
        clock.advance(2499);
        QTest::qWait(30);
        EXPECT_EQ(settingsRequests(), iRequest - 1) << "not before 2,500 ms";
        clock.advance(1);
        ASSERT_TRUE(waitForSettingsRequests(iRequest));
    }
    ASSERT_TRUE(waitForStatus(LoginCB::InitializedText));
    EXPECT_TRUE(app.bInitApp);
    EXPECT_FALSE(app.bAutoSettingsDownloaded);
    clock.advance(10000);
    QTest::qWait(30);
    EXPECT_EQ(settingsRequests(), 4) << "no request after the last retry";
    EXPECT_TRUE(loginPassesTheInitialisationCheck());

    const LocalStore setting(C::BROKER_SETTING_RMS);
    EXPECT_EQ(setting.text(QStringLiteral("sWebServerURL")), services.pEdition->sWebServerUrl);
    EXPECT_EQ(setting.text(QStringLiteral("sForceLoginAllowed")), QStringLiteral("ON"));
    EXPECT_EQ(setting.flag(QStringLiteral("sDPAllowedM")), true);
    EXPECT_EQ(setting.flag(QStringLiteral("sDPAllowedT")), false);
    EXPECT_EQ(setting.text(QStringLiteral("sZorbelEnabled")), QStringLiteral("OFF"));
    EXPECT_TRUE(LocalStore(C::TOOLS_SETTING_RMS).isEmpty()) << "the defaults keep the tool settings";
}

TEST_F(LoginBootstrap, AnOtherStatusStoresTheDefaultsAtOnce)
{
    broker.queueSettingsStatus(500);
    LoginCB &login = openScreen();
    ASSERT_TRUE(waitForStatus(LoginCB::InitializedText));
    EXPECT_TRUE(app.bInitApp);
    EXPECT_EQ(login.brokerSettingDownloadAttempts(), 0);
    EXPECT_FALSE(LocalStore(C::BROKER_SETTING_RMS).isEmpty());
    clock.advance(3000);
    QTest::qWait(30);
    EXPECT_EQ(settingsRequests(), 1);
}

TEST_F(LoginBootstrap, ATransportFailureAppliesTheBrandingAndEmptiesTheStatusLine)
{
    C::C_S_BROKER_URL = QStringLiteral("http://127.0.0.1:9/BrokerSettings.aspx");
    LoginCB &login = openScreen();
    EXPECT_EQ(login.initMessage(), QString()) << "a download started at activation shows nothing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.bInitApp; }, 5000));
    EXPECT_EQ(login.initMessage(), QString());
    EXPECT_EQ(C::C_S_PRODUCT_NAME.value(), services.pEdition->sProductName);
    EXPECT_EQ(C::C_S_VENDOR_NAME.value(), services.pEdition->sVendorName);
    EXPECT_TRUE(C::CUST_MEM_PRODUCTNAME_EXISTS);
    EXPECT_EQ(C::C_S_WEBSERVER_URL, services.pEdition->sWebServerUrl);
    EXPECT_FALSE(login.bForgotPwdVisible());
    C::CUST_MEM_PRODUCTNAME.clear();
    C::CUST_MEM_PRODUCTNAME_EXISTS = false;
}

TEST_F(LoginBootstrap, SettingsDownloadedOnceAreKeptThroughANetworkLossOnALaterScreen)
{
    broker.queueSettingsReply(goodSettings(broker.webServerUrl().toString()), true);
    openScreen();
    ASSERT_TRUE(waitForStatus(LoginCB::InitializedText));
    EXPECT_TRUE(app.bAutoSettingsDownloaded);
    const QString sDownloaded = C::C_S_WEBSERVER_URL;
    EXPECT_EQ(sDownloaded, broker.webServerUrl().toString());

    // A later login screen of the same run.
    LoginCB &later = openScreen();
    raise(CustomEvent::NETWORK_NOT_AVAILABLE);
    EXPECT_EQ(later.initMessage(), LoginCB::NetworkNotAvailableText);
    EXPECT_TRUE(app.bInitApp);
    EXPECT_EQ(C::C_S_WEBSERVER_URL, sDownloaded);
    EXPECT_EQ(LocalStore(C::BROKER_SETTING_RMS).text(QStringLiteral("sWebServerURL")), sDownloaded);

    raise(CustomEvent::NETWORK_AVAILABLE);
    QTest::qWait(50);
    EXPECT_EQ(settingsRequests(), 1) << "no second download in the run";
    EXPECT_TRUE(app.bInitApp);
    ASSERT_TRUE(C::B_ZORBEL_ENABLED) << "as the downloaded settings say";
    EXPECT_TRUE(later.ValidateData(QStringLiteral("G1"), QStringLiteral("U1"), QStringLiteral("secret")));
}

TEST_F(LoginBootstrap, ANetworkLossBeforeAnyDownloadStoresTheDefaultsAndClosesTheIndicatorLater)
{
    probe.reset();
    NetworkMonitor::stop();
    LoginCB &login = openScreen();
    EXPECT_EQ(login.initMessage(), LoginCB::CheckingNetworkText);
    EXPECT_FALSE(app.bInitApp);
    EXPECT_FALSE(loginPassesTheInitialisationCheck());
    EXPECT_EQ(alertText(), C::C_S_InitAppStatusMsg);
    EXPECT_EQ(openAlert()->component(), nullptr) << "no field gets the focus";
    openAlert()->okClicked();

    app.displayIndicator(QStringLiteral("Connecting"));
    raise(CustomEvent::NETWORK_NOT_AVAILABLE);
    EXPECT_EQ(login.initMessage(), LoginCB::NetworkNotAvailableText);
    EXPECT_TRUE(app.bInitApp);
    EXPECT_EQ(LocalStore(C::BROKER_SETTING_RMS).text(QStringLiteral("sWebServerURL")), services.pEdition->sWebServerUrl);
    clock.advance(1999);
    EXPECT_NE(app.currentIndicator(), nullptr);
    clock.advance(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.currentIndicator(), nullptr);
}

TEST_F(LoginBootstrap, EditionsDownloadAlwaysWhileNothingIsStoredOrNever)
{
    struct Case
    {
        QString sEdition;
        bool bStored;
        qsizetype iRequests;
    };
    const Case cases[] = {
        {EditionTable::CLIENT_VORN, true, 1},
        {EditionTable::CLIENT_TAVIX, false, 1},
        {EditionTable::CLIENT_TAVIX, true, 0},
        {EditionTable::CLIENT_EDITION68, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sEdition.toStdString() + (c.bStored ? " stored" : " empty"));
        broker.http().clearRequests();
        app.bInitApp = false;
        LocalStore setting(C::BROKER_SETTING_RMS);
        setting.clear();
        if (c.bStored)
            setting.setText(QStringLiteral("sBrokerCode"), QStringLiteral("1"));
        ASSERT_TRUE(setting.commit());
        broker.queueSettingsStatus(500);
        services.pEdition = EditionTable::editionDetails(c.sEdition);
        openScreen();
        if (c.iRequests) {
            ASSERT_TRUE(waitForStatus(LoginCB::InitializedText));
        }
        QTest::qWait(30);
        EXPECT_EQ(settingsRequests(), c.iRequests);
        EXPECT_TRUE(app.bInitApp);
    }
}

} // namespace
