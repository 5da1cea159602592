#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "communication/NetworkMonitor.h"
#include "support/HttpStandIn.h"

namespace standin {

// Points the reachability monitor at a HEAD route of a stand-in for the life of the object
// (through config.ini in a temporary configuration folder) and stops the monitor at the end. By
// default the route answers 200; queue replies on ProbePath to script it. The default timings
// probe once and then rarely, with a long time-out: a loaded machine (a sanitized build) must not
// see a slow probe as a lost network. The monitor's own tests pass the short ones.
class NetworkProbeStandIn
{
public:
    static inline const QString ProbePath = QStringLiteral("/probe");

    explicit NetworkProbeStandIn(HttpStandIn &server, const NetworkMonitorTimings &timings = steadyTimings())
        : server(server), previousConfigDir(qgetenv("TAVIX_CONFIG_DIR")), previousTimings(NetworkMonitor::timings())
    {
        server.setReply(ProbePath, ScriptedReply::plain(QString()));
        qputenv("TAVIX_CONFIG_DIR", configDir.path().toUtf8());
        QFile file(configDir.filePath(QStringLiteral("config.ini")));
        if (file.open(QIODevice::WriteOnly))
            file.write("[General]\nC_V_HTTP_MONITOR_URL=" + server.url(ProbePath).toString().toUtf8() + "\n");
        NetworkMonitor::setTimings(timings);
    }
    ~NetworkProbeStandIn()
    {
        NetworkMonitor::stop();
        NetworkMonitor::setTimings(previousTimings);
        if (previousConfigDir.isEmpty())
            qunsetenv("TAVIX_CONFIG_DIR");
        else
            qputenv("TAVIX_CONFIG_DIR", previousConfigDir);
    }
    NetworkProbeStandIn(const NetworkProbeStandIn &) = delete;
    NetworkProbeStandIn &operator=(const NetworkProbeStandIn &) = delete;

    static NetworkMonitorTimings shortTimings() { return {50, 200, 1000}; }
    static NetworkMonitorTimings steadyTimings() { return {50, 60000, 10000}; }

    // Starts the monitor and waits until it reports the network available.
    bool startReachable(int timeoutMs = 5000)
    {
        NetworkMonitor::startHttpMonitor();
        return QTest::qWaitFor([] { return NetworkMonitor::isAvailable(); }, timeoutMs);
    }

    void queueProbeReply(const ScriptedReply &reply) { server.queueReply(ProbePath, reply); }
    qsizetype probeCount() const { return server.requestsTo(ProbePath).size(); }

private:
    HttpStandIn &server;
    QTemporaryDir configDir;
    QByteArray previousConfigDir;
    NetworkMonitorTimings previousTimings;
};

} // namespace standin
