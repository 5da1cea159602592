/*
 * Plays whole sessions of the application against a scripted broker inside the test process,
 * comparing the requests with expected texts and checking what the program makes of the replies. A
 * Session value picks Lite or streaming mode, one or two servers, and the frame form; SetUp builds
 * the broker, the probe and the application from it, and a test then begins with login(). Lite
 * subscriptions travel by HTTP and are answered once, streaming ones go over a socket, and the
 * helpers subscriptions() and arrivedAs() cover that difference. The fixed clock makes the timed
 * request headers exact.
 */
#include <QDateTime>
#include <QQuickItem>
#include <QTimeZone>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/TavixCB.h"
#include "bl/trading/MWProcess.h"
#include "bl/trading/Market.h"
#include "bl/trading/Profile.h"
#include "bl/trading/Scrip.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/CustomEventBL.h"
#include "common/DataManager.h"
#include "common/EventTarget.h"
#include "common/Utilities.h"
#include "communication/Communicator.h"
#include "support/FakeClock.h"
#include "support/LoginScreenStandIn.h"
#include "support/NetworkProbeStandIn.h"
#include "support/QuietServices.h"
#include "support/SessionBroker.h"
#include "support/SessionFixture.h"
#include "support/StoreDirectory.h"
#include "support/TestHelpers.h"
#include "ui/instruments/SymbolLookupGCB.h"

namespace {

using C = Constants;

// Counts the streamed messages of a few codes as the bus delivers them.
class StreamSubscriber : public ResponseListener
{
public:
    StreamSubscriber()
    {
        for (const char *code : {"209", "128", "155", "222"})
            DataManager::subscribe(this, QLatin1StringView(code));
    }
    // The bus was given the bare address of this object, so it has to be taken off before the
    // memory goes.
    ~StreamSubscriber() override { DataManager::unsubscribeAll(this); }
    void processMessage(const QString &sMessage) override { received.append(sMessage); }
    int count(const QString &sCode) const
    {
        int n = 0;
        for (const QString &message : received) {
            // Counts messages, not instruments: one message may hold several records parted by
            // '#'.
            if (Utilities::FindValueInString(message, C::C_V_TAG_MSGCODE) == sCode)
                ++n;
        }
        return n;
    }
    QStringList received;
};

// One parameter set for the suites below. The name becomes part of the test name, so it has to be
// made of letters and digits, without spaces.
struct Session
{
    const char *name;
    int iMode;
    bool bMultiServer;
    bool bCompression;
    bool bEncryption;
};

// Two instruments, 22 in segment 1 and 500112 in segment 3: "|" parts the instruments and "$" the
// fields of one.
const QString kAB = QStringLiteral("1=1$7=22|1=3$7=500112");
// 09:07:03 is the time SetUp fixes, and TOKEN-1 is the session token. Field 230 is 1 in a start
// and 2 in a stop, the only difference between this text and the next.
const QString kTouchlineStart = QStringLiteral("63=QV3.0|64=206|65=72|66=09:07:03|1=1$7=22|1=3$7=500112|230=1|4=TOKEN-1|");
const QString kTouchlineStop = QStringLiteral("63=QV3.0|64=206|65=72|66=09:07:03|1=1$7=22|1=3$7=500112|230=2|4=TOKEN-1|");
const QString kBestFiveStart = QStringLiteral("63=QV3.0|64=127|65=59|66=09:07:03|1=1|7=22|230=1|4=TOKEN-1|");
const QString kIndexStart = QStringLiteral("63=QV3.0|64=1002|65=68|66=09:07:03|1=-1|230=1|4=TOKEN-1|Index=26000|");
// Follows the row in a request sent by HTTP and holds the profile and feed connection strings,
// PDB=conn and OFC. A socket request arrives without it.
const QString kConnections = QStringLiteral("^^|-100=PDB=conn|-105=OFC");

// A whole session against the scripted broker: login in the session's mode and frame form, with
// a fixed clock for the request headers and a plain stage.
class InstrumentStreams : public ::testing::TestWithParam<Session>
{
protected:
    void SetUp() override
    {
        standin::resetLoginGlobals();
        Clock::setTimeZone(QTimeZone::utc());
        // Zone and time together give the 09:07:03 of the request headers, so a change here has to
        // be made in the expected texts too.
        Clock::setNow(QDateTime(QDate(2014, 3, 5), QTime(9, 7, 3), QTimeZone::utc()));
        // The list is static state of MWProcess and outlives a test; an instrument left in it
        // could hold back a request that the next test expects.
        MWProcess::clearScripList();
        const Session &session = GetParam();
        C::bCompression = session.bCompression;
        C::bEncryption = session.bEncryption;
        // Both servers get the application's constant key and the session key before the broker
        // starts, so the keys are there when the first frame comes.
        if (session.bEncryption) {
            const QByteArray key("4711081547110815");
            broker.sessionKey = key;
            broker.interactive().setKeys(C::STR_ENCRYPT_KEY.toUtf8(), key);
            broker.broadcast().setKeys(C::STR_ENCRYPT_KEY.toUtf8(), key);
        }
        broker.setSocketFormat(FrameFormat{session.bCompression, session.bEncryption, false});
        // The first endpoint field of the login reply tells the application whether broadcast data
        // has a server of its own, 1 for yes. With 0, login() waits for the interactive connection
        // alone.
        broker.loginReply.endpoints[0] = session.bMultiServer ? QStringLiteral("1") : QStringLiteral("0");
        ASSERT_TRUE(broker.start());
        probe = std::make_unique<standin::NetworkProbeStandIn>(broker.http());
        ASSERT_TRUE(probe->startReachable());
        C::C_S_WEBSERVER_URL = broker.webServerUrl().toString();
        C::IS_ENCRYPTION_ON = true;
        app.setTimerSource(clock);
        app.notifyCreationComplete(&area);
        EventTarget::addEventListener(&area, CustomEventBL::MARKET_STATUS_CHANGE,
                                      [this](CustomEventBL &) { ++iStatusChanges; });
        DataManager::Clear();
        loginScreen = std::make_unique<standin::LoginScreenStandIn>();
    }
    void TearDown() override
    {
        // The listeners go before the application and the bus are cleared. The final wait runs
        // events that are still queued while the fixture's other members exist to receive them.
        loginScreen.reset();
        subscriber.reset();
        app.ClearData();
        DataManager::Clear();
        probe.reset();
        QTest::qWait(20);
    }

