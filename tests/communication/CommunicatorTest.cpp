#include <QTcpServer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "support/LogWatch.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/ResponseListener.h"
#include "common/Utilities.h"
#include "communication/AES.h"
#include "communication/Communicator.h"
#include "communication/NetworkMonitor.h"
#include "communication/SocketIOException.h"
#include "support/ApplicationLinkStandIn.h"
#include "support/BrokerStandIn.h"
#include "support/NetworkProbeStandIn.h"
#include "support/RequestRecords.h"
#include "support/TestHelpers.h"

using standin::BrokerStandIn;
using standin::closedPort;
using standin::FrameSocketStandIn;
using standin::NetworkProbeStandIn;
using standin::ScriptedReply;

namespace {

const QString Trailer = standin::MobileTrailer;
using Recorder = standin::RecordingListener;

// The communicator is held by pointer so that a test can replace or destroy it midway. It is
// declared after the broker, so the servers it talks to outlive it even when members are destroyed
// in reverse order.
class CommunicatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The bus and the Constants flags are process-wide, so a value left by an earlier test
        // would leak into this one without these lines. Encryption starts on; a test that compares
        // raw request bodies has to switch it off first.
        DataManager::Clear();
        Constants::IS_ENCRYPTION_ON = true;
        Constants::IS_INITIAL_REQ = false;
        Constants::IS_CHART_OR_NEWS = false;
        Constants::BCAST_REQ_2BSENT_EXPLICITLY = false;
        ASSERT_TRUE(broker.start());
        broker.http().setReply(BrokerStandIn::WebServerPath, ScriptedReply::plain(QStringLiteral("OK")));
        comm = std::make_unique<Communicator>(broker.webServerUrl().toString());
        // The bus is subscribed by the value of tag 64: "-102" catches 64=-102 (no network) and
        // "-103" catches 64=-103 (socket not connected). An empty recorder therefore means that
        // neither failure was raised.
        DataManager::subscribe(&recorder, QStringLiteral("-102"));
        DataManager::subscribe(&recorder, QStringLiteral("-103"));
    }
    void TearDown() override
    {
        // The communicator goes first, while the probe, the monitor and the bus it works with are
        // still there. Clearing the bus happens before the fixture's recorder is destroyed,
        // because the bus was given its address.
        comm.reset();
        probe.reset();
        NetworkMonitor::stop();
        DataManager::Clear();
        // Let go of the channels the communicator released.
        QTest::qWait(20);
    }

    // Without this call the communicator sees no network and answers HTTP sends with -102. The
    // assertion sits in a void helper, so a failure is recorded but returns from the helper, not
    // from the calling test.
    void networkReachable()
    {
        probe = std::make_unique<NetworkProbeStandIn>(broker.http());
        ASSERT_TRUE(probe->startReachable());
    }

    // An interactivePort of 0 selects the broker's own port, so a test that needs a real port 0
    // has to call initiateSocketCH directly. The connect callback raises connects, which lets a
    // test tell a finished connect from one that was given up.
    void streaming(bool isMultiOC, bool aReInitiate = false, quint16 interactivePort = 0)
    {
        comm->initiateSocketCH(FrameSocketStandIn::host(), interactivePort ? interactivePort : broker.interactive().port(),
                               FrameSocketStandIn::host(), broker.broadcast().port(), Constants::VAL_MODE_STREAMING,
                               isMultiOC, aReInitiate, [this] { ++connects; });
    }

    // Asks for the socket again on each poll instead of keeping a pointer, and accepts that there
    // may be none yet. qWaitFor runs the event loop meanwhile, without which the connect could not
    // finish.
    bool waitInteractiveConnected()
    {
        return QTest::qWaitFor([this] { return comm->interactiveSocket() && comm->interactiveSocket()->isConnected(); });
    }

    // The request texts the web server received, deciphered where they were enciphered.
    QList<standin::RecordedRequest> webRequests() { return broker.http().requestsTo(BrokerStandIn::WebServerPath); }

    BrokerStandIn broker;
    standin::ApplicationLinkStandIn link;
    std::unique_ptr<NetworkProbeStandIn> probe;
    std::unique_ptr<Communicator> comm;
    Recorder recorder;
    int connects = 0;
};

} // namespace

