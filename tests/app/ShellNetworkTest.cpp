#include <QElapsedTimer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "ShellFixture.h"
#include "communication/Communicator.h"
#include "communication/HttpHandler.h"
#include "communication/NetworkMonitor.h"
#include "support/BrokerStandIn.h"
#include "support/NetworkProbeStandIn.h"
#include "ui/components/LinksList.h"
#include "ui/components/PopupManager.h"
#include "common/CustomEvent.h"
#include "support/TestHelpers.h"
#include "ui/components/AlertsCB.h"

using namespace shell_fixture;
using standin::BrokerStandIn;
using standin::closedPort;
using standin::FrameSocketStandIn;
using standin::NetworkProbeStandIn;
using standin::ScriptedReply;

namespace {

const QString kKeepAlive = QStringLiteral("63=QV3.0|64=1000|65=37|66=10:00:00|4=token");
const QStringList kBuiltIn = {"NSE", "BSE", "SEBI"};

// The application object against the broker's stand-in: the start-up writers recorded, the
// session's channels real, the network monitor probing the stand-in.
struct ShellNetwork : ShellTest
{
    ShellNetwork()
    {
        Constants::IS_ENCRYPTION_ON = true;
        Constants::IS_CHART_OR_NEWS = false;
        EXPECT_TRUE(broker.start());
        // The monitor's address names the stand-in's port, known once it listens.
        probe = std::make_unique<NetworkProbeStandIn>(broker.http());
        Constants::C_S_WEBSERVER_URL = broker.webServerUrl().toString();
        app.notifyCreationComplete(&area);
    }
    ~ShellNetwork() override
    {
        app.stopKeepAliveTimer();
        app.Comm.reset();
        probe.reset();
        // Let go of the channels and communicators released after their events.
        QTest::qWait(20);
    }

    void networkReachable() { ASSERT_TRUE(probe->startReachable()); }

    void logIn(int mode)
    {
        auto fake = std::make_shared<FakeUser>(mode, &log);
        app.user = fake;
    }

    // Runs the links download and waits for its outcome (the list is announced once when the
    // built-in links are set and once when the reply or the failure has been handled).
    bool downloadLinks()
    {
        QSignalSpy announced(&app, &TavixCB::linksChanged);
        app.downloadLinks();
        return QTest::qWaitFor([&] { return announced.count() >= 2; }, 5000);
    }

    QStringList captions() const
    {
        QStringList texts;
        for (const LinkRecord &link : app.aLinks)
            texts << link.text;
        return texts;
    }

    static QStringList storedLinks()
    {
        QStringList texts;
        const LocalStore store(Constants::LINKS_VALUES_RMS);
        for (const LocalStore::Record &record : store.records("aLinks").value_or(QList<LocalStore::Record>{}))
            texts << LinkRecord::fromVariant(record).text + "=" + LinkRecord::fromVariant(record).URL;
        return texts;
    }

    QStringList webRequests()
    {
        QStringList texts;
        for (const standin::RecordedRequest &request : broker.http().requestsTo(BrokerStandIn::WebServerPath))
            texts << request.text();
        return texts;
    }

    // A streaming session's channels on the stand-in's sockets, connected.
    void streamingChannels(bool bBroadcast)
    {
        app.Comm = std::make_shared<Communicator>(broker.webServerUrl().toString());
        app.Comm->setKeepAliveBuilder([] { return kKeepAlive; });
        app.Comm->initiateSocketCH(FrameSocketStandIn::host(), broker.interactive().port(), FrameSocketStandIn::host(),
                                   broker.broadcast().port(), Constants::VAL_MODE_STREAMING, bBroadcast, false, {});
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return app.Comm->interactiveSocket() && app.Comm->interactiveSocket()->isConnected(); }));
        ASSERT_TRUE(broker.interactive().waitForConnection());
        if (bBroadcast) {
            ASSERT_TRUE(QTest::qWaitFor(
                [this] { return app.Comm->broadcastSocket() && app.Comm->broadcastSocket()->isConnected(); }));
            ASSERT_TRUE(broker.broadcast().waitForConnection());
        }
    }

    BrokerStandIn broker;
    std::unique_ptr<NetworkProbeStandIn> probe;
    QQuickItem area;
    TavixCB app{services};
    QStringList log;
};

} // namespace

