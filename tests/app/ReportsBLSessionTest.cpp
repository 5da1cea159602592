/*
 * Sends the report requests through the application's communicator to a scripted broker on
 * loopback, then checks the text that arrived there and what the answer did to subscribers,
 * callbacks, popup and session. Most tests log on first, which also creates the subscriber for
 * conversion results; two start with no communicator at all. Answers arrive through the event
 * loop, so a test sends, spins the loop until the broker or a callback has seen the expected
 * thing, and only then compares.
 */
#include <QDateTime>
#include <QQuickItem>
#include <QTimeZone>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixCB.h"
#include "bl/trading/ReportsBL.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/ResponseListener.h"
#include "common/Utilities.h"
#include "communication/Communicator.h"
#include "support/FakeClock.h"
#include "support/LogWatch.h"
#include "support/LoginScreenStandIn.h"
#include "support/LoopbackSessionTest.h"
#include "support/NetworkProbeStandIn.h"
#include "support/QuietServices.h"
#include "support/ReportDesk.h"
#include "support/SessionBroker.h"
#include "support/SessionFixture.h"
#include "support/StoreDirectory.h"
#include "ui/components/AlertsCB.h"

namespace {

using C = Constants;
using standin::ReportDesk;
using standin::ScriptedReply;

// Subscribed for exactly as long as it lives: the destructor removes its subscriptions, so
// DataManager is not left with a pointer to a dead listener.
class ResultSubscriber : public ResponseListener
{
public:
    ResultSubscriber() { DataManager::subscribe(this, C::C_V_MSGCODES_POSITION_CONVERSION_RESPONSE); }
    ~ResultSubscriber() override { DataManager::unsubscribeAll(this); }
    void processMessage(const QString &sMessage) override { received.append(sMessage); }
    QStringList received;
};

// The report requests against the scripted broker on loopback, through the application's own
// communicator, with the clock fixed for the request headers.
class ReportsOverLoopback : public standin::LoopbackSessionTest<>
{
protected:
    void beforeBrokerStart() override { ReportDesk::install(broker); }
    void TearDown() override
    {
        // Goes first, so that the listener has unsubscribed before the base class takes the
        // session down.
        subscriber.reset();
        LoopbackSessionTest::TearDown();
    }

    // Gives one comparable text for both quiet states, no alert created so far and the last alert
    // already closed.
    QString shownMessage() const
    {
        AlertsCB *alert = app.lastAlert();
        return alert && alert->isOpen() ? alert->message() : QStringLiteral("(none)");
    }

    ::testing::AssertionResult login(int iMode)
    {
        // Has to be set before logOn, since the broker answers with this reply while the logon
        // runs.
        broker.loginReply.endpoints[0] = QStringLiteral("0");
        if (!logOn(iMode, Sockets::Interactive))
            return ::testing::AssertionFailure() << "login did not complete";
        QTest::qWait(20);
        // Subscribing only after the logon keeps whatever was delivered during it out of the
        // received list.
        subscriber = std::make_unique<ResultSubscriber>();
        return ::testing::AssertionSuccess();
    }

    // Needs a logged-on user, because the result of currentUser() is dereferenced unchecked; call
    // it after login() has succeeded. Within a session it gives the same values on each call, so a
    // text generated from one call can be compared with the request sent from another. Login mode
    // and queue path come from the user, which lets one helper serve both the Lite and the
    // streaming tests.
    PositionConversionDetails conversion() const
    {
        const User &user = *currentUser();
        PositionConversionDetails details;
        details.sSessionToken = user.getQJToken();
        details.sClientId = user.getUserId();
        details.iSegmentId = 2;
        details.sToken = QStringLiteral("35001");
        details.sSymbol = QStringLiteral("NIFTY");
        details.sSeries = QStringLiteral("XX");
        details.iSide = 1;
        details.iQuantity = 50;
        details.sSourceProductCode = QStringLiteral("M");
        details.sTargetProductCode = QStringLiteral("D");
        details.iOrderRequestType = 1;
        details.sExpiry = QStringLiteral("27MAR2014");
        details.sOptionType = QStringLiteral("XX");
        details.sStrike = QStringLiteral("0");
        details.iClientOrderNo = 1;
        details.iLoginMode = user.getLoginMode();
        details.sOrderQueuePath = user.getUserInfo().getQJMsmqpath();
        return details;
    }

