#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

class MarketWatchCB;

// The market-watch screen's book pane (pane 1): the order book panel and the trade book panel
// that share it, the flip between them, and the session's order and trade book downloads.
class MarketWatchBooks : public QObject
{
    Q_OBJECT
public:
    explicit MarketWatchBooks(MarketWatchCB &screen);

    bool isTradeBookShown() const { return m_bTradeBookShown; }
    QString bookTitle() const;
    QString toggleOrdsLabel() const;
    // The order book panel of the pane, once the layout has one; the setter is true when it changed.
    QQuickItem *orderBookPanel() const { return grpOrderBookMain; }
    bool setOrderBookPanel(QQuickItem *panel);

    // The layout plays the flip and then swaps the books; a lite-mode refresh follows.
    void toggleShownBook();
    // The menu entry's order book download, through the order book panel when there is one.
    void sendOrderBookDownload();
    // The order book (-23) and the trade book (-24) of the session, by the application's manager.
    void downloadBooks();
    // The order book panel's own registrations (streaming: 122, 123, 124 and 150).
    void deactivatePanel();
    void reactivatePanel();

signals:
    void bookChanged();

private:
    MarketWatchCB &m_screen;
    bool m_bTradeBookShown = false;
    QPointer<QQuickItem> grpOrderBookMain;
};
