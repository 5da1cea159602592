#include "common/ConfigGlobals.h"

#include "common/ConfigSettings.h"
#include "common/Constants.h"
#include "common/GlobalRegistry.h"

namespace {

// The wording of the edition that speaks to its users about their own connection first.
void applyOwnMessageWording()
{
    Constants::MsgIndexRequestFailed = QStringLiteral(
        "Unable to fetch index information. Please check your Wi-Fi or mobile data connection and try again.");
    Constants::MsgFailedAtServer =
        QStringLiteral("Unable to process your request. Please check your Wi-Fi or mobile data connection and try again.");
    Constants::C_S_LOGIN_FAILED =
        QStringLiteral("Unable to login. Please check your Wi-Fi or mobile data connection and try again.");
    Constants::MsgSessionExpired =
        QStringLiteral("Your session has ended. Please check your Wi-Fi or mobile data connection and login again.");
    Constants::MsgSessionExpOtherLogin =
        QStringLiteral("Your session has ended because you logged in on another device. Please login again.");
    Constants::MsgServerNotFound =
        QStringLiteral("Unable to reach the server. Please check your Wi-Fi or mobile data connection and try again.");
    Constants::MsgReEstServerConnection =
        QStringLiteral("Reconnecting to the server. Please check your Wi-Fi or mobile data connection and try again.");
    Constants::MsgFailToSendOrderReq =
        QStringLiteral("Unable to send your order. Please check your Wi-Fi or mobile data connection and try again.");
}

} // namespace

void ConfigGlobals::initialise()
{
    // Secrets are not built in for good: a deployment sets its own in config.ini.
    C_S_DEFAULT_PASSWORD = ConfigSettings::value(QStringLiteral("C_S_DEFAULT_PASSWORD"), QStringLiteral("qmzrev4"));
    STR_ENCRYPT_KEY = ConfigSettings::value(QStringLiteral("STR_ENCRYPT_KEY"), QStringLiteral("9130829146093815"));

    const EditionDetails *edition = EditionTable::currentEdition();
    if (edition && edition->bOwnMessageWording)
        applyOwnMessageWording();
}

void ConfigGlobals::resetSessionGlobals()
{
    VAL_MARKETWATCH_ALLORPAGEWISE = 0;
    VAL_ORDERBOOK_FILTER = 1;
    bOPTCURAllowed = false;
    bFUTINTAllowed = false;
    bNSE_OrderAllowed = false;
    strManagerVersion = C_S_MANAGER_VER_10000;
    C_V_Stop_Broadcast = 3;
    bStopBroadcast = false;
    bStopBroadcastNever = false;
    bAutoRefresh = false;
    C_V_AUTO_REFRESH_TIME = 0;
    bORDER_VIA_SOCKET_FOR_TAVIX = false;
    bShowChangePTN = false;
    iAdminSquareOffAllowed = 1;
    C_S_DEFAULT_EQUITY_PRODUCT_TYPE.clear();
    C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE.clear();
    isIntialOrdDN = true;
    C_S_NSEL_AUCTION = QStringLiteral("OFF");
    C_S_MCX_AUCTION = QStringLiteral("OFF");
    C_V_BSEDQ_ALLOWED = 0;
    C_V_DGCXDQ_ALLOWED = 0;
    C_V_BFXDQ_ALLOWED = 0;
    C_V_ADMIN_ALERT_MESSAGE_TIMEOUT = 3000;
    C_V_INDEXSUBSCRIPTION_MODE = 0;
    C_S_NSX_CDS = QStringLiteral("OFF");
    STOPLOSS_ENHANCEMENT_ALLOWED = false;
    NSECALLAUCTION2_ALLOWED = false;
    C_V_ALERTS_ALLOWED = false;
    C_V_USER_NOTICE_COUNT = 0;
    // Empty, not the built-in "Accept"/"Reject": the next login reply brings the captions again.
    C_S_ACCEPT_BUTTON_CAPTION = QString();
    C_S_REJECT_BUTTON_CAPTION = QString();
    // Back on even when the broker settings had switched the retry counting off.
    IS_NO_OF_ATTEMPTS_ENABLE = true;
    isFirstHeight = 0;
}

