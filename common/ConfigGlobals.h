#pragma once

#include <QString>
#include <limits>

#include "common/Bindable.h"

// The configuration globals: process-wide values with built-in defaults that the edition, the
// broker settings, the login reply and the user's tool settings overwrite in that order. Readers
// and writers use them directly by name; the bindable ones announce each change (see Bindable).
// Beside them live the fixed settings (limits, kinds, store names) that never change at run time.
struct ConfigGlobals
{
    // Start-up hook, called first by the application object: takes the deployment's secrets and
    // the edition's own message wording, where it has one.
    static void initialise();

    // Puts the session-scoped globals back to their defaults when a session ends.
    static void resetSessionGlobals();

    // --- Edition and start-up ---
    static inline QString C_S_BROKER_URL;
    static inline QString C_S_BROKER_CODE;
    static inline QString C_S_WEBSERVER_URL;
    static inline Bindable<QString> C_S_PRODUCT_NAME{"C_S_PRODUCT_NAME", QStringLiteral("Tavix"),
                                                     &ConstantsNotifier::C_S_PRODUCT_NAMEChanged};
    static inline Bindable<QString> C_S_PRODUCT_NAME_MOBILE_DISPLAY{
        "C_S_PRODUCT_NAME_MOBILE_DISPLAY", QStringLiteral("Tavix"),
        &ConstantsNotifier::C_S_PRODUCT_NAME_MOBILE_DISPLAYChanged};
    static inline Bindable<QString> C_S_VENDOR_NAME{"C_S_VENDOR_NAME", QStringLiteral("Tavix Developers"),
                                                    &ConstantsNotifier::C_S_VENDOR_NAMEChanged};
    static inline Bindable<QString> C_S_ABOUT{"C_S_ABOUT", QStringLiteral("Tavix is a trademark of Tavix Developers."),
                                              &ConstantsNotifier::C_S_ABOUTChanged};
    static inline bool CUST_MEM_PRODUCTNAME_EXISTS = false;
    static inline QString CUST_MEM_PRODUCTNAME;
    // "M" (phone) once the application object has started; the news switch follows it.
    static inline QString C_S_DEVICE_TYPE;

    // --- Broker settings ---
    static inline bool B_ZORBEL_ENABLED = false;
    static inline bool bCompression = true;
    static inline bool bEncryption = false;
    static inline int VAL_MAX_NO_OF_PROFILES = 10;
    static inline int VAL_MAX_NO_OF_SCRIPS_PER_PROFILES = 20;
    static inline QString C_S_BROKER_CERTIFICATE;
    static inline int C_V_PASSWORD_LENGTH = 12;
    static inline int C_V_PTN_LENGTH = 30;
    static inline Bindable<QString> C_S_TAVIX_APP_VERSION{"C_S_TAVIX_APP_VERSION", QStringLiteral("4.3.0.0"),
                                                          &ConstantsNotifier::C_S_TAVIX_APP_VERSIONChanged};
    static inline int C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS = 0;
    static inline int C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS = 0;
    static inline int C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE = 0;
    static inline bool C_V_FORCE_LOGIN_ALLOWED = true;
    static inline bool C_V_NEWS_ALLOWED_MOBILE = false;
    static inline bool C_V_NEWS_ALLOWED_TABLET = false;
    static inline QString C_V_NEWS_UNREAD_INDICATOR_COLOUR = QStringLiteral("GREEN");
    static inline QString C_V_NEWS_READ_INDICATOR_COLOUR = QStringLiteral("RED");
    static inline QString C_V_NEWS_DEFAULT_INDICATOR_COLOUR = QStringLiteral("WHITE");
    static inline QString C_V_NEWS_HOT_INDICATOR_COLOUR = QStringLiteral("BLUE");
    static inline QString C_S_NEWS_HISTORY_URL;
    static inline QString C_S_TAVIX_PELMO_URL;
    static inline QString C_S_FUND_MGMT;
    static inline QString C_S_TRANSFER_FUND;
    static inline QString C_S_PAYOUT;
    static inline QString C_S_TAVIX_FORGOT_PASS_URL;
    static inline QString DGCX_EX_END_TIME = QStringLiteral("00:00:00");
    static inline Bindable<bool> TERMS_AND_CONDITION_CHECK{"TERMS_AND_CONDITION_CHECK", false,
                                                           &ConstantsNotifier::TERMS_AND_CONDITION_CHECKChanged};
    static inline QString TERMS_AND_CONDITION_URL;
    static inline QString configurable_strManagerVersion = QStringLiteral("10.0.0.2");
    static inline QString C_S_SSO_MENU_ALLOWED;
    static inline QString C_S_SSO_MENU_TITLE;
    static inline QString C_S_SSO1_ALLOWED, C_S_SSO2_ALLOWED, C_S_SSO3_ALLOWED;
    static inline QString C_S_SSO1_TITLE, C_S_SSO2_TITLE, C_S_SSO3_TITLE;
    static inline QString C_S_SSO1_LINK, C_S_SSO2_LINK, C_S_SSO3_LINK;
    static inline QString CONST_TAVIX_EVENT_SCANNER_ALLOWED;
    static inline QString FORGOT_PWD_REDIRECT;
    static inline QString C_S_PELMO_PWDPOLICY_URL;
    // Milliseconds between keep-alives on the interactive socket; 0 means none.
    static inline int KeepAliveTimer = 0;
    static inline bool C_V_DP_ALLOWED_MOBILE = false;
    static inline bool C_V_DP_ALLOWED_TABLET = false;
    static inline QString C_S_DP_GATEWAY;
    static inline QString C_S_HOLDING_VIEW;
    static inline QString C_S_TRANSACTION_REPORT;
    static inline Bindable<bool> SHOWPASSWORD{"SHOWPASSWORD", false, &ConstantsNotifier::SHOWPASSWORDChanged};
    static inline int C_V_NO_OF_ATTEMPTS = 3;
    static inline bool IS_NO_OF_ATTEMPTS_ENABLE = true;
    // Broker-settings defaults first, then the user's tool settings win at each login.
    static inline QString C_S_DEFAULT_EQUITY_PRODUCT_TYPE;
    static inline QString C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE;

