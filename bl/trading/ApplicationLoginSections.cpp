#include "bl/trading/ApplicationLoginSections.h"

#include <stdexcept>

#include "TavixCB.h"
#include "bl/trading/Market.h"

std::shared_ptr<ProfileRecord> ApplicationLoginSections::createProfile(const QString &)
{
    // Never asked: parsesProfiles() keeps the profile rows on the user.
    throw std::logic_error("profile rows are not parsed here");
}

QString ApplicationLoginSections::getDefaultProfileId(const QList<std::shared_ptr<ProfileRecord>> &)
{
    return QString();
}

void ApplicationLoginSections::setMarketStatusData(const QString &sMarketStatus)
{
    Market::setMarketStatusData(sMarketStatus);
}

void ApplicationLoginSections::discardSession()
{
    if (TavixCB *app = TavixCB::getInstance()) {
        app->hMarketStatus.reset();
        app->alMarketStatus.clear();
    }
}
