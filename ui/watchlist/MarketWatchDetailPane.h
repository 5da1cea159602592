#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

class MarketWatchCB;

// The market-watch screen's detail pane (pane 3): the one screen it hosts (a menu entry's, an
// order entry) and the heading above it.
class MarketWatchDetailPane
{
public:
    explicit MarketWatchDetailPane(MarketWatchCB &screen) : m_screen(screen) {}

    QQuickItem *screen() const { return grpDetailScreen; }
    // The class name of the screen it shows; empty when it shows none.
    QString screenName() const;
    void place(QQuickItem *screen) { grpDetailScreen = screen; }
    void drop();

    QString heading() const { return m_sPlaceHolderHeading; }
    void setHeading(const QString &sHeading);

private:
    MarketWatchCB &m_screen;
    QPointer<QQuickItem> grpDetailScreen;
    QString m_sPlaceHolderHeading;
};
