/*
 * Logs in against the broker on loopback and checks that deactivating the order book screen takes
 * the session's order list off its events and that reactivating puts it back. SetUp completes the
 * login, and subscribedOrderEvents asks DataManager which of four event codes the list is
 * registered for.
 */
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/ApplicationSessionLink.h"
#include "common/ResponseListener.h"
#include "support/BrokerScreenFixture.h"
#include "support/LoginScreenStandIn.h"
#include "ui/orders/OrderBookGCB.h"

namespace {

using C = Constants;

// The order book after a Streaming login against the broker on loopback.
class OrderBookSession : public standin::BrokerScreenTest
{
protected:
    void SetUp() override
    {
        BrokerScreenTest::SetUp();
        broker.loginReply.withoutSecondFactor();
        standin::LoginScreenStandIn listener;
        // The pointer is not kept; progress is read through currentUser(). The listener above
        // stays alive until SetUp returns, so it covers the whole wait.
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                 C::C_V_MODE_STREAMING, C::C_S_LOGIN_HALVO_MOBILE_STREAMING, true);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const User *user = currentUser();
                return user && user->isLogonSuccess() && user->isIntractivePortConnect() && user->isBroadcastPortConnect();
            },
            5000));
        ASSERT_TRUE(app.oOrderList);
    }

    // Codes come back in the fixed order of the loop, so the result can be compared with a whole
    // list.
    QStringList subscribedOrderEvents() const
    {
        QStringList codes;
        for (const char *code : {"122", "123", "124", "150"})
            if (DataManager::isSubscribed(app.oOrderList.get(), QString::fromLatin1(code)))
                codes.append(QString::fromLatin1(code));
        return codes;
    }
};

TEST_F(OrderBookSession, DeactivationTakesTheSessionBookOffTheOrderEventsAndReactivationPutsItBack)
{
    OrderBookGCB book;
    book.componentComplete();
    app.oOrderList->subscribeOrderEvents();
    const QStringList all{"122", "123", "124", "150"};
    // Asserted first: if the events were missing from the start, the empty list after deactivation
    // would prove nothing.
    ASSERT_EQ(subscribedOrderEvents(), all);

    book.deactivate();
    EXPECT_TRUE(subscribedOrderEvents().isEmpty());
    book.reactivate();
    EXPECT_EQ(subscribedOrderEvents(), all);
    // Reactivating twice registers nothing twice: one deactivation takes all off again.
    book.reactivate();
    book.deactivate();
    EXPECT_TRUE(subscribedOrderEvents().isEmpty());
    book.reactivate();
}

} // namespace
