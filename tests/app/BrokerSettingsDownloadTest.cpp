#include <QTcpServer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixCB.h"
#include "support/OfflineServices.h"
#include "common/Constants.h"
#include "common/LocalStore.h"
#include "bl/Registration.h"
#include "common/Utilities.h"
#include "communication/AES.h"
#include "communication/Communicator.h"
#include "communication/NetworkMonitor.h"
#include "support/BrokerStandIn.h"
#include "support/NetworkProbeStandIn.h"
#include "support/RegistrationFixture.h"
#include "support/RequestRecords.h"
#include "support/StoreDirectory.h"
#include "support/TestHelpers.h"

using standin::BrokerStandIn;
using standin::closedPort;
using standin::NetworkProbeStandIn;
using standin::ScriptedReply;

namespace {

const QString Trailer = standin::MobileTrailer;

// The application object, counting the links refreshes it is asked for. Offline, like every
// test's application: a network probe still under way at exit leaves Qt's request behind.
class LinksSpy : public TavixCB
{
public:
    LinksSpy() : TavixCB(standin::offlineServices()) {}
    // Counts the request without starting a real download, which would add traffic of its own.
    void downloadLinks() override { ++iLinkDownloads; }
    int iLinkDownloads = 0;
};

using Outcome = standin::RequestOutcome;

class BrokerSettingsDownload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both flags are shared by the whole process and tests change them, so they are put back
        // before each test.
        Constants::IS_ENCRYPTION_ON = true;
        Constants::IS_INITIAL_REQ = false;
        ASSERT_TRUE(broker.start());
        probe = std::make_unique<NetworkProbeStandIn>(broker.http());
    }
    void TearDown() override
    {
        // The probe was built on the broker's HTTP server, so it goes while the broker still
        // exists. The wait then runs the event loop, which pending releases need.
        probe.reset();
        QTest::qWait(20); // the released communicators go
    }

    // Starts a download and waits until one of its callbacks has run, then a little longer so
    // that a second report would be seen. The reply is applied as the login screen applies it.
    std::shared_ptr<Outcome> download(const QString &sUrl, const QString &sCode, int iAppCode, bool bApply = false)
    {
        // Both callbacks hold the outcome by shared pointer, so one that runs after this function
        // has returned still writes to a live object.
        auto outcome = std::make_shared<Outcome>();
        Registration::downloadBrokerSetting(
            sUrl, sCode, iAppCode,
            [outcome, bApply](const QString &sReply) {
                outcome->results << sReply;
                const QStringList fields = sReply.split(u'|');
                // A first field of "0" marks a reply that may be applied. Splitting an empty reply
                // still yields one empty field, so front() has something to read.
                if (bApply && fields.front() == QStringLiteral("0"))
                    Registration::processRegistrationResponse(fields);
            },
            [outcome] { ++outcome->failures; });
        // This is checked before the event loop runs again, so the request is still under way
        // although the field is already empty.
        EXPECT_EQ(application.Comm, nullptr) << "the application holds the settings communicator only while sending";
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome->done(); }));
        QTest::qWait(30);
        return outcome;
    }

    QList<standin::RecordedRequest> settingsRequests() { return broker.http().requestsTo(BrokerStandIn::SettingsPath); }

    // Members are destroyed in reverse order, so the application goes before the broker it talks
    // to, and the store directory goes last.
    standin::StoreDirectory stores;
    BrokerStandIn broker;
    LinksSpy application;
    std::unique_ptr<NetworkProbeStandIn> probe;
};

} // namespace

