#include <QValidator>
#include <QQmlEngine>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "support/BrokerScreenFixture.h"
#include "support/LoginScreenStandIn.h"
#include "support/MessageDesk.h"
#include "support/QmlHarness.h"
#include "ui/reports/MessagesBrokerMsgGCB.h"
#include "ui/reports/MessagesExchangeMsgGCB.h"
#include "ui/reports/MessagesOrderMsgGCB.h"

namespace {

using C = Constants;
using standin::MessageDesk;

// The message lists after a Lite login, created from their layouts as the host creates them.
class MessageListsSession : public standin::BrokerScreenTest
{
protected:
    void SetUp() override
    {
        // The broker gets its message replies before the base class sets up and the login runs, so
        // no request can come before them.
        MessageDesk::install(broker);
        BrokerScreenTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // session.
        ASSERT_TRUE(logOnLite());
        engine.addImportPath(QStringLiteral("qrc:/"));
    }
    void TearDown() override
    {
        // The screens go first, while the session and broker of the base fixture are still up.
        screens.clear();
        BrokerScreenTest::TearDown();
    }

    // Returns a plain pointer; the screens vector keeps ownership until TearDown. The pointer is
    // null when the created object is not a Screen, which is why the tests assert it before use.
    template <typename Screen>
    Screen *create(const char *name)
    {
        std::unique_ptr<QObject> object =
            standin::createQml(engine, QByteArray("import Tavix\n") + name + " { width: 360; height: 600 }");
        auto *screen = qobject_cast<Screen *>(object.get());
        screens.push_back(std::move(object));
        return screen;
    }

    // Declared before screens and so destroyed after them: the QML objects must not outlive their
    // engine.
    QQmlEngine engine;
    std::vector<std::unique_ptr<QObject>> screens;
};

TEST_F(MessageListsSession, OpeningAsksOnceForOrderAndBrokerMessagesAndNotForExchangeMessages)
{
    auto *exchange = create<MessagesExchangeMsgGCB>("MessagesExchangeMsgG");
    auto *order = create<MessagesOrderMsgGCB>("MessagesOrderMsgG");
    auto *brokerList = create<MessagesBrokerMsgGCB>("MessagesBrokerMsgG");
    ASSERT_TRUE(exchange && order && brokerList);
    // Creation alone has sent the request, and the button stays disabled until the reply is in.
    EXPECT_TRUE(order->busy());
    EXPECT_FALSE(order->buttonEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !order->busy() && !brokerList->busy(); }, 5000));
    EXPECT_EQ(broker.webRequests(QStringLiteral("-25")).size(), 1);
    EXPECT_EQ(broker.webRequests(QStringLiteral("-30")).size(), 1);
    // The exchange list needs a segment and hours first, so opening it sends nothing.
    EXPECT_TRUE(broker.webRequests(QStringLiteral("-29")).isEmpty());
    EXPECT_EQ(order->rows()->count(), 2);
    EXPECT_EQ(brokerList->rows()->count(), 1);
    EXPECT_TRUE(order->hasData());
    EXPECT_TRUE(order->buttonEnabled());
}

TEST_F(MessageListsSession, ExchangeMessagesAskForTheChosenSegmentAndHours)
{
    // Set before the list is created, because the broker list asks as soon as it opens. The empty
    // reply is checked at the end of the test.
    broker.webReplies.insert(QStringLiteral("-30"), QString());
    auto *exchange = create<MessagesExchangeMsgGCB>("MessagesExchangeMsgG");
    auto *brokerList = create<MessagesBrokerMsgGCB>("MessagesBrokerMsgG");
    ASSERT_TRUE(exchange && brokerList);
    ASSERT_GT(exchange->exchanges()->count(), 0);
    EXPECT_TRUE(exchange->buttonEnabled());
    QString sJoined;
    for (const SelectorItem &item : exchange->exchanges()->rows())
        sJoined += item.label + QLatin1Char('$');
    // Every label is followed by a $, the last one too.
    EXPECT_EQ(exchange->sExchList(), sJoined);

    exchange->btnRetrieveExMessages_clickHandler();
    // The click replaces the opening hint at once, before any reply has arrived.
    EXPECT_EQ(exchange->noDataMessage(), QStringLiteral("No Data Found"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !exchange->busy(); }, 5000));
    // Nobody has set the hours yet, so this is the default of 1.
    EXPECT_TRUE(broker.webRequests(QStringLiteral("-29")).value(0).contains(QStringLiteral("|Hours=1")))
        << broker.webRequests(QStringLiteral("-29")).value(0).toStdString();
    ASSERT_EQ(exchange->rows()->count(), 2);
    EXPECT_EQ(exchange->rows()->rows()[0][1], QStringLiteral("Trading halted|resumes at 10:00|see circular"));

    // The blanks are trimmed but the text is not turned into a number: " 00 " goes out as 00, not
    // as 0. Calling the setter also goes past the field's validator.
    exchange->setHours(QStringLiteral(" 00 "));
    broker.queueWebReply(QStringLiteral("-29"), QString());
    exchange->btnRetrieveExMessages_clickHandler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !exchange->busy(); }, 5000));
    // Index 1 is the second -29 request; index 0 still holds the one with the default hours.
    EXPECT_TRUE(broker.webRequests(QStringLiteral("-29")).value(1).contains(QStringLiteral("|Hours=00")))
        << broker.webRequests(QStringLiteral("-29")).value(1).toStdString();
    EXPECT_TRUE(exchange->noData());
    EXPECT_EQ(exchange->noDataMessage(), QStringLiteral("No Data Found"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !brokerList->busy(); }, 5000));
    EXPECT_TRUE(brokerList->noData());
    EXPECT_EQ(brokerList->noDataMessage(), QStringLiteral("No data found."));
}

TEST_F(MessageListsSession, HoursTakeDigitsOnly)
{
    auto *exchange = create<MessagesExchangeMsgGCB>("MessagesExchangeMsgG");
    ASSERT_TRUE(exchange);
    QObject *hours = exchange->findChild<QObject *>(QStringLiteral("txtHours"));
    ASSERT_TRUE(hours);
    EXPECT_EQ(hours->property("maximumLength").toInt(), 2);
    auto *validator = hours->property("validator").value<QValidator *>();
    ASSERT_TRUE(validator);
    // The empty text must be acceptable as well, or the user could not clear the field.
    for (const char *text : {"12", "0", ""}) {
        QString value = QString::fromLatin1(text);
        int pos = 0;
        EXPECT_EQ(validator->validate(value, pos), QValidator::Acceptable) << text;
    }
    // Invalid, and not Intermediate, is what makes a text field refuse the keystroke. " 1" is
    // refused here although the screen trims blanks from hours set in code.
    for (const char *text : {"1a", "-1", " 1", "1.5"}) {
        QString value = QString::fromLatin1(text);
        int pos = 0;
        EXPECT_EQ(validator->validate(value, pos), QValidator::Invalid) << text;
    }
}

} // namespace
