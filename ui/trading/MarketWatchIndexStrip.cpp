#include "ui/trading/MarketWatchCB.h"
#include "ui/trading/IndexInfoCB.h"

// The index strip's ticker follows the screen: the deactivation stops it, the socket logins of a
// reconnection restart it. The screen announces both through feedRequested.
void MarketWatchCB::setIndexInfoStrip(QQuickItem *strip)
{
    if (strip == grpIndexInfo)
        return;
    disconnect(m_indexStripFeed);
    grpIndexInfo = strip;
    if (auto *indexStrip = qobject_cast<IndexInfoCB *>(strip)) {
        m_indexStripFeed = connect(this, &MarketWatchCB::feedRequested, indexStrip, [indexStrip](const QString &sOperation) {
            if (sOperation == QLatin1String("stopBroadcast"))
                indexStrip->stopBroadcast();
            else if (sOperation == QLatin1String("restartBroadcast"))
                indexStrip->restartBroadcast();
        });
    }
    emit containersChanged();
}