    // --- Login reply ---
    static inline Bindable<QString> strManagerVersion{"strManagerVersion", QStringLiteral("10.0.0.2"),
                                                      &ConstantsNotifier::strManagerVersionChanged};
    static inline QString C_S_NSEL_AUCTION = QStringLiteral("OFF");
    static inline QString C_S_MCX_AUCTION = QStringLiteral("OFF");
    static inline QString C_S_NSX_CDS = QStringLiteral("OFF");
    static inline bool bNSE_OrderAllowed = false;
    static inline bool bOPTCURAllowed = false;
    static inline bool bFUTINTAllowed = false;
    // Only ever set true within a run, so they collect the indices of every session.
    static inline bool bIS_NIFTY = false, bIS_SENSEX = false, bIS_MCX_COMDEX = false, bIS_NCDEX_AGRI = false,
                       bIS_MCXSX10 = false, bIS_FSX40 = false, bIS_ADX = false, bIS_DFM = false;
    static inline bool isIntialOrdDN = true;
    static inline bool bORDER_VIA_SOCKET_FOR_TAVIX = false;
    static inline Bindable<bool> bShowChangePTN{"bShowChangePTN", false, &ConstantsNotifier::bShowChangePTNChanged};
    static inline int iAdminSquareOffAllowed = 1;
    static inline int C_V_INDEXSUBSCRIPTION_MODE = 0;
    static inline bool STOPLOSS_ENHANCEMENT_ALLOWED = false;
    static inline bool NSECALLAUCTION2_ALLOWED = false;
    static inline int C_V_MCXSX_EQ_DQPERC = 10;
    static inline int C_V_MCXSX_FAO_DQPERC = 0;
    static inline int C_V_BSECDSDQ_ALLOWED = 0;
    static inline int C_V_BSEDQ_ALLOWED = 0;
    static inline int C_V_DGCXDQ_ALLOWED = 0;
    static inline int C_V_BFXDQ_ALLOWED = 0;
    static inline int C_V_ADXQTY_FORDQ = 0;
    static inline int C_V_ADX_MINDQ = 0;
    static inline int C_V_ADX_MAXDQ = 0;
    static inline int C_V_ADMIN_ALERT_MESSAGE_TIMEOUT = 3000;
    static inline bool C_V_ALERTS_ALLOWED = false;
    static inline bool VERSION_IS_SP16B = false;
    // Device clock minus server clock in milliseconds; not-a-number until a login reply gives it.
    static inline double iServerTimeDifference = std::numeric_limits<double>::quiet_NaN();
    static inline int ZURODOZUDA_NOS_OF_INDEX_DISPLAY = 8;
    static inline int C_V_USER_NOTICE_COUNT = 0;
    static inline Bindable<QString> C_S_ACCEPT_BUTTON_CAPTION{"C_S_ACCEPT_BUTTON_CAPTION", QStringLiteral("Accept"),
                                                              &ConstantsNotifier::C_S_ACCEPT_BUTTON_CAPTIONChanged};
    static inline Bindable<QString> C_S_REJECT_BUTTON_CAPTION{"C_S_REJECT_BUTTON_CAPTION", QStringLiteral("Reject"),
                                                              &ConstantsNotifier::C_S_REJECT_BUTTON_CAPTIONChanged};

