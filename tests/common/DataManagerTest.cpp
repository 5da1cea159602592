#include <QSignalSpy>
#include <functional>
#include <memory>
#include <stdexcept>
#include <gtest/gtest.h>

#include "support/LogWatch.h"
#include "common/DataManager.h"
#include "common/ResponseListener.h"
#include "support/TestHelpers.h"

namespace {

// Every delivery of every listener, in order, as "name:message".
QStringList deliveries;

class Listener : public ResponseListener
{
public:
    explicit Listener(QString name) : m_name(std::move(name)) {}

    void processMessage(const QString &sMessage) override
    {
        deliveries << m_name + u':' + sMessage;
        if (onMessage)
            onMessage(sMessage);
    }

    std::function<void(const QString &)> onMessage;

private:
    QString m_name;
};

void deliver(const QString &message)
{
    DataManager::addResponse(message);
    DataManager::handleResponse();
}

class Bus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DataManager::Clear();
        deliveries.clear();
    }
    void TearDown() override { DataManager::Clear(); }

    Listener a{QStringLiteral("A")}, b{QStringLiteral("B")}, c{QStringLiteral("C")}, d{QStringLiteral("D")};
};

} // namespace

TEST_F(Bus, RoutesByCodeInSubscriptionOrderWithoutDuplicates)
{
    DataManager::subscribe(&b, QStringLiteral("122"));
    DataManager::subscribe(&a, QStringLiteral("122"));
    DataManager::subscribe(&b, QStringLiteral("122"));
    DataManager::subscribe(&a, 124);
    DataManager::subscribe(&c, QStringLiteral("-102"));
    DataManager::subscribe(nullptr, QStringLiteral("122"));
    DataManager::subscribe(&d, QString());

    deliver(QStringLiteral("64=122|7=1|"));
    deliver(QStringLiteral("63=QV3.0|64=124|"));
    deliver(QStringLiteral("64=-102|"));
    deliver(QStringLiteral("64=999|"));
    EXPECT_EQ(deliveries, (QStringList{"B:64=122|7=1|", "A:64=122|7=1|", "A:63=QV3.0|64=124|", "C:64=-102|"}));
}

TEST_F(Bus, CodeIsComparedAsExactText)
{
    DataManager::subscribe(&a, QStringLiteral("122"));
    deliver(QStringLiteral("64= 122|"));
    deliver(QStringLiteral("64=0122|"));
    deliver(QStringLiteral("064=122|"));
    deliver(QStringLiteral("64|"));
    deliver(QStringLiteral("7=1|"));
    deliver(QString());
    deliver(QStringLiteral("64=122=x|"));
    EXPECT_EQ(deliveries, QStringList{"A:64=122=x|"});
    EXPECT_EQ(DataManager::queuedCount(), 0);
}

TEST_F(Bus, QueuedMessagesArriveInQueueOrder)
{
    DataManager::subscribe(&a, QStringLiteral("122"));
    DataManager::subscribe(&b, QStringLiteral("209"));
    DataManager::addResponse(QStringLiteral("64=209|1"));
    DataManager::addResponse(QStringLiteral("64=122|2"));
    ASSERT_TRUE(DataManager::addHTTPResponse(QStringLiteral("64=209|3")));
    DataManager::handleResponse();
    EXPECT_EQ(deliveries, (QStringList{"B:64=209|1", "A:64=122|2", "B:64=209|3"}));
}

TEST_F(Bus, UnsubscribeRemovesOnlyThatPair)
{
    DataManager::subscribe(&a, QStringLiteral("122"));
    DataManager::subscribe(&a, QStringLiteral("124"));
    DataManager::unsubscribe(&a, QStringLiteral("122"));
    DataManager::unsubscribe(&b, QStringLiteral("124"));
    DataManager::unsubscribe(nullptr, QStringLiteral("124"));
    deliver(QStringLiteral("64=122|"));
    deliver(QStringLiteral("64=124|"));
    EXPECT_EQ(deliveries, QStringList{"A:64=124|"});
    EXPECT_TRUE(DataManager::isSubscribed(&a, QStringLiteral("124")));
    EXPECT_FALSE(DataManager::isSubscribed(&a, QStringLiteral("122")));
}

