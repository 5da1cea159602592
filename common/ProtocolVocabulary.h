#pragma once

#include <QChar>
#include <QString>

// The fixed vocabulary of the broker protocol: identity, delimiters, framing bytes, kinds, reply codes
// and message codes. The servers expect exactly these values, so none of them may be "tidied".
// Several names mislead (a C_V_TAG_ text, tags under a C_V_MSGCODES_ prefix, integers under C_S_);
// they keep their names because every builder and reader uses them, and the comments say what each is.
// Values that change at run time live with the configuration globals, not here.
// Its text and list members are defined in ProtocolVocabulary.cpp (see common/InitFirst.h).
struct ProtocolVocabulary
{
    // Protocol identity. C_V_TAG_COMMPROTOCOL is not a tag: it is the version text carried by tag 63.
    static const QString C_V_TAG_COMMPROTOCOL;
    static constexpr int CodeVersion = 19; // tag -139 of the version trailer, ver= of the settings download
    static const QString CodeRemarks;      // tag -141, last trailer field

    // Delimiters, outermost first. Each is split on and compared exactly as written.
    static const QString C_S_ROW_DELIMITER;       // sections; request trailer mark
    static const QString C_S_MULTIRESP_DELIMITER; // several messages in one text
    static const QString C_S_FIELD_DELIMITER;
    static const QString C_S_NAMEVALUE_DELIMITER;
    static const QString C_S_RECORD_DELIMITER;
    static const QString C_S_EXCHANGE_DELIMITER;
    static const QString C_S_COMMA_DELIMITER;
    static const QString C_S_TRANSACTIONID_DELIMITER;
    static const QString C_S_NOTICE_DATA_DELIMITER;
    static const QString C_S_CHAR_FOR_PIPE; // reserved; nothing reads it
    static const QString C_S_TABLE_COL_DELIMITER;
    static const QString C_S_TABLE_ROW_DELIMITER;
    static const QString C_S_TABLE_DELIMITER; // reserved; nothing reads it

    // Characters that protect user text placed into a field: in a password every "|" becomes
    // C_C_CHAR_ALPHA and every "=" C_C_CHAR_BETA, which the server turns back.
    static constexpr QChar C_C_CHAR_PIPE = u'|';
    static constexpr QChar C_C_CHAR_EQUALS_TO = u'=';
    static constexpr QChar C_C_CHAR_ALPHA = u'\x11';
    static constexpr QChar C_C_CHAR_BETA = u'\x12';
    // The second, unused protection: texts, despite their C_C_ prefix.
    static const QString C_C_CHAR_CPIPE;
    static const QString C_C_CHAR_CEQUALS;

    // Common short texts.
    static const QString C_S_EMPTY;
    static const QString C_S_SPACE;
    static const QString C_S_HYPHEN;
    static const QString C_S_ZERO;
    static const QString C_S_ZERO_DOT_2ZERO;
    static const QString C_S_ZERO_DOT_3ZERO; // reserved; nothing reads it
    static const QString C_S_ZERO_DOT_4ZERO;

    // Socket framing bytes. The marker byte of a frame depends on encipherment, compression and
    // whether the socket is logged in; strChar0 ends the text of a received payload, strChar2 also
    // separates messages inside one payload.
    static constexpr char strChar0 = '\x00';
    static constexpr char strChar2 = '\x02';     // plain
    static constexpr char strChar3 = '\x03';     // enciphered, before the socket login
    static constexpr char strChar4 = '\x04';     // enciphered, after the socket login
    static constexpr char strChar5 = '\x05';     // compressed
    static constexpr char strChar6 = '\x06';     // compressed and enciphered, before the socket login
    static constexpr char strChar7 = '\x07';     // compressed and enciphered, after the socket login
    static constexpr char strNewLine[] = "\r\n"; // line end of the envelope lines around a frame

    // Connection mode; the VAL_ and C_V_ names are used side by side and must stay equal.
    static constexpr int VAL_MODE_LITE = 1;
    static constexpr int VAL_MODE_STREAMING = 2;
    static constexpr int C_V_MODE_LITE = 1;
    static constexpr int C_V_MODE_STREAMING = 2;

