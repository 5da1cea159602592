/*
 * Builds request texts out of tag=value| pieces and posts them over HTTP through the application's
 * communicator. The two builders only assemble text, while the send methods look up the live
 * session and communicator, then move the caller's callbacks into the call. A missing user or
 * communicator surfaces as std::logic_error from the send method itself, not through the failure
 * callback, so callers must be ready for both.
 */
#include "ui/trading/MarketWatchWebRequests.h"

#include <stdexcept>

#include "TavixCB.h"
#include "bl/user/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "communication/Communicator.h"

namespace {

Communicator &sessionCommunicator()
{
    TavixCB *app = TavixCB::getInstance();
    if (!app || !app->Comm)
        throw std::logic_error("no communicator");
    return *app->Comm;
}

QString field(const QString &sTag, const QString &sValue)
{
    return sTag + u'=' + sValue + u'|';
}

// Numeric tags are turned into decimal text first, so tag 5 with value AB gives 5=AB|.
QString field(int iTag, const QString &sValue)
{
    return field(QString::number(iTag), sValue);
}

} // namespace

QString MarketWatchWebRequests::periodicitiesRequest(const User &oUser)
{
    // The report header with the user, group, session and the two connections filled.
    const UserInfo &info = oUser.getUserInfo();
    // Tags without a value still go out, in the form tag=|, so the sequence of fields stays the
    // same for every user.
    return field(Constants::C_V_TAG_MSGCODE, Constants::C_V_MSGCODES_PERIODICITY) +
           field(Constants::C_V_TAG_USERID, oUser.getUserId()) + field(Constants::C_V_TAG_GROUPID, oUser.getGroupId()) +
           field(Constants::C_V_TAG_USERCODE, QString()) + field(Constants::C_S_GROUP_CODE, QString()) +
           field(Constants::C_V_TAG_SESSIONID, oUser.getQJToken()) +
           field(Constants::C_V_TAG_QJ_PROFILE_CON, info.getQJProfileDBConString()) +
           field(Constants::C_V_TAG_KELTO_MANAGER_CON, info.getOMConString()) +
           field(Constants::C_V_TAG_RMSQ_PATH, QString()) + field(Constants::C_V_TAG_KELTO_FEED_CON, QString()) +
           field(Constants::C_V_MSGCODES_MANAGER_VERSION, Constants::strManagerVersion);
}

QString MarketWatchWebRequests::helpFileUrlRequest()
{
    return field(Constants::C_V_TAG_MSGCODE, Constants::C_V_MSGCODES_GET_HELP_FILE) + QStringLiteral("TAVIXMOBILE");
}

void MarketWatchWebRequests::sendPeriodicities(ResultCallback onResult, FailureCallback onFailure)
{
    const User *oUser = ApplicationSessionLink::instance().currentUser();
    // Checked before the dereference below; nothing has been sent at this point and neither
    // callback will run.
    if (!oUser)
        throw std::logic_error("no user");
    sessionCommunicator().sendHTTPRequest(periodicitiesRequest(*oUser), std::move(onResult), std::move(onFailure));
}

void MarketWatchWebRequests::sendHelpFileUrl(ResultCallback onResult, FailureCallback onFailure)
{
    sessionCommunicator().sendHTTPRequest(helpFileUrlRequest(), std::move(onResult), std::move(onFailure));
}
