#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>

class MarketWatchCB;

// The index strip above the market-watch screen's pager (an IndexInfoCB). Its ticker follows the
// screen: the deactivation stops it, the socket logins of a reconnection restart it. The screen
// announces both through its feedRequested signal, which reaches the strip once it is set.
class MarketWatchIndexStrip
{
public:
    explicit MarketWatchIndexStrip(MarketWatchCB &screen);

    QQuickItem *strip() const { return grpIndexInfo; }
    // True when the strip changed.
    bool setStrip(QQuickItem *strip);

    void stopBroadcast();
    void restartBroadcast();

private:
    MarketWatchCB &m_screen;
    QPointer<QQuickItem> grpIndexInfo;
    QMetaObject::Connection m_feed;
};
