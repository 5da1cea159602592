/*
 * Runs a SocketHandler against a local frame server and follows messages in both directions:
 * requests end up in server().received(), and frames from the server pass through the channel and
 * DataManager to the recording listener. Connecting, failing and closing show through the two
 * constructor callbacks and the closedByServer signal. All of this arrives through the event loop,
 * so the tests wait for a condition before they check results. The message bus and the compression
 * and encryption switches are static, shared beyond a single test.
 */
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QStringList>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/ResponseListener.h"
#include "communication/SocketHandler.h"
#include "communication/SocketIOException.h"
#include "support/LogWatch.h"
#include "support/BrokerStandIn.h"
#include "support/RequestRecords.h"
#include "support/TestHelpers.h"

namespace {

const QByteArray sessionKey("4711081547110815");

using Recorder = standin::RecordingListener;

// A channel on the broker stand-in's interactive server, with its callbacks recorded.
class SocketChannel : public ::testing::Test
{
protected:
    // The recorder is subscribed to types 209 and 122 only, so messages that should be heard carry
    // one of them in field 64.
    void SetUp() override
    {
        DataManager::Clear();
        ASSERT_TRUE(broker.start());
        DataManager::subscribe(&recorder, QStringLiteral("209"));
        DataManager::subscribe(&recorder, QStringLiteral("122"));
    }

    // The channel goes first, while the counters its callbacks write to still exist. The bus holds
    // a plain pointer to recorder, so it is cleared before the fixture is destroyed.
    void TearDown() override
    {
        channel.reset();
        DataManager::Clear();
    }

    standin::FrameSocketStandIn &server() { return broker.interactive(); }

    // The connect callback reads channel, which is set only after the constructor has returned.
    // That works because connecting is a separate, later step.
    void makeChannel(quint16 port)
    {
        channel = std::make_unique<SocketHandler>(
            standin::FrameSocketStandIn::host(), port,
            [this] {
                ++connectCalls;
                connectedInCallback = channel->isConnected();
            },
            [this](const QString &error) { ioErrors.append(error); });
    }

    void connectChannel()
    {
        makeChannel(server().port());
        channel->connect();
        // Any earlier count would end this wait at once, so a test that connects again has to set
        // connectCalls back to 0 first.
        ASSERT_TRUE(QTest::qWaitFor([this] { return connectCalls > 0; }, 5000));
        // The client can see the connection before the server has accepted it, so both sides are
        // waited for.
        ASSERT_TRUE(server().waitForConnection());
    }

    // Building the frame and sending it can each throw SocketIOException, the first when the text
    // is too long and the second when the channel is not connected.
    void send(const QString &text) { channel->sendRequest(channel->doCompressionEncryption(text)); }

    standin::BrokerStandIn broker;
    Recorder recorder;
    std::unique_ptr<SocketHandler> channel;
    int connectCalls = 0;
    bool connectedInCallback = false;
    QStringList ioErrors;
};

// The umlaut takes two bytes in UTF-8 and the euro sign three, so wrong byte counting or decoding
// would show.
const QStringList streamed{QStringLiteral("63=QV3.0|64=209|7=1|18=Zürich|"), QStringLiteral("63=QV3.0|64=122|7=2|"),
                           QStringLiteral("63=QV3.0|64=209|7=3|18=café €|")};

} // namespace