    // Application kind: tag -140 of the version trailer and app= of the settings download.
    static constexpr int TAVIX_J2ME = 1; // reserved
    static constexpr int TAVIX_HALVO_MOBILE = 2;
    static constexpr int TAVIX_HALVO_TABLET = 3;

    // Login application kind, the value of tag 400. Integers despite the C_S_ prefix.
    static constexpr int C_S_LOGIN_HALVO_MOBILE_STREAMING = 1;
    static constexpr int C_S_LOGIN_HALVO_MOBILE_REFRESH = 4;
    static constexpr int C_S_LOGIN_HALVO_TABLET_STREAMING = 5;
    static constexpr int C_S_LOGIN_HALVO_TABLET_REFRESH = 6;

    // Device operating system, tag -112 of the analytics request; any other platform is 0.
    static constexpr int DEVICE_OS_IOS = 1;
    static constexpr int DEVICE_OS_ANDROID = 2;
    static constexpr int DEVICE_OS_QNX = 3;

    // Purpose of a second-factor check, tag -128.
    static constexpr int SecondLevelAuth_Login = 1;
    static constexpr int SecondLevelAuth_ChangePwd = 2;
    static constexpr int SecondLevelAuth_SubmitOrder = 3;
    static constexpr int SecondLevelAuth_SubmitCancelOrder = 4;

    // Why the instrument lookup is opened, and how many instruments it picks.
    static constexpr int ScripLookup_Activity_UpdateProfile = 1;
    static constexpr int ScripLookup_Activity_SecurityNContractInfo = 2;
    static constexpr int ScripLookup_Activity_OrderEntryChangeScrip = 3;
    static constexpr int ScripLookup_Activity_AddScripInMarketWatch = 4;
    static constexpr int ScripLookup_Mode_Single_Select = 1;
    static constexpr int ScripLookup_Mode_Multi_Select = 2;

    // Answer to a user notice, tag -137.
    static constexpr int C_V_AN_STATUS_ACCEPT = 1;
    static constexpr int C_V_AN_STATUS_REJECT = 0;

    // Slot keys of the market-status table; names share values because they serve different segments.
    static constexpr int VAL_NORMAL_INDEX = 0;
    static constexpr int VAL_EXTENDED_MARKET_INDEX = 0;
    static constexpr int VAL_AMO_INDEX = 1;
    static constexpr int VAL_NSE_DER_NORMAL_INDEX = 2;
    static constexpr int VAL_SPOS_NORMAL_INDEX = 2;
    static constexpr int VAL_SP_MATCHING_INDEX = 3;
    static constexpr int VAL_SPOS_CONTINUOS_INDEX = 4;
    static constexpr int VAL_PAC_NORMAL_INDEX = 5;
    static constexpr int VAL_PAC_MATCHING_INDEX = 6;
    static const QString C_S_PREOPEN;
    static const QString C_S_PREOPEN_ENDED;

    // Time-outs in milliseconds.
    static constexpr int BusyIndicator_Timeout = 30000;
    static constexpr int BusyIndicatorSecond_Timeout = 15000; // reserved

    // Reply codes: whole reply texts (or the whole value of tag 64 of a synthetic message), never
    // fields. Compare a reply with their decimal text.
    static constexpr int C_V_SUCESS = 0;
    static constexpr int C_V_FAIL = 1;
    static constexpr int C_V_SESSION_EXPIRE = -100;
    static constexpr int C_V_WEBSERVER_EXCEPTION = -101;
    static constexpr int C_V_HTTP_CONNECT_EXCEPTION = -102;     // made locally: no network
    static constexpr int C_V_SOCKET_CONNECT_EXCEPTION = -103;   // made locally: socket not connected
    static constexpr int C_V_HTTP_CONNECT_CHECK_RUNNING = -125; // reserved
    static constexpr int C_V_SERVER_NOT_FOUND = 404;
    static constexpr int C_V_SERVER_UNAVAILABLE = 500;
    static constexpr int C_V_CONNECTION_FAILED = 502; // reserved

    // First field of a result text: 0|{message} or 1|{message}|...
    static constexpr int E_OK = 0;
    static constexpr int E_ERROR = 1;

