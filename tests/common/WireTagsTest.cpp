/*
 * Pins the numbers and texts in Constants that make up the wire format, where a field is written
 * as tag, '=', value and fields are parted by '|'. The first tests check fieldKey, which turns a
 * tag into its "64=" form, and then build a request header and a version trailer from the
 * constants to compare with the literal text. The rest are tables that go through expectTags,
 * which compares each constant with its expected number and reports the constant's name. A last
 * table compares constants with each other.
 */
#include <gtest/gtest.h>

#include <climits>

#include <QString>

#include "common/Constants.h"

// Expected numbers are written out by hand from the protocol's tag tables.

namespace {

// The name is stored as text because a failing comparison would otherwise show just two numbers.
// In the table of second names, expected is another constant instead of a written number.
struct NamedTag
{
    const char *name;
    int actual;
    int expected;
};

// Uses EXPECT, not ASSERT, so one run reports every wrong row. A failure points at the line in
// this loop, which makes the streamed name the way to find the row.
void expectTags(std::initializer_list<NamedTag> rows)
{
    for (const NamedTag &row : rows)
        EXPECT_EQ(row.actual, row.expected) << row.name;
}

// Returns a QString, so the result can start a concatenation with +. The object fieldKey returns
// is a temporary that ends with the return statement, so its view must not be handed out directly.
QString key(int tag)
{
    return Constants::fieldKey(tag).view();
}

// GoogleTest prints a std::string readably in a failure message, and it compares directly with the
// literals used below.
std::string text(const QString &value)
{
    return value.toStdString();
}

} // namespace

// Makes the compiler evaluate fieldKey, so a change that leaves it unable to run at compile time
// stops the build. For -5 the key is the three characters '-', '5' and '='.
static_assert(Constants::fieldKey(-5).size == 3 && Constants::fieldKey(-5).chars[0] == '-' &&
                  Constants::fieldKey(-5).chars[1] == '5' && Constants::fieldKey(-5).chars[2] == '=',
              "a field key is built at compile time");

TEST(WireTags, FieldKeyIsTheDecimalTagAndEquals)
{
    // The rows pick out the edges of number formatting. 0 must still give one digit, -100 must
    // keep its trailing zeros, and INT_MIN has no positive int counterpart, so it cannot simply be
    // negated first. Its key is also the longest possible, at 12 characters.
    const struct
    {
        int tag;
        const char *expected;
    } rows[] = {
        {64, "64="},
        {1, "1="},
        {0, "0="},
        {-139, "-139="},
        {900931, "900931="},
        {-100, "-100="},
        {INT_MAX, "2147483647="},
        {INT_MIN, "-2147483648="},
    };
    for (const auto &row : rows)
        EXPECT_EQ(text(key(row.tag)), row.expected) << row.tag;
}

// The four header fields and the version trailer as a builder writes them from the constants.
TEST(WireTags, RequestHeaderAndVersionTrailerReadAsOnTheWire)
{
    // Each part is a key, its value and a delimiter. C_V_TAG_COMMPROTOCOL is the value here,
    // "QV3.0", despite the TAG in its name, and C_S_MULTIRESP_DELIMITER puts '#' where the value
    // of field 65 goes. The text stops after "66=" because the time would differ on each run.
    const QString header = key(Constants::C_V_TAG_MSGVERSION) + Constants::C_V_TAG_COMMPROTOCOL +
                           Constants::C_S_FIELD_DELIMITER + key(Constants::C_V_TAG_MSGCODE) +
                           Constants::C_V_MSGCODES_HOLDINGS_REQUEST + Constants::C_S_FIELD_DELIMITER +
                           key(Constants::C_V_TAG_MSGLENGTH) + Constants::C_S_MULTIRESP_DELIMITER +
                           Constants::C_S_FIELD_DELIMITER + key(Constants::C_V_TAG_MSGTIME);
    EXPECT_EQ(text(header), "63=QV3.0|64=-53|65=#|66=");

    // The trailer opens with a delimiter, which closes whatever field stands before it, and ends
    // with one too. CodeVersion and TAVIX_HALVO_MOBILE are numbers and need QString::number to
    // appear as digits, while CodeRemarks is added as text.
    const QString trailer = Constants::C_S_FIELD_DELIMITER + key(Constants::C_V_TAG_APP_VERSION) +
                            QString::number(Constants::CodeVersion) + Constants::C_S_FIELD_DELIMITER +
                            key(Constants::C_V_TAG_APP_Mode) + QString::number(Constants::TAVIX_HALVO_MOBILE) +
                            Constants::C_S_FIELD_DELIMITER + key(Constants::C_V_TAG_REMARKS) + Constants::CodeRemarks +
                            Constants::C_S_FIELD_DELIMITER;
    EXPECT_EQ(text(trailer), "|-139=19|-140=2|-141=WITHSSO|");
}

