// The request builders and senders of User: the trading-protocol session requests and the
// web-server requests of the second factor, password, PTN, notices and analytics.
#include "bl/user/User.h"

#include <stdexcept>

#include "bl/user/RequestText.h"
#include "common/Clock.h"
#include "common/Constants.h"
#include "common/Utilities.h"

namespace {

using C = Constants;

QString transactionId(const QString &sUserId)
{
    return sUserId + C::C_S_TRANSACTIONID_DELIMITER + Utilities::getDateTime(Clock::now(), Utilities::DATETIME_ddMMyyhhmmss);
}

QString flagText(bool bFlag)
{
    return bFlag ? QStringLiteral("1") : QStringLiteral("0");
}

// The user the in-session requests speak for; they make no sense without one.
const User &sessionUser(const SessionLink &oLink)
{
    const User *user = oLink.currentUser();
    if (!user)
        throw std::logic_error("no user in session");
    return *user;
}

// The requests made before or beside the session go to the web server, opening a channel to it
// when there is none.
void sendToWebServer(SessionLink &oLink, const QString &sRequest, SessionLink::ResultCallback onResult,
                     SessionLink::FailureCallback onFailure)
{
    oLink.ensureCommunicator(C::C_S_WEBSERVER_URL);
    oLink.sendHTTPRequest(sRequest, std::move(onResult), std::move(onFailure));
}

} // namespace

QString User::createLoginRequest() const
{
    RequestText request = RequestText::withHeader(C::C_V_MSGCODES_LOGIN_REQUEST);
    request.field(C::C_V_TAG_USERID, sUserId).field(C::C_V_TAG_PWD, sPassword);
    if (!sNewPassword.isEmpty())
        request.field(C::C_V_TAG_NEWPWD, sNewPassword);
    request.field(C::C_V_TAG_CONNECTION_TYPE, C::C_S_CONNECTIONTYPE)
        .field(C::C_V_TAG_LOGONTRANSACTIONID, transactionId(sUserId))
        .field(C::C_V_TAG_MOBILE_NO, sMobileNo)
        .field(C::C_V_TAG_GROUPID, sGroupId)
        .field(C::C_V_TAG_TAVIXLOGONTAG, iApplicationMode)
        .field(C::C_V_TAG_TC_CHECKED, flagText(bTermsAndConditionChecked));
    return Utilities::setMessageLength(request.withoutLastDelimiter());
}

QString User::createSocketLoginRequest(bool aBroadCast, bool aSBS) const
{
    RequestText request =
        RequestText::withHeader(aBroadCast ? C::C_V_MSGCODES_LOGIN_REQUEST : C::C_V_MSGCODES_SOCKET_CONNECTION_REQUEST);
    request.field(C::C_V_TAG_USERID, sUserId)
        .field(C::C_V_TAG_PWD, aSBS ? oUserInfo.getSBS_MISPassword() : QString())
        .field(C::C_V_TAG_SESSIONID, sQJToken)
        .field(C::C_V_TAG_GROUPID, sGroupId)
        .field(C::C_V_TAG_CONNECTION_TYPE, C::C_S_CONNECTIONTYPE)
        .field(C::C_V_TAG_MOBILE_NO, sMobileNo);
    if (aSBS)
        request.field(C::C_V_TAG_TAVIXLOGONTAG, iApplicationMode);
    return Utilities::setMessageLength(request.withoutLastDelimiter());
}

QString User::createLogoutRequest() const
{
    RequestText request = RequestText::withHeader(C::C_V_MSGCODES_LOGOFFREQUEST);
    request.field(C::C_V_TAG_USERID, sUserId)
        .field(C::C_V_TAG_GROUPID, sGroupId)
        .field(C::C_V_TAG_SESSIONID, sQJToken)
        .field(C::C_V_TAG_QJ_PROFILE_CON, oUserInfo.getQJProfileDBConString())
        .field(C::C_V_TAG_QJ_MSMQ_PATH, oUserInfo.getQJMsmqpath());
    return Utilities::setMessageLength(request.withoutLastDelimiter());
}

QString User::createForceLogoutRequest() const
{
    // The force logoff goes with the "#" placeholder in tag 65: the server takes it that way.
    RequestText request = RequestText::withHeader(C::C_V_MSGCODES_FORCE_LOGOFF_REQUEST);
    request.field(C::C_V_TAG_USERID, sUserId).field(C::C_V_TAG_PWD, sPassword);
    if (!sNewPassword.isEmpty())
        request.field(C::C_V_TAG_NEWPWD, sNewPassword);
    request.field(C::C_V_TAG_GROUPID, sGroupId)
        .field(C::C_V_TAG_TAVIXLOGONTAG, iApplicationMode)
        .field(C::C_V_TAG_TC_CHECKED, flagText(bTermsAndConditionChecked));
    return request.withoutLastDelimiter();
}