TEST_F(BrokerSettingsDownload, ADownloadAppliesAndStoresTheSettings)
{
    ASSERT_TRUE(probe->startReachable());
    broker.queueSettingsReply(registration_fixture::fullReply(), true);

    const auto outcome =
        download(broker.settingsUrl().toString(), QStringLiteral("1234"), Constants::TAVIX_HALVO_MOBILE, true);
    ASSERT_EQ(outcome->results.size(), 1);
    EXPECT_EQ(outcome->failures, 0);
    EXPECT_EQ(outcome->results.front(), registration_fixture::fullReply().join(u'|')) << "the reply arrives deciphered";
    // Field 1 of the reply is the web server address. It must show up both in the running
    // Constants and in the local store; value_or turns a missing entry into an empty text, which
    // fails the comparison.
    const QString sWebServer = registration_fixture::fullReply()[1];
    EXPECT_EQ(Constants::C_S_WEBSERVER_URL, sWebServer);
    EXPECT_EQ(LocalStore(Constants::BROKER_SETTING_RMS).text(QStringLiteral("sWebServerURL")).value_or(QString()),
              sWebServer);
    // Applying the settings asks the application for its links exactly once.
    EXPECT_EQ(application.iLinkDownloads, 1);
}

TEST_F(BrokerSettingsDownload, TheBrokerCodeIsEncipheredInsideTheEncipheredRequest)
{
    ASSERT_TRUE(probe->startReachable());
    // The answer "9" is just there to complete the exchange, since this test looks at the request
    // alone.
    broker.queueSettingsReply({QStringLiteral("9")}, false);
    download(broker.settingsUrl().toString(), QStringLiteral("1234"), Constants::TAVIX_HALVO_MOBILE);

    ASSERT_EQ(settingsRequests().size(), 1);
    const standin::RecordedRequest request = settingsRequests().front();
    EXPECT_EQ(request.method, QByteArray("POST"));
    ASSERT_TRUE(request.decryptedBody.has_value()) << "the whole text travels enciphered";
    const QStringList fields = request.decryptedBody->split(u'|');
    ASSERT_TRUE(fields.front().startsWith(QStringLiteral("BrokerCode=")));
    EXPECT_EQ(AES::decryptString(fields.front().mid(11)), QStringLiteral("1234")) << "and the code once more";
    EXPECT_EQ(request.decryptedBody->mid(fields.front().size()), QStringLiteral("|ver=19|app=2|") + Trailer);
}

TEST_F(BrokerSettingsDownload, WithTheCipherOffTheRequestGoesPlain)
{
    ASSERT_TRUE(probe->startReachable());
    // The flag governs both layers: with it off neither the body nor the code inside it is
    // enciphered. The tablet constant yields app=3 where the mobile one gave app=2.
    Constants::IS_ENCRYPTION_ON = false;
    broker.queueSettingsReply({QStringLiteral("9")}, false);
    download(broker.settingsUrl().toString(), QStringLiteral("1234"), Constants::TAVIX_HALVO_TABLET);
    ASSERT_EQ(settingsRequests().size(), 1);
    EXPECT_EQ(QString::fromUtf8(settingsRequests().front().body), QStringLiteral("BrokerCode=1234|ver=19|app=3|") + Trailer);
}

TEST_F(BrokerSettingsDownload, FailuresReachTheCallbacksUnchanged)
{
    ASSERT_TRUE(probe->startReachable());
    // Nothing listens on this port, so the connection fails before there is any reply.
    const QString refusedUrl = QStringLiteral("http://127.0.0.1:%1/BrokerSettings.aspx").arg(closedPort());

    // An HTTP error status counts as a result and arrives as the text "404". A refusal by the
    // broker arrives word for word, and the failure callback runs only when no connection was
    // made.
    broker.queueSettingsStatus(404);
    auto outcome = download(broker.settingsUrl().toString(), QStringLiteral("1234"), 2, true);
    EXPECT_EQ(outcome->results, QStringList{QStringLiteral("404")});
    EXPECT_EQ(outcome->failures, 0);

    broker.queueSettingsReply({QStringLiteral("5"), QStringLiteral("Invalid broker code")}, true);
    outcome = download(broker.settingsUrl().toString(), QStringLiteral("1234"), 2, true);
    EXPECT_EQ(outcome->results, QStringList{QStringLiteral("5|Invalid broker code")});

    outcome = download(refusedUrl, QStringLiteral("1234"), 2, true);
    EXPECT_TRUE(outcome->results.isEmpty());
    EXPECT_EQ(outcome->failures, 1);

    // Nothing was applied or stored on the way.
    EXPECT_TRUE(LocalStore(Constants::BROKER_SETTING_RMS).isEmpty());
    // All three downloads asked for the reply to be applied, but none began with "0", so no links
    // refresh followed.
    EXPECT_EQ(application.iLinkDownloads, 0);
}

