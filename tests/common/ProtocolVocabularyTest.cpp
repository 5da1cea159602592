#include <gtest/gtest.h>

#include <QString>

#include "common/Constants.h"

// The expected values below are written out by hand from the protocol's tables, not derived from the
// constants, so that a mistyped constant shows up here instead of on the wire.

namespace {

struct NamedText
{
    const char *name;
    QString actual;
    const char *expected;
};

struct NamedNumber
{
    const char *name;
    int actual;
    int expected;
};

void expectTexts(std::initializer_list<NamedText> rows)
{
    for (const NamedText &row : rows)
        EXPECT_EQ(row.actual.toStdString(), row.expected) << row.name; // std::string prints readably
}

void expectNumbers(std::initializer_list<NamedNumber> rows)
{
    for (const NamedNumber &row : rows)
        EXPECT_EQ(row.actual, row.expected) << row.name;
}

} // namespace

// Callers compare whole replies with the decimal text of these codes.
TEST(ProtocolVocabulary, ReplyCodesAsTheirReplyTexts)
{
    expectTexts({
        {"C_V_SUCESS", QString::number(Constants::C_V_SUCESS), "0"},
        {"C_V_FAIL", QString::number(Constants::C_V_FAIL), "1"},
        {"C_V_SESSION_EXPIRE", QString::number(Constants::C_V_SESSION_EXPIRE), "-100"},
        {"C_V_WEBSERVER_EXCEPTION", QString::number(Constants::C_V_WEBSERVER_EXCEPTION), "-101"},
        {"C_V_HTTP_CONNECT_EXCEPTION", QString::number(Constants::C_V_HTTP_CONNECT_EXCEPTION), "-102"},
        {"C_V_SOCKET_CONNECT_EXCEPTION", QString::number(Constants::C_V_SOCKET_CONNECT_EXCEPTION), "-103"},
        {"C_V_HTTP_CONNECT_CHECK_RUNNING", QString::number(Constants::C_V_HTTP_CONNECT_CHECK_RUNNING), "-125"},
        {"C_V_SERVER_NOT_FOUND", QString::number(Constants::C_V_SERVER_NOT_FOUND), "404"},
        {"C_V_SERVER_UNAVAILABLE", QString::number(Constants::C_V_SERVER_UNAVAILABLE), "500"},
        {"C_V_CONNECTION_FAILED", QString::number(Constants::C_V_CONNECTION_FAILED), "502"},
        {"E_OK", QString::number(Constants::E_OK), "0"},
        {"E_ERROR", QString::number(Constants::E_ERROR), "1"},
    });
}

// Every code that a listener subscribes to on the message bus; a wrong text here silently starves
// the listener. -102 and -103 are the synthetic messages, named by their reply codes.
TEST(ProtocolVocabulary, MessageCodesRoutedByTheBus)
{
    expectTexts({
        {"C_V_MSGCODES_LOGON_RESPONSE", Constants::C_V_MSGCODES_LOGON_RESPONSE, "102"},
        {"C_V_MSGCODES_LOGOFFRESPONSE", Constants::C_V_MSGCODES_LOGOFFRESPONSE, "109"},
        {"C_V_MSGCODES_MARKETSTATUS_REPONSE", Constants::C_V_MSGCODES_MARKETSTATUS_REPONSE, "110"},
        {"C_V_MSGCODES_ORDER_RESPONSE", Constants::C_V_MSGCODES_ORDER_RESPONSE, "122"},
        {"C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT", Constants::C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT, "123"},
        {"C_V_MSGCODES_TRADE_RESPONSE", Constants::C_V_MSGCODES_TRADE_RESPONSE, "124"},
        {"C_V_MSGCODES_BESTFIVE_RESPONSE", Constants::C_V_MSGCODES_BESTFIVE_RESPONSE, "128"},
        {"C_V_MSGCODES_SLTRIGGER_RESPONSE", Constants::C_V_MSGCODES_SLTRIGGER_RESPONSE, "150"},
        {"C_V_MSGCODES_TER_RESPONSE", Constants::C_V_MSGCODES_TER_RESPONSE, "155"},
        {"C_V_MSGCODES_PARTICIPANT_ID", Constants::C_V_MSGCODES_PARTICIPANT_ID, "164"},
        {"C_V_MSGCODES_MARKETWATCH_RESPONSE", Constants::C_V_MSGCODES_MARKETWATCH_RESPONSE, "209"},
        {"C_V_MSGCODES_INDEXINFO", Constants::C_V_MSGCODES_INDEXINFO, "222"},
        {"C_V_MSGCODES_POSITION_CONVERSION_ACK", Constants::C_V_MSGCODES_POSITION_CONVERSION_ACK, "251"},
        {"C_V_MSGCODES_POSITION_CONVERSION_RESPONSE", Constants::C_V_MSGCODES_POSITION_CONVERSION_RESPONSE, "252"},
        {"C_V_MSGCODES_NEWS", Constants::C_V_MSGCODES_NEWS, "301"},
        {"C_V_MSGCODES_ADMINMESSAGE", Constants::C_V_MSGCODES_ADMINMESSAGE, "907"},
        {"C_V_HTTP_CONNECT_EXCEPTION", QString::number(Constants::C_V_HTTP_CONNECT_EXCEPTION), "-102"},
        {"C_V_SOCKET_CONNECT_EXCEPTION", QString::number(Constants::C_V_SOCKET_CONNECT_EXCEPTION), "-103"},
    });
}

