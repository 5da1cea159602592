/*
 * Drives one HTTP channel against a broker running in the test process, through both of its sends:
 * the one with callbacks, whose outcome goes back to the caller, and the interactive one, whose
 * replies go to the DataManager bus. A test scripts the broker's reply first, then sends, then
 * compares what the callbacks or the bus received with what the server recorded. The process-wide
 * switches in Constants are both input and result: they steer how a body goes out, and a reply may
 * flip them. The time-out tests make a new handler after changing the configuration.
 */
#include <QElapsedTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "common/Constants.h"
#include "common/DataManager.h"
#include "communication/AES.h"
#include "communication/HttpHandler.h"
#include "support/LogWatch.h"
#include "tests/communication/HttpHandlerFixture.h"

using http_handler_fixture::BusListener;
using http_handler_fixture::Outcome;
using http_handler_fixture::ShortWebTimeout;
using standin::BrokerStandIn;
using standin::ScriptedReply;

// How the application object takes the channel's failures and session ends: tests/app.
namespace {

const QString Trailer = standin::MobileTrailer;
using HttpHandlerTest = http_handler_fixture::HttpHandlerFixture;

} // namespace

// --- Requests with callbacks ---

TEST_F(HttpHandlerTest, EncipheredPostGetsItsEncipheredReplyDeciphered)
{
    // The fixture starts with encipherment on, so it is turned off here; otherwise the last check
    // would hold whatever the reply did.
    Constants::IS_ENCRYPTION_ON = false;
    // Echoing the received text makes one result cover both directions: the server could read the
    // request, and the channel could read the reply.
    broker.setWebServerResponder([](const standin::RecordedRequest &received) {
        return ScriptedReply::enciphered(QStringLiteral("0|echo|") + received.text());
    });
    // The rupee sign takes three bytes in UTF-8, so a conversion through a narrower character set
    // would show. The caller enciphers the text itself, because sendHTTPRequest() sends its data
    // as given.
    const QString text = QString::fromUtf8("64=-19|1=\u20b9|") + Trailer;
    const Outcome outcome = request(AES::encryptString(text));

    ASSERT_EQ(outcome.results, QStringList{QStringLiteral("0|echo|") + text});
    EXPECT_EQ(outcome.failures, 0);
    EXPECT_EQ(lastRequest().method, QByteArray("POST"));
    EXPECT_EQ(lastRequest().decryptedBody, text);
    EXPECT_TRUE(Constants::IS_ENCRYPTION_ON) << "a reply that deciphers to a text switches encipherment on";
}

// One reply together with the switches before it, and the text and encipherment switch expected
// after it.
struct DetectionCase
{
    // Becomes part of the generated test's name, so it must be unique in the suite and hold just
    // letters, digits and underscores.
    const char *name;
    ScriptedReply reply;
    bool initialRequest;
    bool encryptionBefore;
    QString expectedText;
    bool encryptionAfter;
};

// A class of its own, since the tests of one GoogleTest suite must share one fixture class and the
// TEST_F tests take no parameter.
class HttpHandlerDetection : public HttpHandlerTest, public ::testing::WithParamInterface<DetectionCase>
{
};

TEST_P(HttpHandlerDetection, SwitchesEncipherment)
{
    // The switches are set after SetUp() has put the defaults back and before the send, and
    // TearDown() resets them, so no row affects the next.
    const DetectionCase &c = GetParam();
    Constants::IS_INITIAL_REQ = c.initialRequest;
    Constants::IS_ENCRYPTION_ON = c.encryptionBefore;
    reply(c.reply);

    const Outcome outcome = request(QStringLiteral("64=-19|"));

    EXPECT_EQ(outcome.results, QStringList{c.expectedText});
    EXPECT_EQ(outcome.failures, 0);
    EXPECT_EQ(Constants::IS_ENCRYPTION_ON, c.encryptionAfter);
}

