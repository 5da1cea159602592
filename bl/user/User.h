#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

#include "bl/IndexObject.h"
#include "bl/user/ApplicationUser.h"
#include "bl/user/SessionLink.h"
#include "bl/user/LoginReplySections.h"
#include "bl/user/ProfileList.h"
#include "bl/user/SessionLink.h"
#include "bl/user/UserInfo.h"
#include "common/AllowedListsSource.h"
#include "common/EventTarget.h"

// The session object: what the user typed at login and what the login reply returned, the
// session-level requests of the trading protocol (login, socket logins, keep-alive, logout, force
// logoff, second factor, password, PTN, notices, analytics) and the logins on the two sockets.
// A new one is made for every login attempt; the application owns it from its registration on.
class User : public QObject, public AllowedListsSource, public ApplicationUser
{
    Q_OBJECT
public:
    // Stores the typed values (passwords with the protected characters), puts a new communicator
    // on the web-server address in place of the application's, sends the login request 101 and
    // registers itself as the application's user. A failure reaches the caller and the
    // application keeps its previous user.
    User(const QString &aUserId, const QString &aPwd, const QString &aNewpwd, const QString &aGroupId,
         const QString &aMobileNo, int aLoginMode, int aApplicationMode, bool aTermsAndConditionChecked,
         SessionLink &oLink = SessionLink::application());
    ~User() override;

    // --- Accessors ---
    const QString &getUserId() const { return sUserId; }
    const QString &getGroupId() const { return sGroupId; }
    const QString &getUserCode() const { return sUserCode; }
    const QString &getQJToken() const { return sQJToken; }
    UserInfo &getUserInfo() { return oUserInfo; }
    const UserInfo &getUserInfo() const { return oUserInfo; }
    int getLoginMode() const override { return iLoginMode; }
    void setLoginMode(int aLoginMode) { iLoginMode = aLoginMode; }
    int getApplicationMode() const { return iApplicationMode; }
    const QString &getMobileNo() const { return sMobileNo; }
    bool isSendLoginRequest() const { return bSendLoginRequest; }
    bool isLogonSuccess() const override { return bLogonSuccess; }
    int getAuthCode() const { return iAuthCode; }
    const QString &getAuthMsg() const { return sAuthMsg; }
    bool isIntractivePortConnect() const { return bIntractivePortConnect; }
    bool isBroadcastPortConnect() const { return bBroadcastPortConnect; }
    const QString &getGroupCode() const { return sGroupCode; }
    const QString &getUserName() const { return sUserName; }
    const QString &getLastLoginDateTime() const { return sLastLoginDateTime; }
    const QString &getDaysToExpire() const { return sDaysToExpire; }
    const QString &getDefaultProductType() const { return sDefaultProductType; }
    bool isTermsAndConditionChecked() const { return bTermsAndConditionChecked; }

    QList<int> getExchangeAllowed() const override { return iExchangeAllowed; }
    std::optional<QList<int>> getLoginAllowed() const override { return iLoginAllowed; }
    const std::optional<QStringList> &getProductAllowedForUser() const { return saProductAllowedForUser; }
    std::optional<QStringList> getCRPProductAllowedForUser() const override { return saCRPProductTypeAllowedForUser; }

    bool is2FALoginEnabled() const { return b2FALoginEnabled; }
    bool is2FATransEnabled() const { return b2FATransEnabled; }
    bool isCipherLnkEnabled() const { return bIsCipherLnkEnabled; }
    int getClipherValidity() const { return iClipherValidity; }
    const QString &getCipherLoginMessage() const { return strCipherLoginMessage; }
    int getVendorId() const { return iVendorID; }