// The codes of the requests that carry the request header, and the web-server codes whose replies the
// session depends on.
TEST(ProtocolVocabulary, MessageCodesOfSentRequests)
{
    expectTexts({
        {"C_V_MSGCODES_LOGIN_REQUEST", Constants::C_V_MSGCODES_LOGIN_REQUEST, "101"},
        {"C_V_MSGCODES_ORDER_DOWNLOAD_REQUEST", Constants::C_V_MSGCODES_ORDER_DOWNLOAD_REQUEST, "103"},
        {"C_V_MSGCODES_LOGOFFREQUEST", Constants::C_V_MSGCODES_LOGOFFREQUEST, "108"},
        {"C_V_MSGCODES_ORDERENTRYMODIFYCANCEL_REQUEST", Constants::C_V_MSGCODES_ORDERENTRYMODIFYCANCEL_REQUEST, "121"},
        {"C_V_MSGCODES_LOOKUP_REQUEST", Constants::C_V_MSGCODES_LOOKUP_REQUEST, "125"},
        {"C_V_MSGCODES_BESTFIVE_REQUEST", Constants::C_V_MSGCODES_BESTFIVE_REQUEST, "127"},
        {"C_V_MSGCODES_TOPGAINERSLOSERSREQUEST", Constants::C_V_MSGCODES_TOPGAINERSLOSERSREQUEST, "157"},
        {"C_V_MSGCODES_MOSTACTIVESECURITIESREQUEST", Constants::C_V_MSGCODES_MOSTACTIVESECURITIESREQUEST, "159"},
        {"C_V_MSGCODES_MULTIPLE_TOUCHLINE_REQUEST", Constants::C_V_MSGCODES_MULTIPLE_TOUCHLINE_REQUEST, "206"},
        {"C_V_MSGCODES_POSITION_CONVERSION_REQUEST", Constants::C_V_MSGCODES_POSITION_CONVERSION_REQUEST, "250"},
        {"C_V_MSGCODES_SOCKET_CONNECTION_REQUEST", Constants::C_V_MSGCODES_SOCKET_CONNECTION_REQUEST, "255"},
        {"C_V_MSGCODES_FORCE_LOGOFF_REQUEST", Constants::C_V_MSGCODES_FORCE_LOGOFF_REQUEST, "257"},
        {"C_V_MSGCODES_CHAGNEPASSWD_REQUEST", Constants::C_V_MSGCODES_CHAGNEPASSWD_REQUEST, "271"},
        {"C_V_MSGCODES_KEEPALIVE_REQUEST", Constants::C_V_MSGCODES_KEEPALIVE_REQUEST, "1000"},
        {"C_V_MSGCODES_INDEXSUBSCRIPTION", Constants::C_V_MSGCODES_INDEXSUBSCRIPTION, "1002"},
        {"C_V_MSGCODES_MARKET_STATUS_REQUEST", Constants::C_V_MSGCODES_MARKET_STATUS_REQUEST, "-13"},
        {"C_V_MSGCODES_REMOVE_PROFILE", Constants::C_V_MSGCODES_REMOVE_PROFILE, "-14"},
        {"C_V_MSGCODES_UPDATE_PROFILE", Constants::C_V_MSGCODES_UPDATE_PROFILE, "-15"},
        {"C_V_MSGCODES_PERIODICITY", Constants::C_V_MSGCODES_PERIODICITY, "-19"},
        {"C_V_MSGCODES_ORDERBOOK", Constants::C_V_MSGCODES_ORDERBOOK, "-23"},
        {"C_V_MSGCODES_TRADEBOOK", Constants::C_V_MSGCODES_TRADEBOOK, "-24"},
        {"C_V_CHANGE_PTN", Constants::C_V_CHANGE_PTN, "-35"},
        {"C_V_MSGCODES_ANALYTICS", Constants::C_V_MSGCODES_ANALYTICS, "-36"},
        {"C_V_MSGCODES_LINKS", Constants::C_V_MSGCODES_LINKS, "-39"},
        {"C_V_MSGCODES_HOLDINGS_REQUEST", Constants::C_V_MSGCODES_HOLDINGS_REQUEST, "-53"},
        {"C_V_MSGCODES_GET_NOTICE_DETAILS", Constants::C_V_MSGCODES_GET_NOTICE_DETAILS, "-64"},
        {"C_V_MSGCODES_SET_NOTICE_STATUS", Constants::C_V_MSGCODES_SET_NOTICE_STATUS, "-65"},
        {"C_V_MSGCODES_SSO_SECONDLEVEL_AUTH_REQUEST", Constants::C_V_MSGCODES_SSO_SECONDLEVEL_AUTH_REQUEST, "-86"},
    });
}

