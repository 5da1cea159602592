// The market-watch screen's calls into the watch-list feed: the profile selector and list
// loading, the touchline stream, the depth and news streams. The feed class takes these calls
// over; each announces itself by `feedRequested` with the feed's operation name. Until then they
// keep the shown profile and its rows, so that activation, resume and deactivation have the
// profile and the touchline list they work with:
//   loadProfileList(id, select)   first activation (default profile), resume (shown profile)
//   loadProfile()                 socket re-login done: reload the shown profile and its stream
//   sendTouchLineStartRequest()   reconnect check, lite refresh
//   sendTouchLineStopRequest()    deactivation
//   updateProfileList(event)      MARKETWATCH_UPDATE on the stage or the profile list
//   bestFiveStart/Stop(event)     BEST_FIVE_START / BEST_FIVE_STOP on the stage
//   processFeedMessage(text)      209, 128, 155 and 301 from the message bus
// The index strip's stream is announced the same way: "stopBroadcast" at deactivation and
// "restartBroadcast" once the sockets are logged in again; "modifyOrder" is the book's request
// for a modification, "startBest5Broadcast" the lite refresh of an open depth panel.
#include "bl/trading/Profile.h"
#include "bl/user/User.h"
#include "ui/trading/MarketWatchCB.h"

void MarketWatchCB::loadProfileList(const QString &sProfileId, bool bSelect)
{
    User *oUser = sessionUser();
    const ProfileList *profiles = oUser ? &oUser->getProfileList() : nullptr;
    const Profile *shown = nullptr;
    if (profiles && bSelect) {
        for (const ProfileList::Record &record : *profiles) {
            if (auto *profile = dynamic_cast<const Profile *>(record.get());
                profile && (!shown || profile->getProfileId() == sProfileId)) {
                shown = profile;
                if (profile->getProfileId() == sProfileId)
                    break;
            }
        }
    }
    m_sShownProfileId = shown ? shown->getProfileId() : QString();
    sScripToken = oMWList.load(shown);
    emit feedRequested(QStringLiteral("loadProfileList"));
}

void MarketWatchCB::loadProfile()
{
    emit feedRequested(QStringLiteral("loadProfile"));
}

void MarketWatchCB::sendTouchLineStartRequest(const QString &)
{
    emit feedRequested(QStringLiteral("sendTouchLineStartRequest"));
}

void MarketWatchCB::sendTouchLineStopRequest()
{
    emit feedRequested(QStringLiteral("sendTouchLineStopRequest"));
}

void MarketWatchCB::updateProfileList(EventBase &)
{
    emit feedRequested(QStringLiteral("updateProfileList"));
}

void MarketWatchCB::bestFiveStart(EventBase &)
{
    emit feedRequested(QStringLiteral("bestFiveStart"));
}

void MarketWatchCB::bestFiveStop(EventBase &)
{
    emit feedRequested(QStringLiteral("bestFiveStop"));
}

void MarketWatchCB::processFeedMessage(const QString &sMessage)
{
    Q_UNUSED(sMessage)
    emit feedRequested(QStringLiteral("processMessage"));
}
