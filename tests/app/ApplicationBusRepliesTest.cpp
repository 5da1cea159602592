/*
 * Feeds bare reply codes to DataManager and checks which ones become signals on the application
 * object and which stay in the bus queue. Queued messages reach a subscribed listener once
 * handleResponse runs, and the listener records them in the shared deliveries list. DataManager
 * keeps its state statically, so the fixture clears it before and after each test.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app/TavixCB.h"
#include "common/DataManager.h"
#include "common/ResponseListener.h"
#include "support/OfflineServices.h"

// The bus's HTTP reply codes as the application object receives them.
namespace {

// Every delivery of every listener, in order, as "name:message".
QStringList deliveries;

class Listener : public ResponseListener
{
public:
    explicit Listener(QString name) : m_name(std::move(name)) {}
    void processMessage(const QString &sMessage) override { deliveries << m_name + u':' + sMessage; }

private:
    QString m_name;
};

class Bus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DataManager::Clear();
        deliveries.clear();
    }
    void TearDown() override { DataManager::Clear(); }

    Listener a{QStringLiteral("A")};
};

TEST_F(Bus, HttpReplyCodesGoToTheApplicationInsteadOfTheQueue)
{
    TavixCB application{standin::offlineServices()};
    QSignalSpy exceptions(&application, &TavixCB::httpExceptionRaised);
    QSignalSpy expiries(&application, &TavixCB::sessionExpiryRaised);
    DataManager::subscribe(&a, QStringLiteral("-102"));

    // addHTTPResponse answers false when the code went to the application and nothing was queued.
    EXPECT_FALSE(DataManager::addHTTPResponse(QStringLiteral("404")));
    EXPECT_FALSE(DataManager::addHTTPResponse(QStringLiteral("-101")));
    EXPECT_EQ(DataManager::queuedCount(), 0);
    ASSERT_EQ(exceptions.count(), 2);
    EXPECT_EQ(exceptions.at(0).at(0).toInt(), 404);
    EXPECT_EQ(exceptions.at(1).at(0).toInt(), -101);
    EXPECT_EQ(expiries.count(), 0);

    EXPECT_FALSE(DataManager::addHTTPResponse(QStringLiteral("-100")));
    EXPECT_EQ(expiries.count(), 1);
    EXPECT_EQ(DataManager::queuedCount(), 0);

    // The whole text must match a code. "404 " with a trailing space and "-100\r\n" are therefore
    // queued like ordinary messages. Of the three queued entries A receives just "64=-102|",
    // because it subscribed to -102, and the signal counts stay at 2 and 1.
    EXPECT_TRUE(DataManager::addHTTPResponse(QStringLiteral("404 ")));
    EXPECT_TRUE(DataManager::addHTTPResponse(QStringLiteral("-100\r\n")));
    EXPECT_TRUE(DataManager::addHTTPResponse(QStringLiteral("64=-102|")));
    EXPECT_EQ(DataManager::queuedCount(), 3);
    DataManager::handleResponse();
    EXPECT_EQ(deliveries, QStringList{"A:64=-102|"});
    EXPECT_EQ(exceptions.count(), 2);
    EXPECT_EQ(expiries.count(), 1);
}

} // namespace
