/*
 * Keeps which of the two books is on show and starts their downloads, through the panel item or
 * the application's order list. The panel is called by method name, so its class need not be known
 * here, and it is held weakly, so each call tests it first. Direct downloads do nothing without an
 * application, an order list or a session user.
 */
#include "ui/watchlist/MarketWatchBooks.h"

#include "app/TavixCB.h"
#include "bl/trading/OrderListManager.h"
#include "bl/user/User.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchParts.h"

MarketWatchBooks::MarketWatchBooks(MarketWatchCB &screen) : m_screen(screen) {}

QString MarketWatchBooks::bookTitle() const
{
    return m_bTradeBookShown ? QStringLiteral("Trade Book") : QStringLiteral("Order Book");
}

// Names the book a flip would bring, the opposite of bookTitle(): while "Order Book" is the title,
// the label is "TradeBook".
QString MarketWatchBooks::toggleOrdsLabel() const
{
    return m_bTradeBookShown ? QStringLiteral("OrderBook") : QStringLiteral("TradeBook");
}

bool MarketWatchBooks::setOrderBookPanel(QQuickItem *panel)
{
    if (grpOrderBookMain == panel)
        return false;
    grpOrderBookMain = panel;
    return true;
}

void MarketWatchBooks::toggleShownBook()
{
    m_bTradeBookShown = !m_bTradeBookShown;
    // The flag has changed by now, so a slot that reads the title or label gets the new one.
    emit bookChanged();
    m_screen.refresh();
}

void MarketWatchBooks::sendOrderBookDownload()
{
    // invokeMethod gives false when the panel has no such method, and then the direct download
    // runs too.
    if (grpOrderBookMain && QMetaObject::invokeMethod(grpOrderBookMain, "sendOrdDNReq"))
        return;
    // A layout without the panel still shows the session's book fresh.
    TavixCB *app = MarketWatchParts::application();
    const User *oUser = MarketWatchParts::sessionUser();
    if (!app || !app->oOrderList || !oUser)
        return;
    const UserInfo &info = oUser->getUserInfo();
    app->oOrderList->downloadOrderDetails(oUser->getUserCode(), oUser->getQJToken(), info.getQJProfileDBConString(),
                                          info.getQJTransactionDBConString());
}

void MarketWatchBooks::downloadBooks()
{
    TavixCB *app = MarketWatchParts::application();
    User *oUser = MarketWatchParts::sessionUser();
    if (!app || !app->oOrderList || !oUser)
        return;
    const UserInfo &info = oUser->getUserInfo();
    app->oOrderList->downloadOrderDetails(oUser->getUserCode(), oUser->getQJToken(), info.getQJProfileDBConString(),
                                          info.getQJTransactionDBConString());
    app->oOrderList->downloadTradeDetails(oUser->getUserCode(), oUser->getQJToken(), info.getQJProfileDBConString(),
                                          info.getQJTransactionDBConString());
}

void MarketWatchBooks::deactivatePanel()
{
    if (grpOrderBookMain)
        QMetaObject::invokeMethod(grpOrderBookMain, "deactivate");
}

void MarketWatchBooks::reactivatePanel()
{
    if (grpOrderBookMain)
        QMetaObject::invokeMethod(grpOrderBookMain, "reactivate");
}
