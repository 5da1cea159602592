#pragma once

#include <QString>

// One broker's settings as a whole: every configuration global that the settings page sets or
// the store "setting" keeps, plus the two default product texts. A reply is read into such a
// record first and reaches the globals only once it has been read completely.
struct BrokerSettings
{
    QString sBrokerURL;
    QString sBrokerCode;
    QString sWebServerURL;
    bool bZorbelEnabled = false;
    bool bCompressionEnabled = false;
    bool bEncryptionEnabled = false;
    int iNoOfProfiles = 0;
    int iNoOfScrips = 0;
    QString sCertificateURL;
    int iPasswordLength = 0;
    int iPTNLength = 0;
    QString sLiteMode;
    QString sStreamMode;
    QString sTavixAppVersion;
    QString sProductName;
    QString sVendorName;
    QString sAbout;
    QString sCipherLabelValue;
    QString sCipherTextFieldLabel;
    QString sCipherGenerateCaption;
    QString sCipherButtonCaption;
    QString sCipherBlankErrorMsg;
    QString sCipherRegenerateTip;
    int iCipherCoolingPeriodStatus = 0;
    int iCipherCoolingPeriodSeconds = 0;
    int iCipherCoolingPeriodVisible = 0;
    bool bForceLoginAllowed = false;
    bool bNewsAllowedMobile = false;
    bool bNewsAllowedTablet = false;
    QString sNewsUnreadColour;
    QString sNewsReadColour;
    QString sNewsDefaultColour;
    QString sNewsHotColour;
    QString sNewsHistoryUrl;
    QString sPelmoUrl;
    QString sFundMgmt;
    QString sFundTransfer;
    QString sPayOut;
    QString sForgotPassUrl;
    QString sDGCXExEndTime;
    QString sPtnSyncTextFieldLabel;
    QString sPtnInvalidPwdTokenSync;
    bool bTermsAndConditionCheck = false;
    QString sTermsAndConditionText;
    QString sTermsAndConditionURL;
    QString sManagerVersion;
    QString sSSOMenuAllowed;
    QString sSSOMenuTitle;
    QString sSSO1Allowed;
    QString sSSO1Title;
    QString sSSO1Link;
    QString sSSO2Allowed;
    QString sSSO2Title;
    QString sSSO2Link;
    QString sSSO3Allowed;
    QString sSSO3Title;
    QString sSSO3Link;
    QString sEventScannerAllowed;
    QString sForgotPswdRedirect;
    QString sMsgIndexRequestFailed;
    QString sMsgFailedAtServer;
    QString sMsgLoginFailed;
    QString sMsgSessionExpired;
    QString sMsgSessionExpOtherLogin;
    QString sMsgReEstServerConnection;
    QString sMsgFailToSendOrderReq;
    QString sMsgServerNotFound;
    QString sPelmoPwdPolicyUrl;
    int iKeepAliveTimer = 0;
    bool bShowPassword = false;
    bool bDPAllowedTablet = false;
    bool bDPAllowedMobile = false;
    QString sDPGateway;
    QString sTransactionReport;
    QString sHoldingView;
    QString sMsgInitAppStatus;
    int iNoOfAttempts = 0;
    bool bNoOfAttemptsEnabled = false;
    QString sMsgWithAttempts;
    QString sMsgWithoutAttempts;
    QString sBtnRetryCaption;
    QString sBtnCloseCaption;
    QString sDefaultEquityProductType;
    QString sDefaultDerivativeProductType;

    // The values the globals hold now.
    static BrokerSettings fromGlobals();
    // Puts every value into its global.
    void applyToGlobals() const;

    bool operator==(const BrokerSettings &) const = default;
};
