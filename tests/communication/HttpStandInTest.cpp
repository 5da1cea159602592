/*
 * Drives a scripted HTTP server over real local sockets and checks both ends of each exchange:
 * what the client got back and what the server recorded. Most tests script a reply for a path,
 * push a request through the fixture's blocking send(), then look at the reply and at
 * http.requests(). A reply has to be scripted before the request that should get it, because
 * send() returns only when the exchange has ended or its wait has run out. Two tests write raw
 * bytes on a QTcpSocket instead, to control exactly how the request is cut up or malformed.
 */
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "communication/AES.h"
#include "support/BrokerStandIn.h"

#include <memory>

using standin::BrokerStandIn;
using standin::HttpStandIn;
using standin::ScriptedReply;

namespace {

// Members are destroyed in reverse order of declaration, so the replies go before the network
// manager that made them, and both before the broker they talk to. http refers into broker and
// must stay declared after it.
class HttpStandInTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
    // that did not start.
    void SetUp() override { ASSERT_TRUE(broker.start()); }

    // Sends one request and waits for its end; the reply is kept for inspection.
    QNetworkReply *send(const QByteArray &method, const QUrl &url, const QByteArray &body = {})
    {
        // The transfer time-out of 5 s is shorter than the 10 s wait below, so a stalled exchange
        // ends with an error while the wait is still running.
        QNetworkRequest request(url);
        request.setTransferTimeout(5000);
        if (!body.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/plain"));
        // HEAD has its own call, which takes no body; a body passed along with it is not sent.
        QNetworkReply *reply = method == "HEAD" ? network.head(request) : network.sendCustomRequest(request, method, body);
        // The fixture owns the reply from here on: the returned pointer stays valid until the test
        // ends, and callers must not delete it.
        replies.emplace_back(reply);
        // qWaitFor keeps the event loop running, which the reply needs to make progress. The check
        // is non-fatal because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000));
        return reply;
    }

    // Without a status line the attribute is an invalid variant, which toInt() turns into 0.
    static int status(QNetworkReply *reply) { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    BrokerStandIn broker;
    HttpStandIn &http = broker.http();
    QNetworkAccessManager network;
    std::vector<std::unique_ptr<QNetworkReply>> replies;
};

} // namespace

TEST_F(HttpStandInTest, PostReachesTheScriptedPathAndIsRecorded)
{
    http.setReply(BrokerStandIn::WebServerPath, ScriptedReply::plain(QStringLiteral("0|ok|")));
    QNetworkReply *reply = send("POST", broker.webServerUrl(), "64=101|");
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(status(reply), 200);
    EXPECT_EQ(reply->readAll(), QByteArray("0|ok|"));

    ASSERT_EQ(http.requests().size(), 1);
    const auto &request = http.requests().front();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.path, BrokerStandIn::WebServerPath);
    EXPECT_EQ(request.body, QByteArray("64=101|"));
    // One name is looked up in lower case and the next one capitalised, so both are found only if
    // the lookup ignores case.
    EXPECT_EQ(request.header("content-type"), QByteArray("text/plain"));
    EXPECT_EQ(request.header("Content-Length"), QByteArray("7"));
    // The body was not cipher text, so the optional stays unset instead of holding an empty
    // string.
    EXPECT_FALSE(request.decryptedBody.has_value());
}

TEST_F(HttpStandInTest, EnciphersRepliesAndDeciphersRequests)
{
    // The reply is built from the text of the request itself, so the right echo can come back only
    // if the server deciphered the body first.
    broker.setWebServerResponder([](const standin::RecordedRequest &request) {
        return ScriptedReply::enciphered(QStringLiteral("echo:") + request.text());
    });
    // The rupee sign needs three bytes in UTF-8, which makes the round trip cover text outside
    // Latin-1.
    const QString requestText = QString::fromUtf8("64=101|\u20b9|");
    QNetworkReply *reply = send("POST", broker.webServerUrl(), AES::encryptString(requestText).toLatin1());
    ASSERT_EQ(status(reply), 200);
    EXPECT_EQ(AES::decryptString(QString::fromLatin1(reply->readAll())), QStringLiteral("echo:") + requestText);
    ASSERT_EQ(http.requests().size(), 1);
    EXPECT_EQ(http.requests().front().decryptedBody, requestText);
}

