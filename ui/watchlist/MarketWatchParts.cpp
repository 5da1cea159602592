/*
 * Builds the set of parts behind the market-watch screen and gives them one way to reach the
 * application object and the session's user.
 */
#include "ui/watchlist/MarketWatchParts.h"

#include "app/ApplicationSessionLink.h"
#include "app/TavixCB.h"
#include "bl/user/User.h"
#include "common/Constants.h"

MarketWatchParts::MarketWatchParts(MarketWatchCB &screen)
    : refresh(screen, *this), menu(screen, *this), detailPane(screen), charts(screen, *this), lookup(screen), books(screen),
      reports(screen, *this), indexStrip(screen), editor(screen, *this), orderEntry(screen, *this), connection(screen, *this)
{
}

TavixCB *MarketWatchParts::application()
{
    return TavixCB::getInstance();
}

User *MarketWatchParts::sessionUser()
{
    return ApplicationSessionLink::instance().currentUser();
}

// False without a session user, as for a login mode other than streaming.
bool MarketWatchParts::isStreaming()
{
    const User *oUser = sessionUser();
    return oUser && oUser->getLoginMode() == Constants::VAL_MODE_STREAMING;
}