    // Message codes: the value of tag 64 as decimal text, which the message bus compares character
    // for character, so they are kept as texts. Trading-protocol codes (these carry the request header):
    static const QString C_V_MSGCODES_LOGIN_REQUEST;          // also the broadcast-socket login
    static const QString C_V_MSGCODES_LOGON_RESPONSE;         // answers 101, 255 and the broadcast login
    static const QString C_V_MSGCODES_ORDER_DOWNLOAD_REQUEST; // builder only; no screen sends it
    static const QString C_V_MSGCODES_LOGOFFREQUEST;
    static const QString C_V_MSGCODES_LOGOFFRESPONSE;
    static const QString C_V_MSGCODES_MARKETSTATUS_REPONSE;
    static const QString C_V_MSGCODES_ORDERENTRYMODIFYCANCEL_REQUEST;
    static const QString C_V_MSGCODES_ORDER_RESPONSE;
    static const QString C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT;
    static const QString C_V_MSGCODES_TRADE_RESPONSE;
    static const QString C_V_MSGCODES_LOOKUP_REQUEST;
    static const QString C_V_MSGCODES_BESTFIVE_REQUEST;
    static const QString C_V_MSGCODES_BESTFIVE_RESPONSE;
    static const QString C_V_MSGCODES_SLTRIGGER_RESPONSE;
    static const QString C_V_MSGCODES_TER_RESPONSE;
    static const QString C_V_MSGCODES_TOPGAINERSLOSERSREQUEST;
    static const QString C_V_MSGCODES_TOPGAINERSLOSERSRESPONSE; // reserved
    static const QString C_V_MSGCODES_MOSTACTIVESECURITIESREQUEST;
    static const QString C_V_MSGCODES_MOSTACTIVESECURITIESRESPONSE; // reserved
    static const QString C_V_MSGCODES_PARTICIPANT_ID;
    static const QString C_V_MSGCODES_MULTIPLE_TOUCHLINE_REQUEST;
    static const QString C_V_MSGCODES_MARKETWATCH_RESPONSE;
    static const QString C_V_MSGCODES_INDEXINFO;
    static const QString C_V_MSGCODES_INDEXRESPONSE; // reserved; nothing subscribes
    static const QString C_V_MSGCODES_POSITION_CONVERSION_REQUEST;
    static const QString C_V_MSGCODES_POSITION_CONVERSION_ACK;
    static const QString C_V_MSGCODES_POSITION_CONVERSION_RESPONSE;
    static const QString C_V_MSGCODES_SOCKET_CONNECTION_REQUEST;
    static const QString C_V_MSGCODES_FORCE_LOGOFF_REQUEST; // force login; answered by 102
    static const QString C_V_MSGCODES_CHAGNEPASSWD_REQUEST;
    static const QString C_V_MSGCODES_NEWS;
    static const QString C_V_MSGCODES_ADMINMESSAGE;
    static const QString C_V_MSGCODES_KEEPALIVE_REQUEST;
    static const QString C_V_MSGCODES_INDEXSUBSCRIPTION;

