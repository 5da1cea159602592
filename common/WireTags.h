#pragma once

#include <QLatin1StringView>
#include <QString>

// The wire tags: the decimal numbers before "=" in a field, with their numbers exactly as the
// servers expect them. One tag means the same in every message except where a comment says
// otherwise. A few names here are values or bits, not tags; their comments say so.
// Its text and list members are defined in WireTags.cpp (see common/InitFirst.h).
struct WireTags
{
    // The opening "tag=" of a field as compile-time text, e.g. for 64 the text "64=". Builders append
    // it after the field delimiter; readers match a field by it (a field whose text before its first
    // "=" equals the tag is exactly a field that starts with this key).
    struct FieldKey
    {
        char chars[13]{}; // "-2147483648=" at most
        qsizetype size = 0;

        constexpr QLatin1StringView view() const { return QLatin1StringView(chars, size); }
    };

    static constexpr FieldKey fieldKey(int tag)
    {
        FieldKey key;
        char digits[10]{};
        int count = 0;
        long long rest = tag < 0 ? -static_cast<long long>(tag) : tag;
        do {
            digits[count++] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest > 0);
        if (tag < 0)
            key.chars[key.size++] = '-';
        while (count > 0)
            key.chars[key.size++] = digits[--count];
        key.chars[key.size++] = '=';
        return key;
    }

    // Request header (the first four fields, in this order) and the status text of replies.
    static constexpr int C_V_TAG_MSGVERSION = 63;
    static constexpr int C_V_TAG_MSGCODE = 64;
    static constexpr int C_V_TAG_MSGLENGTH = 65;
    static constexpr int C_V_TAG_MSGTIME = 66;
    static constexpr int C_V_TAG_ERRSTRING = 19;

    // Version trailer of web-server requests, and the application fields.
    static constexpr int C_V_TAG_APP_VERSION = -139;
    static constexpr int C_V_TAG_APP_Mode = -140;
    static constexpr int C_V_TAG_REMARKS = -141;
    static constexpr int C_V_TAG_DEVICEOS = -112;
    static constexpr int C_V_TAG_APPLICATION = -113;
    static constexpr int C_V_TAG_AN_APP = -138;

    // Session and login.
    static constexpr int C_V_TAG_SESSIONID = 4;
    static constexpr int C_V_TAG_USERID = 67;
    static constexpr int C_V_TAG_PWD = 68;
    static constexpr int C_V_TAG_NEWPWD = 69;
    static constexpr int C_V_TAG_LOGONSTATUS = 70;
    static constexpr int C_V_TAG_CONNECTION_TYPE = 51;
    static constexpr int C_V_TAG_LOGONTRANSACTIONID = 391;
    static constexpr int C_V_TAG_MOBILE_NO = 322;
    static constexpr int C_V_TAG_GROUPID = 396;
    static constexpr int C_V_TAG_GROUPIDRESP = 300;
    static constexpr int C_V_TAG_USERCODE = 397;
    static constexpr int C_V_TAG_TAVIXLOGONTAG = 400;
    static constexpr int C_V_TAG_TC_CHECKED = -126;
    static constexpr int C_V_TAG_LAST_LOGON_TIME = 326;
    static constexpr int C_V_TAG_DAYSTOEXPIRE = 97;
    static constexpr int C_V_TAG_ACCTOEXPIRE = 997; // reserved
    static constexpr int C_V_TAG_ENCRYPTKEY = 394;

    // Second factor and user notices.
    static constexpr int C_V_TAG_SECONDLEVEL_OTP1 = -107;
    static constexpr int C_V_TAG_SECONDLEVEL_OTP2 = -108;
    static constexpr int C_V_TAG_SECONDLEVEL_REQLEVEL = -109;
    static constexpr int C_V_TAG_PTN = -110;
    static constexpr int C_V_TAG_NEW_PTN = -111;
    static constexpr int C_V_TAG_FROM_CHANGE_PWD = -114;
    static constexpr int C_V_TAG_SSO_LOGIN_SESSION = -128;
    static constexpr int C_V_TAG_NOTICE_STATUS = -137;

