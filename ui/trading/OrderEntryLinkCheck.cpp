// The order entry screen sends nothing while the session's trading link is down; the market
// watch is logging the sockets in again meanwhile.
#include "app/TavixCB.h"
#include "communication/Communicator.h"
#include "ui/components/AlertsCB.h"
#include "ui/trading/OrderEntryGCB.h"

bool OrderEntryGCB::refusedWhileLinkDown() const
{
    TavixCB *app = TavixCB::getInstance();
    if (!app || !app->Comm || app->Comm->isTradingLinkUp())
        return false;
    app->displayPopup(MsgConnectionLost, AlertsCB::ALERTYPE_ERROR);
    return true;
}