// A plain text switches encipherment off during the initial request and leaves it alone otherwise.
// An enciphered text switches it on in either phase. An empty text decides nothing, even when it
// came enciphered: EncipheredEmptyTextLeavesOff starts off, deciphers to an empty string and stays
// off.
INSTANTIATE_TEST_SUITE_P(
    Replies, HttpHandlerDetection,
    ::testing::Values(
        DetectionCase{"PlainDuringInitialRequestSwitchesOff", ScriptedReply::plain(QStringLiteral("0|1=a|")), true, true,
                      QStringLiteral("0|1=a|"), false},
        DetectionCase{"PlainOutsideInitialRequestKeepsOn", ScriptedReply::plain(QStringLiteral("0|1=a|")), false, true,
                      QStringLiteral("0|1=a|"), true},
        DetectionCase{"PlainSessionExpiryPassesUnchanged", ScriptedReply::plain(QStringLiteral("-100")), false, true,
                      QStringLiteral("-100"), true},
        DetectionCase{"EncipheredSwitchesOn", ScriptedReply::enciphered(QStringLiteral("0|1=a|")), false, false,
                      QStringLiteral("0|1=a|"), true},
        DetectionCase{"EncipheredDuringInitialRequestSwitchesOn", ScriptedReply::enciphered(QStringLiteral("0|1=a|")), true,
                      false, QStringLiteral("0|1=a|"), true},
        DetectionCase{"EmptyLeavesOff", ScriptedReply::plain(QString()), true, false, QString(), false},
        DetectionCase{"EmptyLeavesOn", ScriptedReply::plain(QString()), true, true, QString(), true},
        DetectionCase{"EncipheredEmptyTextLeavesOff", ScriptedReply::enciphered(QString()), false, false, QString(), false},
        DetectionCase{"NonAsciiPlainText", ScriptedReply::plain(QString::fromUtf8("0|\u20b9 100|")), false, true,
                      QString::fromUtf8("0|\u20b9 100|"), true}),
    [](const auto &info) { return std::string(info.param.name); });

// A reply with a status counts as a result, not a failure: 500 arrives as the text "500". The body
// is a valid enciphered text, so handing it over would show as "0|body|", and a second report
// would make the list longer. 204 shows that even another success code is reported as its number.
TEST_F(HttpHandlerTest, StatusOtherThan200ReachesTheResultCallbackOnceAsItsNumber)
{
    for (int status : {500, 404, 502, 204}) {
        reply(ScriptedReply::withStatus(status, AES::encryptString(QStringLiteral("0|body|"))));
        const Outcome outcome = request(QStringLiteral("64=-19|"));
        EXPECT_EQ(outcome.results, QStringList{QString::number(status)}) << status;
        EXPECT_EQ(outcome.failures, 0) << status;
    }
    // Encipherment was on at the start, so this shows that none of the four replies switched it
    // off.
    EXPECT_TRUE(Constants::IS_ENCRYPTION_ON);
}

TEST_F(HttpHandlerTest, RefusedConnectionCallsTheFailureCallback)
{
    // refusingUrl() takes a free port and releases it again, so the connection is refused at once
    // and no time-out has to run.
    handler = std::make_unique<HttpHandler>(refusingUrl());
    const Outcome outcome = request(QStringLiteral("64=-19|"));
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_TRUE(outcome.results.isEmpty());
}

TEST_F(HttpHandlerTest, ConnectionClosedWithoutAnswerCallsTheFailureCallback)
{
    // Here the server accepts the request but gives no status, so there is no number to report and
    // the failure callback is used instead.
    reply(ScriptedReply::dropped());
    const Outcome outcome = request(QStringLiteral("64=-19|"));
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_TRUE(outcome.results.isEmpty());
}

// A request whose connection breaks after it went out may have been carried out: a second copy
// could be a second order. It fails once, to the caller, and the server sees it once.
TEST_F(HttpHandlerTest, APostWhoseConnectionBreaksIsNeverSentAgain)
{
    reply(ScriptedReply::dropped());
    const Outcome outcome = request(QStringLiteral("64=-19|"));
    EXPECT_EQ(outcome.failures, 1);
    // Leaves time for a repeated POST to arrive, beyond the short wait already made in request().
    QTest::qWait(200);
    EXPECT_EQ(broker.http().requests().size(), 1);

    // The interactive send takes no callbacks, so the server's count is what can reveal a repeat:
    // wait for the first copy, then long enough for a second.
    const qsizetype before = broker.http().requests().size();
    handler->sendRequest(QByteArrayLiteral("64=1|"));
    ASSERT_TRUE(broker.http().waitForRequests(before + 1));
    QTest::qWait(300);
    EXPECT_EQ(broker.http().requests().size(), before + 1);
}