// ---------------------------------------------------------------- web-server requests

TEST_F(CommunicatorTest, WebServerRequestCarriesTheTrailerAndTheCipher)
{
    networkReachable();
    struct Case
    {
        const char *name;
        QString sRequest;
        bool noTrailer;
        bool bCipher;
        bool bChartOrNews;
        QString sExpected;
        bool bExpectEnciphered;
    };
    const QString code = QStringLiteral("64=-49|-121=REPORTS");
    // The trailer is joined with exactly one "|": "64=-49|-121=REPORTS" gets one added, the same
    // text ending in "|" gets no second one, and an empty request becomes the trailer alone with
    // no "|" in front. The last case shows that the chart-or-news flag wins over the encryption
    // flag.
    const QList<Case> cases{
        {"ends with |", code + u'|', false, false, false, code + u'|' + Trailer, false},
        {"ends otherwise", code, false, false, false, code + u'|' + Trailer, false},
        {"empty", QString(), false, false, false, Trailer, false},
        {"no trailer", code, true, false, false, code, false},
        {"cipher on", code + u'|', false, true, false, code + u'|' + Trailer, true},
        {"cipher on, no trailer", code, true, true, false, code, true},
        {"chart or news keeps it plain", code, false, true, true, code + u'|' + Trailer, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the previous case's request, so that the count of 1 below belongs to this case.
        broker.http().clearRequests();
        Constants::IS_ENCRYPTION_ON = c.bCipher;
        Constants::IS_CHART_OR_NEWS = c.bChartOrNews;
        // The reply callback writes to this local by reference, so the loop waits for the reply
        // before the list goes out of scope.
        QStringList replies;
        comm->sendHTTPRequest(
            c.sRequest, [&](const QString &r) { replies << r; }, {}, c.noTrailer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !replies.isEmpty(); }));
        ASSERT_EQ(webRequests().size(), 1);
        const standin::RecordedRequest request = webRequests().front();
        EXPECT_EQ(request.method, QByteArray("POST"));
        if (c.bExpectEnciphered) {
            // A fatal check, because the next line dereferences the optional, which is undefined
            // when the body could not be deciphered.
            ASSERT_TRUE(request.decryptedBody.has_value());
            EXPECT_EQ(*request.decryptedBody, c.sExpected);
        } else {
            EXPECT_EQ(QString::fromUtf8(request.body), c.sExpected);
        }
        EXPECT_EQ(replies, QStringList{QStringLiteral("OK")});
    }
}

// The missing network is reported as an ordinary reply of "-102", and the failure callback stays
// untouched. The replies are compared with no wait in between, so they must have been delivered
// before sendHTTPRequest and sendQuery returned.
TEST_F(CommunicatorTest, NoNetworkAnswersMinus102AtOnceAndSendsNothing)
{
    // No monitor at all, then a fresh monitor that has not probed yet: both read as no network.
    for (bool bFreshMonitor : {false, true}) {
        SCOPED_TRACE(bFreshMonitor ? "fresh monitor" : "no monitor");
        if (bFreshMonitor) {
            probe = std::make_unique<NetworkProbeStandIn>(broker.http(), NetworkMonitorTimings{60000, 60000, 1000});
            Communicator::setMonitor();
        }
        EXPECT_FALSE(comm->getHttpConnectivity());
        QStringList replies;
        int failures = 0;
        comm->sendHTTPRequest(
            QStringLiteral("64=-39|"), [&](const QString &r) { replies << r; }, [&] { ++failures; });
        comm->sendQuery(
            QStringLiteral("?a=1"), [&](const QString &r) { replies << r; }, [&] { ++failures; });
        EXPECT_EQ(replies, (QStringList{QStringLiteral("-102"), QStringLiteral("-102")}));
        EXPECT_EQ(failures, 0);
        comm->sendHTTPRequest(QStringLiteral("64=-39|"), {}); // a missing callback is simply not called
    }
    // Gives a request that was sent by mistake time to reach the server; checking at once would
    // pass even then. The records are not cleared between the two rounds, so this covers both.
    QTest::qWait(50);
    EXPECT_TRUE(webRequests().isEmpty());
}