    bool streaming() const { return GetParam().iMode == C::C_V_MODE_STREAMING; }
    User *currentUser() const { return ApplicationSessionLink::instance().currentUser(); }
    // The stand-in that receives the subscriptions of a streaming session.
    standin::FrameSocketStandIn &subscriptionServer()
    {
        return GetParam().bMultiServer ? broker.broadcast() : broker.interactive();
    }

    ::testing::AssertionResult login()
    {
        // The pointer is not kept: the new user reaches the test through currentUser(), which may
        // still be null while the wait below runs.
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                 GetParam().iMode, streaming() ? C::C_S_LOGIN_HALVO_MOBILE_STREAMING : C::C_S_LOGIN_HALVO_MOBILE_REFRESH,
                 true);
        const bool bMulti = GetParam().bMultiServer;
        const bool bDone = QTest::qWaitFor(
            [&] {
                User *user = currentUser();
                if (!user || !user->isLogonSuccess())
                    return false;
                // Lite is complete with the logon alone. Its Session also has bMultiServer set, so
                // without this return the wait would go on to ask for the two port connections.
                if (!streaming())
                    return true;
                return user->isIntractivePortConnect() && (!bMulti || user->isBroadcastPortConnect());
            },
            5000);
        if (!bDone)
            return ::testing::AssertionFailure() << "login did not complete";
        // Made after the login, so its counts start at zero with no login traffic in them.
        subscriber = std::make_unique<StreamSubscriber>();
        // Let the stand-ins switch to their logged-in frame form.
        QTest::qWait(20);
        return ::testing::AssertionSuccess();
    }