TEST_F(Bus, ListenerRemovingItselfDoesNotStarveTheOthers)
{
    for (Listener *l : {&a, &b, &c})
        DataManager::subscribe(l, QStringLiteral("122"));
    a.onMessage = [this](const QString &) { DataManager::unsubscribe(&a, QStringLiteral("122")); };

    deliver(QStringLiteral("64=122|1"));
    deliver(QStringLiteral("64=122|2"));
    EXPECT_EQ(deliveries, (QStringList{"A:64=122|1", "B:64=122|1", "C:64=122|1", "B:64=122|2", "C:64=122|2"}));
}

TEST_F(Bus, RegistrationRemovedBeforeItIsReachedGetsNothing)
{
    for (Listener *l : {&a, &b, &c})
        DataManager::subscribe(l, QStringLiteral("122"));
    a.onMessage = [this](const QString &) { DataManager::unsubscribe(&b, QStringLiteral("122")); };
    deliver(QStringLiteral("64=122|"));
    EXPECT_EQ(deliveries, (QStringList{"A:64=122|", "C:64=122|"}));
}

TEST_F(Bus, SubscriberAddedDuringDeliveryReceivesThatMessageLast)
{
    for (Listener *l : {&a, &b, &c})
        DataManager::subscribe(l, QStringLiteral("122"));
    b.onMessage = [this](const QString &) { DataManager::subscribe(&d, QStringLiteral("122")); };
    deliver(QStringLiteral("64=122|"));
    EXPECT_EQ(deliveries, (QStringList{"A:64=122|", "B:64=122|", "C:64=122|", "D:64=122|"}));
}

TEST_F(Bus, ResubscribingDuringDeliveryReachesTheListenerAgainAtTheEnd)
{
    for (Listener *l : {&a, &b})
        DataManager::subscribe(l, QStringLiteral("122"));
    bool once = false;
    a.onMessage = [&](const QString &) {
        if (once)
            return;
        once = true;
        DataManager::unsubscribe(&a, QStringLiteral("122"));
        DataManager::subscribe(&a, QStringLiteral("122"));
    };
    deliver(QStringLiteral("64=122|"));
    EXPECT_EQ(deliveries, (QStringList{"A:64=122|", "B:64=122|", "A:64=122|"}));
}

TEST_F(Bus, ReentrantDeliveryEmptiesTheQueueBeforeTheOuterGoesOn)
{
    DataManager::subscribe(&a, QStringLiteral("122"));
    DataManager::subscribe(&b, QStringLiteral("122"));
    DataManager::subscribe(&c, QStringLiteral("-102"));
    a.onMessage = [](const QString &m) {
        if (m != QStringLiteral("64=122|first"))
            return;
        DataManager::addHTTPResponse(QStringLiteral("63=QV3.0|64=-102|"));
        DataManager::handleResponse();
    };
    DataManager::addResponse(QStringLiteral("64=122|first"));
    DataManager::addResponse(QStringLiteral("64=122|older"));
    DataManager::handleResponse();
    EXPECT_EQ(deliveries,
              (QStringList{"A:64=122|first", "A:64=122|older", "B:64=122|older", "C:63=QV3.0|64=-102|", "B:64=122|first"}));
    EXPECT_EQ(DataManager::queuedCount(), 0);
}

TEST_F(Bus, ClearDuringDeliveryEndsItAndDropsTheQueue)
{
    for (Listener *l : {&a, &b, &c})
        DataManager::subscribe(l, QStringLiteral("122"));
    b.onMessage = [this](const QString &) {
        DataManager::Clear();
        DataManager::subscribe(&d, QStringLiteral("122"));
    };
    DataManager::addResponse(QStringLiteral("64=122|1"));
    DataManager::addResponse(QStringLiteral("64=122|2"));
    DataManager::handleResponse();
    EXPECT_EQ(deliveries, (QStringList{"A:64=122|1", "B:64=122|1"}));
    EXPECT_EQ(DataManager::queuedCount(), 0);

    deliver(QStringLiteral("64=122|3"));
    EXPECT_EQ(deliveries.last(), QStringLiteral("D:64=122|3"));
}