    // Connection strings echoed back after the "^^" trailer mark. They share numbers with the
    // reply codes -100 to -103 without relation. -50 is a tag despite its message-code prefix.
    static constexpr int C_V_TAG_QJ_PROFILE_CON = -100;
    static constexpr int C_V_TAG_QJ_TRANSACTION_CON = -101;
    static constexpr int C_V_TAG_QJ_MSMQ_PATH = -102;
    static constexpr int C_V_TAG_RMSQ_PATH = -103;
    static constexpr int C_V_TAG_KELTO_MANAGER_CON = -104;
    static constexpr int C_V_TAG_KELTO_FEED_CON = -105;
    static constexpr int C_V_MSGCODES_MANAGER_VERSION = -50;

    // User and account.
    static constexpr int C_V_TAG_CLIENTID = 59;
    static constexpr int C_V_TAG_PARTICIPANT_ID = 60;
    static constexpr int C_V_TAG_NSEEQ_PARTCODE = 402;
    static constexpr int C_V_TAG_NSEDERV_PARTCODE = 403;
    static constexpr int C_V_TAG_BSE_PARTTYPE = 404;
    static constexpr int C_V_TAG_EXCHG_ALLOWED = -122;
    static constexpr int C_V_TAG_COUNTERPARTY_TM_ID = 317;         // reserved
    static constexpr int C_V_TAG_COUNTERPARTY_CLIENT_CODE = 318;   // reserved
    static constexpr int C_V_TAG_COUNTERPARTY_PARTICIPANTID = 319; // reserved

    // Instrument record: sub-fields joined by "$" in lookup replies and profiles, plain fields in requests.
    // 477 is the pre-open flag here and the good-till time in orders (C_V_TAG_GTT_TIME).
    static constexpr int C_V_TAG_MKTSEGID = 1;
    static constexpr int C_V_TAG_SCRIPTOKEN = 7;
    static constexpr int C_V_TAG_SCRIP_ASSET_TOKEN = 5049;
    static constexpr int C_V_TAG_INSTRUMENT_ID = 29;
    static constexpr int C_V_TAG_INSTRUMENT_NAME = 43;
    static constexpr int C_V_TAG_SYMBOL = 31;
    static constexpr int C_V_TAG_SERIES = 32;
    static constexpr int C_V_TAG_EXPIRYDATE = 33;
    static constexpr int C_V_TAG_STRIKEPRICE = 34;
    static constexpr int C_V_TAG_OPTIONTYPE = 35;
    static constexpr int C_V_TAG_MARKETLOT = 47;
    static constexpr int C_V_TAG_PRICETICK = 48;
    static constexpr int C_V_TAG_SECURITY_DESC = 96;
    static constexpr int C_V_TAG_DECIMALLOCATOR = 399;
    static constexpr int C_V_TAG_ISIN = 426; // in a news message: the list its parser type selects
    static constexpr int C_V_TAG_FIIFLAG = -18;
    static constexpr int C_V_TAG_SPOS = 462;
    static constexpr int C_V_TAG_POS = 477;
    static constexpr int C_V_TAG_PRE_ORDER = 416;
    static constexpr int C_V_TAG_EXCHANGE_NAME = -106;
    static constexpr int C_V_TAG_EXPL_EXTYPE = 46;         // reserved
    static constexpr int C_V_TAG_EXCHNAME = 200;           // reserved
    static constexpr int C_V_TAG_WAREHOUSE_LOCATION = 315; // reserved
    static constexpr int C_V_TAG_EXPIRYVALUE = 458;        // reserved
    static constexpr int C_V_TAG_STRIKEVALUE = 459;        // reserved
    static constexpr int C_V_TAG_BASEPRICE = 460;          // reserved
    static constexpr int C_V_TAG_SCRIPDESC = 1111;         // reserved
    static constexpr int C_V_TAG_SI_TEMPLATEID = 5015;     // reserved; once listed among the message codes