    // The subscription requests of a code as the broker received them.
    QStringList subscriptions(const QString &sCode)
    {
        return streaming() ? standin::SessionBroker::socketRequests(subscriptionServer(), sCode) : broker.webRequests(sCode);
    }
    // What a request of this session looks like on the wire: the first row alone on a socket,
    // the whole text by HTTP, then "|" and the trailer (so a text ending in "|" shows "||").
    ::testing::AssertionResult arrivedAs(const QString &sReceived, const QString &sFirstRow, const QString &sRest)
    {
        // Streaming demands equality, so even one extra field fails. HTTP compares the beginning
        // as far as -139=19 and leaves what follows unchecked.
        const bool bMatch =
            streaming() ? sReceived == sFirstRow : sReceived.startsWith(sFirstRow + sRest + QStringLiteral("|-139=19|"));
        if (bMatch)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << sReceived.toStdString();
    }

    // These accessors follow currentUser() without a null check, so login() must have succeeded
    // first.
    QString token() const { return currentUser()->getQJToken(); }
    QString profileCon() const { return currentUser()->getUserInfo().getQJProfileDBConString(); }
    QString feedCon() const { return currentUser()->getUserInfo().getOFConString(); }

    standin::StoreDirectory stores;
    standin::SessionBroker broker;
    std::unique_ptr<standin::NetworkProbeStandIn> probe;
    standin::QuietServices services;
    FakeClock clock;
    TavixCB app{services};
    QQuickItem area;
    std::unique_ptr<standin::LoginScreenStandIn> loginScreen;
    std::unique_ptr<StreamSubscriber> subscriber;
    int iStatusChanges = 0;
};

} // namespace

TEST_P(InstrumentStreams, TouchlineStartStreamsUntilTheStop)
{
    ASSERT_TRUE(login());
    ASSERT_EQ(profileCon(), QStringLiteral("PDB=conn"));
    ASSERT_EQ(feedCon(), QStringLiteral("OFC"));
    ASSERT_TRUE(MWProcess::sendTouchLineStartRequest(kAB, token(), profileCon(), feedCon()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscriptions(QStringLiteral("206")).size() == 1; }, 5000));
    EXPECT_TRUE(arrivedAs(subscriptions(QStringLiteral("206")).first(), kTouchlineStart, kConnections));

    if (!streaming()) {
        // The HTTP channel answers a start once; a refresh sends it again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return subscriber->count(QStringLiteral("209")) == 1; }, 5000));
        EXPECT_EQ(subscriber->received.first().count(u'#'), 1) << "one record per instrument";
        // Nothing can signal that a message did not come, so the test waits a fixed time and
        // counts again.
        QTest::qWait(150);
        EXPECT_EQ(subscriber->count(QStringLiteral("209")), 1);
        // In Lite mode a stop reports success without sending, so a true result does not prove
        // that a request went out.
        EXPECT_TRUE(MWProcess::sendTouchLineStopRequest(kAB, token(), profileCon(), feedCon()));
        QTest::qWait(100);
        EXPECT_EQ(subscriptions(QStringLiteral("206")).size(), 1) << "no stop in Lite mode";
        return;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscriber->count(QStringLiteral("209")) >= 2; }, 5000));
    EXPECT_TRUE(subscriber->received.first().contains(QStringLiteral("|7=22|")));
    EXPECT_TRUE(subscriber->received.first().contains(QStringLiteral("#1=3|7=500112|")));

    ASSERT_TRUE(MWProcess::sendTouchLineStopRequest(kAB, token(), profileCon(), feedCon()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscriptions(QStringLiteral("206")).size() == 2; }, 5000));
    EXPECT_TRUE(arrivedAs(subscriptions(QStringLiteral("206")).at(1), kTouchlineStop, kConnections));
    // Frames already on their way may still arrive.
    QTest::qWait(4 * broker.iStreamPeriod);
    const int iAfterStop = subscriber->count(QStringLiteral("209"));
    QTest::qWait(4 * broker.iStreamPeriod);
    EXPECT_EQ(subscriber->count(QStringLiteral("209")), iAfterStop) << "nothing streams after the stop";
    EXPECT_TRUE(broker.subscribedEntries(subscriptionServer()).isEmpty());
}