// Encryption is on from SetUp, yet the query arrives readable: sendQuery puts the text into the
// address and leaves the body empty. The server records "Symbol=ABC", without the question mark
// that starts the query.
TEST_F(CommunicatorTest, QueryIsAPlainGetWithoutTrailer)
{
    networkReachable();
    QStringList replies;
    comm->sendQuery(QStringLiteral("?Symbol=ABC"), [&](const QString &r) { replies << r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !replies.isEmpty(); }));
    ASSERT_EQ(webRequests().size(), 1);
    EXPECT_EQ(webRequests().front().method, QByteArray("GET"));
    EXPECT_EQ(webRequests().front().query, QStringLiteral("Symbol=ABC"));
    EXPECT_TRUE(webRequests().front().body.isEmpty());
}

TEST_F(CommunicatorTest, ClosedCommunicatorReportsAFailureInsteadOfSending)
{
    // The network is made reachable so that the closed state is what stops the request. Otherwise
    // a "-102" reply could hide it; a closed communicator runs the failure callback once and
    // leaves the reply callback alone.
    networkReachable();
    comm->closeConnection();
    QStringList replies;
    int failures = 0;
    standin::ExpectWarning traced(QStringLiteral("sendHTTPRequest: channels closed"));
    comm->sendHTTPRequest(
        QStringLiteral("64=-39|"), [&](const QString &r) { replies << r; }, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(replies.isEmpty());
    EXPECT_FALSE(comm->hasInteractiveChannel());
}

// ---------------------------------------------------------------- interactive channel

TEST_F(CommunicatorTest, InteractiveSendBeforeAnyChannelDoesNothing)
{
    // With the network up, silence can only come from the missing channel, not from a failed
    // connectivity check.
    networkReachable();
    comm->sendInteractiveRequest(QStringLiteral("64=255|"));
    comm->sendBroadcastRequest(QStringLiteral("64=206|"));
    {
        // Both the channel and the builder are missing here, and the warning names the builder.
        standin::ExpectWarning traced(QStringLiteral("sendKeepAliveRequest: no keep-alive request builder"));
        comm->sendKeepAliveRequest();
    }
    QTest::qWait(50);
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_TRUE(webRequests().isEmpty());
}

TEST_F(CommunicatorTest, LiteInteractiveRequestGoesByHttpAndItsReplyToTheBus)
{
    networkReachable();
    // Lets the recorded body be compared as plain text further down.
    Constants::IS_ENCRYPTION_ON = false;
    broker.http().setReply(BrokerStandIn::WebServerPath, ScriptedReply::plain(QStringLiteral("64=102|70=10000|")));
    Recorder replies;
    // The subscription is for 102 although the request carries 64=101: a reply is routed by its
    // own tag 64, not by that of the request it answers.
    DataManager::subscribe(&replies, QStringLiteral("102"));
    comm->initiateSocketCH(QString(), 0, QString(), 0, Constants::VAL_MODE_LITE, false, false, {});
    EXPECT_FALSE(comm->isInteractiveSocket());
    comm->sendInteractiveRequest(QStringLiteral("63=QV3.0|64=101|"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !replies.messages.isEmpty(); }));
    // The body is the request exactly as given. Interactive requests in Lite mode get no trailer,
    // unlike the default of sendHTTPRequest.
    EXPECT_EQ(QString::fromUtf8(webRequests().front().body), QStringLiteral("63=QV3.0|64=101|"));
    EXPECT_EQ(replies.messages, QStringList{QStringLiteral("64=102|70=10000|")});
}

