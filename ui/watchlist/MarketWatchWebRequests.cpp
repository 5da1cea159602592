/*
 * Default senders of the screen's two web requests, which hand the callbacks on to the report
 * library.
 */
#include "ui/watchlist/MarketWatchWebRequests.h"

#include <stdexcept>

#include "bl/trading/ReportsBL.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"

void MarketWatchWebRequests::sendPeriodicities(ResultCallback onResult, FailureCallback onFailure)
{
    const User *oUser = ApplicationSessionLink::instance().currentUser();
    // The request is built from the user's ids, token and connection strings. Without a user the
    // caller gets an exception and neither callback runs.
    if (!oUser)
        throw std::logic_error("no user");
    const UserInfo &info = oUser->getUserInfo();
    ReportsBL::getPeriodicites(oUser->getUserId(), oUser->getGroupId(), oUser->getQJToken(), info.getQJProfileDBConString(),
                               info.getOMConString(), std::move(onResult), std::move(onFailure));
}

void MarketWatchWebRequests::sendHelpFileUrl(ResultCallback onResult, FailureCallback onFailure)
{
    ReportsBL::getHelpFileURLM(std::move(onResult), std::move(onFailure));
}