TEST_P(InstrumentStreams, BestFiveAndIndexStartsBringTheirReplies)
{
    ASSERT_TRUE(login());
    ASSERT_TRUE(BestFiveBL::startBest5Broadcast(1, 22, token(), profileCon(), feedCon()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscriber->count(QStringLiteral("128")) == 1; }, 5000));
    EXPECT_TRUE(arrivedAs(subscriptions(QStringLiteral("127")).first(), kBestFiveStart, kConnections));
    QTest::qWait(50);
    EXPECT_EQ(subscriber->count(QStringLiteral("155")), streaming() ? 1 : 0);

    ASSERT_TRUE(MWProcess::sendIndexStartRequest(token(), profileCon(), feedCon(), QStringLiteral("26000")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscriber->count(QStringLiteral("222")) == 1; }, 5000));
    // The added "|" belongs to the end of the index request's own text; with the one before the
    // trailer the request reads "OFC||-139=19|".
    EXPECT_TRUE(arrivedAs(subscriptions(QStringLiteral("1002")).first(), kIndexStart, kConnections + u'|'));

    // Stops go out in streaming mode only.
    ASSERT_TRUE(BestFiveBL::stopBest5Broadcast(1, 22, token(), profileCon(), feedCon()));
    ASSERT_TRUE(MWProcess::sendIndexStopRequest(token(), profileCon(), feedCon(), QStringLiteral("26000")));
    QTest::qWait(100);
    EXPECT_EQ(subscriptions(QStringLiteral("127")).size(), streaming() ? 2 : 1);
    EXPECT_EQ(subscriptions(QStringLiteral("1002")).size(), streaming() ? 2 : 1);
}

// A start by the index ticker must not displace the instruments already shown. Instrument 22 is
// among them, so in a streaming session order entry gets false and the broker still holds two
// requests. In Lite the third request goes out, because there one request brings one answer and no
// stream.
TEST_P(InstrumentStreams, IndexTickerStartLeavesOrderEntryNothingToSend)
{
    ASSERT_TRUE(login());
    ASSERT_TRUE(MWProcess::sendTouchLineStartRequest(kAB, token(), profileCon(), feedCon()));
    ASSERT_TRUE(MWProcess::sendTouchLineStartRequest(QStringLiteral("1=1$7=26000"), token(), profileCon(), feedCon(), false,
                                                     MWProcess::SENDER_INDEX_TICKER));
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscriptions(QStringLiteral("206")).size() == 2; }, 5000));
    const bool bSent =
        MWProcess::sendTouchLineStartRequest(QStringLiteral("1=1$7=22"), token(), profileCon(), feedCon(), true);
    EXPECT_EQ(bSent, !streaming()) << "streaming sends nothing for a shown instrument";
    QTest::qWait(100);
    EXPECT_EQ(subscriptions(QStringLiteral("206")).size(), streaming() ? 2 : 3);
}

