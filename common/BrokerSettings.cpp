#include "common/BrokerSettings.h"

#include "common/Constants.h"

namespace {

// Pairs each field with its global, so that reading and writing the globals cannot drift apart.
template <typename Settings, typename Transfer>
void pairWithGlobals(Settings &s, Transfer transfer)
{
    using C = Constants;
    transfer(s.sBrokerURL, C::C_S_BROKER_URL);
    transfer(s.sBrokerCode, C::C_S_BROKER_CODE);
    transfer(s.sWebServerURL, C::C_S_WEBSERVER_URL);
    transfer(s.bZorbelEnabled, C::B_ZORBEL_ENABLED);
    transfer(s.bCompressionEnabled, C::bCompression);
    transfer(s.bEncryptionEnabled, C::bEncryption);
    transfer(s.iNoOfProfiles, C::VAL_MAX_NO_OF_PROFILES);
    transfer(s.iNoOfScrips, C::VAL_MAX_NO_OF_SCRIPS_PER_PROFILES);
    transfer(s.sCertificateURL, C::C_S_BROKER_CERTIFICATE);
    transfer(s.iPasswordLength, C::C_V_PASSWORD_LENGTH);
    transfer(s.iPTNLength, C::C_V_PTN_LENGTH);
    transfer(s.sLiteMode, C::C_S_LITE_MODE_CAPTION);
    transfer(s.sStreamMode, C::C_S_STREAM_MODE_CAPTION);
    transfer(s.sTavixAppVersion, C::C_S_TAVIX_APP_VERSION);
    transfer(s.sProductName, C::C_S_PRODUCT_NAME);
    transfer(s.sVendorName, C::C_S_VENDOR_NAME);
    transfer(s.sAbout, C::C_S_ABOUT);
    transfer(s.sCipherLabelValue, C::C_S_CIPHER_LABEL_VALUE);
    transfer(s.sCipherTextFieldLabel, C::C_S_CIPHER_TEXT_FIELD_LABEL);
    transfer(s.sCipherGenerateCaption, C::C_S_CIPHER_GENERATE_CIPHER_CAPTION);
    transfer(s.sCipherButtonCaption, C::C_S_CIPHER_BUTTON_CAPTION);
    transfer(s.sCipherBlankErrorMsg, C::C_S_CIPHER_BLANK_ERROR_MSG);
    transfer(s.sCipherRegenerateTip, C::C_S_CIPHER_REGENERATE_TIP);
    transfer(s.iCipherCoolingPeriodStatus, C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS);
    transfer(s.iCipherCoolingPeriodSeconds, C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS);
    transfer(s.iCipherCoolingPeriodVisible, C::C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE);
    transfer(s.bForceLoginAllowed, C::C_V_FORCE_LOGIN_ALLOWED);
    transfer(s.bNewsAllowedMobile, C::C_V_NEWS_ALLOWED_MOBILE);
    transfer(s.bNewsAllowedTablet, C::C_V_NEWS_ALLOWED_TABLET);
    transfer(s.sNewsUnreadColour, C::C_V_NEWS_UNREAD_INDICATOR_COLOUR);
    transfer(s.sNewsReadColour, C::C_V_NEWS_READ_INDICATOR_COLOUR);
    transfer(s.sNewsDefaultColour, C::C_V_NEWS_DEFAULT_INDICATOR_COLOUR);
    transfer(s.sNewsHotColour, C::C_V_NEWS_HOT_INDICATOR_COLOUR);
    transfer(s.sNewsHistoryUrl, C::C_S_NEWS_HISTORY_URL);
    transfer(s.sPelmoUrl, C::C_S_TAVIX_PELMO_URL);
    transfer(s.sFundMgmt, C::C_S_FUND_MGMT);
    transfer(s.sFundTransfer, C::C_S_TRANSFER_FUND);
    transfer(s.sPayOut, C::C_S_PAYOUT);
    transfer(s.sForgotPassUrl, C::C_S_TAVIX_FORGOT_PASS_URL);
    transfer(s.sDGCXExEndTime, C::DGCX_EX_END_TIME);
    transfer(s.sPtnSyncTextFieldLabel, C::C_S_PTN_SYNC_TEXT_FIELD_LABEL);
    transfer(s.sPtnInvalidPwdTokenSync, C::C_S_PTN_INVLAID_PWDTOKENSYNC);
    transfer(s.bTermsAndConditionCheck, C::TERMS_AND_CONDITION_CHECK);
    transfer(s.sTermsAndConditionText, C::TERMS_AND_CONDITION_TEXT);
    transfer(s.sTermsAndConditionURL, C::TERMS_AND_CONDITION_URL);
    transfer(s.sManagerVersion, C::configurable_strManagerVersion);
    transfer(s.sSSOMenuAllowed, C::C_S_SSO_MENU_ALLOWED);
    transfer(s.sSSOMenuTitle, C::C_S_SSO_MENU_TITLE);
    transfer(s.sSSO1Allowed, C::C_S_SSO1_ALLOWED);
    transfer(s.sSSO1Title, C::C_S_SSO1_TITLE);
    transfer(s.sSSO1Link, C::C_S_SSO1_LINK);
    transfer(s.sSSO2Allowed, C::C_S_SSO2_ALLOWED);
    transfer(s.sSSO2Title, C::C_S_SSO2_TITLE);
    transfer(s.sSSO2Link, C::C_S_SSO2_LINK);
    transfer(s.sSSO3Allowed, C::C_S_SSO3_ALLOWED);
    transfer(s.sSSO3Title, C::C_S_SSO3_TITLE);
    transfer(s.sSSO3Link, C::C_S_SSO3_LINK);
    transfer(s.sEventScannerAllowed, C::CONST_TAVIX_EVENT_SCANNER_ALLOWED);
    transfer(s.sForgotPswdRedirect, C::FORGOT_PWD_REDIRECT);
    transfer(s.sMsgIndexRequestFailed, C::MsgIndexRequestFailed);
    transfer(s.sMsgFailedAtServer, C::MsgFailedAtServer);
    transfer(s.sMsgLoginFailed, C::C_S_LOGIN_FAILED);
    transfer(s.sMsgSessionExpired, C::MsgSessionExpired);
    transfer(s.sMsgSessionExpOtherLogin, C::MsgSessionExpOtherLogin);
    transfer(s.sMsgReEstServerConnection, C::MsgReEstServerConnection);
    transfer(s.sMsgFailToSendOrderReq, C::MsgFailToSendOrderReq);
    transfer(s.sMsgServerNotFound, C::MsgServerNotFound);
    transfer(s.sPelmoPwdPolicyUrl, C::C_S_PELMO_PWDPOLICY_URL);
    transfer(s.iKeepAliveTimer, C::KeepAliveTimer);
    transfer(s.bShowPassword, C::SHOWPASSWORD);
    transfer(s.bDPAllowedTablet, C::C_V_DP_ALLOWED_TABLET);
    transfer(s.bDPAllowedMobile, C::C_V_DP_ALLOWED_MOBILE);
    transfer(s.sDPGateway, C::C_S_DP_GATEWAY);
    transfer(s.sTransactionReport, C::C_S_TRANSACTION_REPORT);
    transfer(s.sHoldingView, C::C_S_HOLDING_VIEW);
    transfer(s.sMsgInitAppStatus, C::C_S_InitAppStatusMsg);
    transfer(s.iNoOfAttempts, C::C_V_NO_OF_ATTEMPTS);
    transfer(s.bNoOfAttemptsEnabled, C::IS_NO_OF_ATTEMPTS_ENABLE);
    transfer(s.sMsgWithAttempts, C::C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS);
    transfer(s.sMsgWithoutAttempts, C::C_S_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS);
    transfer(s.sBtnRetryCaption, C::C_S_MSGCODES_BTNRETRY_CAPTION);
    transfer(s.sBtnCloseCaption, C::C_S_MSGCODES_BTNCLOSE_CAPTION);
    transfer(s.sDefaultEquityProductType, C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE);
    transfer(s.sDefaultDerivativeProductType, C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE);
}

// A bindable global reads through its value; a plain one reads as itself.
template <typename G>
const auto &valueOf(const G &global)
{
    if constexpr (requires { global.value(); })
        return global.value();
    else
        return global;
}

} // namespace

BrokerSettings BrokerSettings::fromGlobals()
{
    BrokerSettings settings;
    pairWithGlobals(settings, [](auto &field, const auto &global) { field = valueOf(global); });
    return settings;
}

void BrokerSettings::applyToGlobals() const
{
    pairWithGlobals(*this, [](const auto &field, auto &global) { global = field; });
}