TEST(WireTags, SessionAndLoginTags)
{
    // Similar names do not mean neighbouring numbers: C_V_TAG_GROUPID is 396 but
    // C_V_TAG_GROUPIDRESP is 300. Negative tags are ordinary entries, and the minus sign is part
    // of the key, as in "-126=".
    expectTags({
        {"C_V_TAG_ERRSTRING", Constants::C_V_TAG_ERRSTRING, 19},
        {"C_V_TAG_SESSIONID", Constants::C_V_TAG_SESSIONID, 4},
        {"C_V_TAG_USERID", Constants::C_V_TAG_USERID, 67},
        {"C_V_TAG_PWD", Constants::C_V_TAG_PWD, 68},
        {"C_V_TAG_NEWPWD", Constants::C_V_TAG_NEWPWD, 69},
        {"C_V_TAG_LOGONSTATUS", Constants::C_V_TAG_LOGONSTATUS, 70},
        {"C_V_TAG_CONNECTION_TYPE", Constants::C_V_TAG_CONNECTION_TYPE, 51},
        {"C_V_TAG_LOGONTRANSACTIONID", Constants::C_V_TAG_LOGONTRANSACTIONID, 391},
        {"C_V_TAG_MOBILE_NO", Constants::C_V_TAG_MOBILE_NO, 322},
        {"C_V_TAG_GROUPID", Constants::C_V_TAG_GROUPID, 396},
        {"C_V_TAG_GROUPIDRESP", Constants::C_V_TAG_GROUPIDRESP, 300},
        {"C_V_TAG_USERCODE", Constants::C_V_TAG_USERCODE, 397},
        {"C_V_TAG_TAVIXLOGONTAG", Constants::C_V_TAG_TAVIXLOGONTAG, 400},
        {"C_V_TAG_TC_CHECKED", Constants::C_V_TAG_TC_CHECKED, -126},
        {"C_V_TAG_ENCRYPTKEY", Constants::C_V_TAG_ENCRYPTKEY, 394},
        {"C_V_TAG_SSO_LOGIN_SESSION", Constants::C_V_TAG_SSO_LOGIN_SESSION, -128},
        {"C_V_TAG_NOTICE_STATUS", Constants::C_V_TAG_NOTICE_STATUS, -137},
        {"C_V_TAG_DEVICEOS", Constants::C_V_TAG_DEVICEOS, -112},
        {"C_V_TAG_APPLICATION", Constants::C_V_TAG_APPLICATION, -113},
        {"C_V_TAG_AN_APP", Constants::C_V_TAG_AN_APP, -138},
    });
}

// The connection strings that the web server needs to reach the back end; -50 hides under a
// message-code name.
TEST(WireTags, TrailerConnectionTags)
{
    // The first six run without a gap from -100 down to -105, so a constant inserted among them by
    // counting on would shift the others and fail here.
    expectTags({
        {"C_V_TAG_QJ_PROFILE_CON", Constants::C_V_TAG_QJ_PROFILE_CON, -100},
        {"C_V_TAG_QJ_TRANSACTION_CON", Constants::C_V_TAG_QJ_TRANSACTION_CON, -101},
        {"C_V_TAG_QJ_MSMQ_PATH", Constants::C_V_TAG_QJ_MSMQ_PATH, -102},
        {"C_V_TAG_RMSQ_PATH", Constants::C_V_TAG_RMSQ_PATH, -103},
        {"C_V_TAG_KELTO_MANAGER_CON", Constants::C_V_TAG_KELTO_MANAGER_CON, -104},
        {"C_V_TAG_KELTO_FEED_CON", Constants::C_V_TAG_KELTO_FEED_CON, -105},
        {"C_V_MSGCODES_MANAGER_VERSION", Constants::C_V_MSGCODES_MANAGER_VERSION, -50},
    });
}