TEST_F(HttpHandlerTest, APostAfterABrokenOneGoesOutOnANewConnectionAndIsAnswered)
{
    // Both requests go through the same handler, which shows that a broken connection does not
    // leave the channel unusable.
    reply(ScriptedReply::dropped());
    EXPECT_EQ(request(QStringLiteral("64=-19|")).failures, 1);
    reply(ScriptedReply::plain(QStringLiteral("64=-19|65=OK|")));
    const Outcome outcome = request(QStringLiteral("64=-19|"));
    EXPECT_EQ(outcome.failures, 0);
    EXPECT_EQ(outcome.results, QStringList{QStringLiteral("64=-19|65=OK|")});
}

// A redirect says the request was not carried out where it was sent: the POST follows it with its
// body, once per redirect, and its answer is the reply.
TEST_F(HttpHandlerTest, APostFollowsARedirectWithItsBody)
{
    // 307 and 308 are the redirect codes that oblige a client to keep the method and body; after a
    // 303, for one, it would go on with a GET.
    for (const QByteArray status : {"307", "308"}) {
        // Drops the records of the previous status, so that the count of one below belongs to this
        // turn alone.
        broker.http().clearRequests();
        broker.http().queueReply(BrokerStandIn::WebServerPath,
                                 ScriptedReply::withStatus(status.toInt())
                                     .header("Location", broker.http().url(QStringLiteral("/moved")).toEncoded()));
        // Must be scripted before the send, because the channel follows the redirect by itself
        // while request() is waiting.
        broker.http().setReply(QStringLiteral("/moved"), ScriptedReply::plain(QStringLiteral("64=-19|65=OK|")));
        const Outcome outcome = request(QStringLiteral("64=-19|"));
        EXPECT_EQ(outcome.failures, 0) << status.constData();
        EXPECT_EQ(outcome.results, QStringList{QStringLiteral("64=-19|65=OK|")}) << status.constData();
        const QList<standin::RecordedRequest> moved = broker.http().requestsTo(QStringLiteral("/moved"));
        ASSERT_EQ(moved.size(), 1) << status.constData();
        EXPECT_EQ(moved.front().method, "POST");
        EXPECT_EQ(moved.front().body, "64=-19|");
    }
}

TEST_F(HttpHandlerTest, FailureWithoutFailureCallbackReportsNothing)
{
    handler = std::make_unique<HttpHandler>(refusingUrl());
    int results = 0;
    // The empty failure callback is allowed: the channel has to notice that there is none instead
    // of calling it.
    handler->sendHTTPRequest(
        QStringLiteral("64=-19|"), [&results](const QString &) { ++results; }, {}, QStringLiteral("POST"));
    // No callback will end the wait, so a fixed time is given for the refusal to come back.
    QTest::qWait(300);
    EXPECT_EQ(results, 0);
}

TEST_F(HttpHandlerTest, CompressedRepliesAreInflated)
{
    // The last argument of request() tells the channel to expect a compressed reply. The second
    // reply is enciphered as well, so both steps have to be undone before the callback gets its
    // text.
    reply(ScriptedReply::plain(QStringLiteral("0|chart|1,2,3|")).compressed());
    EXPECT_EQ(request(QStringLiteral("abc"), QStringLiteral("POST"), true).results,
              QStringList{QStringLiteral("0|chart|1,2,3|")});

    reply(ScriptedReply::enciphered(QStringLiteral("0|news|")).compressed());
    EXPECT_EQ(request(QStringLiteral("abc"), QStringLiteral("POST"), true).results, QStringList{QStringLiteral("0|news|")});
}

TEST_F(HttpHandlerTest, ReplyThatShouldInflateButIsNoZlibStreamIsAFailure)
{
    // A reply that does not decipher is passed on as plain text, but one that does not inflate has
    // no such fallback: its bytes never reach the result callback.
    reply(ScriptedReply::plain(QStringLiteral("0|not compressed|")));
    const Outcome outcome = request(QStringLiteral("abc"), QStringLiteral("POST"), true);
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_TRUE(outcome.results.isEmpty());
}

