#pragma once

#include <QString>
#include <limits>

#include "common/Bindable.h"

// The configuration globals: process-wide values with built-in defaults that the edition, the
// broker settings, the login reply and the user's tool settings overwrite in that order. Readers
// and writers use them directly by name; the bindable ones announce each change (see Bindable).
// Beside them live the fixed settings (limits, kinds, store names) that never change at run time.
// Its text and list members are defined in ConfigGlobals.cpp (see common/InitFirst.h).
struct ConfigGlobals
{
    // Start-up hook, called first by the application object: takes the deployment's secrets and
    // the edition's own message wording, where it has one.
    static void initialise();

    // Puts the session-scoped globals back to their defaults when a session ends.
    static void resetSessionGlobals();

    // --- Edition and start-up ---
    static QString C_S_BROKER_URL;
    static QString C_S_BROKER_CODE;
    static QString C_S_WEBSERVER_URL;
    static Bindable<QString> C_S_PRODUCT_NAME;
    static Bindable<QString> C_S_PRODUCT_NAME_MOBILE_DISPLAY;
    static Bindable<QString> C_S_VENDOR_NAME;
    static Bindable<QString> C_S_ABOUT;
    static inline bool CUST_MEM_PRODUCTNAME_EXISTS = false;
    static QString CUST_MEM_PRODUCTNAME;
    // "M" (phone) once the application object has started; the news switch follows it.
    static QString C_S_DEVICE_TYPE;

    // --- Broker settings ---
    static inline bool B_ZORBEL_ENABLED = false;
    static inline bool bCompression = true;
    static inline bool bEncryption = false;
    static inline int VAL_MAX_NO_OF_PROFILES = 10;
    static inline int VAL_MAX_NO_OF_SCRIPS_PER_PROFILES = 20;
    static QString C_S_BROKER_CERTIFICATE;
    static inline int C_V_PASSWORD_LENGTH = 12;
    static inline int C_V_PTN_LENGTH = 30;
    static Bindable<QString> C_S_TAVIX_APP_VERSION;
    static inline int C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS = 0;
    static inline int C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS = 0;
    static inline int C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE = 0;
    static inline bool C_V_FORCE_LOGIN_ALLOWED = true;
    static inline bool C_V_NEWS_ALLOWED_MOBILE = false;
    static inline bool C_V_NEWS_ALLOWED_TABLET = false;
    static QString C_V_NEWS_UNREAD_INDICATOR_COLOUR;
    static QString C_V_NEWS_READ_INDICATOR_COLOUR;
    static QString C_V_NEWS_DEFAULT_INDICATOR_COLOUR;
    static QString C_V_NEWS_HOT_INDICATOR_COLOUR;
    static QString C_S_NEWS_HISTORY_URL;
    static QString C_S_TAVIX_PELMO_URL;
    static QString C_S_FUND_MGMT;
    static QString C_S_TRANSFER_FUND;
    static QString C_S_PAYOUT;
    static QString C_S_TAVIX_FORGOT_PASS_URL;
    static QString DGCX_EX_END_TIME;
    static Bindable<bool> TERMS_AND_CONDITION_CHECK;
    static QString TERMS_AND_CONDITION_URL;
    static QString configurable_strManagerVersion;
    static QString C_S_SSO_MENU_ALLOWED;
    static QString C_S_SSO_MENU_TITLE;
    static QString C_S_SSO1_ALLOWED, C_S_SSO2_ALLOWED, C_S_SSO3_ALLOWED;
    static QString C_S_SSO1_TITLE, C_S_SSO2_TITLE, C_S_SSO3_TITLE;
    static QString C_S_SSO1_LINK, C_S_SSO2_LINK, C_S_SSO3_LINK;
    static QString CONST_TAVIX_EVENT_SCANNER_ALLOWED;
    static QString FORGOT_PWD_REDIRECT;
    static QString C_S_PELMO_PWDPOLICY_URL;
    // Milliseconds between keep-alives on the interactive socket; 0 means none.
    static inline int KeepAliveTimer = 0;
    static inline bool C_V_DP_ALLOWED_MOBILE = false;
    static inline bool C_V_DP_ALLOWED_TABLET = false;
    static QString C_S_DP_GATEWAY;
    static QString C_S_HOLDING_VIEW;
    static QString C_S_TRANSACTION_REPORT;
    static Bindable<bool> SHOWPASSWORD;
    static inline int C_V_NO_OF_ATTEMPTS = 3;
    static inline bool IS_NO_OF_ATTEMPTS_ENABLE = true;
    // Broker-settings defaults first, then the user's tool settings win at each login.
    static QString C_S_DEFAULT_EQUITY_PRODUCT_TYPE;
    static QString C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE;

