#include "common/ConfigGlobals.h"

#include "common/InitFirst.h"

#include "common/ConfigSettings.h"
#include "common/Constants.h"
#include "common/GlobalRegistry.h"

QString ConfigGlobals::C_S_BROKER_URL;
QString ConfigGlobals::C_S_BROKER_CODE;
QString ConfigGlobals::C_S_WEBSERVER_URL;
Bindable<QString> ConfigGlobals::C_S_PRODUCT_NAME TAVIX_INIT_FIRST{"C_S_PRODUCT_NAME", QStringLiteral("Tavix"),
                                                                   &ConstantsNotifier::C_S_PRODUCT_NAMEChanged};
Bindable<QString> ConfigGlobals::C_S_PRODUCT_NAME_MOBILE_DISPLAY TAVIX_INIT_FIRST{
    "C_S_PRODUCT_NAME_MOBILE_DISPLAY", QStringLiteral("Tavix"), &ConstantsNotifier::C_S_PRODUCT_NAME_MOBILE_DISPLAYChanged};
Bindable<QString> ConfigGlobals::C_S_VENDOR_NAME TAVIX_INIT_FIRST{"C_S_VENDOR_NAME", QStringLiteral("Tavix Developers"),
                                                                  &ConstantsNotifier::C_S_VENDOR_NAMEChanged};
Bindable<QString> ConfigGlobals::C_S_ABOUT TAVIX_INIT_FIRST{
    "C_S_ABOUT", QStringLiteral("Tavix is a trademark of Tavix Developers."), &ConstantsNotifier::C_S_ABOUTChanged};
QString ConfigGlobals::CUST_MEM_PRODUCTNAME;
QString ConfigGlobals::C_S_DEVICE_TYPE;
QString ConfigGlobals::C_S_BROKER_CERTIFICATE;
Bindable<QString> ConfigGlobals::C_S_TAVIX_APP_VERSION TAVIX_INIT_FIRST{"C_S_TAVIX_APP_VERSION", QStringLiteral("4.3.0.0"),
                                                                        &ConstantsNotifier::C_S_TAVIX_APP_VERSIONChanged};
QString ConfigGlobals::C_V_NEWS_UNREAD_INDICATOR_COLOUR TAVIX_INIT_FIRST = QStringLiteral("GREEN");
QString ConfigGlobals::C_V_NEWS_READ_INDICATOR_COLOUR TAVIX_INIT_FIRST = QStringLiteral("RED");
QString ConfigGlobals::C_V_NEWS_DEFAULT_INDICATOR_COLOUR TAVIX_INIT_FIRST = QStringLiteral("WHITE");
QString ConfigGlobals::C_V_NEWS_HOT_INDICATOR_COLOUR TAVIX_INIT_FIRST = QStringLiteral("BLUE");
QString ConfigGlobals::C_S_NEWS_HISTORY_URL;
QString ConfigGlobals::C_S_TAVIX_PELMO_URL;
QString ConfigGlobals::C_S_FUND_MGMT;
QString ConfigGlobals::C_S_TRANSFER_FUND;
QString ConfigGlobals::C_S_PAYOUT;
QString ConfigGlobals::C_S_TAVIX_FORGOT_PASS_URL;
QString ConfigGlobals::DGCX_EX_END_TIME TAVIX_INIT_FIRST = QStringLiteral("00:00:00");
Bindable<bool> ConfigGlobals::TERMS_AND_CONDITION_CHECK TAVIX_INIT_FIRST{
    "TERMS_AND_CONDITION_CHECK", false, &ConstantsNotifier::TERMS_AND_CONDITION_CHECKChanged};
QString ConfigGlobals::TERMS_AND_CONDITION_URL;
QString ConfigGlobals::configurable_strManagerVersion TAVIX_INIT_FIRST = QStringLiteral("10.0.0.2");
QString ConfigGlobals::C_S_SSO_MENU_ALLOWED;
QString ConfigGlobals::C_S_SSO_MENU_TITLE;
QString ConfigGlobals::CONST_TAVIX_EVENT_SCANNER_ALLOWED;
QString ConfigGlobals::FORGOT_PWD_REDIRECT;
QString ConfigGlobals::C_S_PELMO_PWDPOLICY_URL;
QString ConfigGlobals::C_S_DP_GATEWAY;
QString ConfigGlobals::C_S_HOLDING_VIEW;
QString ConfigGlobals::C_S_TRANSACTION_REPORT;
Bindable<bool> ConfigGlobals::SHOWPASSWORD TAVIX_INIT_FIRST{"SHOWPASSWORD", false, &ConstantsNotifier::SHOWPASSWORDChanged};
QString ConfigGlobals::C_S_DEFAULT_EQUITY_PRODUCT_TYPE;
QString ConfigGlobals::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE;
Bindable<QString> ConfigGlobals::strManagerVersion TAVIX_INIT_FIRST{"strManagerVersion", QStringLiteral("10.0.0.2"),
                                                                    &ConstantsNotifier::strManagerVersionChanged};
QString ConfigGlobals::C_S_NSEL_AUCTION TAVIX_INIT_FIRST = QStringLiteral("OFF");
QString ConfigGlobals::C_S_MCX_AUCTION TAVIX_INIT_FIRST = QStringLiteral("OFF");
QString ConfigGlobals::C_S_NSX_CDS TAVIX_INIT_FIRST = QStringLiteral("OFF");
Bindable<bool> ConfigGlobals::bShowChangePTN TAVIX_INIT_FIRST{"bShowChangePTN", false,
                                                              &ConstantsNotifier::bShowChangePTNChanged};
