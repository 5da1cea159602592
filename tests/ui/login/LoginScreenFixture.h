#pragma once

#include <QCoreApplication>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixCB.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/BrokerSettings.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/EditionTable.h"
#include "support/FakeClock.h"
#include "support/NetworkProbeStandIn.h"
#include "support/SessionBroker.h"
#include "support/SessionFixture.h"
#include "support/StoreDirectory.h"
#include "ui/components/AlertsCB.h"
#include "app/ApplicationServices.h"
#include "ui/components/ViewStack.h"
#include "ui/login/LoginCB.h"
#include "ui/login/SecondLevelAuthPopupCB.h"

namespace login_fixture {

using C = Constants;

// The platform without the start-up writers, with the edition a test picks and a record of the
// addresses opened in the browser.
class LoginServices : public ApplicationServices
{
public:
    void initialiseConstants() override {}
    void setCustomizationConstants() override {}
    void setCustomizationImages32() override {}
    void setCustomizationImages48() override {}
    void setCustomizationImages72() override {}
    void setCustomizationImages114() override {}
    void startHttpMonitor() override {}
    const EditionDetails *edition() const override { return pEdition; }
    QString runtimeVersion() const override { return sRuntimeVersion; }
    bool openUrl(const QUrl &url) override
    {
        opened.append(url.toString());
        return true;
    }
    void quitApplication() override { bQuit = true; }
    // The links refresh goes out only where a test asks for it: the edition rows name hosts that
    // do not exist.
    void sendLinksRequest(TavixCB &app, std::function<void(const QString &)> onReply,
                          std::function<void()> onFailure) override
    {
        ++iLinksRequests;
        if (bSendLinks)
            ApplicationServices::sendLinksRequest(app, std::move(onReply), std::move(onFailure));
    }

    const EditionDetails *pEdition = EditionTable::editionDetails(EditionTable::CLIENT_VORN);
    QString sRuntimeVersion = QStringLiteral("LINUX 12");
    QStringList opened;
    bool bQuit = false;
    int iLinksRequests = 0;
    bool bSendLinks = false;
};

// A login screen over the scripted broker on loopback: the application object on a hand-driven
// clock, the network reported available, the broker's settings page as the settings address and
// its web server as the web-server address.
class LoginScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::resetLoginGlobals();
        ASSERT_TRUE(broker.start());
        probe = std::make_unique<standin::NetworkProbeStandIn>(broker.http());
        ASSERT_TRUE(probe->startReachable());
        C::C_S_BROKER_URL = broker.settingsUrl().toString();
        C::C_S_BROKER_CODE = QStringLiteral("1002");
        C::C_S_WEBSERVER_URL = broker.webServerUrl().toString();
        C::IS_ENCRYPTION_ON = true;
        app.setTimerSource(clock);
        app.notifyCreationComplete(&area);
        app.registerPopupForm(QStringLiteral("SecondLevelAuthPopup"), [] { return new SecondLevelAuthPopupCB; });
        DataManager::Clear();
    }
    void TearDown() override
    {
        screen.reset();
        app.ClearData();
        DataManager::Clear();
        probe.reset();
        // Let go of the channels and popups released meanwhile.
        QTest::qWait(20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new login screen, created and activated as the view stack does it.
    LoginCB &openScreen()
    {
        screen = std::make_unique<LoginCB>();
        screen->setProperty("txtMemberId", QVariant::fromValue(&memberField));
        screen->setProperty("txtLogin", QVariant::fromValue(&loginField));
        screen->setProperty("txtPassword", QVariant::fromValue(&passwordField));
        screen->createCompleteHandler();
        screen->onactivate();
        return *screen;
    }
    // A screen whose settings are in place without a download.
    LoginCB &openInitialisedScreen()
    {
        app.bAutoSettingsDownloaded = true;
        LoginCB &login = openScreen();
        EXPECT_TRUE(app.bInitApp);
        return login;
    }
    void typeLogin(const QString &sUserId, const QString &sPassword, bool bStreaming)
    {
        screen->setLoginText(sUserId);
        screen->setPasswordText(sPassword);
        screen->setStreaming(bStreaming);
    }

    User *currentUser() const { return ApplicationSessionLink::instance().currentUser(); }
    AlertsCB *openAlert() const
    {
        AlertsCB *alert = app.lastAlert();
        return alert && alert->isOpen() ? alert : nullptr;
    }
    QString alertText() const { return openAlert() ? openAlert()->message() : QString(); }
    bool waitForView(const QString &sView, int iTimeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return app.viewStack()->activeViewName() == sView; }, iTimeoutMs);
    }
    bool waitForAlert(const QString &sText, int iTimeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return alertText() == sText; }, iTimeoutMs);
    }
    qsizetype settingsRequests() { return broker.http().requestsTo(standin::BrokerStandIn::SettingsPath).size(); }

    standin::StoreDirectory stores;
    standin::SessionBroker broker;
    std::unique_ptr<standin::NetworkProbeStandIn> probe;
    LoginServices services;
    FakeClock clock;
    TavixCB app{services};
    QQuickItem area;
    QQuickItem memberField;
    QQuickItem loginField;
    QQuickItem passwordField;
    std::unique_ptr<LoginCB> screen;
};

} // namespace login_fixture
