/*
 * Runs the network monitor against a local HTTP server and checks when it announces loss and
 * recovery. Probes take the queued replies one by one, and the link's hook stores each resulting
 * event in heard together with the probe count at that moment. Tests wait on that list or on the
 * monitor's own state while the event loop runs. The monitor is reached through static calls, so
 * its state does not belong to the fixture.
 */
#include <QElapsedTimer>
#include <QtTest/QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/Constants.h"
#include "communication/Communicator.h"
#include "communication/NetworkMonitor.h"
#include "support/ApplicationLinkStandIn.h"
#include "support/HttpStandIn.h"
#include "support/NetworkProbeStandIn.h"
#include "common/CustomEvent.h"

using standin::HttpStandIn;
using standin::NetworkProbeStandIn;
using standin::ScriptedReply;

namespace {

// One network event as the application heard it, with the probes answered by then.
struct HeardEvent
{
    // Comparison covers all four fields, so comparing two lists also checks the flags.
    QString sType;
    qsizetype iProbes;
    bool bBubbles;
    bool bCancelable;
    bool operator==(const HeardEvent &) const = default;
};

// GoogleTest finds this function through the argument's namespace and uses it in failure messages.
// The two flags are not printed.
void PrintTo(const HeardEvent &event, std::ostream *os)
{
    *os << '"' << event.sType.toStdString() << "\" after probe " << event.iProbes;
}

class NetworkMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        // The probe is built on the server's address, so the server has to be listening first.
        probe = std::make_unique<NetworkProbeStandIn>(server, NetworkProbeStandIn::shortTimings());
        // The hook reads probe, so events may arrive only while one exists; a test that swaps it
        // does so before starting the monitor.
        link.onNetworkEvent = [this](EventBase &event) {
            heard.append({event.type(), probe->probeCount(), event.bubbles(), event.cancelable()});
        };
    }
    void TearDown() override { probe.reset(); }

    // Waits for at least count entries since the list was last cleared; more may have arrived by
    // the time it returns.
    bool waitForEvents(qsizetype count, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return heard.size() >= count; }, timeoutMs);
    }

    HttpStandIn server;
    standin::ApplicationLinkStandIn link;
    std::unique_ptr<NetworkProbeStandIn> probe;
    QList<HeardEvent> heard;
};

} // namespace

TEST_F(NetworkMonitorTest, ThirdFailureRaisesLossAndEveryLaterFailureRaisesItAtOnce)
{
    // The replies are 503, 404 and 503, so different failure codes have to add to the same count.
    for (int i = 0; i < 3; ++i)
        probe->queueProbeReply(ScriptedReply::withStatus(i == 1 ? 404 : 503));

    EXPECT_FALSE(NetworkMonitor::isAvailable()) << "a monitor that has not probed reads as unavailable";
    NetworkMonitor::startHttpMonitor();
    ASSERT_TRUE(waitForEvents(2));
    // The loss belongs to the third probe and the recovery to the fourth, for which no failure was
    // queued.
    const QList<HeardEvent> expected{{CustomEvent::NETWORK_NOT_AVAILABLE, 3, false, true},
                                     {CustomEvent::NETWORK_AVAILABLE, 4, false, true}};
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(NetworkMonitor::isAvailable());
    // Two failures were counted silently and the third was announced, leaving the count at 2 even
    // after the success.
    EXPECT_EQ(NetworkMonitor::attempts(), 2);
    for (const auto &request : server.requestsTo(NetworkProbeStandIn::ProbePath))
        EXPECT_EQ(request.method, QByteArray("HEAD"));

    // A success does not reset the count: the next failure the watching monitor sees is
    // announced at once, and the retry that follows finds the network again.
    heard.clear();
    probe->queueProbeReply(ScriptedReply::withStatus(500));
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ(heard[0].sType, CustomEvent::NETWORK_NOT_AVAILABLE);
    EXPECT_EQ(heard[1].sType, CustomEvent::NETWORK_AVAILABLE);
    // The counts differ by one, so the very next probe brought the recovery.
    EXPECT_EQ(heard[1].iProbes, heard[0].iProbes + 1);
}