    // --- Login reply ---
    static Bindable<QString> strManagerVersion;
    static QString C_S_NSEL_AUCTION;
    static QString C_S_MCX_AUCTION;
    static QString C_S_NSX_CDS;
    static inline bool bNSE_OrderAllowed = false;
    static inline bool bOPTCURAllowed = false;
    static inline bool bFUTINTAllowed = false;
    // Only ever set true within a run, so they collect the indices of every session.
    static inline bool bIS_NIFTY = false, bIS_SENSEX = false, bIS_MCX_COMDEX = false, bIS_NCDEX_AGRI = false,
                       bIS_MCXSX10 = false, bIS_FSX40 = false, bIS_ADX = false, bIS_DFM = false;
    static inline bool isIntialOrdDN = true;
    static inline bool bORDER_VIA_SOCKET_FOR_TAVIX = false;
    static Bindable<bool> bShowChangePTN;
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
    static Bindable<QString> C_S_ACCEPT_BUTTON_CAPTION;
    static Bindable<QString> C_S_REJECT_BUTTON_CAPTION;

    // --- Tool settings ---
    static QString DISABLE_ADMIN_MSG_POPUP;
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
    static Bindable<int> isFirstHeight;

    // --- Deployment secrets: built-in defaults that config.ini replaces in initialise() ---
    static QString C_S_DEFAULT_PASSWORD;
    static QString STR_ENCRYPT_KEY;

    // --- Fixed settings ---
    static const QString C_V_HTTP_MONITOR_URL;
    static constexpr int VAL_START_BROADCAST = 1;
    static constexpr int VAL_STOP_BROADCAST = 2;
    static constexpr int C_V_VENDOR_PTN = 3;
    static constexpr int C_V_VENDOR_CIPHER = 4;
    static constexpr int VARNIS_VAL_SESSION = 1;
    static const QString C_S_MANAGER_VER_9105;
    static const QString C_S_MANAGER_VER_9105_PLUS;
    static const QString C_S_MANAGER_VER_9105_PLUSPLUS;
    static const QString C_S_MANAGER_VER_10000;
    static const QString C_S_GROUP_CODE;
    static const QString C_S_TAG_PARTICIPANT_FOREIGNER;
    static const QString C_S_CHARTS_SCRIP_AREACHART;
    static const QString C_S_CHARTS_INDEX_AREACHART;
    static constexpr int C_V_GAINERS = 1;
    static constexpr int C_V_LOSERS = 2;
    static constexpr int C_V_BYVOLUME = 1;
    static constexpr int C_V_BYVALUE = 2;
    static const QString C_S_NEWS_COLOR_WHITE;
    static const QString C_S_NEWS_COLOR_GREEN;
    static const QString C_S_NEWS_COLOR_RED;
    static const QString C_S_NEWS_COLOR_BLUE;
    static const QString TextInputRestrictAlphNumeric;
    static const QString TextInputRestrictNumeric;
    static const QString TextInputRestrictDecimal;

    // Names of the local key-value stores.
    static const QString USER_RMS;
    static const QString BROKER_SETTING_RMS;
    static const QString TOOLS_SETTING_RMS;
    static const QString LINKS_VALUES_RMS;
    static const QString SAVED_INDEX_LIST;

private:
    // Joins the GlobalRegistry with every value above that changes at run time; the bindable
    // ones join by themselves.
    static bool joinGlobalRegistry();
    static const bool bJoinedGlobalRegistry;
};
