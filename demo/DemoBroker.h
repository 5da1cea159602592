#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <random>

#include "BookTimes.h"
#include "DemoMarket.h"
#include "DemoOptions.h"
#include "support/SessionBroker.h"

namespace demo {

// A broker a person can run: the tests' session broker on loopback, scripted for a whole working
// session. Its settings page answers the demo broker code; its web server logs in the demo user
// only; the trading sockets stream quotes, depth, index values and news from simulated markets;
// orders are taken and fill after a delay; reports, charts and news come from small fixed tables.
// What happens is written to the log, one line per event.
class DemoBroker : public QObject
{
    Q_OBJECT
public:
    using Log = std::function<void(const QString &)>;

    DemoBroker(DemoOptions options, Log log, QObject *parent = nullptr);

    // Listens on free loopback ports.
    bool start();

    // The addresses and the demo user, as lines to print.
    QStringList summary();
    // Writes the application's keys for this broker into <dir>/config.ini, keeping the others.
    bool writeConfig(const QString &sDir);

    static inline const QString ProbePath = QStringLiteral("/probe");

    QString settingsUrl() const;
    QString probeUrl();
    standin::SessionBroker &sessionBroker() { return broker; }

private:
    standin::ScriptedReply settingsAnswer(const standin::RecordedRequest &request) const;
    standin::ScriptedReply webAnswer(const standin::RecordedRequest &request);
    void watchSocket(standin::FrameSocketStandIn &server, const QString &sName);
    void onSocketRequest(standin::FrameSocketStandIn &server, const QString &sRequest);
    void takeOrderRequest(const QString &sRequest);
    void fillOrder(const QString &sGatewayOrderNo);
    void streamTick();
    void pushNews();
    QuoteWalk *walkOf(const QString &sSegment, const QString &sToken);
    IndexWalk &indexWalk(const QString &sToken);
    QString quoteMessages(const QStringList &aEntries);

    DemoOptions options;
    Log log;
    standin::SessionBroker broker;
    standin::Responder sessionWebServer;
    std::mt19937 random;
    BookTimes bookTimes;
    std::map<int, QuoteWalk> walks; // by token
    std::map<QString, IndexWalk> indexWalks;
    // Depth subscriptions per socket ("<segment>|<token>"), and the started indices.
    QHash<const standin::FrameSocketStandIn *, QSet<QString>> depthWatchers;
    QSet<QString> startedIndices;
    QTimer streamTimer;
    QTimer newsTimer;
    int iNextHeadline = 0;
};

} // namespace demo