TEST_F(HttpStandInTest, GetKeepsItsQueryAndUnknownPathsGet404)
{
    http.setReply(BrokerStandIn::SettingsPath, ScriptedReply::plain(QStringLiteral("0|settings")));
    // The reply is scripted for the bare path while the request carries a query, so matching has
    // to ignore the query and record it separately, without the question mark.
    QNetworkReply *settings = send("GET", QUrl(broker.settingsUrl().toString() + "?BrokerCode=7&ver=19&app=2"));
    EXPECT_EQ(settings->readAll(), QByteArray("0|settings"));
    EXPECT_EQ(http.requests().front().query, QStringLiteral("BrokerCode=7&ver=19&app=2"));

    // Qt reports a 404 as an error of the reply, so send() must not expect NoError itself.
    QNetworkReply *missing = send("GET", http.url(QStringLiteral("/nowhere")));
    EXPECT_EQ(missing->error(), QNetworkReply::ContentNotFoundError);
    EXPECT_EQ(status(missing), 404);
}

TEST_F(HttpStandInTest, QueuedRepliesComeFirstThenTheStandingReply)
{
    // The standing reply is set first but served last: "a" takes "first", "b" takes the 502, and
    // only with the queue empty does "c" get "standing".
    http.setReply(BrokerStandIn::WebServerPath, ScriptedReply::plain(QStringLiteral("standing")));
    http.queueReply(BrokerStandIn::WebServerPath, ScriptedReply::plain(QStringLiteral("first")));
    http.queueReply(BrokerStandIn::WebServerPath, ScriptedReply::withStatus(502));
    EXPECT_EQ(send("POST", broker.webServerUrl(), "a")->readAll(), QByteArray("first"));
    EXPECT_EQ(status(send("POST", broker.webServerUrl(), "b")), 502);
    EXPECT_EQ(send("POST", broker.webServerUrl(), "c")->readAll(), QByteArray("standing"));
    EXPECT_EQ(http.connectionCount(), 1) << "replies must leave the connection usable";
}

