#include "ui/trading/MarketWatchCB.h"

#include "TavixCB.h"

MarketWatchCB::MarketWatchCB(QQuickItem *parent) : BaseViewCB(parent)
{
    setMenuBarVisible(true);
}

void MarketWatchCB::confrimSuccessCallback()
{
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return;
    app->confirmSuccessCallback();
    app->sendLogoutRequest();
}