TEST_P(InstrumentStreams, MarketStatusFollowsLoginRequestAndPushUntilLogout)
{
    ASSERT_TRUE(login());
    // The login row: BSE cash normal open and AMO closed, NSE cash normal open.
    ASSERT_TRUE(app.hMarketStatus.has_value());
    EXPECT_EQ(app.alMarketStatus, (QList<QStringList>{{"NSE EQUITY", "Normal", "Open"}, {"BSE EQUITY", "Normal", "Open"}}));
    EXPECT_EQ(iStatusChanges, 1);

    // This request goes by HTTP in streaming sessions too, hence webRequests() below.
    Market::getMarketStatusServer(token(), profileCon(), feedCon());
    ASSERT_TRUE(QTest::qWaitFor([&] { return iStatusChanges == 2; }, 5000));
    const QStringList requests = broker.webRequests(QStringLiteral("-13"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests.first().startsWith(QStringLiteral("64=-13|4=TOKEN-1|-100=PDB=conn|-105=OFC|-139=19|")))
        << requests.first().toStdString();
    EXPECT_EQ(app.alMarketStatus, (QList<QStringList>{{"NSE EQUITY", "Normal", "Open"}, {"BSE EQUITY", "AMO", "Open"}}));

    if (streaming()) {
        // The push names segment 1 alone: NSE turns to Close while BSE keeps the AMO state from
        // the earlier reply. A push is therefore merged into the table and does not replace the
        // whole of it.
        broker.pushMarketStatus(QStringLiteral("63=QV3.0|64=110|65=40|66=09:08:00|1=1|38=1$85=2"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return iStatusChanges == 3; }, 5000));
        EXPECT_EQ(app.alMarketStatus,
                  (QList<QStringList>{{"NSE EQUITY", "Normal", "Close"}, {"BSE EQUITY", "AMO", "Open"}}));
    }
    QTest::qWait(50);
    EXPECT_EQ(iStatusChanges, streaming() ? 3 : 2) << "one announcement each";

    // The status is gone as soon as the call returns; the test does not wait for an answer from
    // the broker.
    app.sendLogoutRequest();
    EXPECT_FALSE(app.hMarketStatus.has_value());
}

// Three records at two to a page give pages 0 and 1. Pages are numbered from zero while the total
// counts them, so the last page is number 1 and the total is 2.
TEST_P(InstrumentStreams, LookupPagesThroughTheBrokersTable)
{
    ASSERT_TRUE(login());
    broker.lookupRecords = {QStringLiteral("1=1$7=22$31=SBIN$32=EQ"), QStringLiteral("1=1$7=23$31=SBICARD$32=EQ"),
                            QStringLiteral("1=1$7=24$31=SBILIFE$32=EQ")};
    Scrip input;
    input.setMarketSegmentId(1);
    input.setInstrumentId(0);
    input.setSymbol(QStringLiteral("SBI"));
    input.setSecurityDesc(QStringLiteral("SBI"));
    input.setInstrumentName(QStringLiteral("EQUITIES"));
    input.setExchangeName(QStringLiteral("NSE"));
    QList<Scrip::LookupReply> pages;
    for (int page : {0, 1}) {
        // The callback appends to a local list, and the test waits for one reply before it asks
        // for the next page, so positions in the list match the page numbers.
        Scrip::sendLookupRequest(profileCon(), currentUser()->getUserInfo().getOMConString(), input, token(), page,
                                 [&pages](const QString &sReply) { pages.append(Scrip::processLookUpResponse(sReply, 1)); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return pages.size() == page + 1; }, 5000));
    }
    EXPECT_EQ(pages[0].sPageNo, QStringLiteral("0"));
    EXPECT_EQ(pages[0].sTotalPages, QStringLiteral("2"));
    ASSERT_EQ(pages[0].aRecords.size(), 2);
    EXPECT_EQ(pages[0].aRecords[1]->getScripDescText(), QStringLiteral("SBICARD EQ NSE"));
    EXPECT_EQ(pages[1].sPageNo, QStringLiteral("1"));
    ASSERT_EQ(pages[1].aRecords.size(), 1);
    EXPECT_EQ(pages[1].aRecords[0]->getSymbol(), QStringLiteral("SBILIFE"));
    // The second request, at index 1, carries the wanted page as 39=1.
    EXPECT_TRUE(broker.webRequests(QStringLiteral("125")).at(1).contains(QStringLiteral("|39=1^^-100=PDB=conn|")));
}