// A send that fails inside a bus listener delivers its synthetic failure before the listener returns.
TEST_F(CommunicatorTest, FailedSendsReportToTheBusAtOnceEvenFromInsideAListener)
{
    // Sends from within processMessage, that is, while the bus is still dispatching. The two marks
    // around the send show whether the failure arrives nested inside the call or only after the
    // listener is done.
    class SendingListener : public ResponseListener
    {
    public:
        void processMessage(const QString &) override
        {
            trail << QStringLiteral("before");
            comm->sendInteractiveRequest(QStringLiteral("64=121|"));
            trail << QStringLiteral("after");
        }
        Communicator *comm = nullptr;
        QStringList &trail;
        explicit SendingListener(QStringList &trail) : trail(trail) {}
    };
    // Writes to the same list as SendingListener, so the list keeps the order of events across
    // both listeners.
    class FailureListener : public ResponseListener
    {
    public:
        explicit FailureListener(QStringList &trail) : trail(trail) {}
        void processMessage(const QString &sMessage) override { trail << sMessage; }
        QStringList &trail;
    };

    struct Case
    {
        const char *name;
        bool bStreaming;
        QString sFailure;
    };
    // networkReachable is not called in this test, which makes the Lite send fail with -102. In
    // the streaming case a socket exists but points to a closed port, so the send fails with -103.
    for (const Case &c : {Case{"Lite without network", false, QStringLiteral("64=-102")},
                          Case{"socket not connected", true, QStringLiteral("64=-103")}}) {
        SCOPED_TRACE(c.name);
        DataManager::Clear();
        comm = std::make_unique<Communicator>(broker.webServerUrl().toString());
        QStringList trail;
        SendingListener sender(trail);
        sender.comm = comm.get();
        FailureListener failures(trail);
        DataManager::subscribe(&sender, QStringLiteral("500"));
        // Drops the three characters "64=", so "64=-102" gives the subscription code "-102".
        DataManager::subscribe(&failures, c.sFailure.mid(3));
        if (c.bStreaming)
            comm->initiateSocketCH(FrameSocketStandIn::host(), closedPort(), QString(), 0, Constants::VAL_MODE_STREAMING,
                                   false, false, {});
        else
            comm->initiateSocketCH(QString(), 0, QString(), 0, Constants::VAL_MODE_LITE, false, false, {});

        // Straight from the sender: delivered before the call returns.
        comm->sendInteractiveRequest(QStringLiteral("64=121|"));
        EXPECT_EQ(trail, QStringList{c.sFailure});
        trail.clear();
        // addResponse only queues the message; handleResponse dispatches it to the sender
        // subscribed under 500. The expected order before, failure, after requires the bus to
        // deliver a message while it is still delivering another one.
        DataManager::addResponse(QStringLiteral("64=500|"));
        DataManager::handleResponse();
        EXPECT_EQ(trail, (QStringList{QStringLiteral("before"), c.sFailure, QStringLiteral("after")}));
        // The listeners are locals of this round and the sender holds a raw pointer to the
        // communicator, so the communicator and the subscriptions are dropped before the round
        // ends.
        comm.reset();
        DataManager::Clear();
    }
    EXPECT_TRUE(webRequests().isEmpty());
}

TEST_F(CommunicatorTest, StreamingSendsFramesOnTheInteractiveSocketAndFailedConnectReportsMinus103)
{
    streaming(false);
    ASSERT_TRUE(waitInteractiveConnected());
    EXPECT_EQ(connects, 1);
    // The text from "^^" on is cut off before sending: the server gets "63=QV3.0|64=255|" and not
    // the word after the mark.
    comm->sendInteractiveRequest(QStringLiteral("63=QV3.0|64=255|^^trailer"));
    ASSERT_TRUE(broker.interactive().waitForMessages(1));
    EXPECT_EQ(broker.interactive().messages(), QStringList{QStringLiteral("63=QV3.0|64=255|")});

    // A socket that cannot connect raises the default I/O-error handler: 64=-103 on the bus.
    comm->initiateSocketCH(FrameSocketStandIn::host(), closedPort(), QString(), 0, Constants::VAL_MODE_STREAMING, false,
                           true, {});
    // Unlike a send on an unconnected socket, a failed connect is noticed by the event loop, so
    // this failure has to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.messages.isEmpty(); }));
    EXPECT_EQ(recorder.messages, QStringList{QStringLiteral("64=-103")});
}