// ---------------------------------------------------------------- links

TEST_F(ShellNetwork, LinksDownloadCreatesTheCommunicatorAndStoresTheBrokersLinks)
{
    networkReachable();
    broker.http().queueReply(BrokerStandIn::WebServerPath,
                             ScriptedReply::enciphered(QStringLiteral("NSE2$http://a|X$http://b|")));
    ASSERT_FALSE(app.Comm);

    ASSERT_TRUE(downloadLinks());
    EXPECT_EQ(webRequests(), QStringList{QStringLiteral("64=-39|-139=19|-140=2|-141=WITHSSO|")});
    ASSERT_TRUE(app.Comm) << "the communicator created for the request stays the application's";
    EXPECT_EQ(app.Comm->httpUrl(), broker.webServerUrl().toString());
    EXPECT_EQ(captions(), QStringList({"NSE2", "X"}));
    EXPECT_EQ(app.aLinks.at(1).URL, QStringLiteral("http://b"));
    EXPECT_EQ(storedLinks(), QStringList({"NSE2=http://a", "X=http://b"}));

    // The communicator held is the one used; the trailer carries the application kind.
    const Communicator *held = app.Comm.get();
    app.iAppMode = Constants::TAVIX_HALVO_TABLET;
    broker.http().queueReply(BrokerStandIn::WebServerPath, ScriptedReply::enciphered(QStringLiteral("Y$http://c|")));
    ASSERT_TRUE(downloadLinks());
    EXPECT_EQ(app.Comm.get(), held);
    EXPECT_EQ(webRequests().value(1), QStringLiteral("64=-39|-139=19|-140=3|-141=WITHSSO|"));
    EXPECT_EQ(captions(), QStringList({"Y"}));
}

TEST_F(ShellNetwork, LinksFailuresShowTheBuiltInLinksAndKeepTheStoredList)
{
    networkReachable();
    broker.http().queueReply(BrokerStandIn::WebServerPath,
                             ScriptedReply::enciphered(QStringLiteral("NSE2$http://a|X$http://b|")));
    ASSERT_TRUE(downloadLinks());
    const QStringList stored = storedLinks();
    ASSERT_EQ(stored.size(), 2);

    struct Case
    {
        const char *name;
        ScriptedReply reply;
        bool bRefused;
    };
    const QList<Case> cases{
        {"web-server failure", ScriptedReply::enciphered(QStringLiteral("-101")), false},
        {"not found", ScriptedReply::withStatus(404), false},
        {"connection refused", {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.Comm.reset();
        Constants::C_S_WEBSERVER_URL =
            c.bRefused ? QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()) : broker.webServerUrl().toString();
        if (!c.bRefused)
            broker.http().queueReply(BrokerStandIn::WebServerPath, c.reply);
        ASSERT_TRUE(downloadLinks());
        EXPECT_EQ(captions(), kBuiltIn);
        EXPECT_EQ(storedLinks(), stored);
    }
}

TEST_F(ShellNetwork, LinksReplyOfAnExpiredSessionEndsIt)
{
    networkReachable();
    logIn(Constants::VAL_MODE_LITE);
    QSignalSpy expiries(&app, &TavixCB::sessionExpiryRaised);
    broker.http().queueReply(BrokerStandIn::WebServerPath, ScriptedReply::enciphered(QStringLiteral("-100")));

    app.downloadLinks();
    ASSERT_TRUE(QTest::qWaitFor([&] { return expiries.count() == 1; }));
    EXPECT_EQ(log, QStringList({"logout 108"}));
    EXPECT_FALSE(app.user);
    EXPECT_FALSE(app.Comm) << "the session end drops the communicator the request came on";
    EXPECT_EQ(captions(), kBuiltIn);
    const QList<PopupCB *> open = app.popupManager().openPopups();
    ASSERT_EQ(open.size(), 1);
    auto *message = qobject_cast<AlertsCB *>(open.first());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->message(), QStringLiteral("Your Session Expired"));
    // The dropped communicator goes after the reply's event without further effect.
    QTest::qWait(20);
    EXPECT_EQ(app.popupManager().openPopups().size(), 1);
}

// ---------------------------------------------------------------- keep-alive