    const QString &getNSEEQParticipantID() const { return sNSEEQParticipantID; }
    void setNSEEQParticipantID(const QString &value) { sNSEEQParticipantID = value; }
    const QString &getNSEDERVParticipantID() const { return sNSEDERVParticipantID; }
    void setNSEDERVParticipantID(const QString &value) { sNSEDERVParticipantID = value; }
    const QString &getBSEPartType() const { return sBSEPartType; }
    void setBSEPartType(const QString &value) { sBSEPartType = value; }
    const QString &getNSXDERVParticipantID() const { return sNSXDERVParticipantID; }
    const QString &getDGCXDERVParticipantID() const { return sDGCXDERVParticipantID; }
    void setDGCXDERVParticipantID(const QString &value) { sDGCXDERVParticipantID = value; }
    const QString &getBSECDXParticipantID() const { return sBSECDXParticipantID; }
    void setBSECDXParticipantID(const QString &value) { sBSECDXParticipantID = value; }

    const QString &getBrokerageDetails() const { return sBrokerageDetails; }
    // An empty text keeps the details there are.
    void setBrokerageDetails(const QString &value);
    bool getBannedScripStatusUserConfig() const { return bBannedScripUserStatus; }
    void setBannedScripStatusUserConfig(bool value) { bBannedScripUserStatus = value; }
    const QString &getIndexListString() const { return bIndexListString; }
    void setIndexListString(const QString &value) { bIndexListString = value; }
    const QStringList &getNewsVendorId() const { return sNewsVendorId; }
    const QStringList &getNewsCategories() const { return sNewsCategories; }
    const QString &getIISSessionId() const { return sIISSessionId; }
    const QString &getCOLToolTipMessage() const { return strCOLToolTipMessage; }
    void setCOLToolTipMessage(const QString &value) { strCOLToolTipMessage = value; }
    const QString &getOrderDetailsMessage() const { return strOrderDetailsMessage; }
    void setOrderDetailsMessage(const QString &value) { strOrderDetailsMessage = value; }
    bool isNSEFAOCOLAllowed() const { return bNSEFAOCOLAllowed; }

    ProfileList &getProfileList() { return alProfileList; }
    const ProfileList &getProfileList() const { return alProfileList; }
    const QString &getDefaultProfileId() const { return sDefaultProfileId; }
    void setDefaultProfileId(const QString &value) { sDefaultProfileId = value; }
    int getPrevNosofProfile() const { return iPrevNosofProfile; }
    void setPrevNosofProfile(int value) { iPrevNosofProfile = value; }
    const QList<IndexObject> &getIndexListArray() const { return aIndexList; }
    void setIndexListArray(const QList<IndexObject> &value) { aIndexList = value; }

    // The sections of the login reply that no section parser took, as they came.
    const QStringList &getUnparsedProfileRows() const { return aUnparsedProfileRows; }
    const QStringList &getUnparsedOrderRows() const { return aUnparsedOrderRows; }
    const QStringList &getUnparsedTradeRows() const { return aUnparsedTradeRows; }
    const std::optional<QString> &getUnparsedMarketStatus() const { return sUnparsedMarketStatus; }
    void setUnparsedMarketStatus(const QString &value) { sUnparsedMarketStatus = value; }

    // --- Login reply (the parse is LoginResponseParser's) ---
    void processLoginResponse(const QString &sResponse);
    // The first profile with the id, or nullptr.
    std::shared_ptr<ProfileRecord> getProfile(const QString &sProfileId) const;
    // Replaces the profile with the same id in its place, or appends it.
    void updateProfilelist(const std::shared_ptr<ProfileRecord> &oProfile);

    // --- Settings of the login reply ---
    // Pairs of mapped segment id and limit in hundredths of a percent separated by "#"; a text of
    // one character or less keeps the list there is.
    void setMarketProtection(const QString &sText);
    // The limit of the segment, its fraction cut off; 0 without one.
    int getMarketProtection(int iMappedSegmentId) const;
    bool isNewAllowed() const;