    // --- Tool settings ---
    static inline QString DISABLE_ADMIN_MSG_POPUP = QStringLiteral("Off");
    static inline int VAL_MARKETWATCH_ALLORPAGEWISE = 0;
    static inline int VAL_ORDERBOOK_FILTER = 1;
    static inline int C_V_Stop_Broadcast = 3;
    static inline bool bStopBroadcast = false;
    static inline bool bStopBroadcastNever = false;
    static inline bool bAutoRefresh = false;
    static inline int C_V_AUTO_REFRESH_TIME = 0;

    // --- Run-time switches ---
    static inline bool IS_ENCRYPTION_ON = true;
    static inline bool IS_INITIAL_REQ = false;
    static inline bool IS_CHART_OR_NEWS = false;
    static inline bool BCAST_REQ_2BSENT_EXPLICITLY = false;
    static inline Bindable<int> isFirstHeight{"isFirstHeight", 0, &ConstantsNotifier::isFirstHeightChanged};

    // --- Deployment secrets: built-in defaults that config.ini replaces in initialise() ---
    static inline QString C_S_DEFAULT_PASSWORD = QStringLiteral("qmzrev4");
    static inline QString STR_ENCRYPT_KEY = QStringLiteral("9130829146093815");

    // --- Fixed settings ---
    static inline const QString C_V_HTTP_MONITOR_URL = QStringLiteral("https://www.example.com/");
    static constexpr int VAL_START_BROADCAST = 1;
    static constexpr int VAL_STOP_BROADCAST = 2;
    static constexpr int C_V_VENDOR_PTN = 3;
    static constexpr int C_V_VENDOR_CIPHER = 4;
    static constexpr int VARNIS_VAL_SESSION = 1;
    static inline const QString C_S_MANAGER_VER_9105 = QStringLiteral("9.1.0.5");
    static inline const QString C_S_MANAGER_VER_9105_PLUS = QStringLiteral("9.1.0.5+");
    static inline const QString C_S_MANAGER_VER_9105_PLUSPLUS = QStringLiteral("9.1.0.5++");
    static inline const QString C_S_MANAGER_VER_10000 = QStringLiteral("10.0.0.2");
    static inline const QString C_S_GROUP_CODE = QStringLiteral("GroupCode");
    static inline const QString C_S_TAG_PARTICIPANT_FOREIGNER = QStringLiteral("1");
    static inline const QString C_S_CHARTS_SCRIP_AREACHART = QStringLiteral("CHART_SCRIP_AREA");
    static inline const QString C_S_CHARTS_INDEX_AREACHART = QStringLiteral("CHART_INDEX_AREA");
    static constexpr int C_V_GAINERS = 1;
    static constexpr int C_V_LOSERS = 2;
    static constexpr int C_V_BYVOLUME = 1;
    static constexpr int C_V_BYVALUE = 2;
    static inline const QString C_S_NEWS_COLOR_WHITE = QStringLiteral("WHITE");
    static inline const QString C_S_NEWS_COLOR_GREEN = QStringLiteral("GREEN");
    static inline const QString C_S_NEWS_COLOR_RED = QStringLiteral("RED");
    static inline const QString C_S_NEWS_COLOR_BLUE = QStringLiteral("BLUE");
    static inline const QString TextInputRestrictAlphNumeric = QStringLiteral("a-zA-Z0-9");
    static inline const QString TextInputRestrictNumeric = QStringLiteral("0-9");
    static inline const QString TextInputRestrictDecimal = QStringLiteral("0-9.");

    // Names of the local key-value stores.
    static inline const QString USER_RMS = QStringLiteral("user");
    static inline const QString BROKER_SETTING_RMS = QStringLiteral("setting");
    static inline const QString TOOLS_SETTING_RMS = QStringLiteral("toolssetting");
    static inline const QString LINKS_VALUES_RMS = QStringLiteral("links");
    static inline const QString SAVED_INDEX_LIST = QStringLiteral("indexlist");

private:
    // Joins the GlobalRegistry with every value above that changes at run time; the bindable
    // ones join by themselves.
    static bool joinGlobalRegistry();
    static inline const bool bJoinedGlobalRegistry = joinGlobalRegistry();
};
