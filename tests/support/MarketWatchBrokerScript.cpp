/*
 * Builds news messages and pushes them on the socket that carries the streams, and sets the
 * statuses that later socket logins receive.
 */
#include "support/MarketWatchBrokerScript.h"

namespace standin {

QString MarketWatchBrokerScript::newsMessage(const QString &sSegment, const QString &sToken, const QString &sHeadline)
{
    return QStringLiteral("64=301|1=%1|7=%2|429=%3|431=1").arg(sSegment, sToken, sHeadline);
}

void MarketWatchBrokerScript::pushNews(const QString &sSegment, const QString &sToken, const QString &sHeadline)
{
    // Chosen anew at each push, so news follows the streams to the interactive socket once the
    // broadcast one has no client.
    FrameSocketStandIn &server = m_broker.broadcast().hasClient() ? m_broker.broadcast() : m_broker.interactive();
    server.sendMessages(SessionBroker::forServer(server, {newsMessage(sSegment, sToken, sHeadline)}));
}

void MarketWatchBrokerScript::answerReloginsWith(const QString &sInteractiveStatus, const QString &sBroadcastStatus)
{
    m_broker.socketLoginStatus = sInteractiveStatus;
    m_broker.broadcastLoginStatus = sBroadcastStatus;
}

} // namespace standin
