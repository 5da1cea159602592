#pragma once

#include <QQuickItem>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixCB.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "support/FakeClock.h"
#include "support/LoginScreenStandIn.h"
#include "support/NetworkProbeStandIn.h"
#include "support/QuietServices.h"
#include "support/SessionBroker.h"
#include "support/SessionFixture.h"
#include "support/StoreDirectory.h"
#include "ui/components/AlertsCB.h"
#include "app/ApplicationServices.h"

namespace standin {

// A screen speaking to the session broker on loopback through the application's own session link
// and communicator, with the network reported available.
class BrokerScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetLoginGlobals();
        ASSERT_TRUE(broker.start());
        probe = std::make_unique<NetworkProbeStandIn>(broker.http());
        ASSERT_TRUE(probe->startReachable());
        Constants::C_S_WEBSERVER_URL = broker.webServerUrl().toString();
        Constants::IS_ENCRYPTION_ON = true;
        app.setTimerSource(clock);
        app.notifyCreationComplete(&area);
        app.iScreenHeight = 600;
        DataManager::Clear();
    }
    void TearDown() override
    {
        loginScreen.reset();
        app.ClearData();
        DataManager::Clear();
        probe.reset();
        QTest::qWait(20);
    }

    User *currentUser() const { return ApplicationSessionLink::instance().currentUser(); }
    // A Lite login as the login screen makes it, taken by a login-screen stand-in that stays until
    // TearDown; true once the logon has succeeded.
    bool logOnLite()
    {
        loginScreen = std::make_unique<LoginScreenStandIn>();
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                 Constants::C_V_MODE_LITE, Constants::C_S_LOGIN_HALVO_MOBILE_REFRESH, true);
        if (!QTest::qWaitFor([&] { return currentUser() && currentUser()->isLogonSuccess(); }, 5000))
            return false;
        QTest::qWait(20);
        return true;
    }
    QString shownMessage() const
    {
        AlertsCB *alert = app.lastAlert();
        return alert && alert->isOpen() ? alert->message() : QStringLiteral("(none)");
    }

    StoreDirectory stores;
    SessionBroker broker;
    std::unique_ptr<NetworkProbeStandIn> probe;
    QuietServices services;
    FakeClock clock;
    TavixCB app{services};
    QQuickItem area;
    std::unique_ptr<LoginScreenStandIn> loginScreen;
};

} // namespace standin