TEST_F(ShellNetwork, KeepAliveSendsOneAtOnceThenOnePerPeriodUntilStopped)
{
    constexpr int kPeriodMs = 200;
    logIn(Constants::VAL_MODE_STREAMING);
    Constants::KeepAliveTimer = kPeriodMs;
    streamingChannels(false);

    QElapsedTimer elapsed;
    elapsed.start();
    app.sendKeepAliveRequest();
    ASSERT_TRUE(broker.interactive().waitForMessages(1));
    if (elapsed.elapsed() < kPeriodMs) {
        EXPECT_EQ(broker.interactive().messages().size(), 1) << "one keep-alive before the first period ends";
    }
    EXPECT_TRUE(app.isKeepAliveRunning());

    ASSERT_TRUE(broker.interactive().waitForMessages(3, 10 * kPeriodMs));
    app.stopKeepAliveTimer();
    EXPECT_FALSE(app.isKeepAliveRunning());
    QTest::qWait(30); // a frame written before the stop may still be on its way
    const qsizetype sent = broker.interactive().messages().size();
    QTest::qWait(3 * kPeriodMs);
    EXPECT_EQ(broker.interactive().messages().size(), sent) << "nothing after the stop";
    for (const QString &message : broker.interactive().messages())
        EXPECT_EQ(message, kKeepAlive);
}

TEST_F(ShellNetwork, KeepAliveSendsNothingInLiteModeOrWithoutAPeriod)
{
    struct Case
    {
        const char *name;
        int iMode;
        int iPeriod;
    };
    const QList<Case> cases{{"lite", Constants::VAL_MODE_LITE, 100}, {"no period", Constants::VAL_MODE_STREAMING, 0}};
    streamingChannels(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        logIn(c.iMode);
        Constants::KeepAliveTimer = c.iPeriod;
        app.sendKeepAliveRequest();
        EXPECT_FALSE(app.isKeepAliveRunning());
    }
    QTest::qWait(250);
    EXPECT_TRUE(broker.interactive().messages().isEmpty());
}

// ---------------------------------------------------------------- session end

TEST_F(ShellNetwork, ClearDataClosesTheChannelsAndEmptiesComm)
{
    logIn(Constants::VAL_MODE_STREAMING);
    Constants::KeepAliveTimer = 1000;
    streamingChannels(true);
    app.sendKeepAliveRequest();
    ASSERT_TRUE(broker.interactive().waitForMessages(1));

    app.ClearData();
    EXPECT_FALSE(app.Comm);
    EXPECT_FALSE(app.isKeepAliveRunning());
    EXPECT_TRUE(broker.interactive().waitForDisconnect());
    EXPECT_TRUE(broker.broadcast().waitForDisconnect());

    // Nothing is held any more: a second clear has nothing to close.
    EXPECT_NO_THROW(app.ClearData());
    EXPECT_FALSE(app.Comm);
}

// ---------------------------------------------------------------- start-up

namespace {

// The start-up writers recorded, the network monitor the program's own.
class MonitoringServices : public RecordingServices
{
public:
    void startHttpMonitor() override
    {
        record("startHttpMonitor");
        ApplicationServices::startHttpMonitor();
    }
};

} // namespace

TEST_F(ShellTest, ConstructorStartsTheNetworkMonitor)
{
    standin::HttpStandIn server;
    ASSERT_TRUE(server.listen());
    NetworkProbeStandIn probe(server);
    MonitoringServices monitoring;
    ASSERT_EQ(probe.probeCount(), 0);

    TavixCB app{monitoring};
    EXPECT_TRUE(monitoring.calls.contains(QStringLiteral("startHttpMonitor")));
    QStringList heard;
    app.addEventListener(CustomEvent::NETWORK_AVAILABLE, [&](CustomEvent &event) { heard << event.type(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.isEmpty(); }));
    EXPECT_GE(probe.probeCount(), 1);
    EXPECT_EQ(server.requestsTo(NetworkProbeStandIn::ProbePath).first().method, QByteArray("HEAD"));
    EXPECT_TRUE(NetworkMonitor::isAvailable());
}

TEST(VersionTrailer, CarriesTheApplicationKindOfTheMobileWithoutAnApplication)
{
    ASSERT_EQ(TavixCB::getInstance(), nullptr);
    EXPECT_EQ(HttpHandler::versionTrailer(), QStringLiteral("-139=19|-140=2|-141=WITHSSO|"));
}