    // The count is the total since the broker started, not since the last call. Returns true as
    // soon as it is reached and false after five seconds.
    bool waitForWebRequests(const QString &sCode, qsizetype count)
    {
        return QTest::qWaitFor([&] { return broker.webRequests(sCode).size() >= count; }, 5000);
    }

    // Null until login() succeeds, so tests that skip the logon must not touch it.
    std::unique_ptr<ResultSubscriber> subscriber;
};

TEST_F(ReportsOverLoopback, LitePositionConversionGoesToTheWebServerWithItsQueueCountedAndTheTrailerNot)
{
    ASSERT_TRUE(login(C::C_V_MODE_LITE));
    const QString sText = ReportsBL::generatePositionConversionRequest(conversion());
    // The escaped backslash is a single character in the text, so the field reads Q\orders.
    ASSERT_TRUE(sText.endsWith(QStringLiteral("|-102=Q\\orders|")));

    EXPECT_TRUE(ReportsBL::sentPositionConversionRequest(conversion()));
    ASSERT_TRUE(waitForWebRequests(QStringLiteral("250"), 1));
    const QString sReceived = broker.webRequests(QStringLiteral("250")).first();
    // On the way out the request gains the trailer "-139=19|", which the generated text does not
    // have.
    EXPECT_TRUE(sReceived.startsWith(sText + QStringLiteral("-139=19|"))) << sReceived.toStdString();
    // Field 65 counts the generated text, queue field included, without the trailer. A generated
    // text of 200 characters would arrive with 65=200, although the 8 characters of the trailer
    // follow it.
    EXPECT_EQ(QString::number(sText.size()), Utilities::FindValueInString(sReceived, 65));
}

TEST_F(ReportsOverLoopback, LitePositionConversionRepliesAsTheSubscribersOf252AndThePopupSeeThem)
{
    // bResult says whether the subscriber is to receive "64=252"; message is the popup's text,
    // with "(none)" for no open popup.
    struct Case
    {
        const char *name;
        ScriptedReply reply;
        bool bResult;
        const char *message;
    };
    const Case cases[] = {
        {"0", ScriptedReply::enciphered(QStringLiteral("0")), true, "(none)"},
        // A reply without a code says nothing of the conversion: no success.
        {"empty", ScriptedReply::enciphered(QString()), false, "Failed to send request."},
        {"no number", ScriptedReply::enciphered(QStringLiteral("done")), false, "Failed to send request."},
        {"-101", ScriptedReply::enciphered(QStringLiteral("-101")), false, "Failed to send request."},
        {"-102", ScriptedReply::enciphered(QStringLiteral("-102")), false, "Failed to send request."},
        {"404", ScriptedReply::withStatus(404), false, "Failed to send request."},
        {"I/O failure", ScriptedReply::dropped(), false, "(none)"},
    };
    ASSERT_TRUE(login(C::C_V_MODE_LITE));
    for (const Case &row : cases) {
        // Requests of earlier rows stay in the broker's list, so each row waits for one more than
        // it found. The third row finds two and waits for the third.
        const qsizetype iSent = broker.webRequests(QStringLiteral("250")).size();
        // The rows share one session, so what the row before left is cleared. Otherwise the popup
        // from "empty" would satisfy the wait of "no number" before its own answer had come.
        subscriber->received.clear();
        if (AlertsCB *alert = app.lastAlert())
            alert->closePopUp();
        // A dropped connection is scripted by request code and not as a queued reply. Nothing here
        // takes the code out again, so this row has to stay the last in the table.
        if (row.reply.drop)
            broker.droppedWebCodes.insert(QStringLiteral("250"));
        else
            broker.queueWebReply(QStringLiteral("250"), row.reply);
        ReportsBL::sentPositionConversionRequest(conversion());
        ASSERT_TRUE(waitForWebRequests(QStringLiteral("250"), iSent + 1)) << row.name;
        // Wait for what the answer should do; an answer that does nothing gets a moment to show it.
        const QString sExpected = QString::fromUtf8(row.message);
        const bool bActs = row.bResult || sExpected != QStringLiteral("(none)");
        // The outcome of the wait is discarded on purpose: after a timeout the two comparisons
        // below fail and print the row's name with the actual values.
        static_cast<void>(
            QTest::qWaitFor([&] { return row.bResult ? !subscriber->received.isEmpty() : shownMessage() == sExpected; },
                            bActs ? 5000 : 150));
        // Comparing whole lists also catches a result that is delivered twice.
        EXPECT_EQ(subscriber->received, row.bResult ? QStringList{QStringLiteral("64=252")} : QStringList()) << row.name;
        EXPECT_EQ(shownMessage(), QString::fromUtf8(row.message)) << row.name;
    }
}

TEST_F(ReportsOverLoopback, LitePositionConversionAnsweredBySessionExpiryEndsTheSession)
{
    ASSERT_TRUE(login(C::C_V_MODE_LITE));
    broker.queueWebReply(QStringLiteral("250"), QStringLiteral("-100"));
    ReportsBL::sentPositionConversionRequest(conversion());
    // The user disappearing is the sign that the session has ended; the popup and the subscriber
    // are looked at only after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentUser() == nullptr; }, 5000));
    EXPECT_EQ(shownMessage(), QStringLiteral("Your Session Expired"));
    EXPECT_TRUE(subscriber->received.isEmpty());
}

TEST_F(ReportsOverLoopback, StreamingPositionConversionGoesOnTheInteractiveSocketOnly)
{
    ASSERT_TRUE(login(C::C_V_MODE_STREAMING));
    const QString sText = ReportsBL::generatePositionConversionRequest(conversion());
    EXPECT_FALSE(sText.contains(QStringLiteral("-102=")));
    EXPECT_TRUE(ReportsBL::sentPositionConversionRequest(conversion()));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !standin::SessionBroker::socketRequests(broker.interactive(), QStringLiteral("250")).isEmpty(); },
        5000));
    // Whole-text equality: on the socket the request travels exactly as generated, without the
    // trailer that the web server gets in Lite mode.
    EXPECT_EQ(standin::SessionBroker::socketRequests(broker.interactive(), QStringLiteral("250")).first(), sText);
    // Gives a stray web request time to arrive. Checked at once, the empty list would prove
    // nothing, as the request could still be on its way.
    QTest::qWait(50);
    EXPECT_TRUE(broker.webRequests(QStringLiteral("250")).isEmpty());
}