TEST_F(SocketChannel, ConnectsSendsAFrameAndReceivesSplitFramesIntoTheBus)
{
    connectChannel();
    EXPECT_EQ(connectCalls, 1);
    EXPECT_TRUE(connectedInCallback) << "the channel's state is set before the callback runs";

    send(QStringLiteral("63=QV3.0|64=255|65=40|66=10:15:00|67=U1|^^-139=19|"));
    ASSERT_TRUE(server().waitForMessages(1));
    const standin::ReceivedFrame &request = server().received().front();
    // The row after "^^" is not sent, so the server sees only the text before it.
    EXPECT_EQ(request.text, QStringLiteral("63=QV3.0|64=255|65=40|66=10:15:00|67=U1|"));
    EXPECT_EQ(request.marker, '\x05');
    EXPECT_EQ(request.addressHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(request.hostHeader, QStringLiteral("127.0.0.1"));

    // Two messages share the first frame and the third has its own, so both packed and single
    // messages are covered.
    const QByteArray frames = server().frameOf(streamed.first(2)) + server().frameOf(streamed.sliced(2));
    // The pieces leave the channel with incomplete frames, whose bytes it has to keep until the
    // rest arrives.
    server().sendSplit(frames, {3, 20, frames.size() - 2});
    ASSERT_TRUE(QTest::qWaitFor([this] { return recorder.messages.size() >= 3; }, 5000));
    // The extra time lets a surplus or duplicate message arrive, which the comparison of the whole
    // list would then reveal.
    QTest::qWait(50);
    EXPECT_EQ(recorder.messages, streamed);
    EXPECT_EQ(DataManager::queuedCount(), 0);
}

TEST_F(SocketChannel, RoundTripUnderEverySwitchState)
{
    struct State
    {
        const char *name;
        FrameFormat format;
    };
    const State states[] = {
        {"plain", {false, false, false}},
        {"compressed", {true, false, false}},
        {"enciphered before login", {false, true, false}},
        {"compressed and enciphered after login", {true, true, true}},
    };
    for (const State &state : states) {
        SCOPED_TRACE(state.name);
        Constants::bCompression = state.format.bCompression;
        Constants::bEncryption = state.format.bEncryption;
        // Both ends have to agree on format and keys, so the server is set up to match the
        // switches before the channel connects.
        server().setFormat(state.format);
        server().setKeys(Constants::STR_ENCRYPT_KEY.toUtf8(), sessionKey);
        server().clearReceived();
        recorder.messages.clear();
        connectCalls = 0;
        connectChannel();
        // connectChannel() makes a new channel in each round, so the login state has to be set
        // again after it.
        channel->setLoginDetails(state.format.bLoggedIn, QString::fromLatin1(sessionKey));

        send(QStringLiteral("63=QV3.0|64=1000|65=#|66=10:15:00|4=Ünïcode|"));
        ASSERT_TRUE(server().waitForMessages(1));
        EXPECT_EQ(server().received().front().marker, state.format.marker());
        EXPECT_EQ(server().received().front().text, QStringLiteral("63=QV3.0|64=1000|65=#|66=10:15:00|4=Ünïcode|"));

        // Plain messages end at the next separator or their length; close each with a separator.
        const QByteArray frames =
            server().frameOf(streamed) +
            (state.format.bCompression || state.format.bEncryption ? QByteArray() : QByteArray("\x02"));
        // The first cut separates the marker byte from everything that follows it.
        server().sendSplit(frames, {1, frames.size() / 2});
        ASSERT_TRUE(QTest::qWaitFor([this] { return recorder.messages.size() >= 3; }, 5000));
        EXPECT_EQ(recorder.messages, streamed);
        channel.reset();
        // The server has to notice the disconnect before the next round, or its wait for a
        // connection could be met by the old one.
        ASSERT_TRUE(server().waitForDisconnect());
    }
}

// The readers tell the bus which messages it need not search for an HTTP header: those that hold
// one still reach the listeners without it, the others whole, in frames of one and of several.
TEST_F(SocketChannel, ReceivedMessagesReachTheBusWithoutTheirHttpHeaders)
{
    // A header after the message text is cut off from "HTTP/1.1" on, whether or not it is
    // complete. The last message begins with that text and is delivered whole.
    const QStringList sent{
        QStringLiteral("63=QV3.0|64=209|7=1|HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n"),
        QStringLiteral("63=QV3.0|64=209|18=HDFC|"), QStringLiteral("63=QV3.0|64=122|7=2|8=1201.50|9=100|HTTP/1.1 x"),
        QStringLiteral("63=QV3.0|64=209|18=Zürich|HTTP/1.1 x"), QStringLiteral("HTTP/1.1 63=QV3.0|64=122|")};
    const QStringList delivered{QStringLiteral("63=QV3.0|64=209|7=1|"), QStringLiteral("63=QV3.0|64=209|18=HDFC|"),
                                QStringLiteral("63=QV3.0|64=122|7=2|8=1201.50|9=100|"),
                                QStringLiteral("63=QV3.0|64=209|18=Zürich|"), QStringLiteral("HTTP/1.1 63=QV3.0|64=122|")};
    const FrameFormat formats[] = {{false, false, false}, {true, false, false}};
    for (const FrameFormat &format : formats) {
        SCOPED_TRACE(format.bCompression ? "compressed" : "plain");
        Constants::bCompression = format.bCompression;
        Constants::bEncryption = false;
        server().setFormat(format);
        recorder.messages.clear();
        connectCalls = 0;
        connectChannel();
        // The compressed round sends one frame with a single message and another with the other
        // four; the plain round below sends all five in one go.
        QByteArray frames = server().frameOf(sent.first(1)) + server().frameOf(sent.sliced(1));
        if (!format.bCompression)
            frames = server().frameOf(sent) + "\x02";
        server().sendSplit(frames, {frames.size() / 3});
        ASSERT_TRUE(QTest::qWaitFor([this, &delivered] { return recorder.messages.size() >= delivered.size(); }, 5000));
        EXPECT_EQ(recorder.messages, delivered);
        channel.reset();
        ASSERT_TRUE(server().waitForDisconnect());
    }
}

TEST_F(SocketChannel, GarbageFromTheServerIsSkipped)
{
    connectChannel();
    QByteArray garbage = standin::FrameSocketStandIn::garbage(700, 3);
    // 0x05 opens a compressed frame, so a stray one could make the reader take bytes of the real
    // frame as its own length and body.
    garbage.replace('\x05', '\x15');
    // Garbage stands on both sides of the frame: the reader has to find the message behind it and
    // stay connected after it.
    server().sendBytes(garbage + server().frameOf(streamed.first(1)) + garbage.first(100));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !recorder.messages.isEmpty(); }, 5000));
    EXPECT_EQ(recorder.messages, streamed.first(1));
    EXPECT_TRUE(channel->isConnected());
}