    // Instrument lookup.
    static constexpr int C_V_TAG_LOOKUP_SYMBOL = 30;
    static constexpr int C_V_TAG_SECURITY_DESC_LOOKUP = 50;
    static constexpr int C_V_TAG_LOOKUP_PAGENO = 39;
    static constexpr int C_V_TAG_LOOKUP_TOTAL_PAGES = 40;
    static constexpr int C_V_TAG_NO_OF_RECORDS = 36;

    // Quotes and depth. Tag 11 opens the bid ("11=1") or offer ("11=2") side of the depth levels;
    // in orders it is the side (see Orders).
    static constexpr int C_V_TAG_BUYQTY = 2;
    static constexpr int C_V_TAG_BUYPRICE = 3;
    static constexpr int C_V_TAG_SELLQTY = 5;
    static constexpr int C_V_TAG_SELLPRICE = 6;
    static constexpr int C_V_TAG_LTP = 8;
    static constexpr int C_V_TAG_LTQ = 9;
    static constexpr int C_V_TAG_LTT = 73;
    static constexpr int C_V_TAG_LUT = 74;
    static constexpr int C_V_TAG_OPENPRICE = 75;
    static constexpr int C_V_TAG_CLOSEPRICE = 76;
    static constexpr int C_V_TAG_HIGHPRICE = 77;
    static constexpr int C_V_TAG_LOWPRICE = 78;
    static constexpr int C_V_TAG_VOLUME = 79;
    static constexpr int C_V_TAG_ATP = 80;
    static constexpr int C_V_TAG_TOTBUYQTY = 81;
    static constexpr int C_V_TAG_TOTSELLQTY = 82;
    static constexpr int C_V_TAG_NETCHANGEFROMPREVCLOSE = 54;
    static constexpr int C_V_TAG_NETCHANGEINRS = 393;
    static constexpr int C_V_TAG_LIFETIMEHIGH = 93;
    static constexpr int C_V_TAG_LIFETIMELOW = 94;
    static constexpr int C_V_TAG_DPR = 380;
    static constexpr int C_V_TAG_OPENINTEREST = 88;
    static constexpr int C_V_TAG_TRADEEXECRANGE = 499;
    static constexpr int C_V_TAG_BUYORSELL = 11;
    static constexpr int C_V_TAG_OPERATIONTYPE = 230;
    static constexpr int C_V_TAG_BCASTREQTYPE = 95;
    static constexpr int C_V_TAG_MINVALUE = 309;
    static constexpr int C_V_TAG_MAXVALUE = 310;
    static constexpr int C_V_TAG_NOOFRECORDS = 36;        // second name of C_V_TAG_NO_OF_RECORDS
    static constexpr int C_V_TAG_BEST5NOOFORDERS = 37;    // reserved
    static constexpr int C_V_TAG_CHANGEINDICATOR = 87;    // reserved
    static constexpr int C_V_TAG_VALUE = 91;              // reserved
    static constexpr int C_V_TAG_PREVCLOSEPRICE = 92;     // reserved
    static constexpr int C_V_TAG_PERCENTAGECHANGE = 99;   // reserved
    static constexpr int C_V_TAG_MKTCAPITALIZATION = 102; // reserved

    // Indices and market status.
    static constexpr int C_V_TAG_INDEXVALUE = 27;
    static constexpr int C_V_TAG_CLOSING_INDEX_VALUE = 41;
    static constexpr int C_V_TAG_INDEXTYPE = 26;  // reserved
    static constexpr int C_V_TAG_INDEXNAME = 100; // reserved
    static constexpr int C_V_TAG_MARKETTYPE = 38;
    static constexpr int C_V_TAG_FLAG = 85;
    static constexpr int C_V_TAG_AUCTION_SESSSION_NO = 453;