    // --- Session requests ---
    // Without callbacks: its reply and every failure of the channel are ignored.
    void sendLogoutRequest() override;
    // The notices request -64 of this user.
    void getNoticeDetails(std::function<void(const QString &)> onResult, std::function<void()> onFailure) override;
    bool sendForceLogoutRequest();
    void sendSocketLoginRequest(bool aBroadCast, bool aSBS = false);
    void processSocketLoginResponse(const QString &aResponse, bool aBroadCast);
    void socketConnectSuccess();
    void socketConnectBCASTSuccess();
    void socketConnectBCASTFailed();
    void socketConnectBCASTFailedForReconnection();
    void reconnectSocket();
    // As reconnectSocket, for a lost link: a socket that will not connect calls `onConnectFailed`,
    // and what follows is the caller's (the session stays).
    void reconnectSocket(SessionLink::SocketCallback onConnectFailed);
    void changeSocketToDisconnect();
    // The analytics request -36; every failure of its own is swallowed.
    void sendAnalyticsRequest(int iApplicationKind, int iDeviceOS);

    // --- Builders: the finished texts, sent by the operations above ---
    QString createLoginRequest() const;
    QString createSocketLoginRequest(bool aBroadCast, bool aSBS = false) const;
    QString createLogoutRequest() const;
    QString createForceLogoutRequest() const;
    QString createAnalyticsRequest(int iApplicationKind, int iDeviceOS) const;
    // The keep-alive 1000 of the user; without one, of the application's current user.
    static QString CreateKeepAliveRequest(const User &oUser);
    static QString CreateKeepAliveRequest();

    // --- Second factor, password, PTN and notices (class operations) ---
    // Values that the user typed (codes, tokens, PTNs) may not hold "|" or "=": the builders
    // refuse them with std::invalid_argument and nothing is sent.
    static QString createSecondLevelAuthStatusRequest(const QString &sUserId, const QString &sGroupId, bool bFromChangePwd);
    static QString createSecondLevelAuthRequest(const QString &sUserId, const QString &sGroupId,
                                                const QString &sSessionToken, const QString &sCode, bool bRequestLevel,
                                                int iPurpose);
    static QString createSecondLevelSyncRequest(const QString &sUserId, const QString &sGroupId, const QString &sFirstToken,
                                                const QString &sSecondToken);
    static QString createRegenerateCipherRequest(const QString &sUserId, const QString &sGroupId);
    static QString createChangePTNRequest(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                          const QString &sPTN, const QString &sNewPTN);
    // The passwords arrive with the protected characters already applied.
    static QString createChangePasswordRequest(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                               const QString &sOldPwd, const QString &sNewPwd, const QString &sMobileNo,
                                               int iApplicationMode);
    static QString createNoticeDetailsRequest(const User &oUser);
    static QString createNoticeStatusRequest(const User &oUser, const QString &sNoticeId, int iStatus, int iApplicationKind);

    using ResultCallback = SessionLink::ResultCallback;
    using FailureCallback = SessionLink::FailureCallback;
    // Each sends with the link's web-server channel; those used before login first create the
    // application's communicator when it has none.
    static void GetSecondLevelAuthStatus(const QString &sUserId, const QString &sGroupId, bool bFromChangePwd,
                                         ResultCallback onResult, FailureCallback onFailure = {},
                                         SessionLink &oLink = SessionLink::application());
    static void GetSecondLevelAuthResponse(const QString &sUserId, const QString &sGroupId, const QString &sCode,
                                           bool bRequestLevel, int iPurpose, ResultCallback onResult,
                                           FailureCallback onFailure = {}, SessionLink &oLink = SessionLink::application());
    static void GetSecondLevelSyncResponse(const QString &sUserId, const QString &sGroupId, const QString &sFirstToken,
                                           const QString &sSecondToken, ResultCallback onResult,
                                           FailureCallback onFailure = {}, SessionLink &oLink = SessionLink::application());
    static void GetChangePTNResponse(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                     const QString &sPTN, const QString &sNewPTN, ResultCallback onResult,
                                     FailureCallback onFailure = {}, SessionLink &oLink = SessionLink::application());
    static void SendChangePasswordReqeust(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                          const QString &sOldPwd, const QString &sNewPwd, ResultCallback onResult,
                                          FailureCallback onFailure = {}, SessionLink &oLink = SessionLink::application());
    static void GetRegenerateCipherResponse(const QString &sUserId, const QString &sGroupId, ResultCallback onResult,
                                            FailureCallback onFailure = {}, SessionLink &oLink = SessionLink::application());
    // The notices request of the link's current user (the member form above uses this user's link).
    static void getNoticeDetails(ResultCallback onResult, FailureCallback onFailure, SessionLink &oLink);
    static void saveNoticeStatus(const QString &sNoticeId, int iStatus, int iApplicationKind, ResultCallback onResult,
                                 FailureCallback onFailure, SessionLink &oLink = SessionLink::application());