TEST(WireTags, InstrumentAndQuoteTags)
{
    // The numbers cannot be filled in by counting: the quantity and price tags are 2, 3, 5 and 6,
    // and the 4 between them is C_V_TAG_SESSIONID.
    expectTags({
        {"C_V_TAG_MKTSEGID", Constants::C_V_TAG_MKTSEGID, 1},
        {"C_V_TAG_SCRIPTOKEN", Constants::C_V_TAG_SCRIPTOKEN, 7},
        {"C_V_TAG_INSTRUMENT_NAME", Constants::C_V_TAG_INSTRUMENT_NAME, 43},
        {"C_V_TAG_SYMBOL", Constants::C_V_TAG_SYMBOL, 31},
        {"C_V_TAG_SERIES", Constants::C_V_TAG_SERIES, 32},
        {"C_V_TAG_EXPIRYDATE", Constants::C_V_TAG_EXPIRYDATE, 33},
        {"C_V_TAG_STRIKEPRICE", Constants::C_V_TAG_STRIKEPRICE, 34},
        {"C_V_TAG_OPTIONTYPE", Constants::C_V_TAG_OPTIONTYPE, 35},
        {"C_V_TAG_DECIMALLOCATOR", Constants::C_V_TAG_DECIMALLOCATOR, 399},
        {"C_V_TAG_OPERATIONTYPE", Constants::C_V_TAG_OPERATIONTYPE, 230},
        {"C_V_TAG_BUYQTY", Constants::C_V_TAG_BUYQTY, 2},
        {"C_V_TAG_BUYPRICE", Constants::C_V_TAG_BUYPRICE, 3},
        {"C_V_TAG_SELLQTY", Constants::C_V_TAG_SELLQTY, 5},
        {"C_V_TAG_SELLPRICE", Constants::C_V_TAG_SELLPRICE, 6},
        {"C_V_TAG_LTP", Constants::C_V_TAG_LTP, 8},
        {"C_V_TAG_LTQ", Constants::C_V_TAG_LTQ, 9},
        {"C_V_TAG_CLOSEPRICE", Constants::C_V_TAG_CLOSEPRICE, 76},
        {"C_V_TAG_INDEXVALUE", Constants::C_V_TAG_INDEXVALUE, 27},
        {"C_V_TAG_CLOSING_INDEX_VALUE", Constants::C_V_TAG_CLOSING_INDEX_VALUE, 41},
        {"C_V_TAG_MARKETTYPE", Constants::C_V_TAG_MARKETTYPE, 38},
        {"C_V_TAG_FLAG", Constants::C_V_TAG_FLAG, 85},
        {"C_V_TAG_AUCTION_SESSSION_NO", Constants::C_V_TAG_AUCTION_SESSSION_NO, 453},
    });
}