TEST_F(BrokerSettingsDownload, NoNetworkAnswersMinus102BeforeTheCallReturns)
{
    // With the monitor stopped the call answers at once, without going through the event loop,
    // which is why the results can be compared directly after it.
    NetworkMonitor::stop();
    QStringList results;
    Registration::downloadBrokerSetting(broker.settingsUrl().toString(), QStringLiteral("1234"), 2,
                                        [&](const QString &sReply) { results << sReply; });
    EXPECT_EQ(results, QStringList{QStringLiteral("-102")});
    EXPECT_EQ(application.Comm, nullptr);
    // Gives a request that had been sent after all the time to arrive before the server's record
    // is checked.
    QTest::qWait(50);
    EXPECT_TRUE(settingsRequests().isEmpty());
}

TEST_F(BrokerSettingsDownload, ACommunicatorHeldBeforeIsReplacedAndTheFieldLeftEmpty)
{
    ASSERT_TRUE(probe->startReachable());
    application.Comm = std::make_shared<Communicator>(broker.webServerUrl().toString());
    // A weak pointer does not keep the communicator alive, so its expiry proves that the download
    // dropped the application's reference and that nobody else held one.
    const std::weak_ptr<Communicator> previous = application.Comm;
    broker.queueSettingsReply({QStringLiteral("9")}, false);
    const auto outcome = download(broker.settingsUrl().toString(), QStringLiteral("1234"), 2);
    EXPECT_EQ(application.Comm, nullptr);
    EXPECT_TRUE(previous.expired());
    EXPECT_EQ(outcome->results, QStringList{QStringLiteral("9")}) << "the request kept its own communicator";
}

// Unlike the settings download, the menu request leaves its communicator in the application's
// field, where the next request finds it.
TEST(MenuNameRequest, GoesThroughTheApplicationsCommunicatorMadeOnTheWebServerAddress)
{
    BrokerStandIn broker;
    ASSERT_TRUE(broker.start());
    TavixCB application{standin::offlineServices()};
    NetworkProbeStandIn probe(broker.http());
    ASSERT_TRUE(probe.startReachable());
    Constants::IS_ENCRYPTION_ON = true;
    // The address must be in place before the call, because the communicator is created from it on
    // first use.
    Constants::C_S_WEBSERVER_URL = broker.webServerUrl().toString();
    broker.http().setReply(BrokerStandIn::WebServerPath, ScriptedReply::enciphered(QStringLiteral("Reports|Orders|")));

    QStringList results;
    Utilities::getMenuName(QStringLiteral("REPORTS"), [&](const QString &sReply) { results << sReply; });
    ASSERT_NE(application.Comm, nullptr);
    EXPECT_EQ(application.Comm->httpUrl(), Constants::C_S_WEBSERVER_URL);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.isEmpty(); }));
    EXPECT_EQ(results, QStringList{QStringLiteral("Reports|Orders|")});
    const auto requests = broker.http().requestsTo(BrokerStandIn::WebServerPath);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.front().decryptedBody, QStringLiteral("64=-49|-121=REPORTS|") + Trailer);

    // An existing communicator is used as it is.
    const std::shared_ptr<Communicator> oComm = application.Comm;
    Utilities::getMenuName(QStringLiteral("MW"), [&](const QString &sReply) { results << sReply; });
    // Comparing shared pointers checks for the same object, not just one with an equal address.
    EXPECT_EQ(application.Comm, oComm);
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 2; }));
    // Lets go of the communicator while the probe and the server still exist.
    application.Comm.reset();
}
