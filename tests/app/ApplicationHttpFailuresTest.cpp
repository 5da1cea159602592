/*
 * Sends interactive requests through the HTTP handler to a scripted server and checks what a
 * failure or session end does to the application object. Each test scripts a reply, sends, and
 * then reads three places: the application's signals, the bus queue and a subscribed listener. A
 * failed request shows up as a signal, while the queue and the listener stay empty.
 */
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <optional>

#include "app/TavixCB.h"
#include "support/OfflineServices.h"
#include "tests/communication/HttpHandlerFixture.h"

using http_handler_fixture::BusListener;
using http_handler_fixture::ShortWebTimeout;
using standin::ScriptedReply;

// What the HTTP channel's failures and session ends do to the application object.
namespace {

// The application is a member of the derived fixture, so it is built after the base fixture and
// destroyed before it.
class HttpHandlerTest : public http_handler_fixture::HttpHandlerFixture
{
protected:
    TavixCB application{standin::offlineServices()};
};

} // namespace

TEST_F(HttpHandlerTest, InteractiveSessionExpiryEndsTheSessionAndIsNotQueued)
{
    BusListener listener;
    // Subscribing to the very code that is sent shows that -100 bypasses the bus even when
    // somebody is waiting for it there.
    DataManager::subscribe(&listener, -100);
    QSignalSpy expiries(&application, &TavixCB::sessionExpiryRaised);

    reply(ScriptedReply::plain(QStringLiteral("-100")));
    sendInteractive("64=121|");

    EXPECT_EQ(expiries.count(), 1);
    EXPECT_EQ(DataManager::queuedCount(), 0);
    EXPECT_TRUE(listener.messages.isEmpty());
}

TEST_F(HttpHandlerTest, InteractiveEmptyReplyIsDropped)
{
    BusListener listener;
    DataManager::subscribe(&listener, 102);
    QSignalSpy exceptions(&application, &TavixCB::httpExceptionRaised);
    QSignalSpy expiries(&application, &TavixCB::sessionExpiryRaised);

    // An empty body is tried both plain and enciphered, and neither counts as an error. The
    // encryption flag is checked at the end because an empty plain reply must not switch it off.
    for (const ScriptedReply &empty : {ScriptedReply::plain(QString()), ScriptedReply::enciphered(QString())}) {
        reply(empty);
        sendInteractive("64=101|");
    }
    EXPECT_TRUE(listener.messages.isEmpty());
    EXPECT_EQ(DataManager::queuedCount(), 0);
    EXPECT_EQ(exceptions.count(), 0);
    EXPECT_EQ(expiries.count(), 0);
    EXPECT_TRUE(Constants::IS_ENCRYPTION_ON);
}

// One way for a request to fail. The name becomes the test's suffix, and serverNotFound tells
// whether exactly one signal or none is expected.
struct InteractiveFailureCase
{
    const char *name;
    std::optional<ScriptedReply> reply; // none: the connection is refused
    bool serverNotFound;
};

class HttpHandlerInteractiveFailure : public HttpHandlerTest, public ::testing::WithParamInterface<InteractiveFailureCase>
{
};

TEST_P(HttpHandlerInteractiveFailure, ReportsServerNotFound)
{
    const InteractiveFailureCase &c = GetParam();
    BusListener listener;
    DataManager::subscribe(&listener, 102);
    QSignalSpy exceptions(&application, &TavixCB::httpExceptionRaised);

    if (c.reply) {
        reply(*c.reply);
        sendInteractive("64=101|");
    } else {
        // Replaces the handler with one aimed at an address that refuses connections. The refusal
        // arrives through the event loop, so the test waits up to five seconds for the signal.
        handler = std::make_unique<HttpHandler>(refusingUrl());
        handler->sendRequest("64=101|");
        if (c.serverNotFound) {
            ASSERT_TRUE(exceptions.wait(5000));
        }
    }
    // Keeps the event loop running a little longer, so that a second report would be counted
    // before the exact comparison.
    QTest::qWait(50);

    ASSERT_EQ(exceptions.count(), c.serverNotFound ? 1 : 0);
    if (c.serverNotFound) {
        // The signal carries 404 whatever went wrong: a status of 500 or 400, a dropped connection
        // and a refused one all arrive as the same number.
        EXPECT_EQ(exceptions.front().front().toInt(), 404);
    }
    EXPECT_TRUE(listener.messages.isEmpty()) << "the reply of a failed request is discarded";
    EXPECT_EQ(DataManager::queuedCount(), 0);
}

// The failing statuses carry "64=102|", a body the listener is subscribed to, so an empty listener
// proves that the body was discarded. Status 204 raises no signal at all. The names may hold only
// letters and digits and must differ, because GoogleTest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Statuses, HttpHandlerInteractiveFailure,
    ::testing::Values(InteractiveFailureCase{"Status500", ScriptedReply::withStatus(500, QStringLiteral("64=102|")), true},
                      InteractiveFailureCase{"Status404", ScriptedReply::withStatus(404, QStringLiteral("64=102|")), true},
                      InteractiveFailureCase{"Status400", ScriptedReply::withStatus(400, QStringLiteral("64=102|")), true},
                      InteractiveFailureCase{"Status204IsOnlyDiscarded", ScriptedReply::withStatus(204), false},
                      InteractiveFailureCase{"ClosedWithoutAnswer", ScriptedReply::dropped(), true},
                      InteractiveFailureCase{"Refused", std::nullopt, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HttpHandlerTest, InteractiveServerNotFoundReplyGoesToTheApplication)
{
    QSignalSpy exceptions(&application, &TavixCB::httpExceptionRaised);
    // Here the request itself succeeds and the code is its body, so it is passed on as -101 and
    // not turned into 404.
    reply(ScriptedReply::plain(QStringLiteral("-101")));
    sendInteractive("64=101|");
    ASSERT_EQ(exceptions.count(), 1);
    EXPECT_EQ(exceptions.front().front().toInt(), -101);
    EXPECT_EQ(DataManager::queuedCount(), 0);
}

TEST_F(HttpHandlerTest, InteractiveSendWithoutAnswerReportsServerNotFoundAndQueuesNothing)
{
    const ShortWebTimeout config("200");
    handler = std::make_unique<HttpHandler>(broker.webServerUrl().toString());
    BusListener listener;
    DataManager::subscribe(&listener, 102);
    QSignalSpy exceptions(&application, &TavixCB::httpExceptionRaised);
    // The answer is held back by 900 against a limit of 200, so the request is given up first. The
    // further wait of 1000 ms lets the late answer's time pass, which shows that it neither raises
    // a second signal nor reaches the queue.
    reply(ScriptedReply::plain(QStringLiteral("64=102|")).delayed(900));
    handler->sendRequest("64=101|");
    ASSERT_TRUE(exceptions.wait(5000));
    QTest::qWait(1000);
    ASSERT_EQ(exceptions.count(), 1);
    EXPECT_EQ(exceptions.front().front().toInt(), 404);
    EXPECT_TRUE(listener.messages.isEmpty());
    EXPECT_EQ(DataManager::queuedCount(), 0);
}
