#include "ui/trading/MarketWatchCB.h"

MarketWatchCB::MarketWatchCB(QQuickItem *parent) : BaseViewCB(parent)
{
    setMenuBarVisible(true);
}