TEST_P(InstrumentStreams, LookupFormShowsThePageAndNextShowsTheFollowingOne)
{
    ASSERT_TRUE(login());
    broker.lookupRecords = {QStringLiteral("1=1$7=22$31=SBIN$32=EQ"), QStringLiteral("1=1$7=23$31=SBICARD$32=EQ"),
                            QStringLiteral("1=1$7=24$31=SBILIFE$32=EQ")};
    SymbolLookupGCB form;
    QStringList messages;
    // Collects what the form would tell the user; the list has to stay empty to the end.
    form.setMessageSink([&messages](const QString &sMessage, int) { messages.append(sMessage); });
    form.buildForm();
    ASSERT_TRUE(form.isLoaded()) << messages.join(u',').toStdString();
    ASSERT_EQ(form.iMarketSegmentId(), 1) << form.exchangeText().toStdString();
    form.setSymbolText(QStringLiteral("SBI"));
    form.btnSubmit_clickHandler();
    // Relies on the submit having set the busy flag before it returns; otherwise the wait would
    // end at once with no records.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isBusy(); }, 5000));
    EXPECT_EQ(form.iCurrentPage(), 0);
    EXPECT_TRUE(form.bNextVisible());
    ASSERT_EQ(form.alRecords()->count(), 2);
    EXPECT_EQ((*form.alRecords()->at(1))->getScripDescText(), QStringLiteral("SBICARD EQ NSE"));

    form.btnNext_clickHandler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isBusy(); }, 5000));
    EXPECT_EQ(form.iCurrentPage(), 1);
    EXPECT_TRUE(form.bPreviousVisible());
    EXPECT_FALSE(form.bNextVisible());
    ASSERT_EQ(form.alRecords()->count(), 1);
    EXPECT_EQ((*form.alRecords()->at(0))->getSymbol(), QStringLiteral("SBILIFE"));
    EXPECT_TRUE(broker.webRequests(QStringLiteral("125")).at(1).contains(QStringLiteral("|30=SBI|")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u',').toStdString();
}

// Compression and encryption each appear alone and, in SingleServerEnciphered, together. A Session
// added here runs the InstrumentStreams tests once more.
INSTANTIATE_TEST_SUITE_P(
    Sessions, InstrumentStreams,
    ::testing::Values(Session{"Lite", Constants::C_V_MODE_LITE, true, true, false},
                      Session{"MultiServerPlain", Constants::C_V_MODE_STREAMING, true, false, false},
                      Session{"MultiServerCompressed", Constants::C_V_MODE_STREAMING, true, true, false},
                      Session{"MultiServerEnciphered", Constants::C_V_MODE_STREAMING, true, false, true},
                      Session{"SingleServerPlain", Constants::C_V_MODE_STREAMING, false, false, false},
                      Session{"SingleServerCompressed", Constants::C_V_MODE_STREAMING, false, true, false},
                      Session{"SingleServerEnciphered", Constants::C_V_MODE_STREAMING, false, true, true}),
    [](const ::testing::TestParamInfo<Session> &info) { return std::string(info.param.name); });

namespace {

// The web-server requests about one instrument need only the session, whatever its mode.
class InstrumentRequests : public InstrumentStreams
{
protected:
    // Sends through `send`, waits for the broker and the reply, and gives the request as received.
    QString sent(const QString &sCode, const std::function<void(Scrip::ResultCallback)> &send, QString *reply)
    {
        // The caller's string doubles as the arrival flag: null means no reply yet. It therefore
        // has to be null before the call and must outlive the callback.
        send([reply](const QString &sReply) { *reply = sReply; });
        if (!QTest::qWaitFor([&] { return !reply->isNull(); }, 5000))
            return QStringLiteral("no reply");
        const QStringList requests = broker.webRequests(sCode);
        // Any count but one becomes a text such as "2 requests", which cannot match an expected
        // request and shows the count in the failure.
        return requests.size() == 1 ? requests.first() : QStringLiteral("%1 requests").arg(requests.size());
    }
};

} // namespace

