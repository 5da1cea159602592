#include "bl/user/User.h"

#include <QPointer>

#include <cmath>
#include <exception>

#include "bl/user/LoginResponseParser.h"
#include "bl/user/RequestText.h"
#include "common/Constants.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"

namespace {

const QString className = QStringLiteral("User");

// Socket-login statuses that log the socket in; 10006 is accepted by the web login only.
bool isSocketLoginSuccess(int iStatus)
{
    return iStatus == Constants::C_V_LOGIN_SUCCESS || iStatus == Constants::C_V_LOGIN_PWD_EXP_IN_DAYS ||
           iStatus == Constants::C_V_LOGIN_PWD_ACCOUNT_EXPIRES_IN_DAYS ||
           iStatus == Constants::C_V_LOGIN_ACCOUNT_EXPIRES_IN_DAYS;
}

template <typename F>
auto traced(const char *sMethod, F &&body)
{
    try {
        return body();
    } catch (const std::exception &e) {
        // Exception texts here name tags and steps, never the values of fields.
        Utilities::writeTrace(lcBl(), className, QString::fromLatin1(sMethod), QString::fromUtf8(e.what()));
        throw;
    }
}

} // namespace

User::User(const QString &aUserId, const QString &aPwd, const QString &aNewpwd, const QString &aGroupId,
           const QString &aMobileNo, int aLoginMode, int aApplicationMode, bool aTermsAndConditionChecked,
           SessionLink &oLink)
    : oLink(oLink), iLoginMode(aLoginMode), iApplicationMode(aApplicationMode), sUserId(aUserId),
      sPassword(Utilities::replaceWithAlphaBetaChar(aPwd)), sNewPassword(Utilities::replaceWithAlphaBetaChar(aNewpwd)),
      sGroupId(aGroupId), sMobileNo(aMobileNo), bTermsAndConditionChecked(aTermsAndConditionChecked)
{
    traced("User", [&] {
        oUserInfo.setWebServer(Constants::C_S_WEBSERVER_URL);
        oLink.replaceCommunicator(oUserInfo.getWebServer());
        sendLoginRequest();
    });
    oLink.registerUser(this);
    bSendLoginRequest = true;
}

User::~User() = default;

void User::sendLoginRequest()
{
    const QString sRequest = createLoginRequest();
    // Whatever the chosen mode, the login itself goes by HTTP on the web-server address.
    SocketEndpoints lite;
    lite.iLoginMode = Constants::C_V_MODE_LITE;
    oLink.initiateSocketCH(lite, {}, {}, {}, {});
    oLink.sendInteractiveRequest(sRequest);
}

void User::setBrokerageDetails(const QString &value)
{
    if (!value.isEmpty())
        sBrokerageDetails = value;
}

void User::processLoginResponse(const QString &sResponse)
{
    LoginResponseParser(*this, oLink).parse(sResponse);
}

std::shared_ptr<ProfileRecord> User::getProfile(const QString &sProfileId) const
{
    for (const auto &profile : alProfileList) {
        if (profile && profile->getProfileId() == sProfileId)
            return profile;
    }
    return nullptr;
}

void User::updateProfilelist(const std::shared_ptr<ProfileRecord> &oProfile)
{
    const QString sId = oProfile->getProfileId();
    for (auto &profile : alProfileList) {
        if (profile && profile->getProfileId() == sId) {
            profile = oProfile;
            return;
        }
    }
    alProfileList.append(oProfile);
}

void User::setMarketProtection(const QString &sText)
{
    if (sText.size() <= 1)
        return;
    QList<QPair<int, double>> pairs;
    for (const QString &entry : sText.split(Constants::C_S_MULTIRESP_DELIMITER)) {
        const QStringList parts = entry.split(Constants::C_S_NAMEVALUE_DELIMITER);
        if (parts.size() < 2)
            continue;
        pairs.append({leadingInteger(parts.at(0)), leadingReal(parts.at(1))});
    }
    aMarketProtectionPercentage = pairs;
}

int User::getMarketProtection(int iMappedSegmentId) const
{
    if (!aMarketProtectionPercentage)
        return 0;
    for (const auto &pair : *aMarketProtectionPercentage) {
        if (pair.first == iMappedSegmentId) {
            // The percentage comes from the server: a value no integer can hold reads as none
            // rather than as an undefined conversion.
            const double dPercent = pair.second;
            if (!std::isfinite(dPercent) || dPercent >= 2147483648.0 || dPercent <= -2147483649.0)
                return 0;
            return static_cast<int>(dPercent);
        }
    }
    return 0;
}

bool User::isNewAllowed() const
{
    const bool bDeviceAllows = Constants::C_S_DEVICE_TYPE == QLatin1StringView("M") ? Constants::C_V_NEWS_ALLOWED_MOBILE
                                                                                    : Constants::C_V_NEWS_ALLOWED_TABLET;
    return bDeviceAllows && !sNewsVendorId.isEmpty() && !sNewsCategories.isEmpty();
}

void User::sendLogoutRequest()
{
    // On a channel of its own: the session end that follows closes the session's channels at once.
    traced("sendLogoutRequest", [&] { oLink.sendDetachedHTTPRequest(oUserInfo.getWebServer(), createLogoutRequest()); });
}

