/*
 * Probes one address with HEAD requests and turns the results into network events on the
 * application object. An HttpMonitor sends the probes and emits status; NetworkMonitor's static
 * functions hold the current monitor and one retry timer. After a failure onStatus puts a fresh
 * monitor in place, which the next timer tick starts; after a success the same monitor keeps
 * watching on its own timer.
 */
#include "communication/NetworkMonitor.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <exception>

#include "common/ApplicationLink.h"
#include "common/ConfigSettings.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/GlobalRegistry.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"

namespace {

const QString ClassName = QStringLiteral("NetworkMonitor");

void trace(const QString &method, const QString &message)
{
    Utilities::writeTrace(lcCommunication(), ClassName, method, message);
}

bool isReachableStatus(const QVariant &status)
{
    // A reply that ended without an HTTP answer, for instance by time-out, carries no status
    // attribute.
    if (!status.isValid())
        return false;
    const int code = status.toInt();
    return code >= 200 && code < 400;
}

} // namespace

// ---------------------------------------------------------------- HttpMonitor

HttpMonitor::HttpMonitor(QUrl url, int iWatchIntervalMs, int iProbeTimeoutMs, QObject *parent)
    : QObject(parent), oUrl(std::move(url)), iProbeTimeoutMs(iProbeTimeoutMs), watchTimer(new QTimer(this))
{
    watchTimer->setInterval(iWatchIntervalMs);
    QObject::connect(watchTimer, &QTimer::timeout, this, &HttpMonitor::probe);
}

HttpMonitor::~HttpMonitor()
{
    // Runs before the members are destroyed, so the reply is aborted while its network manager
    // still exists.
    stop();
}

void HttpMonitor::start()
{
    if (bRunning)
        return;
    bRunning = true;
    probe();
}

void HttpMonitor::stop()
{
    bRunning = false;
    watchTimer->stop();
    // abort() emits finished at once, so the probe is forgotten and disconnected first; otherwise
    // onProbeFinished would run in the middle of stopping.
    if (pendingProbe) {
        QNetworkReply *reply = pendingProbe.data();
        pendingProbe.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void HttpMonitor::probe()
{
    // A watch tick that comes while a probe is still unanswered is skipped, so at most one probe
    // is under way.
    if (!bRunning || pendingProbe)
        return;
    QNetworkRequest request(oUrl);
    // An answer from a cache would say nothing about the network.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(iProbeTimeoutMs);
    QNetworkReply *reply = network.head(request);
    pendingProbe = reply;
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply] { onProbeFinished(reply); });
}

void HttpMonitor::onProbeFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (pendingProbe != reply)
        return;
    pendingProbe.clear();
    if (!bRunning)
        return;
    const bool bNowAvailable = isReachableStatus(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute));
    // The first result counts as a change even when it is a failure: bAvailable starts as false,
    // so comparing values alone would keep a failed first probe silent and no retry would follow.
    const bool bChanged = !bReported || bNowAvailable != bAvailable;
    bReported = true;
    bAvailable = bNowAvailable;
    // Restarting counts the interval from this answer. It must come before the signal, because a
    // listener may stop this monitor, and a later start would set its timer going again.
    watchTimer->start();
    if (bChanged)
        emit status(bAvailable);
}

// ---------------------------------------------------------------- NetworkMonitor

QString NetworkMonitor::probeAddress()
{
    return ConfigSettings::value(QStringLiteral("C_V_HTTP_MONITOR_URL"), Constants::C_V_HTTP_MONITOR_URL);
}

void NetworkMonitor::startHttpMonitor()
{
    iAttempts = 0;
    replaceMonitor();
    monitorHTTP->start();
}

void NetworkMonitor::setMonitor()
{
    replaceMonitor();
    // A fresh monitor only starts from a tick of the retry timer; without a running timer (after
    // a success ended the retries) it would never probe and the network would read as lost.
    if (!oTimer || !oTimer->isActive())
        startRetryTimer();
}

bool NetworkMonitor::isAvailable()
{
    return monitorHTTP && monitorHTTP->available();
}

void NetworkMonitor::stop()
{
    if (oTimer) {
        oTimer->stop();
        oTimer->deleteLater();
        oTimer.clear();
    }
    if (monitorHTTP) {
        monitorHTTP->disconnect();
        monitorHTTP->stop();
        monitorHTTP->deleteLater();
        monitorHTTP.clear();
    }
}

void NetworkMonitor::replaceMonitor()
{
    if (monitorHTTP) {
        // The old monitor may be the one reporting right now: detach it and let it go later.
        monitorHTTP->disconnect();
        monitorHTTP->stop();
        monitorHTTP->deleteLater();
    }
    monitorHTTP = new HttpMonitor(QUrl(probeAddress()), oTimings.iWatchIntervalMs, oTimings.iProbeTimeoutMs,
                                  QCoreApplication::instance());
    QObject::connect(monitorHTTP.data(), &HttpMonitor::status, monitorHTTP.data(), &NetworkMonitor::onStatus);
}

void NetworkMonitor::startRetryTimer()
{
    if (oTimer) {
        oTimer->stop();
        oTimer->deleteLater();
    }
    oTimer = new QTimer(QCoreApplication::instance());
    oTimer->setInterval(oTimings.iRetryIntervalMs);
    // The tick looks up the monitor anew, so it reaches the current one even after a replacement.
    // Later ticks during a slow probe do nothing, since start() ignores a running monitor.
    QObject::connect(oTimer.data(), &QTimer::timeout, oTimer.data(), [] {
        if (monitorHTTP)
            monitorHTTP->start();
    });
    oTimer->start();
}

void NetworkMonitor::onStatus(bool bAvailable)
{
    // The retry timer has done its work once a report arrives. After a success it stays off.
    if (oTimer) {
        oTimer->stop();
        oTimer->deleteLater();
        oTimer.clear();
    }
    if (bAvailable) {
        raiseNetworkEvent(CustomEvent::NETWORK_AVAILABLE);
        return;
    }
    // The first two failures raise the count to 1 and then 2 without an event; the third finds 2
    // and raises it. Each fresh monitor reports its own first result, so every further failure
    // comes through here again.
    if (iAttempts < 2) {
        replaceMonitor();
        ++iAttempts;
    } else {
        raiseNetworkEvent(CustomEvent::NETWORK_NOT_AVAILABLE);
        // A listener may have replaced the monitor already; the retry probes the current one.
        replaceMonitor();
    }
    startRetryTimer();
}

void NetworkMonitor::raiseNetworkEvent(const QString &sType)
{
    ApplicationLink *application = ApplicationLink::installed();
    if (!application)
        return;
    // The retries must go on whatever a listener does.
    try {
        CustomEvent event(sType);
        application->raiseNetworkEvent(event);
    } catch (const std::exception &e) {
        trace(QStringLiteral("raiseNetworkEvent"), QString::fromUtf8(e.what()));
    } catch (...) {
        trace(QStringLiteral("raiseNetworkEvent"), QStringLiteral("unknown exception"));
    }
}

bool NetworkMonitor::joinGlobalRegistry()
{
    // Called from the initialiser of an inline static member, so it runs once however many sources
    // include the header.
    return TAVIX_JOIN(NetworkMonitor::iAttempts, NetworkMonitor::oTimings);
}