// Each case holds a code, a call and the expected text as far as the trailer. Fields without a
// value are still sent, as in "33=|34=|35=", and the connection strings have no uniform order: -55
// puts -104 before -100.
TEST_P(InstrumentRequests, EachRequestByteExactWithItsReply)
{
    ASSERT_TRUE(login());
    const QString omc = currentUser()->getUserInfo().getOMConString();
    ASSERT_EQ(omc, QStringLiteral("OMC"));
    struct Case
    {
        QString code;
        std::function<void(Scrip::ResultCallback)> send;
        QString request;
    };
    const QString pdb = profileCon();
    const QString tok = token();
    const Case cases[] = {
        {QStringLiteral("-12"),
         [&](Scrip::ResultCallback done) {
             Scrip::getContractInfo(tok, pdb, omc, 2, QStringLiteral("NIFTY"), QStringLiteral("28MAR2013"),
                                    QStringLiteral("OPTIDX"), QStringLiteral("750000"), QStringLiteral("CE"), done);
         },
         QStringLiteral("64=-12|1=2|31=NIFTY|33=28MAR2013|43=OPTIDX|34=750000|35=CE|4=TOKEN-1|-100=PDB=conn|-104=OMC")},
        {QStringLiteral("-11"), [&](Scrip::ResultCallback done) { Scrip::getSecurityInfo(tok, pdb, omc, 8, 500112, done); },
         QStringLiteral("64=-11|1=8|7=500112|4=TOKEN-1|-100=PDB=conn|-104=OMC")},
        {QStringLiteral("-47"),
         [&](Scrip::ResultCallback done) { Scrip::getScripSPPreopenStatus(tok, pdb, omc, 512, 11, done); },
         QStringLiteral("64=-47|1=512|7=11|4=TOKEN-1|-100=PDB=conn|-104=OMC")},
        {QStringLiteral("-55"),
         [&](Scrip::ResultCallback done) { Scrip::getScripBannedStatus(tok, pdb, omc, 2, 35001, done); },
         QStringLiteral("64=-55|1=2|7=35001|4=TOKEN-1|-104=OMC|-100=PDB=conn")},
        {QStringLiteral("-54"),
         [&](Scrip::ResultCallback done) {
             // The feed connection in -105=OFC is not among the arguments; the call takes it from
             // the session.
             Scrip::getScripMarginPlusData(1, 22, QStringLiteral("SBIN"), QStringLiteral("EQ"), QStringLiteral("EQUITIES"),
                                           QString(), QString(), QString(), QStringLiteral("100"), 1, 1, 25050, 0.5, tok,
                                           done);
         },
         QStringLiteral("64=-54|1=1|7=22|31=SBIN|32=EQ|29=EQUITIES|33=|34=|35=|399=100|11=1|22=1|14=25050|15=0.5"
                        "|4=TOKEN-1|-100=PDB=conn|-104=OMC|-105=OFC")},
    };
    for (const Case &c : cases) {
        QString reply;
        const QString request = sent(c.code, c.send, &reply);
        EXPECT_TRUE(request.startsWith(c.request + QStringLiteral("|-139=19|"))) << request.toStdString();
        EXPECT_EQ(reply, broker.webReplies.value(c.code)) << c.code.toStdString();
    }
}

TEST_P(InstrumentRequests, MarginPlusWithoutACommunicatorMakesOneAndSendsOnce)
{
    ASSERT_TRUE(login());
    // Takes the application's communicator away, so the margin call has to make one. The count of
    // one request below shows that it does not send a second time after doing so.
    app.Comm.reset();
    QString reply;
    Scrip::getScripMarginPlusData(1, 22, QStringLiteral("SBIN"), QStringLiteral("EQ"), QStringLiteral("EQUITIES"), QString(),
                                  QString(), QString(), QStringLiteral("100"), 2, 4, 0, 0, token(),
                                  [&reply](const QString &sReply) { reply = sReply; });
    ASSERT_NE(app.Comm, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reply.isNull(); }, 5000));
    EXPECT_EQ(broker.webRequests(QStringLiteral("-54")).size(), 1);
    EXPECT_TRUE(broker.webRequests(QStringLiteral("-54")).first().contains(QStringLiteral("|11=2|22=4|14=0|15=0|")));
}