// Tags of the broker-settings reply that bear the message-code prefix.
TEST(ProtocolVocabulary, SettingsReplyKeysAreTagNumbers)
{
    expectNumbers({
        {"C_V_MSGCODES_NO_OF_ATTEMPTS", Constants::C_V_MSGCODES_NO_OF_ATTEMPTS, -81},
        {"C_V_MSGCODES_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS", Constants::C_V_MSGCODES_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS,
         -82},
        {"C_V_MSGCODES_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS",
         Constants::C_V_MSGCODES_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS, -83},
        {"C_V_MSGCODES_BTNRETRY_CAPTION", Constants::C_V_MSGCODES_BTNRETRY_CAPTION, -84},
        {"C_V_MSGCODES_BTNCLOSE_CAPTION", Constants::C_V_MSGCODES_BTNCLOSE_CAPTION, -85},
        {"C_V_MSGCODES_DEFAULT_EQ_PRODUCTTYPE", Constants::C_V_MSGCODES_DEFAULT_EQ_PRODUCTTYPE, -88},
        {"C_V_MSGCODES_DEFAULT_DER_PRODUCTTYPE", Constants::C_V_MSGCODES_DEFAULT_DER_PRODUCTTYPE, -89},
    });
}

TEST(ProtocolVocabulary, DelimitersAreTheExactTexts)
{
    expectTexts({
        {"C_S_FIELD_DELIMITER", Constants::C_S_FIELD_DELIMITER, "|"},
        {"C_S_NAMEVALUE_DELIMITER", Constants::C_S_NAMEVALUE_DELIMITER, "="},
        {"C_S_RECORD_DELIMITER", Constants::C_S_RECORD_DELIMITER, "$"},
        {"C_S_ROW_DELIMITER", Constants::C_S_ROW_DELIMITER, "^^"},
        {"C_S_EXCHANGE_DELIMITER", Constants::C_S_EXCHANGE_DELIMITER, ":"},
        {"C_S_COMMA_DELIMITER", Constants::C_S_COMMA_DELIMITER, ","},
        {"C_S_TRANSACTIONID_DELIMITER", Constants::C_S_TRANSACTIONID_DELIMITER, "-"},
        {"C_S_MULTIRESP_DELIMITER", Constants::C_S_MULTIRESP_DELIMITER, "#"},
        {"C_S_NOTICE_DATA_DELIMITER", Constants::C_S_NOTICE_DATA_DELIMITER, "~"},
        {"C_S_TABLE_COL_DELIMITER", Constants::C_S_TABLE_COL_DELIMITER, "|^|"},
        {"C_S_TABLE_ROW_DELIMITER", Constants::C_S_TABLE_ROW_DELIMITER, "|~|"},
        {"C_C_CHAR_CPIPE", Constants::C_C_CHAR_CPIPE, "/@^"},
        {"C_C_CHAR_CEQUALS", Constants::C_C_CHAR_CEQUALS, "/~^"},
        {"C_V_TAG_COMMPROTOCOL", Constants::C_V_TAG_COMMPROTOCOL, "QV3.0"},
        {"CodeRemarks", Constants::CodeRemarks, "WITHSSO"},
    });
    EXPECT_TRUE(Constants::C_S_EMPTY.isEmpty());
}