TEST_F(CommunicatorTest, AGivenIOErrorCallbackReplacesTheDefault)
{
    QStringList errors;
    comm->initiateSocketCH(FrameSocketStandIn::host(), closedPort(), QString(), 0, Constants::VAL_MODE_STREAMING, false,
                           false, {}, [&](const QString &sError) { errors << sError; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }));
    // Leaves time for the default handler to post 64=-103 as well, which it must not do once a
    // callback is given.
    QTest::qWait(20);
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(CommunicatorTest, KeepAliveGoesOnTheInteractiveSocketAndSwallowsFailures)
{
    comm->setKeepAliveBuilder([] { return QStringLiteral("63=QV3.0|64=1000|65=37|66=10:00:00|4=token"); });
    // Not connected yet: nothing sent, nothing reported, nothing thrown.
    comm->initiateSocketCH(FrameSocketStandIn::host(), closedPort(), QString(), 0, Constants::VAL_MODE_STREAMING, false,
                           false, {}, [](const QString &) {});
    {
        // An interactive request in this state would put 64=-103 on the bus; the keep-alive leaves
        // a warning instead. The empty error callback above keeps the failed connect itself off
        // the bus, so the recorder check concerns the keep-alive alone.
        standin::ExpectWarning traced(QStringLiteral("sendKeepAliveRequest: Socket not connected"));
        EXPECT_NO_THROW(comm->sendKeepAliveRequest());
    }
    EXPECT_TRUE(recorder.messages.isEmpty());

    // Re-initiation has to be asked for, because the socket to the closed port still occupies the
    // interactive channel.
    streaming(false, true);
    ASSERT_TRUE(waitInteractiveConnected());
    comm->sendKeepAliveRequest();
    ASSERT_TRUE(broker.interactive().waitForMessages(1));
    EXPECT_EQ(broker.interactive().messages(), QStringList{QStringLiteral("63=QV3.0|64=1000|65=37|66=10:00:00|4=token")});

    comm->setKeepAliveBuilder({});
    {
        standin::ExpectWarning traced(QStringLiteral("sendKeepAliveRequest: no keep-alive request builder"));
        EXPECT_NO_THROW(comm->sendKeepAliveRequest());
    }

    // Whatever the builder throws stops at the keep-alive: the timer tick that sent it goes on.
    comm->setKeepAliveBuilder([]() -> QString { throw 42; });
    // An int is not a std::exception, so this passes only if the keep-alive catches whatever is
    // thrown.
    standin::ExpectWarning traced(QStringLiteral("sendKeepAliveRequest: unknown exception"));
    EXPECT_NO_THROW(comm->sendKeepAliveRequest());
}

// An unconnected socket reports to the bus, but a request that cannot be framed is a fault of the
// caller and comes back as an exception. The socket is connected here, so the bus must stay
// silent.
TEST_F(CommunicatorTest, AFramingOrWriteFailureOfTheInteractiveSocketGoesToTheCaller)
{
    Constants::bCompression = true;
    // Text that compresses too little to fit a frame's five-digit length (and holds no "^^").
    const QString sAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    // A five-digit length ends at 99999. With 62 equally likely letters a character holds about
    // 5.95 bits, so 200000 of them still need about 149000 bytes after compression. The fixed seed
    // gives the same text on each run, and the unsigned arithmetic wraps by definition.
    QString sTooLong;
    quint32 seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245u + 12345u;
        sTooLong += sAlphabet[(seed >> 16) % sAlphabet.size()];
    }
    streaming(false);
    ASSERT_TRUE(waitInteractiveConnected());
    EXPECT_THROW(comm->sendInteractiveRequest(sTooLong), SocketIOException);
    {
        // There is no separate broadcast server here, so the request takes the same interactive
        // socket and meets the same limit; sendBroadcastRequest turns the exception into a
        // warning.
        standin::ExpectWarning traced(QStringLiteral("sendBroadcastRequest: Request too long for one frame"));
        EXPECT_NO_THROW(comm->sendBroadcastRequest(sTooLong)) << "broadcast sends swallow it";
    }
    EXPECT_TRUE(recorder.messages.isEmpty());
}