TEST_F(HttpStandInTest, StatusDropAndDelay)
{
    http.queueReply(BrokerStandIn::WebServerPath, ScriptedReply::withStatus(500, QStringLiteral("oops")));
    QNetworkReply *failed = send("POST", broker.webServerUrl(), "x");
    EXPECT_EQ(status(failed), 500);
    EXPECT_EQ(failed->readAll(), QByteArray("oops"));

    // A standing drop: the client retries once on a fresh connection when a reused one closes.
    http.setReply(QStringLiteral("/gone"), ScriptedReply::dropped());
    // A queued drop would be used up by the first try and the retry would be answered differently,
    // hence a standing one.
    QNetworkReply *dropped = send("POST", http.url(QStringLiteral("/gone")), "x");
    EXPECT_NE(dropped->error(), QNetworkReply::NoError);
    EXPECT_FALSE(dropped->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        << dropped->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    http.queueReply(BrokerStandIn::WebServerPath, ScriptedReply::plain(QStringLiteral("late")).delayed(300));
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *late = send("POST", broker.webServerUrl(), "x");
    // The bound lies 50 ms below the scripted 300 ms, so a timer that fires slightly early does
    // not fail the test.
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(late->readAll(), QByteArray("late"));
}

TEST_F(HttpStandInTest, HeadGetsHeadersWithoutBody)
{
    http.setReply(QStringLiteral("/probe"), ScriptedReply::plain(QStringLiteral("twelve bytes")));
    QNetworkReply *probe = send("HEAD", http.url(QStringLiteral("/probe")));
    EXPECT_EQ(status(probe), 200);
    // The header gives the length a GET would receive, 12 for "twelve bytes", although no body
    // follows.
    EXPECT_EQ(probe->rawHeader("Content-Length"), QByteArray("12"));
    EXPECT_TRUE(probe->readAll().isEmpty());
    // The connection stays in step: the next request gets its own reply.
    EXPECT_EQ(send("GET", http.url(QStringLiteral("/probe")))->readAll(), QByteArray("twelve bytes"));
    EXPECT_EQ(http.requests().front().method, QByteArray("HEAD"));
}

// A raw client shows what QNetworkAccessManager never does: bodies split across writes and
// pipelined requests, answered in order even when the first answer is held back.
TEST_F(HttpStandInTest, ReadsSplitBodiesAndAnswersPipelinedRequestsInOrder)
{
    // /a is held back for 100 ms and /b is ready at once, so /b would overtake it if answers went
    // out as soon as they were ready.
    http.queueReply(QStringLiteral("/a"), ScriptedReply::plain(QStringLiteral("A")).delayed(100));
    http.setReply(QStringLiteral("/b"), ScriptedReply::plain(QStringLiteral("B")));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, http.port());
    ASSERT_TRUE(client.waitForConnected(5000));
    client.write("POST /a HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\n01234");
    // Flushing and then running the event loop makes the first half arrive by itself, with 5 of
    // the 10 announced bytes.
    ASSERT_TRUE(client.waitForBytesWritten(1000));
    QTest::qWait(50);
    EXPECT_TRUE(http.requests().isEmpty()) << "half a body is not a request yet";
    // The rest of the body and the next request share one write, so the server has to cut after
    // exactly ten bytes and keep what follows. "Connection: close" brings about the disconnect
    // that the loop below waits for.
    client.write("56789GET /b HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");

    QByteArray received;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            received += client.readAll();
            return client.state() == QAbstractSocket::UnconnectedState;
        },
        5000));
    received += client.readAll();
    ASSERT_EQ(http.requests().size(), 2);
    EXPECT_EQ(http.requests()[0].body, QByteArray("0123456789"));
    // The blank line ends the headers, so each search finds the start of a body, and comparing
    // positions shows the order of the answers. indexOf gives -1 when there is no match.
    const qsizetype first = received.indexOf("\r\n\r\nA");
    const qsizetype second = received.indexOf("\r\n\r\nB");
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_TRUE(received.contains("Connection: close"));
}

TEST_F(HttpStandInTest, MalformedRequestsAreRefused)
{
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, http.port());
    ASSERT_TRUE(client.waitForConnected(5000));
    // A negative length cannot delimit a body. Nothing is scripted for /a, so a request accepted
    // as normal would show up as 404 and not as 400.
    client.write("POST /a HTTP/1.1\r\nContent-Length: -3\r\n\r\n");
    QByteArray received;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            received += client.readAll();
            return client.state() == QAbstractSocket::UnconnectedState;
        },
        5000));
    received += client.readAll();
    EXPECT_TRUE(received.startsWith("HTTP/1.1 400 "));
    EXPECT_TRUE(http.requests().isEmpty());
}

TEST_F(HttpStandInTest, SettingsPageAnswersQueuedRepliesPlainOrEnciphered)
{
    broker.queueSettingsReply({QStringLiteral("0"), QStringLiteral("http://web")}, false);
    broker.queueSettingsReply({QStringLiteral("0"), QStringLiteral("http://web")}, true);
    broker.queueSettingsStatus(404);

    EXPECT_EQ(send("POST", broker.settingsUrl(), "BrokerCode=1")->readAll(), QByteArray("0|http://web"));
    QNetworkReply *enciphered = send("POST", broker.settingsUrl(), "BrokerCode=1");
    EXPECT_EQ(AES::decryptString(QString::fromLatin1(enciphered->readAll())), QStringLiteral("0|http://web"));
    EXPECT_EQ(status(send("POST", broker.settingsUrl(), "BrokerCode=1")), 404);
}