TEST(WireTags, OrderTags)
{
    // A number does not identify one constant: C_V_ALERTERRORCODEVALUE is 33, and so is
    // C_V_TAG_EXPIRYDATE in the instrument table. Search by name, not by number, when changing a
    // row.
    expectTags({
        {"C_V_TAG_CLIENTORDERNO", Constants::C_V_TAG_CLIENTORDERNO, 10},
        {"C_V_TAG_BUYORSELL", Constants::C_V_TAG_BUYORSELL, 11},
        {"C_V_TAG_ORIGQTY", Constants::C_V_TAG_ORIGQTY, 12},
        {"C_V_TAG_DISCLOSEDQTY", Constants::C_V_TAG_DISCLOSEDQTY, 13},
        {"C_V_TAG_ORDPRICE", Constants::C_V_TAG_ORDPRICE, 14},
        {"C_V_TAG_TRIGPRICE", Constants::C_V_TAG_TRIGPRICE, 15},
        {"C_V_TAG_VALIDITY", Constants::C_V_TAG_VALIDITY, 16},
        {"C_V_TAG_ORDEXCHORDERNO", Constants::C_V_TAG_ORDEXCHORDERNO, 18},
        {"C_V_TAG_ORDSTATUS", Constants::C_V_TAG_ORDSTATUS, 20},
        {"C_V_TAG_ORDGTD", Constants::C_V_TAG_ORDGTD, 21},
        {"C_V_TAG_ORDREQUEST_TYPE", Constants::C_V_TAG_ORDREQUEST_TYPE, 22},
        {"C_V_TAG_ORDRESPONSE_TYPE", Constants::C_V_TAG_ORDRESPONSE_TYPE, 23},
        {"C_V_TAG_GATEWAYORDERNO", Constants::C_V_TAG_GATEWAYORDERNO, 28},
        {"C_V_TAG_CLIENTID", Constants::C_V_TAG_CLIENTID, 59},
        {"C_V_TAG_PARTICIPANT_ID", Constants::C_V_TAG_PARTICIPANT_ID, 60},
        {"C_V_TAG_BSE_PARTTYPE", Constants::C_V_TAG_BSE_PARTTYPE, 404},
        {"C_V_TAG_ORDERTYPE", Constants::C_V_TAG_ORDERTYPE, 72},
        {"C_V_TAG_ORDERTIME", Constants::C_V_TAG_ORDERTIME, 254},
        {"C_V_TAG_PRODUCTTYPE", Constants::C_V_TAG_PRODUCTTYPE, 368},
        {"C_V_TAG_SOURCEPRODUCTTYPE", Constants::C_V_TAG_SOURCEPRODUCTTYPE, 455},
        {"C_V_TAG_MODIFY_CANCEL_REJECT", Constants::C_V_TAG_MODIFY_CANCEL_REJECT, 456},
        {"C_V_MODIFY_CANCEL_REJECT_VAL", Constants::C_V_MODIFY_CANCEL_REJECT_VAL, 1300},
        {"C_V_TAG_GTT_TIME", Constants::C_V_TAG_GTT_TIME, 477},
        {"C_V_TAG_FILLTYPE", Constants::C_V_TAG_FILLTYPE, 480},
        {"C_V_TAG_MARKET_PROTECTION_PERCENTAGE", Constants::C_V_TAG_MARKET_PROTECTION_PERCENTAGE, 486},
        {"C_V_TAG_ALERTERRORCODE", Constants::C_V_TAG_ALERTERRORCODE, 451},
        {"C_V_ALERTERRORCODEVALUE", Constants::C_V_ALERTERRORCODEVALUE, 33},
    });
}

// Names that stand for one number must not drift apart.
TEST(WireTags, SecondNamesOfOneTagAgree)
{
    // These rows compare two constants, so they catch one name changing alone but not both
    // changing together. For C_V_TAG_MKTSEGID, C_V_TAG_GTT_TIME and
    // C_V_TAG_MARKET_PROTECTION_PERCENTAGE, the tables above hold the number as well.
    expectTags({
        {"C_V_TAG_NEWS_VENDORCODE", Constants::C_V_TAG_NEWS_VENDORCODE, Constants::C_V_TAG_MKTSEGID},
        {"C_V_TAG_NOOFRECORDS", Constants::C_V_TAG_NOOFRECORDS, Constants::C_V_TAG_NO_OF_RECORDS},
        {"C_V_TAG_POS", Constants::C_V_TAG_POS, Constants::C_V_TAG_GTT_TIME},
        {"C_V_TAG_MKT_PROT", Constants::C_V_TAG_MKT_PROT, Constants::C_V_TAG_MARKET_PROTECTION_PERCENTAGE},
        {"C_V_COVERORUNCOVER", Constants::C_V_COVERORUNCOVER, Constants::C_V_TAG_COL},
        {"C_V_TAG_ALLMODES", Constants::C_V_TAG_ALLMODES,
         Constants::C_V_TAG_EMAIL | Constants::C_V_TAG_SMS | Constants::C_V_TAG_MSGBOX | Constants::C_V_TAG_MSGBAR |
             Constants::C_V_TAG_BALLOON},
    });
    // 62 is binary 111110, so the five flags together fill bits 1 to 5 and leave bit 0 clear. The
    // row above would still pass if a flag and the combined value changed together; this fixed
    // number would not.
    EXPECT_EQ(Constants::C_V_TAG_ALLMODES, 62);
}