// ---------------------------------------------------------------- broadcast channel

TEST_F(CommunicatorTest, BroadcastBeforeTheBroadcastSocketConnectsIsDroppedAndFlagged)
{
    streaming(true);
    ASSERT_TRUE(comm->isMultiOC());
    // The event loop has not run since the set-up, so the connect cannot have finished. A wait
    // before this point would take away the state under test.
    ASSERT_FALSE(comm->broadcastSocket()->isConnected());
    comm->sendBroadcastRequest(QStringLiteral("64=206|1=1|7=22|"));
    EXPECT_TRUE(Constants::BCAST_REQ_2BSENT_EXPLICITLY);
    EXPECT_TRUE(recorder.messages.isEmpty()) << "a dropped subscription raises no failure";

    ASSERT_TRUE(QTest::qWaitFor([&] { return comm->broadcastSocket()->isConnected(); }));
    comm->sendBroadcastRequest(QStringLiteral("64=206|1=1|7=22|"));
    ASSERT_TRUE(broker.broadcast().waitForMessages(1));
    // Just one message arrives although two were sent: the first was dropped, not held back until
    // the connect. The flag is what tells the rest of the program that it still has to be sent.
    EXPECT_EQ(broker.broadcast().messages(), QStringList{QStringLiteral("64=206|1=1|7=22|")});
    QTest::qWait(30);
    EXPECT_TRUE(broker.interactive().messages().isEmpty());

    // Every socket set-up clears the flag.
    streaming(true, true);
    EXPECT_FALSE(Constants::BCAST_REQ_2BSENT_EXPLICITLY);
}

// When no separate broadcast socket is asked for, the request shares the interactive channel,
// including its 64=-103 failure. The explicit-send flag stays false, as it belongs to a broadcast
// socket that is not ready.
TEST_F(CommunicatorTest, BroadcastWithoutSeparateServerUsesTheInteractiveChannel)
{
    streaming(false);
    // Not connected yet: the same failure as an interactive send, but swallowed.
    EXPECT_NO_THROW(comm->sendBroadcastRequest(QStringLiteral("64=206|")));
    EXPECT_EQ(recorder.messages, QStringList{QStringLiteral("64=-103")});
    EXPECT_FALSE(Constants::BCAST_REQ_2BSENT_EXPLICITLY);

    ASSERT_TRUE(waitInteractiveConnected());
    comm->sendBroadcastRequest(QStringLiteral("64=206|"));
    ASSERT_TRUE(broker.interactive().waitForMessages(1));
    EXPECT_EQ(broker.interactive().messages(), QStringList{QStringLiteral("64=206|")});
}

// ---------------------------------------------------------------- set-up and close

TEST_F(CommunicatorTest, ReInitiationClosesTheReplacedInteractiveChannelAndKeepsTheBroadcastSocket)
{
    // A second server tells the new interactive connection from the old one; on a single server
    // the disconnect of the first could not be told apart as clearly.
    FrameSocketStandIn second;
    ASSERT_TRUE(second.listen());
    streaming(true);
    ASSERT_TRUE(broker.interactive().waitForConnection());
    ASSERT_TRUE(broker.broadcast().waitForConnection());
    // Kept to compare addresses: re-initiation must leave the very same broadcast socket in place,
    // and the connection count of 1 shows that it was not reconnected either.
    const SocketHandler *broadcast = comm->broadcastSocket();

    streaming(true, true, second.port());
    ASSERT_TRUE(second.waitForConnection());
    EXPECT_TRUE(broker.interactive().waitForDisconnect()) << "the replaced interactive socket stays open";
    EXPECT_EQ(comm->broadcastSocket(), broadcast);
    EXPECT_EQ(broker.broadcast().connectionCount(), 1);
    EXPECT_TRUE(broker.broadcast().hasClient());

    // Falling back to Lite: the socket goes, an HTTP channel takes its place.
    comm->initiateSocketCH(QString(), 0, QString(), 0, Constants::VAL_MODE_LITE, false, true, {});
    EXPECT_TRUE(second.waitForDisconnect());
    EXPECT_TRUE(comm->hasInteractiveChannel());
    EXPECT_FALSE(comm->isInteractiveSocket());
    EXPECT_EQ(comm->mode(), Constants::VAL_MODE_LITE);
}