TEST_F(Bus, ClearInsideNestedDeliveryEndsTheOuterToo)
{
    DataManager::subscribe(&a, QStringLiteral("122"));
    DataManager::subscribe(&b, QStringLiteral("122"));
    DataManager::subscribe(&c, QStringLiteral("109"));
    a.onMessage = [](const QString &) { deliver(QStringLiteral("64=109|")); };
    c.onMessage = [](const QString &) { DataManager::Clear(); };
    deliver(QStringLiteral("64=122|"));
    EXPECT_EQ(deliveries, (QStringList{"A:64=122|", "C:64=109|"}));
}

TEST_F(Bus, ThrowingListenerDoesNotStarveTheOthersNorTheQueue)
{
    for (Listener *l : {&a, &b})
        DataManager::subscribe(l, QStringLiteral("122"));
    a.onMessage = [](const QString &m) {
        if (m.endsWith(u'1'))
            throw std::runtime_error("bad reply");
        throw 42;
    };
    DataManager::addResponse(QStringLiteral("64=122|1"));
    DataManager::addResponse(QStringLiteral("64=122|2"));
    standin::ExpectWarning knownFailure(QStringLiteral("DataManager.handleResponse: bad reply"));
    standin::ExpectWarning unknownFailure(QStringLiteral("DataManager.handleResponse: unknown exception"));
    EXPECT_NO_THROW(DataManager::handleResponse());
    EXPECT_EQ(deliveries, (QStringList{"A:64=122|1", "B:64=122|1", "A:64=122|2", "B:64=122|2"}));
}

TEST_F(Bus, DestroyedListenerIsNeverCalled)
{
    auto doomed = std::make_unique<Listener>(QStringLiteral("X"));
    DataManager::subscribe(doomed.get(), QStringLiteral("122"));
    DataManager::subscribe(doomed.get(), QStringLiteral("124"));
    DataManager::subscribe(&a, QStringLiteral("122"));
    doomed.reset();
    deliver(QStringLiteral("64=122|"));
    deliver(QStringLiteral("64=124|"));
    EXPECT_EQ(deliveries, QStringList{"A:64=122|"});
}

TEST_F(Bus, ListenerDestroyedByAnEarlierOneDuringDeliveryIsPassedOver)
{
    auto doomed = std::make_unique<Listener>(QStringLiteral("X"));
    DataManager::subscribe(&a, QStringLiteral("122"));
    DataManager::subscribe(doomed.get(), QStringLiteral("122"));
    DataManager::subscribe(&b, QStringLiteral("122"));
    a.onMessage = [&](const QString &) { doomed.reset(); };
    deliver(QStringLiteral("64=122|"));
    EXPECT_EQ(deliveries, (QStringList{"A:64=122|", "B:64=122|"}));
}

TEST_F(Bus, ListenerMayDeleteItselfWhileHandling)
{
    auto *self = new Listener(QStringLiteral("X"));
    self->onMessage = [self](const QString &) { delete self; };
    DataManager::subscribe(self, QStringLiteral("122"));
    DataManager::subscribe(&a, QStringLiteral("122"));
    deliver(QStringLiteral("64=122|"));
    deliver(QStringLiteral("64=122|"));
    EXPECT_EQ(deliveries, (QStringList{"X:64=122|", "A:64=122|", "A:64=122|"}));
}

TEST_F(Bus, HttpHeaderIsCutBeforeDelivery)
{
    DataManager::subscribe(&a, QStringLiteral("122"));
    deliver(QStringLiteral("64=122|HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n"));
    deliver(QStringLiteral("HTTP/1.1 200 OK|64=122|"));
    deliver(QStringLiteral("HTTP/1.1 200 OK|64=122|HTTP/1.1 x"));
    deliver(QStringLiteral("HTTP/1.1 64=122|"));
    EXPECT_EQ(deliveries, (QStringList{"A:64=122|", "A:HTTP/1.1 200 OK|64=122|", "A:HTTP/1.1 200 OK|64=122|HTTP/1.1 x"}));
}