TEST_F(SocketChannel, CloseByTheServerClearsTheFlagsCallsNothingAndIsAnnounced)
{
    connectChannel();
    int iClosed = 0;
    // Using the channel as context ends this connection together with it.
    QObject::connect(channel.get(), &SocketHandler::closedByServer, channel.get(), [&] { ++iClosed; });
    // The flag is raised first, since otherwise isLoggedIn() would be false without anything
    // having cleared it.
    channel->setLoginDetails(true, QString());
    server().closeClient();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !channel->isConnected(); }, 5000));
    EXPECT_FALSE(channel->isLoggedIn());
    EXPECT_TRUE(ioErrors.isEmpty());
    EXPECT_EQ(iClosed, 1);
    try {
        // Sending on the closed channel has to throw and not drop the request silently.
        send(QStringLiteral("64=1000|"));
        ADD_FAILURE() << "no exception";
    } catch (const SocketIOException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Socket not connected. Error writing request to the socket"));
    }
}

TEST_F(SocketChannel, FailedConnectRunsTheIOErrorCallback)
{
    quint16 port = 0;
    {
        QTcpServer probe; // a free port that nobody listens on once the probe is gone
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        // The port is read while the server still listens; leaving the scope closes it, so the
        // connect attempt is refused.
        port = probe.serverPort();
    }
    makeChannel(port);
    channel->connect();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ioErrors.isEmpty(); }, 5000));
    EXPECT_FALSE(ioErrors.front().isEmpty());
    EXPECT_EQ(connectCalls, 0);
    EXPECT_FALSE(channel->isConnected());
    EXPECT_THROW(send(QStringLiteral("64=1000|")), SocketIOException);
}

TEST_F(SocketChannel, LocalCloseRaisesNoEvent)
{
    connectChannel();
    int iClosed = 0;
    QObject::connect(channel.get(), &SocketHandler::closedByServer, channel.get(), [&] { ++iClosed; });
    channel->close();
    EXPECT_FALSE(channel->isConnected());
    ASSERT_TRUE(server().waitForDisconnect());
    // Nothing is expected to happen, so the test gives a late signal or error time to show up
    // before checking.
    QTest::qWait(50);
    EXPECT_TRUE(ioErrors.isEmpty());
    EXPECT_EQ(iClosed, 0);
    // The single call comes from connecting, so closing did not run the callback again.
    EXPECT_EQ(connectCalls, 1);
}

TEST_F(SocketChannel, CallbacksThatThrowAnythingEndOnlyTheirOwnEvent)
{
    int throwingConnects = 0;
    int ioErrorCalls = 0;
    // An int does not derive from std::exception, so only a catch-all handler can stop it, and the
    // trace can name no more than an unknown exception. Letting it escape into the event loop is
    // something Qt does not support.
    standin::ExpectWarning connectTraced(QStringLiteral("SocketHandler.onConnected: unknown exception"));
    standin::ExpectWarning errorTraced(QStringLiteral("SocketHandler.onErrorOccurred: unknown exception"));
    channel = std::make_unique<SocketHandler>(
        standin::FrameSocketStandIn::host(), server().port(),
        [&throwingConnects] {
            ++throwingConnects;
            throw 42; // not a std::exception
        },
        [&ioErrorCalls](const QString &) {
            ++ioErrorCalls;
            throw 43;
        });
    channel->connect();
    ASSERT_TRUE(QTest::qWaitFor([&throwingConnects] { return throwingConnects > 0; }, 5000));
    // The exception ends the callback alone; the connection it was told about remains open.
    EXPECT_TRUE(channel->isConnected());

    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    // A refused port is used to reach the error callback. The connect callback is left empty
    // because this handler never gets connected.
    SocketHandler refused(standin::FrameSocketStandIn::host(), port, {}, [&ioErrorCalls](const QString &) {
        ++ioErrorCalls;
        throw 43;
    });
    refused.connect();
    ASSERT_TRUE(QTest::qWaitFor([&ioErrorCalls] { return ioErrorCalls > 0; }, 5000));
    EXPECT_FALSE(refused.isConnected());
}