TEST_F(CommunicatorTest, WithoutReInitiationAnExistingInteractiveChannelStays)
{
    streaming(false);
    const SocketHandler *first = comm->interactiveSocket();
    // The closed port serves as a trap: had the channel been replaced, the connect awaited below
    // would fail.
    streaming(false, false, closedPort());
    EXPECT_EQ(comm->interactiveSocket(), first);
    ASSERT_TRUE(waitInteractiveConnected());
    EXPECT_EQ(broker.interactive().connectionCount(), 1);
}

// The new sockets must be created before the old channel is released, so that an exception leaves
// the communicator as it was. Port 0 is refused for the interactive socket, and 70000 lies above
// the highest port, 65535.
TEST_F(CommunicatorTest, FailedReInitiationKeepsThePreviousInteractiveChannel)
{
    streaming(false);
    ASSERT_TRUE(waitInteractiveConnected());
    const SocketHandler *first = comm->interactiveSocket();
    EXPECT_THROW(
        comm->initiateSocketCH(FrameSocketStandIn::host(), 0, QString(), 0, Constants::VAL_MODE_STREAMING, false, true, {}),
        std::invalid_argument);
    EXPECT_EQ(comm->interactiveSocket(), first);
    EXPECT_TRUE(first->isConnected());

    // A broadcast socket that cannot be created undoes the new interactive one too.
    EXPECT_THROW(comm->initiateSocketCH(FrameSocketStandIn::host(), broker.interactive().port(), FrameSocketStandIn::host(),
                                        70000, Constants::VAL_MODE_STREAMING, true, true, {}),
                 std::invalid_argument);
    EXPECT_EQ(comm->interactiveSocket(), first);
    // The failed call asked for a separate broadcast server, but that choice must not be taken
    // over either.
    EXPECT_FALSE(comm->isMultiOC());
    EXPECT_EQ(comm->broadcastSocket(), nullptr);
}

TEST_F(CommunicatorTest, AReplacedSocketStillConnectingCallsNoCallbackAnyMore)
{
    // The first socket's connect would fail and raise 64=-103, and the second's connect callback
    // would count; the first is dropped before either can happen.
    comm->initiateSocketCH(FrameSocketStandIn::host(), closedPort(), QString(), 0, Constants::VAL_MODE_STREAMING, false,
                           false, [this] { ++connects; });
    comm->initiateSocketCH(QString(), 0, QString(), 0, Constants::VAL_MODE_LITE, false, true, {});
    // A refused connect needs some time to show itself; without the wait both checks would pass
    // before anything could go wrong.
    QTest::qWait(200);
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_EQ(connects, 0);
}

TEST_F(CommunicatorTest, LoginDetailsReachTheSockets)
{
    Constants::bEncryption = true;
    const QByteArray key("4711081547110815");
    // The server needs both keys: the fixed one for frames before login and the session key for
    // those after it. The same session key is then handed to both sockets through their separate
    // login calls.
    broker.interactive().setKeys(Constants::STR_ENCRYPT_KEY.toUtf8(), key);
    broker.broadcast().setKeys(Constants::STR_ENCRYPT_KEY.toUtf8(), key);
    streaming(true);
    ASSERT_TRUE(waitInteractiveConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return comm->broadcastSocket()->isConnected(); }));
    comm->setInteractiveLogin(true, QString::fromLatin1(key));
    comm->setBroadCastLogin(true, QString::fromLatin1(key));
    EXPECT_TRUE(comm->interactiveSocket()->isLoggedIn());
    EXPECT_TRUE(comm->broadcastSocket()->isLoggedIn());
    comm->sendInteractiveRequest(QStringLiteral("64=1000|"));
    ASSERT_TRUE(broker.interactive().waitForMessages(1));
    // The marker byte tells the frame's format. After login it is 0x07 with compression and 0x04
    // without, so the expected value follows the flag instead of assuming one.
    EXPECT_EQ(broker.interactive().received().front().marker, Constants::bCompression ? '\x07' : '\x04');
}

