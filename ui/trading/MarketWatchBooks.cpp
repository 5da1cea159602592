#include "ui/trading/MarketWatchCB.h"

#include "app/TavixCB.h"
#include "bl/trading/OrderListManager.h"
#include "bl/user/User.h"

// The books pane's calls into its order book panel, and the trade history report.

void MarketWatchCB::sendOrderBookDownload()
{
    if (grpOrderBookMain && QMetaObject::invokeMethod(grpOrderBookMain, "sendOrdDNReq"))
        return;
    // A layout without the panel still shows the session's book fresh.
    TavixCB *app = application();
    const User *oUser = sessionUser();
    if (!app || !app->oOrderList || !oUser)
        return;
    const UserInfo &info = oUser->getUserInfo();
    app->oOrderList->downloadOrderDetails(oUser->getUserCode(), oUser->getQJToken(), info.getQJProfileDBConString(),
                                          info.getQJTransactionDBConString());
}

void MarketWatchCB::btnTradeHistory_clickHandler(const QVariant &)
{
    showReport(QStringLiteral("TradeHistoryG"), QStringLiteral("Trade History"), false);
}