    // Web-server request codes; their replies go to the request's callbacks, not to the bus.
    static const QString C_V_MSGCODES_SECURITY_INFO;
    static const QString C_V_MSGCODES_CONTRACT_INFO;
    static const QString C_V_MSGCODES_MARKET_STATUS_REQUEST;
    static const QString C_V_MSGCODES_REMOVE_PROFILE;
    static const QString C_V_MSGCODES_UPDATE_PROFILE;
    static const QString C_V_MSGCODES_GET_PROFILE;      // reserved
    static const QString C_V_MSGCODES_GET_PROFILE_LIST; // reserved
    static const QString C_V_MSGCODES_LIMITS;
    static const QString C_V_MSGCODES_PERIODICITY; // also the connectivity probe after a return from the background
    static const QString C_V_MSGCODES_FUNDS;
    static const QString C_V_MSGCODES_NETPOSITION;
    static const QString C_V_MSGCODES_STOCKVIEW;
    static const QString C_V_MSGCODES_ORDERBOOK;
    static const QString C_V_MSGCODES_TRADEBOOK;
    static const QString C_V_MSGCODES_ORDER_MSG;
    static const QString C_V_MSGCODES_TRADE_HISTORY;
    static const QString C_V_MSGCODES_CHARTS;
    static const QString C_V_MSGCODES_DELETE_CHARTS;
    static const QString C_V_MSGCODES_EXCHANGE_MSG;
    static const QString C_V_MSGCODES_BROKER_MSG;
    static const QString C_V_MSGCODES_SECONDLEVEL_AUTH_REQUEST; // reserved; the check uses -86
    static const QString C_V_MSGCODES_SECONDLEVEL_SYNC_REQUEST;
    static const QString C_V_MSGCODES_SECONDLEVEL_AUTH_STATUS;
    static const QString C_V_MSGCODES_MEMBERSHIP_DETAILS;
    static const QString C_V_CHANGE_PTN; // change of the second-factor password
    static const QString C_V_MSGCODES_ANALYTICS;
    static const QString C_V_MSGCODES_EXCHANGE_TIMINGS;
    static const QString C_V_MSGCODES_REGENERATE_CIPHER;
    static const QString C_V_MSGCODES_LINKS;
    static const QString C_V_MSGCODES_MARKET_DEPTH;
    static const QString C_V_MSGCODES_GET_ALERT_SIGN_REQUEST;
    static const QString C_V_MSGCODES_SET_ALERTS_DATA_REQUEST;
    static const QString C_V_MSGCODES_GET_ALERTS_DATA_REQUEST;
    static const QString C_V_MSGCODES_DELETE_ALERTS_DATA_REQUEST;
    static const QString C_V_MSGCODES_GET_ALERTS_LOGS_DATA_REQUEST;
    static const QString C_V_MSGCODES_SCRIP_SPPREOPEN_REQUEST;
    static const QString C_V_MSGCODES_PG_INT_REQUEST; // reserved
    static const QString C_V_MSGCODES_MENU_REQUEST;
    static const QString C_V_MSGCODES_HOLDINGS_REQUEST;
    static const QString C_V_MSGCODES_MPPRICE_RANGE_REQUEST;
    static const QString C_V_MSGCODES_BANNED_SCRIP;
    static const QString C_V_MSGCODES_GET_BANNED_SCRIP_USERCONFIG_STATUS;
    static const QString C_V_MSGCODES_SAVE_BANNED_SCRIP_USERCONFIG_STATUS;
    static const QString C_V_MSGCODES_GET_PURCHASE_POWER;
    static const QString C_V_MSGCODES_GET_EVENT_SCANNER_CONDITIONS;
    static const QString C_V_MSGCODES_SET_EVENT_SCANNER_CONDITIONS;
    static const QString C_V_MSGCODES_STOP_EVENT_SCANNER_CONDITIONS;
    static const QString C_V_MSGCODES_GET_EVENT_SCANNER_LOGS;
    static const QString C_V_MSGCODES_GET_HELP_FILE;
    static const QString C_V_MSGCODES_GET_NOTICE_DETAILS;
    static const QString C_V_MSGCODES_SET_NOTICE_STATUS;
    static const QString C_V_MSGCODES_SSO_SECONDLEVEL_AUTH_REQUEST;
    static const QString C_V_MSGCODES_SET_DEFAULT_PRODUCTTYPE;

    // Not message codes despite the prefix: tags of the tagged extras of the broker-settings reply,
    // read by field lookup. -84 here is a settings key, unrelated to the profile tag -84.
    static constexpr int C_V_MSGCODES_NO_OF_ATTEMPTS = -81;
    static constexpr int C_V_MSGCODES_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS = -82;
    static constexpr int C_V_MSGCODES_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS = -83;
    static constexpr int C_V_MSGCODES_BTNRETRY_CAPTION = -84;
    static constexpr int C_V_MSGCODES_BTNCLOSE_CAPTION = -85;
    static constexpr int C_V_MSGCODES_DEFAULT_EQ_PRODUCTTYPE = -88;
    static constexpr int C_V_MSGCODES_DEFAULT_DER_PRODUCTTYPE = -89;
};