// closeSocket is about sockets: in streaming mode it leaves no interactive channel, while in Lite
// mode the channel is HTTP and survives the same call.
TEST_F(CommunicatorTest, CloseSocketKeepsAnHttpInteractiveChannelAndDropsTheSockets)
{
    streaming(true);
    ASSERT_TRUE(broker.interactive().waitForConnection());
    ASSERT_TRUE(broker.broadcast().waitForConnection());
    comm->closeSocket();
    EXPECT_FALSE(comm->hasInteractiveChannel());
    EXPECT_EQ(comm->broadcastSocket(), nullptr);
    EXPECT_TRUE(broker.interactive().waitForDisconnect());
    EXPECT_TRUE(broker.broadcast().waitForDisconnect());

    comm->initiateSocketCH(QString(), 0, QString(), 0, Constants::VAL_MODE_LITE, false, true, {});
    comm->closeSocket();
    EXPECT_TRUE(comm->hasInteractiveChannel());
}

// The handler runs once per sign, not once per outage: 1 after the broadcast socket closes, 2
// after the interactive one, 3 after a keep-alive on the closed socket. The count then stays at 3
// through a close from this side and a refused connect.
TEST_F(CommunicatorTest, EverySignOfALostLinkReachesTheHandlerAndAFailedConnectStaysAFailedConnect)
{
    int iSigns = 0;
    comm->setLinkLostHandler([&] { ++iSigns; });
    // Without a builder the keep-alive further down would stop at its missing-builder warning
    // instead of finding the closed socket.
    comm->setKeepAliveBuilder([] { return QStringLiteral("63=QV3.0|64=1000|65=37|66=10:00:00|4=token"); });
    EXPECT_TRUE(comm->isTradingLinkUp()) << "no connection mode yet: nothing to lose";
    streaming(true);
    ASSERT_TRUE(waitInteractiveConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return comm->broadcastSocket()->isConnected(); }));
    EXPECT_FALSE(comm->isTradingLinkUp()) << "connected, not logged in";
    comm->setInteractiveLogin(true, QString());
    comm->setBroadCastLogin(true, QString());
    EXPECT_TRUE(comm->isTradingLinkUp());

    // Each socket closed by its server is a sign; so is a keep-alive that finds its socket closed,
    // which then neither sends nor warns.
    broker.broadcast().closeClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return iSigns == 1; }));
    // The trading link depends on the interactive socket alone, so losing the broadcast socket
    // raises a sign but leaves the link up.
    EXPECT_TRUE(comm->isTradingLinkUp()) << "orders go on the interactive socket";
    broker.interactive().closeClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return iSigns == 2; }));
    EXPECT_FALSE(comm->isTradingLinkUp());
    comm->sendKeepAliveRequest();
    EXPECT_EQ(iSigns, 3);
    EXPECT_TRUE(recorder.messages.isEmpty()) << "no 64=-103 for a lost link";

    // Closing from this side is no sign; a socket that will not connect runs its own callback.
    streaming(true, true);
    ASSERT_TRUE(waitInteractiveConnected());
    comm->closeSocket();
    QStringList errors;
    comm->initiateSocketCH(FrameSocketStandIn::host(), closedPort(), QString(), 0, Constants::VAL_MODE_STREAMING, false,
                           true, {}, [&](const QString &sError) { errors << sError; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }));
    // Time for a wrongly raised fourth sign to arrive before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(iSigns, 3);

    comm->initiateSocketCH(QString(), 0, QString(), 0, Constants::VAL_MODE_LITE, false, true, {});
    EXPECT_TRUE(comm->isTradingLinkUp()) << "Lite mode has no trading socket";
}