void User::getNoticeDetails(std::function<void(const QString &)> onResult, std::function<void()> onFailure)
{
    oLink.sendHTTPRequest(createNoticeDetailsRequest(*this), std::move(onResult), std::move(onFailure));
}

bool User::sendForceLogoutRequest()
{
    return traced("sendForceLogoutRequest", [&] {
        oLink.sendInteractiveRequest(createForceLogoutRequest());
        return true;
    });
}

void User::sendSocketLoginRequest(bool aBroadCast, bool aSBS)
{
    traced("sendSocketLoginRequest", [&] {
        const QString sRequest = createSocketLoginRequest(aBroadCast, aSBS);
        if (aBroadCast)
            oLink.sendBroadcastRequest(sRequest);
        else
            oLink.sendInteractiveRequest(sRequest);
    });
}

void User::processSocketLoginResponse(const QString &aResponse, bool aBroadCast)
{
    traced("processSocketLoginResponse", [&] {
        const QStringList fields = aResponse.split(Constants::C_S_FIELD_DELIMITER);
        const int iStatus = leadingInteger(Utilities::FindValue(fields, Constants::C_V_TAG_LOGONSTATUS));
        if (!isSocketLoginSuccess(iStatus)) {
            sendLogoutRequest();
            return;
        }
        const QString sKey =
            Constants::bEncryption ? Utilities::FindValue(fields, Constants::C_V_TAG_ENCRYPTKEY).trimmed() : QString();
        if (aBroadCast) {
            bBroadcastPortConnect = true;
            oLink.setBroadCastLogin(true, sKey);
            return;
        }
        bIntractivePortConnect = true;
        sLastLoginDateTime = Utilities::FindValue(fields, Constants::C_V_TAG_LAST_LOGON_TIME).trimmed();
        oLink.setInteractiveLogin(true, sKey);
        if (oUserInfo.isMultiQJ())
            sendSocketLoginRequest(true, oUserInfo.isSBS());
    });
}

void User::socketConnectSuccess()
{
    if (iLoginMode != Constants::C_V_MODE_STREAMING)
        return;
    bIntractivePortConnect = false;
    sendSocketLoginRequest(false);
}

void User::socketConnectBCASTSuccess()
{
    if (iLoginMode == Constants::C_V_MODE_STREAMING)
        bBroadcastPortConnect = false;
    if (Constants::BCAST_REQ_2BSENT_EXPLICITLY) {
        // The login sent after the interactive reply was dropped; this one goes without SBS fields.
        sendSocketLoginRequest(true);
        Constants::BCAST_REQ_2BSENT_EXPLICITLY = false;
    }
}

void User::socketConnectBCASTFailed()
{
    // During login the screen keeps waiting for the broadcast reply.
}

void User::socketConnectBCASTFailedForReconnection()
{
    oLink.sendLogoutRequest();
}

SocketEndpoints User::storedEndpoints(bool bReinitiate) const
{
    SocketEndpoints endpoints;
    endpoints.sInteractiveAddress = oUserInfo.getQJInteractiveIPAddress();
    endpoints.iInteractivePort = oUserInfo.getQJInteractivePort();
    endpoints.sBroadcastAddress = oUserInfo.getQJBroadcastIPAddress();
    endpoints.iBroadcastPort = oUserInfo.getQJBroadcastPort();
    endpoints.iLoginMode = iLoginMode;
    endpoints.bMultiServer = oUserInfo.isMultiQJ();
    endpoints.bReinitiate = bReinitiate;
    return endpoints;
}

SessionLink::SocketCallback User::callback(void (User::*method)())
{
    return [user = QPointer<User>(this), method] {
        if (user)
            (user.data()->*method)();
    };
}

void User::reconnectSocket()
{
    traced("reconnectSocket", [&] {
        oLink.initiateSocketCH(storedEndpoints(true), callback(&User::socketConnectSuccess), {},
                               callback(&User::socketConnectBCASTSuccess),
                               callback(&User::socketConnectBCASTFailedForReconnection));
    });
}

void User::reconnectSocket(SessionLink::SocketCallback onConnectFailed)
{
    traced("reconnectSocket", [&] {
        oLink.initiateSocketCH(storedEndpoints(true), callback(&User::socketConnectSuccess), onConnectFailed,
                               callback(&User::socketConnectBCASTSuccess), onConnectFailed);
    });
}

void User::changeSocketToDisconnect()
{
    bIntractivePortConnect = false;
    bBroadcastPortConnect = false;
}

void User::sendAnalyticsRequest(int iApplicationKind, int iDeviceOS)
{
    try {
        oLink.sendHTTPRequest(createAnalyticsRequest(iApplicationKind, iDeviceOS));
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcBl(), className, QStringLiteral("sendAnalyticsRequest"), QString::fromUtf8(e.what()));
    }
}

bool User::removeEventListener(const EventListenerToken &token)
{
    return token.target() == this && EventTarget::removeEventListener(token);
}

bool User::dispatchEvent(EventBase &event)
{
    return EventTarget::dispatchEvent(this, event, EventTarget::Reach::TargetOnly);
}

bool User::hasEventListener(const QString &type) const
{
    return EventTarget::hasEventListener(this, type);
}

bool User::willTrigger(const QString &type) const
{
    return hasEventListener(type);
}
