#pragma once

#include <QDateTime>
#include <QQuickItem>
#include <QTimeZone>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/TavixCB.h"
#include "bl/trading/MWProcess.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "support/FakeClock.h"
#include "support/LoginScreenStandIn.h"
#include "support/NetworkProbeStandIn.h"
#include "support/QuietServices.h"
#include "support/SessionBroker.h"
#include "support/SessionFixture.h"
#include "support/StoreDirectory.h"
#include "ui/orders/OrderEntryOpener.h"

namespace standin {

// A whole session against the scripted broker on loopback: the application's own session link and
// communicator, the network reported available, a fixed clock (5 March 2014, 09:07:03 UTC), a
// login screen to take the login replies, and the market watch opening the order entry screen as
// the platform's application has it. Base is ::testing::Test or a TestWithParam.
template <class Base = ::testing::Test>
class LoopbackSessionTest : public Base
{
protected:
    void SetUp() override
    {
        resetLoginGlobals();
        Clock::setTimeZone(QTimeZone::utc());
        Clock::setNow(QDateTime(QDate(2014, 3, 5), QTime(9, 7, 3), QTimeZone::utc()));
        beforeBrokerStart();
        ASSERT_TRUE(broker.start());
        probe = std::make_unique<NetworkProbeStandIn>(broker.http());
        ASSERT_TRUE(probe->startReachable());
        Constants::C_S_WEBSERVER_URL = broker.webServerUrl().toString();
        Constants::IS_ENCRYPTION_ON = true;
        app.setTimerSource(clock);
        app.oOrderEntryOpener = std::make_shared<OrderEntryOpener>();
        QQuickItem *stage = stageItem();
        ASSERT_TRUE(stage);
        app.notifyCreationComplete(stage);
        DataManager::Clear();
        loginScreen = std::make_unique<LoginScreenStandIn>();
    }
    void TearDown() override
    {
        loginScreen.reset();
        app.ClearData();
        DataManager::Clear();
        probe.reset();
        QTest::qWait(20);
    }
    // What a fixture sets on the broker and the globals before the broker starts.
    virtual void beforeBrokerStart() {}
    // The item the application puts its screens and popups on; a test with a window gives its own.
    virtual QQuickItem *stageItem() { return &area; }
    // For market data tests, from beforeBrokerStart: an empty scrip list and frames neither compressed
    // nor encrypted.
    void usePlainMarketFrames()
    {
        MWProcess::clearScripList();
        Constants::bCompression = false;
        broker.setSocketFormat(FrameFormat{false, false, false});
    }

    User *currentUser() const { return ApplicationSessionLink::instance().currentUser(); }

    enum class Sockets
    {
        Interactive,
        Both
    };

    // A login attempt in the mode as the login screen makes it, then the wait for the logon and, when
    // streaming, for the sockets named; `ready` is what else the test waits for.
    bool logOn(int iMode, Sockets sockets, const std::function<bool()> &ready = {})
    {
        const bool bStreaming = iMode == Constants::C_V_MODE_STREAMING;
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(), iMode,
                 bStreaming ? Constants::C_S_LOGIN_HALVO_MOBILE_STREAMING : Constants::C_S_LOGIN_HALVO_MOBILE_REFRESH, true);
        return QTest::qWaitFor(
            [&] {
                User *user = currentUser();
                if (!user || !user->isLogonSuccess() || (ready && !ready()))
                    return false;
                return !bStreaming || (user->isIntractivePortConnect() &&
                                       (sockets == Sockets::Interactive || user->isBroadcastPortConnect()));
            },
            5000);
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