// The fixture derives from InstrumentStreams, but googletest ties a test to the suite it is
// declared in, so this Lite session runs the request tests and not the streaming ones again.
INSTANTIATE_TEST_SUITE_P(Lite, InstrumentRequests,
                         ::testing::Values(Session{"Lite", Constants::C_V_MODE_LITE, true, true, false}),
                         [](const ::testing::TestParamInfo<Session> &info) { return std::string(info.param.name); });

// Adds a default profile, saves it and removes it again. googletest runs this for the Lite session
// too, although it stands below the instantiation.
TEST_P(InstrumentRequests, ProfileSaveWithoutTrailerMergesAndRemoveWithIt)
{
    ASSERT_TRUE(login());
    User &user = *currentUser();
    // The login reply's profile is on the user's list as a record.
    ASSERT_EQ(user.getProfileList().size(), 1);
    EXPECT_EQ(user.getDefaultProfileId(), QStringLiteral("P1"));

    auto fresh = std::make_shared<Profile>();
    fresh->setProfileName(QStringLiteral("NEW"));
    fresh->setDefault(true);
    fresh->setScripList(Profile::ScripList{Scrip::createScrip(QStringLiteral("1=1$7=22"), QStringLiteral("$"))});
    user.updateProfilelist(fresh);
    QString reply;
    Profile::updateProfileServer(token(), user.getUserCode(), *fresh, profileCon(),
                                 [&reply](const QString &sReply) { reply = sReply; });
    // The id is -1 until the broker gives one, and the save request carries it as 83=-1.
    EXPECT_EQ(fresh->getProfileId(), QStringLiteral("-1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reply.isNull(); }, 5000));
    const QStringList saves = broker.webRequests(QStringLiteral("-15"));
    ASSERT_EQ(saves.size(), 1);
    // Compared whole, so nothing may follow the instrument list. Here -139=19 stands in the
    // middle, ahead of the profile's own fields.
    EXPECT_EQ(saves.first(), QStringLiteral("64=-15|4=TOKEN-1|397=%1|-100=PDB=conn|-139=19|-140=%2|-141=WITHSSO"
                                            "|83=-1|84=NEW|61=2|36=1|1=1$7=22")
                                 .arg(user.getUserCode())
                                 .arg(app.iAppMode));

    const Profile::SaveReply saved = Profile::readSaveReply(reply);
    ASSERT_EQ(saved.kind, Profile::SaveReply::Kind::Saved) << reply.toStdString();
    // The saved profile takes the place of the pending one: the list stays at two, P1 and S1, and
    // does not grow to three.
    EXPECT_EQ(Profile::updateProfile(user, saved.oSaved), QStringLiteral("S1"));
    ASSERT_EQ(user.getProfileList().size(), 2);
    EXPECT_EQ(user.getDefaultProfileId(), QStringLiteral("S1"));
    EXPECT_FALSE(std::dynamic_pointer_cast<Profile>(user.getProfileList().at(0))->isDefault());

    QString removed;
    // Removal goes by the id the broker gave, S1, so it is handed the saved profile from the
    // reply.
    Profile::removeProfileServer(token(), user.getUserCode(), profileCon(), *saved.oSaved,
                                 [&removed](const QString &sReply) { removed = sReply; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !removed.isNull(); }, 5000));
    const QStringList removes = broker.webRequests(QStringLiteral("-14"));
    ASSERT_EQ(removes.size(), 1);
    // The parts of a removal are told apart by position between "^^" marks, with no tags after the
    // request code.
    EXPECT_TRUE(
        removes.first().startsWith(QStringLiteral("64=-14|TOKEN-1^^%1^^PDB=conn^^S1|-139=19|").arg(user.getUserCode())))
        << removes.first().toStdString();
    EXPECT_EQ(Profile::readRemoveReply(removed), Profile::RemoveReply::Deleted);
}
