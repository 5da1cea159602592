/*
 * Raises the screen's feedRequested signal with an operation name; the connection made in setStrip
 * turns that name into the strip's own call.
 */
#include "ui/watchlist/MarketWatchIndexStrip.h"

#include "ui/indices/IndexInfoCB.h"
#include "ui/watchlist/MarketWatchCB.h"

MarketWatchIndexStrip::MarketWatchIndexStrip(MarketWatchCB &screen) : m_screen(screen) {}

bool MarketWatchIndexStrip::setStrip(QQuickItem *strip)
{
    if (strip == grpIndexInfo)
        return false;
    // The old connection is dropped first, or a replaced strip would keep following the signal. An
    // item that is no IndexInfoCB is stored but gets no connection.
    QObject::disconnect(m_feed);
    grpIndexInfo = strip;
    if (auto *indexStrip = qobject_cast<IndexInfoCB *>(strip)) {
        m_feed =
            QObject::connect(&m_screen, &MarketWatchCB::feedRequested, indexStrip, [indexStrip](const QString &sOperation) {
                if (sOperation == QLatin1String("stopBroadcast"))
                    indexStrip->stopBroadcast();
                else if (sOperation == QLatin1String("restartBroadcast"))
                    indexStrip->restartBroadcast();
            });
    }
    return true;
}

void MarketWatchIndexStrip::stopBroadcast()
{
    emit m_screen.feedRequested(QStringLiteral("stopBroadcast"));
}

void MarketWatchIndexStrip::restartBroadcast()
{
    emit m_screen.feedRequested(QStringLiteral("restartBroadcast"));
}