bool ConfigGlobals::joinGlobalRegistry()
{
    return TAVIX_JOIN(C_S_BROKER_URL, C_S_BROKER_CODE, C_S_WEBSERVER_URL, CUST_MEM_PRODUCTNAME_EXISTS, CUST_MEM_PRODUCTNAME,
                      C_S_DEVICE_TYPE, B_ZORBEL_ENABLED, bCompression, bEncryption, VAL_MAX_NO_OF_PROFILES,
                      VAL_MAX_NO_OF_SCRIPS_PER_PROFILES, C_S_BROKER_CERTIFICATE, C_V_PASSWORD_LENGTH, C_V_PTN_LENGTH,
                      C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS, C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS,
                      C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE, C_V_FORCE_LOGIN_ALLOWED, C_V_NEWS_ALLOWED_MOBILE,
                      C_V_NEWS_ALLOWED_TABLET, C_V_NEWS_UNREAD_INDICATOR_COLOUR, C_V_NEWS_READ_INDICATOR_COLOUR,
                      C_V_NEWS_DEFAULT_INDICATOR_COLOUR, C_V_NEWS_HOT_INDICATOR_COLOUR, C_S_NEWS_HISTORY_URL,
                      C_S_TAVIX_PELMO_URL, C_S_FUND_MGMT, C_S_TRANSFER_FUND, C_S_PAYOUT, C_S_TAVIX_FORGOT_PASS_URL,
                      DGCX_EX_END_TIME, TERMS_AND_CONDITION_URL, configurable_strManagerVersion, C_S_SSO_MENU_ALLOWED,
                      C_S_SSO_MENU_TITLE, C_S_SSO1_ALLOWED, C_S_SSO2_ALLOWED, C_S_SSO3_ALLOWED, C_S_SSO1_TITLE,
                      C_S_SSO2_TITLE, C_S_SSO3_TITLE, C_S_SSO1_LINK, C_S_SSO2_LINK, C_S_SSO3_LINK,
                      CONST_TAVIX_EVENT_SCANNER_ALLOWED, FORGOT_PWD_REDIRECT, C_S_PELMO_PWDPOLICY_URL, KeepAliveTimer,
                      C_V_DP_ALLOWED_MOBILE, C_V_DP_ALLOWED_TABLET, C_S_DP_GATEWAY, C_S_HOLDING_VIEW, C_S_TRANSACTION_REPORT,
                      C_V_NO_OF_ATTEMPTS, IS_NO_OF_ATTEMPTS_ENABLE, C_S_DEFAULT_EQUITY_PRODUCT_TYPE,
                      C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE, C_S_NSEL_AUCTION, C_S_MCX_AUCTION, C_S_NSX_CDS, bNSE_OrderAllowed,
                      bOPTCURAllowed, bFUTINTAllowed, bIS_NIFTY, bIS_SENSEX, bIS_MCX_COMDEX, bIS_NCDEX_AGRI, bIS_MCXSX10,
                      bIS_FSX40, bIS_ADX, bIS_DFM, isIntialOrdDN, bORDER_VIA_SOCKET_FOR_TAVIX, iAdminSquareOffAllowed,
                      C_V_INDEXSUBSCRIPTION_MODE, STOPLOSS_ENHANCEMENT_ALLOWED, NSECALLAUCTION2_ALLOWED, C_V_MCXSX_EQ_DQPERC,
                      C_V_MCXSX_FAO_DQPERC, C_V_BSECDSDQ_ALLOWED, C_V_BSEDQ_ALLOWED, C_V_DGCXDQ_ALLOWED, C_V_BFXDQ_ALLOWED,
                      C_V_ADXQTY_FORDQ, C_V_ADX_MINDQ, C_V_ADX_MAXDQ, C_V_ADMIN_ALERT_MESSAGE_TIMEOUT, C_V_ALERTS_ALLOWED,
                      VERSION_IS_SP16B, iServerTimeDifference, ZURODOZUDA_NOS_OF_INDEX_DISPLAY, C_V_USER_NOTICE_COUNT,
                      DISABLE_ADMIN_MSG_POPUP, VAL_MARKETWATCH_ALLORPAGEWISE, VAL_ORDERBOOK_FILTER, C_V_Stop_Broadcast,
                      bStopBroadcast, bStopBroadcastNever, bAutoRefresh, C_V_AUTO_REFRESH_TIME, IS_ENCRYPTION_ON,
                      IS_INITIAL_REQ, IS_CHART_OR_NEWS, BCAST_REQ_2BSENT_EXPLICITLY, C_S_DEFAULT_PASSWORD, STR_ENCRYPT_KEY);
}