    // Orders. The side travels in tag 11 (C_V_TAG_BUYORSELL, with the quotes).
    static constexpr int C_V_TAG_CLIENTORDERNO = 10;
    static constexpr int C_V_TAG_ORIGQTY = 12;
    static constexpr int C_V_TAG_DISCLOSEDQTY = 13;
    static constexpr int C_V_TAG_ORDPRICE = 14;
    static constexpr int C_V_TAG_TRIGPRICE = 15;
    static constexpr int C_V_TAG_VALIDITY = 16;
    static constexpr int C_V_TAG_ORDEXCHORDERNO = 18;
    static constexpr int C_V_TAG_ORDSTATUS = 20;
    static constexpr int C_V_TAG_ORDGTD = 21;
    static constexpr int C_V_TAG_ORDREQUEST_TYPE = 22;
    static constexpr int C_V_TAG_ORDRESPONSE_TYPE = 23;
    static constexpr int C_V_TAG_GATEWAYORDERNO = 28;
    static constexpr int C_V_TAG_USER_REMARKS = 55;
    static constexpr int C_V_TAG_COL = 57;
    static constexpr int C_V_COVERORUNCOVER = 57; // reserved; a tag without the tag prefix
    static constexpr int C_V_EXGIVEUPFLAG = 58;   // reserved; a tag without the tag prefix
    static constexpr int C_V_TAG_ORDERTYPE = 72;
    static constexpr int C_V_TAG_PENDINGQTY = 250;
    static constexpr int C_V_TAG_TRADEDQTY = 253;
    static constexpr int C_V_TAG_ORDERTIME = 254;
    static constexpr int C_V_TAG_TIME = 71;
    static constexpr int C_V_TAG_PRODUCTTYPE = 368;
    static constexpr int C_V_TAG_SOURCEPRODUCTTYPE = 455;
    static constexpr int C_V_TAG_AMOID = 383;
    static constexpr int C_V_TAG_MODIFY_CANCEL_REJECT = 456;
    static constexpr int C_V_MODIFY_CANCEL_REJECT_VAL = 1300; // a value of tag 456, not a tag
    static constexpr int C_V_TAG_GTT_TIME = 477;              // same number as C_V_TAG_POS of instrument records
    static constexpr int C_V_TAG_FILLTYPE = 480;
    static constexpr int C_V_TAG_PRIVATEORDER = 481;
    static constexpr int C_V_TAG_MARKET_PROTECTION_PERCENTAGE = 486;
    static constexpr int C_V_TAG_MKT_PROT = 486; // second name of the same tag
    static constexpr int C_V_TAG_LEGINDICATOR = 513;
    static constexpr int C_V_TAG_INITIATED_FROM = 903;
    static constexpr int C_V_TAG_MODIFIED_FROM = 904;
    static constexpr int C_V_TAG_SEQUENCENO = 52;         // reserved
    static constexpr int C_V_TAG_OPENORCLOSE = 56;        // reserved
    static constexpr int C_V_TAG_MPMFFLAG = 461;          // reserved
    static constexpr int C_V_TAG_FIRSTLEGPRICE = 463;     // reserved
    static constexpr int C_V_TAG_OB_ORDERDATE = 901;      // reserved
    static constexpr int C_V_TAG_OB_SCRIPNAME = 902;      // reserved
    static constexpr int C_V_TAG_MODIFYCANCEL_FLAG = 987; // reserved
    static constexpr int C_V_TAG_OB_TIME = 988;           // reserved
    static constexpr int C_V_TAG_OB_MKTSEGID = 989;       // reserved
    static constexpr int C_V_TAG_CANCELCOLID = 110012;    // reserved
    static constexpr int C_V_TAG_MODIFY = 900931;         // reserved