// A password travels with "|" and "=" replaced by the characters 17 and 18, which the server turns back.
TEST(ProtocolVocabulary, ProtectedCharactersOfPasswords)
{
    EXPECT_EQ(Constants::C_C_CHAR_PIPE, QChar(u'|'));
    EXPECT_EQ(Constants::C_C_CHAR_EQUALS_TO, QChar(u'='));
    EXPECT_EQ(Constants::C_C_CHAR_ALPHA.unicode(), 17);
    EXPECT_EQ(Constants::C_C_CHAR_BETA.unicode(), 18);
}

TEST(ProtocolVocabulary, FramingBytes)
{
    expectNumbers({
        {"strChar0", Constants::strChar0, 0x00},
        {"strChar2", Constants::strChar2, 0x02},
        {"strChar3", Constants::strChar3, 0x03},
        {"strChar4", Constants::strChar4, 0x04},
        {"strChar5", Constants::strChar5, 0x05},
        {"strChar6", Constants::strChar6, 0x06},
        {"strChar7", Constants::strChar7, 0x07},
    });
    EXPECT_EQ(QByteArray(Constants::strNewLine), QByteArray("\x0D\x0A"));
}

// Numbers that travel as field values: a wrong one logs in with the wrong kind or mode.
TEST(ProtocolVocabulary, KindsThatTravelAsValues)
{
    expectNumbers({
        {"CodeVersion", Constants::CodeVersion, 19},
        {"TAVIX_HALVO_MOBILE", Constants::TAVIX_HALVO_MOBILE, 2},
        {"TAVIX_HALVO_TABLET", Constants::TAVIX_HALVO_TABLET, 3},
        {"C_S_LOGIN_HALVO_MOBILE_STREAMING", Constants::C_S_LOGIN_HALVO_MOBILE_STREAMING, 1},
        {"C_S_LOGIN_HALVO_MOBILE_REFRESH", Constants::C_S_LOGIN_HALVO_MOBILE_REFRESH, 4},
        {"C_S_LOGIN_HALVO_TABLET_STREAMING", Constants::C_S_LOGIN_HALVO_TABLET_STREAMING, 5},
        {"C_S_LOGIN_HALVO_TABLET_REFRESH", Constants::C_S_LOGIN_HALVO_TABLET_REFRESH, 6},
        {"VAL_MODE_LITE", Constants::VAL_MODE_LITE, 1},
        {"C_V_MODE_LITE", Constants::C_V_MODE_LITE, 1},
        {"VAL_MODE_STREAMING", Constants::VAL_MODE_STREAMING, 2},
        {"C_V_MODE_STREAMING", Constants::C_V_MODE_STREAMING, 2},
        {"SecondLevelAuth_Login", Constants::SecondLevelAuth_Login, 1},
        {"SecondLevelAuth_ChangePwd", Constants::SecondLevelAuth_ChangePwd, 2},
        {"SecondLevelAuth_SubmitOrder", Constants::SecondLevelAuth_SubmitOrder, 3},
        {"SecondLevelAuth_SubmitCancelOrder", Constants::SecondLevelAuth_SubmitCancelOrder, 4},
        {"C_V_AN_STATUS_ACCEPT", Constants::C_V_AN_STATUS_ACCEPT, 1},
        {"C_V_AN_STATUS_REJECT", Constants::C_V_AN_STATUS_REJECT, 0},
        {"DEVICE_OS_IOS", Constants::DEVICE_OS_IOS, 1},
        {"DEVICE_OS_ANDROID", Constants::DEVICE_OS_ANDROID, 2},
        {"DEVICE_OS_QNX", Constants::DEVICE_OS_QNX, 3},
    });
}