TEST_F(HttpHandlerTest, PostInAnyLetterCaseOtherwiseGetWithTheDataAppended)
{
    reply(ScriptedReply::plain(QStringLiteral("ok")));
    for (const char *method : {"POST", "post", "pOsT"}) {
        request(QStringLiteral("64=-19|"), QString::fromLatin1(method));
        EXPECT_EQ(lastRequest().method, QByteArray("POST")) << method;
        EXPECT_EQ(lastRequest().body, QByteArray("64=-19|")) << method;
    }
    // Anything but POST becomes a GET, including "PUT" and an empty method. The data is appended
    // to the address as it stands, so the caller supplies the question mark: "?id=7&from=2" leaves
    // the path unchanged and gives the query "id=7&from=2".
    for (const char *method : {"GET", "get", "PUT", ""}) {
        request(QStringLiteral("?id=7&from=2"), QString::fromLatin1(method));
        EXPECT_EQ(lastRequest().method, QByteArray("GET")) << method;
        EXPECT_EQ(lastRequest().path, BrokerStandIn::WebServerPath) << method;
        EXPECT_EQ(lastRequest().query, QStringLiteral("id=7&from=2")) << method;
        EXPECT_TRUE(lastRequest().body.isEmpty()) << method;
    }
}

TEST_F(HttpHandlerTest, ThrowingCallbackIsCalledOnceAndStopsInTheChannel)
{
    // An enciphered reply matters here: if the callback's exception were mistaken for a failed
    // decipherment, the fallback to plain text would call the callback a second time.
    reply(ScriptedReply::enciphered(QStringLiteral("0|1=a|")));
    int calls = 0;
    // The channel catches the exception and logs its text after the name of the send.
    standin::ExpectWarning traced(QStringLiteral("HttpHandler.sendHTTPRequest: listener failed"));
    handler->sendHTTPRequest(
        QStringLiteral("64=-19|"),
        [&calls](const QString &) {
            // Counted before the throw, so that a call that throws is counted too.
            ++calls;
            throw std::runtime_error("listener failed");
        },
        {}, QStringLiteral("POST"));
    ASSERT_TRUE(QTest::qWaitFor([&calls] { return calls > 0; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(calls, 1) << "a throwing callback is not taken for a reply that would not decipher";

    // The event loop and the channel go on working.
    EXPECT_EQ(request(QStringLiteral("64=-19|")).results, QStringList{QStringLiteral("0|1=a|")});
}

TEST_F(HttpHandlerTest, DroppedHandlerCallsNoCallbackOfARequestUnderWay)
{
    reply(ScriptedReply::plain(QStringLiteral("late")).delayed(200));
    // Both callbacks raise the same counter, so neither a result nor a failure may be reported
    // after the handler is gone.
    int calls = 0;
    handler->sendHTTPRequest(
        QStringLiteral("64=-19|"), [&calls](const QString &) { ++calls; }, [&calls] { ++calls; }, QStringLiteral("POST"));
    // Makes sure the request has reached the server before the handler is destroyed; the reply is
    // still held back for 200 ms.
    ASSERT_TRUE(broker.http().waitForRequests(1));
    handler.reset();
    // Outlasts the 200 ms delay, so the late reply has had its chance to arrive.
    QTest::qWait(400);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpHandlerTest, ChannelOperationsOfAnHttpChannel)
{
    // Used through the base interface, where connect() and close() do not change the state: the
    // channel reports itself connected after both.
    ConnectHandler &channel = *handler;
    channel.connect();
    EXPECT_TRUE(channel.isConnected());
    channel.setLoginDetails(true, QStringLiteral("key"));
    channel.close();
    EXPECT_TRUE(channel.isConnected());
    // The result is plain UTF-8 although encipherment is on. The trailer and the enciphering are
    // added later, inside sendRequest(), so doing either here would apply it twice.
    EXPECT_EQ(channel.doCompressionEncryption(QString::fromUtf8("64=1|\u20b9|")),
              QString::fromUtf8("64=1|\u20b9|").toUtf8());

    // Through the interface, the send is the interactive one: its reply reaches the bus.
    BusListener listener;
    // The number is the value of field 64 in the reply, which decides the subscriber that gets it.
    DataManager::subscribe(&listener, 102);
    reply(ScriptedReply::enciphered(QStringLiteral("64=102|")));
    channel.sendRequest(channel.doCompressionEncryption(QStringLiteral("64=101|")));
    ASSERT_TRUE(QTest::qWaitFor([&listener] { return !listener.messages.isEmpty(); }, 5000));
    EXPECT_EQ(listener.messages, QStringList{QStringLiteral("64=102|")});
    EXPECT_EQ(HttpHandler::versionTrailer(), Trailer);
}

// --- The interactive send in Lite mode ---

struct TrailerCase
{
    const char *name;
    // The body is enciphered when this is on and chartOrNews is off; the other three combinations
    // send the request as given.
    bool encryption;
    bool chartOrNews;
    QByteArray request;
    std::optional<QString> expectedDeciphered; // set when the body goes enciphered
};

// Separate from HttpHandlerDetection because its rows have another parameter type.
class HttpHandlerTrailer : public HttpHandlerTest, public ::testing::WithParamInterface<TrailerCase>
{
};

TEST_P(HttpHandlerTrailer, BodyOfTheInteractiveSend)
{
    const TrailerCase &c = GetParam();
    Constants::IS_ENCRYPTION_ON = c.encryption;
    Constants::IS_CHART_OR_NEWS = c.chartOrNews;
    // An empty reply leaves the encipherment switch alone, so the reply cannot disturb what the
    // row has set.
    reply(ScriptedReply::plain(QString()));

    sendInteractive(c.request);

    const auto &received = lastRequest();
    EXPECT_EQ(received.method, QByteArray("POST"));
    if (c.expectedDeciphered) {
        EXPECT_EQ(received.decryptedBody, *c.expectedDeciphered);
    } else {
        // Not enciphered also means no trailer: the body must equal the request byte for byte.
        EXPECT_EQ(received.body, c.request);
        EXPECT_FALSE(received.decryptedBody.has_value());
    }
}

// A pipe is put before the trailer whether or not the request already ends in one. "65=40|"
// therefore becomes "65=40||" and the trailer, which reads as an empty field, while "4=tok"
// becomes "4=tok|" and the trailer.
INSTANTIATE_TEST_SUITE_P(
    Switches, HttpHandlerTrailer,
    ::testing::Values(TrailerCase{"EncipheredRequestEndingInPipeGetsAnEmptyFieldBeforeTheTrailer", true, false,
                                  QByteArray("63=QV3.0|64=121|65=40|"), QStringLiteral("63=QV3.0|64=121|65=40||") + Trailer},
                      TrailerCase{"EncipheredRequestWithoutClosingPipe", true, false, QByteArray("63=QV3.0|64=121|4=tok"),
                                  QStringLiteral("63=QV3.0|64=121|4=tok|") + Trailer},
                      TrailerCase{"EncipheredNonAscii", true, false, QString::fromUtf8("64=121|1=\u20b9").toUtf8(),
                                  QString::fromUtf8("64=121|1=\u20b9|") + Trailer},
                      TrailerCase{"EncipherOffSendsTheBytesUnchanged", false, false, QByteArray("64=121|1=a|"),
                                  std::nullopt},
                      TrailerCase{"ChartOrNewsSendsTheBytesUnchanged", true, true, QByteArray("64=121|1=a|"), std::nullopt},
                      TrailerCase{"BothSendTheBytesUnchanged", false, true, QByteArray("64=121|1=a|"), std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HttpHandlerTest, EmptyInteractiveRequestSendsNothing)
{
    // Encipherment is on, so a trailer could have made a body even from nothing; the empty request
    // has to be stopped before that.
    handler->sendRequest(QByteArray());
    QTest::qWait(200);
    EXPECT_TRUE(broker.http().requests().isEmpty());
}

TEST_F(HttpHandlerTest, InteractiveReplyReachesTheBusSubscriber)
{
    BusListener listener;
    DataManager::subscribe(&listener, 102);

    reply(ScriptedReply::enciphered(QStringLiteral("64=102|70=10000|")));
    sendInteractive("63=QV3.0|64=101|");
    EXPECT_EQ(listener.messages, QStringList{QStringLiteral("64=102|70=10000|")});

    // A plain server answers plain: the text reaches the bus as received.
    reply(ScriptedReply::plain(QStringLiteral("64=102|70=10004|")));
    // Outside the initial request a plain reply leaves encipherment on, so this send still goes
    // out enciphered although its answer is plain.
    sendInteractive("63=QV3.0|64=101|");
    EXPECT_EQ(listener.messages, (QStringList{QStringLiteral("64=102|70=10000|"), QStringLiteral("64=102|70=10004|")}));
    // Both texts went straight to the subscriber, and none was left waiting in the queue.
    EXPECT_EQ(DataManager::queuedCount(), 0);
}

TEST_F(HttpHandlerTest, InteractivePlainReplyDuringInitialRequestSwitchesEnciphermentOff)
{
    // Without this the plain reply would leave encipherment on.
    Constants::IS_INITIAL_REQ = true;
    reply(ScriptedReply::plain(QStringLiteral("64=102|")));
    sendInteractive("64=101|");
    EXPECT_FALSE(Constants::IS_ENCRYPTION_ON);

    // The next request goes plain; an enciphered answer switches encipherment back on.
    reply(ScriptedReply::enciphered(QStringLiteral("64=102|")));
    sendInteractive("64=101|");
    // Shows the switch at work: the body goes out without encipherment or trailer.
    EXPECT_EQ(lastRequest().body, QByteArray("64=101|"));
    // The initial-request switch is still set, and does not keep an enciphered reply from
    // switching encipherment on.
    EXPECT_TRUE(Constants::IS_ENCRYPTION_ON);
}

// --- Requests that get no answer in time ---

TEST_F(HttpHandlerTest, TimeOutComesFromTheSettingWithItsDefaultForAnythingElse)
{
    // A positive whole number counts, with blanks around it ignored, so " 1200 " gives 1200. Zero,
    // a negative number, a word and an empty value each give the default of 30000 ms.
    const std::pair<QByteArray, int> cases[] = {
        {"250", 250}, {" 1200 ", 1200}, {"0", 30000}, {"-5", 30000}, {"soon", 30000}, {"", 30000},
    };
    for (const auto &[value, expected] : cases) {
        const ShortWebTimeout config(value);
        EXPECT_EQ(HttpHandler::configuredTimeoutMs(), expected) << value.toStdString();
    }
    // The last ShortWebTimeout has put the environment back by now, so this reads the setting
    // without a test configuration.
    EXPECT_EQ(HttpHandler::configuredTimeoutMs(), HttpHandler::DefaultWebRequestTimeoutMs);
}

TEST_F(HttpHandlerTest, RequestWithoutAnswerFailsAtItsTimeOutAndItsLateReplyGoesNowhere)
{
    // Must be in force before the handler is made, so the fixture's handler is replaced after it.
    const ShortWebTimeout config("200");
    handler = std::make_unique<HttpHandler>(broker.webServerUrl().toString());
    for (const char *method : {"POST", "GET"}) {
        SCOPED_TRACE(method);
        reply(ScriptedReply::plain(QStringLiteral("64=102|late")).delayed(900));
        // Shared with the callbacks, so that it outlives the wait below and a late second report
        // would still be counted.
        auto outcome = std::make_shared<Outcome>();
        QElapsedTimer clock;
        clock.start();
        handler->sendHTTPRequest(
            QStringLiteral("?64=-19|"), [outcome](const QString &text) { outcome->results << text; },
            [outcome] { ++outcome->failures; }, QString::fromLatin1(method));
        ASSERT_TRUE(QTest::qWaitFor([outcome] { return outcome->done(); }, 5000));
        // The time-out is 200 ms and the answer comes at 900 ms. The lower bound allows a timer to
        // fire 10 ms early; the upper one stays below the moment of the answer.
        EXPECT_GE(clock.elapsed(), 190);
        EXPECT_LT(clock.elapsed(), 850) << "failed at the time-out, not at the late answer";
        // About 200 ms have passed already, so the wait ends near 1200 ms, well after the answer
        // at 900 ms.
        QTest::qWait(1000); // past the moment the server answers
        EXPECT_EQ(outcome->failures, 1);
        EXPECT_TRUE(outcome->results.isEmpty());
    }
}

TEST_F(HttpHandlerTest, AnswerWithinTheTimeOutIsNotCut)
{
    const ShortWebTimeout config("600");
    handler = std::make_unique<HttpHandler>(broker.webServerUrl().toString());
    // The delay of 150 ms lies well inside the 600 ms allowed, so even a slow machine should not
    // reach the limit.
    reply(ScriptedReply::plain(QStringLiteral("64=102|")).delayed(150));
    const Outcome outcome = request(QStringLiteral("64=-19|"));
    EXPECT_EQ(outcome.results, QStringList{QStringLiteral("64=102|")});
    EXPECT_EQ(outcome.failures, 0);
}