    // Trades. A trade record also carries the instrument fields and tags 10, 11, 12, 14, 18, 28, 60,
    // 71, 254, 368, 416, 903 and 904.
    static constexpr int C_V_TAG_TRADENO = 25;
    static constexpr int C_V_TAG_TRADEVALUE = 101;

    // News message. Tag 1 holds the vendor codes here, not a segment id; tag 426 (C_V_TAG_ISIN)
    // holds the list that the parser type selects.
    static constexpr int C_V_TAG_NEWS_VENDORCODE = 1; // same number as C_V_TAG_MKTSEGID
    static constexpr int C_V_TAG_NEWS_CATEGORIES = 424;
    static constexpr int C_V_TAG_NEWSTYPE = 431;
    static constexpr int C_V_TAG_NEWS_PARSER_TYPE = 422;
    static constexpr int C_V_TAG_NEWS_ACTIVE_FLAG = 427;
    static constexpr int C_V_TAG_NEWS_HEADLINE = 429;
    static constexpr int C_V_TAG_NEWS_ERRORCODE = 432;

    // Watch-list profiles.
    static constexpr int C_V_TAG_PROFILEID = 83;
    static constexpr int C_V_TAG_PROFILENAME = 84;
    static constexpr int C_V_TAG_DEFAULT_PROFILE_ID = 61;
    static constexpr int C_V_TAG_IS_DEFAULT_PROFILE = -84;

    // Reports and settings.
    static constexpr int C_V_TAG_BOOL = -127;
    static constexpr int C_V_TAG_MODULE = -121;
    static constexpr int C_V_TAG_APP_CONFIG_KEY = -142;
    static constexpr int C_V_TAG_APP_CONFIG_VALUE = -143;
    static constexpr int C_V_TAG_APP_CONFIG_PRODUCTCODE = -144;
    // Values of tags -142 and -144, not tags.
    static const QString C_V_TAG_APP_CONFIG_EQ_PARAMNAME;
    static const QString C_V_TAG_APP_CONFIG_DER_PARAMNAME;
    static constexpr int C_V_APP_CONFIG_PRODUCTCODE = 1;

    // Administrator messages and price alerts.
    static constexpr int C_V_TAG_ALERT_SUBJECT = 325;
    static constexpr int C_V_TAG_ALERTERRORCODE = 451;
    static constexpr int C_V_ALERTERRORCODEVALUE = 33; // a value of tag 451: a triggered price alert
    static constexpr int C_V_TAG_ALERT_NUMBER = -115;
    static constexpr int C_V_TAG_PARAM1 = -116;
    static constexpr int C_V_TAG_PARAM2 = -117;
    static constexpr int C_V_TAG_OPERATOR = -118;
    static constexpr int C_V_TAG_ALERT_VALUE = -119;
    static constexpr int C_V_TAG_ALERT_MODE = -120;
    static constexpr int C_V_TAG_ALERTREMARK = 1003;
    // Bits of the delivery-mode mask carried by tag -120. Not tags, although 2 to 32 equal tag numbers.
    static constexpr int C_V_TAG_EMAIL = 2;
    static constexpr int C_V_TAG_SMS = 4;
    static constexpr int C_V_TAG_MSGBOX = 8;
    static constexpr int C_V_TAG_MSGBAR = 16;
    static constexpr int C_V_TAG_BALLOON = 32;
    static constexpr int C_V_TAG_ALLMODES = 62;

    // Event scanner (no request of it is sent).
    static constexpr int C_V_TAG_ES_SCANNERID = -130;    // reserved
    static constexpr int C_V_TAG_ES_GROUPID = -131;      // reserved
    static constexpr int C_V_TAG_ES_CONDITION = -132;    // reserved
    static constexpr int C_V_TAG_ES_PRICEDISPLAY = -133; // reserved
    static constexpr int C_V_TAG_ES_REOCURRANCE = -134;  // reserved
    static constexpr int C_V_TAG_ES_ALERTSET = -135;     // reserved
    static constexpr int C_V_TAG_ES_PRICE = -136;        // reserved
};