TEST_F(ReportsOverLoopback, BroadcastRankingRequestsGoOnTheSessionsSocket)
{
    ASSERT_TRUE(login(C::C_V_MODE_STREAMING));
    ReportsBL::SendTopGainerRequest(1, 1, 1, QStringLiteral("EQ"));
    ReportsBL::SendMostActiveSecurities(2, 1, 1, QStringLiteral("EQ"));
    // Waits for the code of the request sent last. The other one went out earlier on the same
    // socket, so it has arrived by then.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !standin::SessionBroker::socketRequests(broker.interactive(), QStringLiteral("159")).isEmpty(); },
        5000));
    // value(0) gives an empty text when the request is missing, so the expectations fail instead
    // of reading past the end of the list.
    const QString sGainers = standin::SessionBroker::socketRequests(broker.interactive(), QStringLiteral("157")).value(0);
    EXPECT_TRUE(sGainers.contains(QStringLiteral("|4=TOKEN-1|95=1|"))) << sGainers.toStdString();
    EXPECT_TRUE(sGainers.endsWith(QStringLiteral("|36=10")));
}

TEST_F(ReportsOverLoopback, PreLoginRequestsCreateTheCommunicatorOnceOnTheWebServerAddress)
{
    ASSERT_EQ(app.Comm, nullptr);
    QStringList replies;
    broker.webReplies.insert(QStringLiteral("-34"), QStringLiteral("Member$1|"));
    ReportsBL::getMemberShipDetails([&](const QString &sReply) { replies.append(sReply); });
    // No event loop has run since the call, so the communicator is created within the request
    // itself and not when an answer arrives.
    ASSERT_NE(app.Comm, nullptr);
    EXPECT_EQ(app.Comm->httpUrl(), C::C_S_WEBSERVER_URL);
    // Holding a shared pointer keeps the first communicator alive, so equal pointers later mean
    // the same object and not a new one at a reused address.
    const std::shared_ptr<Communicator> oFirst = app.Comm;
    ReportsBL::getExchangeTimings([&](const QString &sReply) { replies.append(sReply); });
    ReportsBL::getLinksValues([&](const QString &sReply) { replies.append(sReply); });
    EXPECT_EQ(app.Comm, oFirst);
    // The three requests are under way together and may be answered in any order, hence a check by
    // count and content and not by position.
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.size() == 3; }, 5000));
    EXPECT_TRUE(replies.contains(QStringLiteral("Member$1|")));
    EXPECT_TRUE(broker.webRequests(QStringLiteral("-39")).value(0).startsWith(QStringLiteral("64=-39|-139=19|")));
}