TEST_F(NetworkMonitorTest, FailedProbesAreRetriedOneRetryIntervalApart)
{
    // Resetting first destroys the old probe before the new one is built; plain assignment would
    // have both alive for a moment.
    probe.reset();
    probe = std::make_unique<NetworkProbeStandIn>(server, NetworkMonitorTimings{300, 5000, 1000});
    QList<qint64> arrivals;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&server, &HttpStandIn::requestReceived, &server,
                     [&](const standin::RecordedRequest &) { arrivals.append(clock.elapsed()); });
    probe->queueProbeReply(ScriptedReply::withStatus(503));
    probe->queueProbeReply(ScriptedReply::withStatus(503));

    NetworkMonitor::startHttpMonitor();
    ASSERT_TRUE(waitForEvents(1));
    ASSERT_EQ(arrivals.size(), 3);
    // The bound leaves 50 ms of slack below the configured 300 ms.
    EXPECT_GE(arrivals[1] - arrivals[0], 250);
    EXPECT_GE(arrivals[2] - arrivals[1], 250);
    EXPECT_EQ(heard.front().sType, CustomEvent::NETWORK_AVAILABLE) << "two silent retries, then the success";
    EXPECT_EQ(NetworkMonitor::attempts(), 2);
}

TEST_F(NetworkMonitorTest, WhatCountsAsReachable)
{
    struct Case
    {
        const char *name;
        ScriptedReply reply;
        bool bAvailable;
    };
    const QList<Case> cases{
        {"200", ScriptedReply::withStatus(200), true},
        {"204", ScriptedReply::withStatus(204), true},
        {"404", ScriptedReply::withStatus(404), false},
        {"503", ScriptedReply::withStatus(503), false},
        {"no answer within the time-out", ScriptedReply::withStatus(200).delayed(2500), false},
    };
    // (A connection dropped before any answer is retried by the HTTP client itself, so the
    // stand-in cannot show it as one failed probe; the time-out stands for transport failures.)
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty request list and a fresh monitor.
        server.clearRequests();
        probe->queueProbeReply(c.reply);
        NetworkMonitor::startHttpMonitor();
        // The first outcome shows either as availability or as one counted failure.
        ASSERT_TRUE(QTest::qWaitFor([] { return NetworkMonitor::isAvailable() || NetworkMonitor::attempts() > 0; }, 5000));
        EXPECT_EQ(NetworkMonitor::isAvailable(), c.bAvailable);
        // The 503 case follows the failed 404 case and still expects 1, so starting again after
        // stop() has to begin counting at zero.
        EXPECT_EQ(NetworkMonitor::attempts(), c.bAvailable ? 0 : 1);
        // Stopping here keeps a retry of this case from taking the reply queued for the next one.
        NetworkMonitor::stop();
    }
}

TEST_F(NetworkMonitorTest, SetMonitorAfterSuccessStillProbesAgain)
{
    ASSERT_TRUE(probe->startReachable());
    ASSERT_TRUE(waitForEvents(1));
    // Kept so that the check below can tell a new probe from the one that already succeeded.
    const qsizetype probes = probe->probeCount();

    Communicator::setMonitor();
    EXPECT_FALSE(NetworkMonitor::isAvailable()) << "a fresh monitor reads as unavailable until it has probed";
    ASSERT_TRUE(waitForEvents(2)) << "no retry timer ran after the success; the fresh monitor must still start";
    EXPECT_EQ(heard.last().sType, CustomEvent::NETWORK_AVAILABLE);
    EXPECT_GT(probe->probeCount(), probes);
    EXPECT_TRUE(NetworkMonitor::isAvailable());
}

TEST_F(NetworkMonitorTest, ProbeAddressIsTheConfiguredOverrideElseTheBuiltInGlobal)
{
    EXPECT_EQ(NetworkMonitor::probeAddress(), server.url(NetworkProbeStandIn::ProbePath).toString());
    probe.reset();
    QTemporaryDir noOverride;
    // The environment belongs to the whole process, so the earlier value is kept and put back
    // after the check. The temporary directory is empty, which leaves the built-in address as the
    // only source.
    const QByteArray previous = qgetenv("TAVIX_CONFIG_DIR");
    qputenv("TAVIX_CONFIG_DIR", noOverride.path().toUtf8());
    EXPECT_EQ(NetworkMonitor::probeAddress(), Constants::C_V_HTTP_MONITOR_URL);
    qputenv("TAVIX_CONFIG_DIR", previous);
}