Bindable<QString> ConfigGlobals::C_S_ACCEPT_BUTTON_CAPTION TAVIX_INIT_FIRST{
    "C_S_ACCEPT_BUTTON_CAPTION", QStringLiteral("Accept"), &ConstantsNotifier::C_S_ACCEPT_BUTTON_CAPTIONChanged};
Bindable<QString> ConfigGlobals::C_S_REJECT_BUTTON_CAPTION TAVIX_INIT_FIRST{
    "C_S_REJECT_BUTTON_CAPTION", QStringLiteral("Reject"), &ConstantsNotifier::C_S_REJECT_BUTTON_CAPTIONChanged};
QString ConfigGlobals::DISABLE_ADMIN_MSG_POPUP TAVIX_INIT_FIRST = QStringLiteral("Off");
Bindable<int> ConfigGlobals::isFirstHeight TAVIX_INIT_FIRST{"isFirstHeight", 0, &ConstantsNotifier::isFirstHeightChanged};
QString ConfigGlobals::C_S_DEFAULT_PASSWORD TAVIX_INIT_FIRST = QStringLiteral("qmzrev4");
QString ConfigGlobals::STR_ENCRYPT_KEY TAVIX_INIT_FIRST = QStringLiteral("9130829146093815");
QString ConfigGlobals::C_S_SSO1_ALLOWED;
QString ConfigGlobals::C_S_SSO2_ALLOWED;
QString ConfigGlobals::C_S_SSO3_ALLOWED;
QString ConfigGlobals::C_S_SSO1_TITLE;
QString ConfigGlobals::C_S_SSO2_TITLE;
QString ConfigGlobals::C_S_SSO3_TITLE;
QString ConfigGlobals::C_S_SSO1_LINK;
QString ConfigGlobals::C_S_SSO2_LINK;
QString ConfigGlobals::C_S_SSO3_LINK;
const bool ConfigGlobals::bJoinedGlobalRegistry = joinGlobalRegistry();

const QString ConfigGlobals::C_V_HTTP_MONITOR_URL TAVIX_INIT_FIRST = QStringLiteral("https://www.example.com/");
const QString ConfigGlobals::C_S_MANAGER_VER_9105 TAVIX_INIT_FIRST = QStringLiteral("9.1.0.5");
const QString ConfigGlobals::C_S_MANAGER_VER_9105_PLUS TAVIX_INIT_FIRST = QStringLiteral("9.1.0.5+");
const QString ConfigGlobals::C_S_MANAGER_VER_9105_PLUSPLUS TAVIX_INIT_FIRST = QStringLiteral("9.1.0.5++");
const QString ConfigGlobals::C_S_MANAGER_VER_10000 TAVIX_INIT_FIRST = QStringLiteral("10.0.0.2");
const QString ConfigGlobals::C_S_GROUP_CODE TAVIX_INIT_FIRST = QStringLiteral("GroupCode");
const QString ConfigGlobals::C_S_TAG_PARTICIPANT_FOREIGNER TAVIX_INIT_FIRST = QStringLiteral("1");
const QString ConfigGlobals::C_S_CHARTS_SCRIP_AREACHART TAVIX_INIT_FIRST = QStringLiteral("CHART_SCRIP_AREA");
const QString ConfigGlobals::C_S_CHARTS_INDEX_AREACHART TAVIX_INIT_FIRST = QStringLiteral("CHART_INDEX_AREA");
const QString ConfigGlobals::C_S_NEWS_COLOR_WHITE TAVIX_INIT_FIRST = QStringLiteral("WHITE");
const QString ConfigGlobals::C_S_NEWS_COLOR_GREEN TAVIX_INIT_FIRST = QStringLiteral("GREEN");
const QString ConfigGlobals::C_S_NEWS_COLOR_RED TAVIX_INIT_FIRST = QStringLiteral("RED");
const QString ConfigGlobals::C_S_NEWS_COLOR_BLUE TAVIX_INIT_FIRST = QStringLiteral("BLUE");
const QString ConfigGlobals::TextInputRestrictAlphNumeric TAVIX_INIT_FIRST = QStringLiteral("a-zA-Z0-9");
const QString ConfigGlobals::TextInputRestrictNumeric TAVIX_INIT_FIRST = QStringLiteral("0-9");
const QString ConfigGlobals::TextInputRestrictDecimal TAVIX_INIT_FIRST = QStringLiteral("0-9.");
const QString ConfigGlobals::USER_RMS TAVIX_INIT_FIRST = QStringLiteral("user");
const QString ConfigGlobals::BROKER_SETTING_RMS TAVIX_INIT_FIRST = QStringLiteral("setting");
const QString ConfigGlobals::TOOLS_SETTING_RMS TAVIX_INIT_FIRST = QStringLiteral("toolssetting");
const QString ConfigGlobals::LINKS_VALUES_RMS TAVIX_INIT_FIRST = QStringLiteral("links");
const QString ConfigGlobals::SAVED_INDEX_LIST TAVIX_INIT_FIRST = QStringLiteral("indexlist");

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