QString User::createAnalyticsRequest(int iApplicationKind, int iDeviceOS) const
{
    RequestText request = RequestText::withHeader(C::C_V_MSGCODES_ANALYTICS);
    request.field(C::C_V_TAG_USERID, sUserId)
        .field(C::C_V_TAG_GROUPID, sGroupId)
        .field(C::C_V_TAG_DEVICEOS, iDeviceOS)
        .field(C::C_V_TAG_APPLICATION, iApplicationKind);
    return Utilities::setMessageLength(request.withoutLastDelimiter());
}

QString User::CreateKeepAliveRequest(const User &oUser)
{
    RequestText request = RequestText::withHeader(C::C_V_MSGCODES_KEEPALIVE_REQUEST);
    request.field(C::C_V_TAG_SESSIONID, oUser.sQJToken);
    return Utilities::setMessageLength(request.withoutLastDelimiter());
}

QString User::CreateKeepAliveRequest()
{
    return CreateKeepAliveRequest(sessionUser(SessionLink::application()));
}

QString User::createSecondLevelAuthStatusRequest(const QString &sUserId, const QString &sGroupId, bool bFromChangePwd)
{
    RequestText request = RequestText::withCodeField(C::C_V_MSGCODES_SECONDLEVEL_AUTH_STATUS);
    request.field(C::C_V_TAG_USERID, sUserId)
        .field(C::C_V_TAG_GROUPID, sGroupId)
        .field(C::C_V_TAG_FROM_CHANGE_PWD, flagText(bFromChangePwd));
    return request.withoutLastDelimiter();
}

QString User::createSecondLevelAuthRequest(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                           const QString &sCode, bool bRequestLevel, int iPurpose)
{
    RequestText request = RequestText::withCodeField(C::C_V_MSGCODES_SSO_SECONDLEVEL_AUTH_REQUEST);
    request.field(C::C_V_TAG_USERID, sUserId).field(C::C_V_TAG_GROUPID, sGroupId);
    // A password change at login has no session yet.
    if (iPurpose != C::SecondLevelAuth_ChangePwd)
        request.field(C::C_V_TAG_SESSIONID, sSessionToken);
    request.typedField(C::C_V_TAG_SECONDLEVEL_OTP1, sCode)
        .field(C::C_V_TAG_SECONDLEVEL_REQLEVEL, bRequestLevel ? QStringLiteral("true") : QStringLiteral("false"))
        .field(C::C_V_TAG_SSO_LOGIN_SESSION, iPurpose);
    return request.withoutLastDelimiter();
}

QString User::createSecondLevelSyncRequest(const QString &sUserId, const QString &sGroupId, const QString &sFirstToken,
                                           const QString &sSecondToken)
{
    RequestText request = RequestText::withCodeField(C::C_V_MSGCODES_SECONDLEVEL_SYNC_REQUEST);
    request.field(C::C_V_TAG_USERID, sUserId)
        .field(C::C_V_TAG_GROUPID, sGroupId)
        .typedField(C::C_V_TAG_SECONDLEVEL_OTP1, sFirstToken)
        .typedField(C::C_V_TAG_SECONDLEVEL_OTP2, sSecondToken);
    return request.withoutLastDelimiter();
}

QString User::createRegenerateCipherRequest(const QString &sUserId, const QString &sGroupId)
{
    RequestText request = RequestText::withCodeField(C::C_V_MSGCODES_REGENERATE_CIPHER);
    request.field(C::C_V_TAG_USERID, sUserId).field(C::C_V_TAG_GROUPID, sGroupId);
    return request.withoutLastDelimiter();
}

QString User::createChangePTNRequest(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                     const QString &sPTN, const QString &sNewPTN)
{
    RequestText request = RequestText::withCodeField(C::C_V_CHANGE_PTN);
    request.field(C::C_V_TAG_USERID, sUserId)
        .field(C::C_V_TAG_GROUPID, sGroupId)
        .field(C::C_V_TAG_SESSIONID, sSessionToken)
        .typedField(C::C_V_TAG_PTN, sPTN)
        .typedField(C::C_V_TAG_NEW_PTN, sNewPTN);
    return request.withoutLastDelimiter();
}

QString User::createChangePasswordRequest(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                          const QString &sOldPwd, const QString &sNewPwd, const QString &sMobileNo,
                                          int iApplicationMode)
{
    RequestText request = RequestText::withHeader(C::C_V_MSGCODES_CHAGNEPASSWD_REQUEST);
    request.field(C::C_V_TAG_USERID, sUserId).field(C::C_V_TAG_PWD, sOldPwd);
    if (!sNewPwd.isEmpty())
        request.field(C::C_V_TAG_NEWPWD, sNewPwd);
    request.field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_CONNECTION_TYPE, C::C_S_CONNECTIONTYPE)
        .field(C::C_V_TAG_LOGONTRANSACTIONID, transactionId(sUserId))
        .field(C::C_V_TAG_MOBILE_NO, sMobileNo)
        .field(C::C_V_TAG_GROUPID, sGroupId)
        .field(C::C_V_TAG_TAVIXLOGONTAG, iApplicationMode);
    // Its last field stays closed, so the version trailer follows without an empty field.
    return Utilities::setMessageLength(request.withLastDelimiter());
}

