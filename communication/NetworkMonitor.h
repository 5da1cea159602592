#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkReply;
class QTimer;

// One reachability probe of an address by HTTP HEAD. Once started it probes and reports the
// result once; it then goes on watching, re-probing every watch interval, and reports again
// whenever the availability changes. Until its first probe has answered it reads as unavailable.
// An answer with a status from 200 to 399 counts as available; any other status, no answer or
// no answer within the probe time-out counts as unavailable.
class HttpMonitor : public QObject
{
    Q_OBJECT
public:
    HttpMonitor(QUrl url, int iWatchIntervalMs, int iProbeTimeoutMs, QObject *parent = nullptr);
    ~HttpMonitor() override;

    // Starting a running monitor has no effect.
    void start();
    // Ends probing and watching; a probe under way is abandoned unheard.
    void stop();
    bool isRunning() const { return bRunning; }
    bool available() const { return bAvailable; }
    const QUrl &url() const { return oUrl; }

signals:
    void status(bool bAvailable);

private:
    void probe();
    void onProbeFinished(QNetworkReply *reply);

    QUrl oUrl;
    int iProbeTimeoutMs;
    QNetworkAccessManager network;
    QTimer *watchTimer;
    QPointer<QNetworkReply> pendingProbe;
    bool bRunning = false;
    bool bReported = false;
    bool bAvailable = false;
};

// The periods of the network monitor, in milliseconds.
struct NetworkMonitorTimings
{
    int iRetryIntervalMs = 1000;  // a failed probe is retried this much later
    int iWatchIntervalMs = 10000; // after its first report a monitor re-probes this often
    int iProbeTimeoutMs = 10000;  // a probe without an answer by then has failed
};

// The process-wide network monitor: the current probe of the reachability address, the count of
// failed probes since start and the retry timer. A failed probe is retried a retry interval later
// by a fresh monitor; the third failed probe since start and every later one raise "33"
// (network not available) on the application object, and every successful report raises "32"
// (network available). A success does not reset the count.
class NetworkMonitor
{
public:
    NetworkMonitor() = delete;

    using Timings = NetworkMonitorTimings;

    // Resets the count, creates a monitor and starts it at once.
    static void startHttpMonitor();
    // Replaces the current monitor by a new one that reads as unavailable until it has probed.
    // It is started by the next tick of the retry timer, which this starts when it is not running.
    static void setMonitor();
    // True when a monitor exists and reports the network available.
    static bool isAvailable();
    // Stops the monitor and the retry timer (application end, tests).
    static void stop();

    static int attempts() { return iAttempts; }
    // The probed address: C_V_HTTP_MONITOR_URL, unless config.ini names another under that key.
    static QString probeAddress();

    // The retry, watch and time-out periods of monitors created from now on (tests shorten them).
    static void setTimings(const Timings &timings) { oTimings = timings; }
    static Timings timings() { return oTimings; }

private:
    static void replaceMonitor();
    static void onStatus(bool bAvailable);
    static void raiseNetworkEvent(const QString &sType);
    static void startRetryTimer();

    static inline QPointer<HttpMonitor> monitorHTTP;
    static inline int iAttempts = 0;
    static inline QPointer<QTimer> oTimer;
    static inline Timings oTimings;

    // The count and the periods join the GlobalRegistry; the monitor and the timer are objects,
    // which stop() ends.
    static bool joinGlobalRegistry();
    static inline const bool bJoinedGlobalRegistry = joinGlobalRegistry();
};
