#pragma once

#include <QString>

#include "support/SessionBroker.h"

namespace standin {

// What the scripted broker does for the market-watch screen's sessions beyond the login: news
// pushed on demand, and the statuses it gives the socket logins that follow a resume.
class MarketWatchBrokerScript
{
public:
    explicit MarketWatchBrokerScript(SessionBroker &broker) : m_broker(broker) {}

    // A news message 301 on the socket that carries the streams (the broadcast socket when it has
    // a client, else the interactive one), with the headline of a segment and token.
    void pushNews(const QString &sSegment, const QString &sToken, const QString &sHeadline);
    static QString newsMessage(const QString &sSegment, const QString &sToken, const QString &sHeadline);

    // The statuses the next socket logins get (a resume logs both sockets in again).
    void answerReloginsWith(const QString &sInteractiveStatus, const QString &sBroadcastStatus);

private:
    SessionBroker &m_broker;
};

} // namespace standin
