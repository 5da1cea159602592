/*
 * Forwards sections of the login reply to the static functions of Profile and Market, and can
 * clear the market-status data again.
 */
#include "bl/trading/ApplicationLoginSections.h"

#include "TavixCB.h"
#include "bl/trading/Market.h"
#include "bl/trading/Profile.h"

std::shared_ptr<ProfileRecord> ApplicationLoginSections::createProfile(const QString &sProfileRow)
{
    return Profile::createProfile(sProfileRow);
}

QString ApplicationLoginSections::getDefaultProfileId(const QList<std::shared_ptr<ProfileRecord>> &aProfiles)
{
    return Profile::getDefaultProfileId(aProfiles);
}

void ApplicationLoginSections::setMarketStatusData(const QString &sMarketStatus)
{
    Market::setMarketStatusData(sMarketStatus);
}

void ApplicationLoginSections::discardSession()
{
    // Without an application object there is nothing to clear; created profiles are not touched
    // here.
    if (TavixCB *app = TavixCB::getInstance()) {
        app->hMarketStatus.reset();
        app->alMarketStatus.clear();
    }
}