QString User::createNoticeDetailsRequest(const User &oUser)
{
    RequestText request = RequestText::withCodeField(C::C_V_MSGCODES_GET_NOTICE_DETAILS);
    request.field(C::C_V_TAG_USERID, oUser.sUserId)
        .field(C::C_V_TAG_GROUPID, oUser.sGroupId)
        .field(C::C_V_TAG_SESSIONID, oUser.sQJToken)
        .field(C::C_V_TAG_QJ_PROFILE_CON, oUser.oUserInfo.getQJProfileDBConString());
    return request.withoutLastDelimiter();
}

QString User::createNoticeStatusRequest(const User &oUser, const QString &sNoticeId, int iStatus, int iApplicationKind)
{
    RequestText request = RequestText::withCodeField(C::C_V_MSGCODES_SET_NOTICE_STATUS);
    request.field(C::C_V_TAG_USERID, oUser.sUserId)
        .field(C::C_V_TAG_GROUPID, oUser.sGroupId)
        .field(C::C_V_TAG_SESSIONID, oUser.sQJToken)
        .field(QStringLiteral("NoticeId"), sNoticeId)
        .field(C::C_V_TAG_NOTICE_STATUS, iStatus)
        .field(C::C_V_TAG_AN_APP, iApplicationKind)
        .field(C::C_V_TAG_QJ_PROFILE_CON, oUser.oUserInfo.getQJProfileDBConString());
    return request.withoutLastDelimiter();
}

void User::GetSecondLevelAuthStatus(const QString &sUserId, const QString &sGroupId, bool bFromChangePwd,
                                    ResultCallback onResult, FailureCallback onFailure, SessionLink &oLink)
{
    const QString sRequest = createSecondLevelAuthStatusRequest(sUserId, sGroupId, bFromChangePwd);
    sendToWebServer(oLink, sRequest, std::move(onResult), std::move(onFailure));
}

void User::GetSecondLevelAuthResponse(const QString &sUserId, const QString &sGroupId, const QString &sCode,
                                      bool bRequestLevel, int iPurpose, ResultCallback onResult, FailureCallback onFailure,
                                      SessionLink &oLink)
{
    const QString sToken = iPurpose == C::SecondLevelAuth_ChangePwd ? QString() : sessionUser(oLink).sQJToken;
    const QString sRequest = createSecondLevelAuthRequest(sUserId, sGroupId, sToken, sCode, bRequestLevel, iPurpose);
    sendToWebServer(oLink, sRequest, std::move(onResult), std::move(onFailure));
}

void User::GetSecondLevelSyncResponse(const QString &sUserId, const QString &sGroupId, const QString &sFirstToken,
                                      const QString &sSecondToken, ResultCallback onResult, FailureCallback onFailure,
                                      SessionLink &oLink)
{
    const QString sRequest = createSecondLevelSyncRequest(sUserId, sGroupId, sFirstToken, sSecondToken);
    sendToWebServer(oLink, sRequest, std::move(onResult), std::move(onFailure));
}

void User::GetChangePTNResponse(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                const QString &sPTN, const QString &sNewPTN, ResultCallback onResult,
                                FailureCallback onFailure, SessionLink &oLink)
{
    const QString sRequest = createChangePTNRequest(sUserId, sGroupId, sSessionToken, sPTN, sNewPTN);
    sendToWebServer(oLink, sRequest, std::move(onResult), std::move(onFailure));
}

void User::SendChangePasswordReqeust(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                     const QString &sOldPwd, const QString &sNewPwd, ResultCallback onResult,
                                     FailureCallback onFailure, SessionLink &oLink)
{
    const User &user = sessionUser(oLink);
    const QString sRequest = createChangePasswordRequest(sUserId, sGroupId, sSessionToken, sOldPwd, sNewPwd, user.sMobileNo,
                                                         user.iApplicationMode);
    sendToWebServer(oLink, sRequest, std::move(onResult), std::move(onFailure));
}

void User::GetRegenerateCipherResponse(const QString &sUserId, const QString &sGroupId, ResultCallback onResult,
                                       FailureCallback onFailure, SessionLink &oLink)
{
    const QString sRequest = createRegenerateCipherRequest(sUserId, sGroupId);
    sendToWebServer(oLink, sRequest, std::move(onResult), std::move(onFailure));
}

void User::getNoticeDetails(ResultCallback onResult, FailureCallback onFailure, SessionLink &oLink)
{
    oLink.sendHTTPRequest(createNoticeDetailsRequest(sessionUser(oLink)), std::move(onResult), std::move(onFailure));
}

void User::saveNoticeStatus(const QString &sNoticeId, int iStatus, int iApplicationKind, ResultCallback onResult,
                            FailureCallback onFailure, SessionLink &oLink)
{
    oLink.sendHTTPRequest(createNoticeStatusRequest(sessionUser(oLink), sNoticeId, iStatus, iApplicationKind),
                          std::move(onResult), std::move(onFailure));
}