    // --- Change notification of the profile list ---
    template <typename... Args>
    EventListenerToken addEventListener(const QString &type, Args &&...args)
    {
        return EventTarget::addEventListener(this, type, std::forward<Args>(args)...);
    }
    bool removeEventListener(const EventListenerToken &token);
    bool dispatchEvent(EventBase &event);
    bool hasEventListener(const QString &type) const;
    bool willTrigger(const QString &type) const;

private:
    friend class LoginResponseParser;
    friend class LoginSettingsRows;

    void sendLoginRequest();
    SocketEndpoints storedEndpoints(bool bReinitiate) const;
    // The callbacks handed to the communicator outlive no user.
    SessionLink::SocketCallback callback(void (User::*method)());

    SessionLink &oLink;

    QString sLastLoginDateTime;
    QString sDaysToExpire;
    UserInfo oUserInfo;
    int iLoginMode = -1;
    int iApplicationMode = 0;
    QString sUserId;
    QString sPassword;
    QString sNewPassword;
    QString sUserName;
    QString sGroupId;
    QString sMobileNo;
    QString sUserCode;
    // Never written to a store, a trace or a message text other than the requests.
    QString sQJToken;
    int iAuthCode = 0;
    QString sAuthMsg;
    QString sGroupCode;
    QList<int> iExchangeAllowed;
    std::optional<QList<int>> iLoginAllowed;
    std::optional<QStringList> saProductAllowedForUser;
    std::optional<QStringList> saCRPProductTypeAllowedForUser;
    QString sDefaultProductType;
    bool bStreamingAllow = false;
    bool bIntractivePortConnect = false;
    bool bBroadcastPortConnect = false;
    bool bSendLoginRequest = false;
    QString sDefaultProfileId;
    bool bLogonSuccess = false;
    bool bTermsAndConditionChecked = false;
    QString sNSEEQParticipantID;
    QString sNSEDERVParticipantID;
    QString sNSXDERVParticipantID;
    QString sDGCXDERVParticipantID;
    QString sBrokerageDetails;
    bool bBannedScripUserStatus = false;

public:
    bool bBannedScripSettings = true;

private:
    QString bIndexListString;
    QString sBSEPartType;

public:
    ProfileList alProfileList;
    int iPrevNosofProfile = 0;

private:
    bool b2FALoginEnabled = false;
    bool b2FATransEnabled = false;
    bool bIsCipherLnkEnabled = false;
    int iClipherValidity = 0;
    QString strCipherLoginMessage;
    int iVendorID = 0;
    QStringList sNewsVendorId;
    QStringList sNewsCategories;
    QString sIISSessionId;
    std::optional<QList<QPair<int, double>>> aMarketProtectionPercentage;
    QString strCOLToolTipMessage;
    QString strOrderDetailsMessage;
    QString sBSECDXParticipantID;

public:
    bool bNSEFAOCOLAllowed = false;

private:
    QList<IndexObject> aIndexList;

    QStringList aUnparsedProfileRows;
    QStringList aUnparsedOrderRows;
    QStringList aUnparsedTradeRows;
    std::optional<QString> sUnparsedMarketStatus;
};