TEST_F(ReportsOverLoopback, AccountRequestsAreAnsweredFromTheReportDesk)
{
    ASSERT_TRUE(login(C::C_V_MODE_LITE));
    const User &user = *currentUser();
    const UserInfo &info = user.getUserInfo();
    QStringList replies;
    auto keep = [&](const QString &sReply) { replies.append(sReply); };
    ReportsBL::getPeriodicites(user.getUserId(), user.getGroupId(), user.getQJToken(), info.getQJProfileDBConString(),
                               info.getOMConString(), keep);
    // Each answer is awaited before the next request goes out. That fixes the order of the replies
    // and allows the comparison with an ordered list at the end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.size() == 1; }, 5000));
    ReportsBL::SendHoldingsRequest(user.getQJToken(), info.getQJProfileDBConString(), info.getOFConString(),
                                   info.getOMConString(), user.getUserId(), user.getGroupId(), 0, keep);
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.size() == 2; }, 5000));
    ReportsBL::GetPurchasePowerForUser(user.getQJToken(), info.getQJProfileDBConString(), user.getUserId(),
                                       info.getOMConString(), keep);
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.size() == 3; }, 5000));
    EXPECT_EQ(replies, (QStringList{ReportDesk::periodicities(), ReportDesk::holdings(), ReportDesk::purchasePower()}));
    // The holdings request reaches the server with its length field unfilled.
    EXPECT_TRUE(broker.webRequests(QStringLiteral("-53")).value(0).contains(QStringLiteral("|65=#|")));
}

TEST_F(ReportsOverLoopback, PurchasePowerWithoutCommunicatorSendsAndShowsNothing)
{
    ASSERT_EQ(app.Comm, nullptr);
    // Both callbacks set the same flag, so it stays false only if neither of them has run.
    bool bCalled = false;
    {
        standin::ExpectWarning trace(QStringLiteral("GetPurchasePowerForUser"));
        ReportsBL::GetPurchasePowerForUser(
            QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("U"), QStringLiteral("O"),
            [&](const QString &) { bCalled = true; }, [&] { bCalled = true; });
    }
    EXPECT_FALSE(bCalled);
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
    // The other requests pass the missing communicator on.
    EXPECT_THROW(ReportsBL::getHelpFileURLM([](const QString &) {}), std::logic_error);
}

} // namespace
