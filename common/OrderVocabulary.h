/*
 * Keeps the numbers and the texts of order and alert codes as separate static members, with no
 * method that leads from one to the other, so code that needs the text for a number must pair them
 * itself. A number has a meaning only together with its field: 1 is a buy side, a regular-lot
 * type, a day validity and an order status. The numbers are constexpr and can serve as case
 * labels, while the texts get their values in the source file.
 */
#pragma once

#include <QString>

// The codes of an order (side, type, validity, fill, product, option, status, pre-open kind,
// request and response type, entering channel) and of a triggered price alert, with their texts.
// Its text and list members are defined in OrderVocabulary.cpp (see common/InitFirst.h).
struct OrderVocabulary
{
    // Order sides (tag 11).
    static constexpr int C_V_ORDER_BUY = 1;
    // Sides start at 1, so the 0 that QString::toInt returns on failure matches neither. A test
    // that takes everything but buy for a sell would count such a 0 as a sell.
    static constexpr int C_V_ORDER_SELL = 2;
    static const QString C_S_ORDER_BUY_TEXT;
    static const QString C_S_ORDER_SELL_TEXT;

    // Order types (tag 72). 8 to 11 are the NSEL auction orders; 11 is also the NSE call auction.
    static constexpr int C_V_ORDER_REGULARLOT = 1;
    static constexpr int C_V_ORDER_REGULARLOT_MARKET = 2;
    // Stop-loss orders take two numbers, 3 and 4, so a test for the stop-loss kind has to look at
    // both.
    static constexpr int C_V_ORDER_STOPLOSS = 3;
    static constexpr int C_V_ORDER_STOPLOSS_MARKET = 4;
    // No type here has 5, 6 or 7, and 8, 9 and 10 have no text in this struct, so a lookup from
    // type to text needs an answer for a number without one.
    static constexpr int C_V_ORDER_AUCBI = 8;
    static constexpr int C_V_ORDER_AUCSO = 9;
    static constexpr int C_V_ORDER_AUCTBI = 10;
    static constexpr int C_V_ORDER_CALLAUCTION = 11;
    // Equal to C_V_ORDER_CALLAUCTION, so the two cannot be case labels in one switch, and a
    // received 11 needs the exchange to tell which is meant.
    static constexpr int C_V_ORDER_AUCTSI = 11;
    static constexpr int C_V_ORDER_CALLAUCTION2 = 12;
    static const QString C_S_ORDER_REGULARLOT_TEXT;
    static const QString C_S_ORDER_REGULARLOT_MARKET_TEXT;
    static const QString C_S_ORDER_STOPLOSS_TEXT;
    static const QString C_S_ORDER_STOPLOSS_MARKET_TEXT;
    static const QString C_S_ORDER_CALLAUCTION_TEXT;
    static const QString C_S_ORDER_CALLAUCTION2_TEXT;

    // Validities (tag 16): general names, and the names of BSE cash for codes 1 to 3.
    static constexpr int C_V_ORDER_VALID_TILL_DAY = 1;
    static constexpr int C_V_ORDER_GTD = 2;
    static constexpr int C_V_ORDER_GTC = 3;
    static constexpr int C_V_ORDER_IOC = 4;
    static constexpr int C_V_ORDER_EOS = 5;
    static constexpr int C_V_ORDER_FOK = 6;
    static constexpr int C_V_ORDER_GTT = 7;
    static constexpr int C_V_ORDER_FAK = 8;
    static constexpr int C_V_ORDER_GTM = 9;
    static constexpr int C_V_ORDER_GTW = 10;
    // These three reuse the numbers of day, GTD and GTC. A comparison with C_V_ORDER_GTD is
    // therefore also true for an EOTODY order, and the text for a 2 can be picked only once it is
    // known whether the order is for BSE cash.
    static constexpr int C_V_ORDER_EOSESS = 1;
    static constexpr int C_V_ORDER_EOTODY = 2;
    static constexpr int C_V_ORDER_EOSTLM = 3;
    static const QString C_S_VALUE_DAY;
    static const QString C_S_VALUE_GTD;
    static const QString C_S_VALUE_GTC;
    static const QString C_S_VALUE_IOC;
    static const QString C_S_VALUE_EOS;
    // Validity 6 has two texts, this one and C_S_VALUE_FOK, so code that compares a shown text
    // must use the same member that was shown.
    static const QString C_S_VALUE_FOK_TEXT;
    static const QString C_S_VALUE_FOK;
    static const QString C_S_VALUE_GTT;
    static const QString C_S_VALUE_FAK;
    static const QString C_S_VALUE_GTM;
    static const QString C_S_VALUE_GTW;
    static const QString C_S_VALUE_EOSESS;
    static const QString C_S_VALUE_EOTODY;
    static const QString C_S_VALUE_EOSTLM;

    // Fill types of ADX and DFM cash: AON is 11 on the screen and "1" on the wire, AT BEST 12 and "2".
    static constexpr int C_V_ORDER_AON = 11;
    // Both fill numbers lie past the highest validity, 10, so they clash with no validity, though
    // they equal the two call-auction order types. The wire text is the number less 10: 12 gives
    // "2". A wire "1" taken over unconverted would equal C_V_ORDER_VALID_TILL_DAY.
    static constexpr int C_V_ORDER_ATBEST = 12;
    static const QString C_S_VALUE_SELECT;
    static const QString C_S_VALUE_AON;
    static const QString C_S_VALUE_ATBEST;

    // Product codes (tag 368); the product texts are captions among the configuration globals.
    static const QString C_S_PRODUCTTYPE_MARGIN_VALUE;
    // Product codes are texts, so they are compared as strings; the == of QString heeds case and
    // blanks, and a padded or lower-case code would not match.
    static const QString C_S_PRODUCTTYPE_OFS_VALUE;
    static const QString C_S_PRODUCTTYPE_DELIVERY_VALUE;
    static const QString C_S_PRODUCTTYPE_MTF_VALUE;
    static const QString C_S_PRODUCTTYPE_MP_VALUE;
    static const QString C_S_PRODUCTTYPE_PTST_VALUE;
    // Margin and delivery have a separate AMO code, so a test for the plain code alone does not
    // find their AMO orders. MTF and PTST have none here, in line with the texts OE82 and OE83.
    static const QString C_S_PRODUCTTYPE_AMO_MARGIN_VALUE;
    static const QString C_S_PRODUCTTYPE_AMO_DELIVERY_VALUE;

    // Option types (tag 35) and the series of the NSE call-auction instruments (tag 32).
    static const QString C_S_CE_VALUE;
    static const QString C_S_PE_VALUE;
    static const QString C_S_CA_VALUE;
    static const QString C_S_PA_VALUE;
    static const QString C_S_SHORT_INST_CALLAUCTION_SERIES_TEXT;

    // Order statuses (tag 20).
    static constexpr int C_V_ORDERSTATUS_DEVICEXMITTED = 1;
    // The numbers run from 1 to 22 without a gap and the texts below stand in the same order: 7
    // goes with C_S_ORDERSTATUS_EXECUTED_TEXT, the seventh. They do not rank an order's progress,
    // since cancelled is 6 and admin pending 8, so name the statuses in a test instead of using <
    // or >.
    static constexpr int C_V_ORDERSTATUS_GATEWAYXMITTED = 2;
    static constexpr int C_V_ORDERSTATUS_OMSXMITTED = 3;
    static constexpr int C_V_ORDERSTATUS_EXCHANGEXMITTED = 4;
    static constexpr int C_V_ORDERSTATUS_PENDING = 5;
    static constexpr int C_V_ORDERSTATUS_CANCELLED = 6;
    static constexpr int C_V_ORDERSTATUS_EXECUTED = 7;
    static constexpr int C_V_ORDERSTATUS_ADMINPENDING = 8;
    // Rejections and errors are not one run: 9, 10 and 11 stand together, but ADMINREJECT is 15
    // and ACKNOWLEDGEERROR 22. A range test from 9 to 11 misses those two.
    static constexpr int C_V_ORDERSTATUS_GATEWAYREJECT = 9;
    static constexpr int C_V_ORDERSTATUS_OMSREJECT = 10;
    static constexpr int C_V_ORDERSTATUS_ORDERERROR = 11;
    static constexpr int C_V_ORDERSTATUS_FROZEN = 12;
    static constexpr int C_V_ORDERSTATUS_MINIADMINPENDING = 13;
    static constexpr int C_V_ORDERSTATUS_ADMINACCEPT = 14;
    static constexpr int C_V_ORDERSTATUS_ADMINREJECT = 15;
    static constexpr int C_V_ORDERSTATUS_ADMINMODIFY = 16;
    static constexpr int C_V_ORDERSTATUS_ADMINCANCEL = 17;
    static constexpr int C_V_ORDERSTATUS_AMOSUBMITTED = 18;
    // Cancellation is spread over several numbers: 6 in general, 17 by the admin and 19 for AMO. A
    // test for 6 alone does not find the others.
    static constexpr int C_V_ORDERSTATUS_AMOCANCELLED = 19;
    static constexpr int C_V_ORDERSTATUS_OMSMODIFYXMITTED = 20;
    static constexpr int C_V_ORDERSTATUS_OMSCANCELXMITTED = 21;
    static constexpr int C_V_ORDERSTATUS_ACKNOWLEDGEERROR = 22;
    static const QString C_S_ORDERSTATUS_DEVICEXMITTE_TEXT;
    static const QString C_S_ORDERSTATUS_GATEWAYXMITTED_TEXT;
    static const QString C_S_ORDERSTATUS_OMSXMITTED_TEXT;
    static const QString C_S_ORDERSTATUS_EXCHANGEXMITTED_TEXT;
    static const QString C_S_ORDERSTATUS_PENDING_TEXT;
    static const QString C_S_ORDERSTATUS_CANCEL_TEXT;
    static const QString C_S_ORDERSTATUS_EXECUTED_TEXT;
    static const QString C_S_ORDERSTATUS_ADMINPENDING_TEXT;
    static const QString C_S_ORDERSTATUS_GATEWAYREJECT_TEXT;
    static const QString C_S_ORDERSTATUS_OMSREJECT_TEXT;
    static const QString C_S_ORDERSTATUS_ORDERERROR_TEXT;
    static const QString C_S_ORDERSTATUS_FROZEN_TEXT;
    static const QString C_S_ORDERSTATUS_MINIADMINPENDING_TEXT;
    static const QString C_S_ORDERSTATUS_ADMINACCEPT_TEXT;
    static const QString C_S_ORDERSTATUS_ADMINREJECT_TEXT;
    static const QString C_S_ORDERSTATUS_ADMINMODIFY_TEXT;
    static const QString C_S_ORDERSTATUS_ADMINCANCEL_TEXT;
    static const QString C_S_ORDERSTATUS_AMOSUBMITTED_TEXT;
    static const QString C_S_ORDERSTATUS_AMOCANCELLED_TEXT;
    // This text and the next lack the _TEXT ending of their neighbours; they belong to statuses 20
    // and 21.
    static const QString C_S_ORDERSTATUS_OMS_MODIFY_XMITTED;
    static const QString C_S_ORDERSTATUS_OMS_CANCEL_XMITTED;
    static const QString C_S_ORDERSTATUS_ACKNOWLEDGEERROR_TEXT;

    // Pre-open kinds (tag 416); 5 is the market and 6 the limit kind of the periodic call auction.
    static constexpr int C_V_PREOPEN_LMT = 1;
    static constexpr int C_V_PREOPEN_MKT = 2;
    static constexpr int C_V_SPOS_PREOPEN_LMT = 3;
    static constexpr int C_V_SPOS_PREOPEN_MKT = 4;
    // Market comes before limit here, the reverse of the pairs 1 and 2, 3 and 4. Odd or even
    // therefore does not tell the kind: 1 and 3 are limit, but 5 is market.
    static constexpr int C_V_PCA_MKT = 5;
    static constexpr int C_V_PCA_LMT = 6;
    static const QString C_S_PREOPEN_LMT;
    static const QString C_S_PREOPEN_MKT;
    static const QString C_S_SPOS_ORDER_LMT;
    static const QString C_S_SPOS_ORDER_MKT;
    static const QString C_S_PCA_MKT;
    static const QString C_S_PCA_LMT;

    // Order request types (tag 22) and order response types (tag 23, a code space of its own).
    static constexpr int C_V_ORDER_REQUEST_ENTRY = 1;
    static constexpr int C_V_ORDER_REQUEST_MODIFY = 2;
    static constexpr int C_V_ORDER_REQUEST_CANCEL = 3;
    static constexpr int C_V_ORDER_REQUEST_SQUAREOFF = 4;
    // Equal to C_V_ORDER_REQUEST_SQUAREOFF, so a 4 has to be read by the field it came in; as
    // labels in one switch the two would not compile.
    static constexpr int C_V_ORDER_RESPONSE_ERROR = 4;
    static constexpr int C_V_ORDER_REQUEST_MODIFY_ERROR = 5;
    static constexpr int C_V_ORDER_REQUEST_CANCEL_ERROR = 6;
    // These four are texts although their names start with C_V_, which marks an int elsewhere in
    // this struct.
    static const QString C_V_ORDER_REQUEST_ENTRY_TEXT;
    static const QString C_V_ORDER_REQUEST_MODIFY_TEXT;
    static const QString C_V_ORDER_REQUEST_CANCEL_TEXT;
    static const QString C_V_ORDER_REQUEST_REJECTED_TEXT;

    // Labels of the channels that entered or modified an order (letters in the order remarks).
    static const QString C_S_ADMIN_TEXT;
    static const QString C_S_TAVIX_TEXT;
    static const QString C_S_TAVIX_DMA_TEXT;
    static const QString C_S_PELMO_TEXT;
    static const QString C_S_VKT_TEXT;
    static const QString C_S_JWR_TEXT;
    static const QString C_S_CALL_N_TRADE_TEXT;
    static const QString C_S_YORB_TEXT;
    static const QString C_S_NRI_TEXT;
    static const QString C_S_ZURODOZUDA_TEXT;
    static const QString C_S_ZURODOZUDA_DMA_TEXT;
    static const QString C_S_PELMOPLUS_WEB_TEXT;
    static const QString C_S_PELMOPLUS_EXE_TEXT;
    static const QString C_S_MEMBER_TEXT;
    static const QString C_S_BO_ENGINE_TEXT;
    static const QString C_S_API_MOBILE_TEXT;

    // Triggered price alerts: the field separator of the alert record, its parameters and operators.
    static const QString C_S_ALERTSPLITCHAR;
    // Parameters start at 0, which is also what QString::toInt returns on failure. An unreadable
    // field therefore looks like LTP unless the ok flag is checked.
    static constexpr int C_V_SETALERTS_LTP = 0;
    static constexpr int C_V_SETALERTS_BID = 1;
    static constexpr int C_V_SETALERTS_OFFER = 2;
    static constexpr int C_V_SETALERTS_LTQ = 3;
    static constexpr int C_V_SETALERTS_BIDQTY = 4;
    static constexpr int C_V_SETALERTS_OFFERQTY = 5;
    static constexpr int C_V_SETALERTS_VOLUME = 6;
    static constexpr int C_V_SETALERTS_VALUE = 7;
    static constexpr int C_V_SETALERTS_PERCENTCHANGE = 8;
    static constexpr int C_V_SETALERTS_ATP = 9;
    static constexpr int C_V_SETALERTS_OPENINTEREST = 10;
    static constexpr int C_V_SETALERTS_OIPERCCHANGE = 11;
    static constexpr int C_V_SETALERTS_PREVCLOSE = 12;
    static constexpr int C_V_SETALERTS_HIGH = 13;
    static constexpr int C_V_SETALERTS_PREVHIGH = 14;
    static constexpr int C_V_SETALERTS_LOW = 15;
    static constexpr int C_V_SETALERTS_PREVLOW = 16;
    static constexpr int C_V_SETALERTS_OPENPRICE = 17;
    static constexpr int C_V_SETALERTS_PREVOPEN = 18;
    static constexpr int C_V_SETALERTS_PREVVOLUME = 19;
    static constexpr int C_V_SETALERTS_PREVVALUE = 20;
    static constexpr int C_V_SETALERTS_52WEEKLOW = 21;
    static constexpr int C_V_SETALERTS_52WEEKHIGH = 22;
    static constexpr int C_V_SETALERTS_PREVOI = 23;
    // Closes an unbroken run from 0 to 24, with the texts below in the same order. A new parameter
    // belongs after it, since one put in between would change what the later numbers mean.
    static constexpr int C_V_SETALERTS_USEVALUE = 24;
    static const QString C_S_SETALERTS_LTP;
    static const QString C_S_SETALERTS_BID;
    static const QString C_S_SETALERTS_OFFER;
    static const QString C_S_SETALERTS_LTQ;
    static const QString C_S_SETALERTS_BIDQTY;
    static const QString C_S_SETALERTS_OFFERQTY;
    static const QString C_S_SETALERTS_VOLUME;
    static const QString C_S_SETALERTS_VALUE;
    static const QString C_S_SETALERTS_PERCENTCHANGE;
    static const QString C_S_SETALERTS_ATP;
    static const QString C_S_SETALERTS_OPENINTEREST;
    // Goes with C_V_SETALERTS_OIPERCCHANGE, number 11, by its place in the list, though the two
    // names differ.
    static const QString C_S_SETALERTS_OICHANGE;
    static const QString C_S_SETALERTS_PREVCLOSE;
    static const QString C_S_SETALERTS_HIGH;
    static const QString C_S_SETALERTS_PREVHIGH;
    static const QString C_S_SETALERTS_LOW;
    static const QString C_S_SETALERTS_PREVLOW;
    static const QString C_S_SETALERTS_OPENPRICE;
    static const QString C_S_SETALERTS_PREVOPEN;
    static const QString C_S_SETALERTS_PREVVOLUME;
    static const QString C_S_SETALERTS_PREVVALUE;
    static const QString C_S_SETALERTS_52WEEKLOW;
    static const QString C_S_SETALERTS_52WEEKHIGH;
    static const QString C_S_SETALERTS_PREVOI;
    static const QString C_S_SETALERTS_USEVALUE;
    static constexpr int C_V_GREATER_THAN_EQUAL_TO_STR_ID = 0;
    // Operators count from 0 again, so 1 is an operator here and BID among the parameters. Mixing
    // up the two fields of an alert still gives numbers that look valid.
    static constexpr int C_V_LESS_THAN_EQUAL_TO_STR_ID = 1;
    static constexpr int C_V_GREATER_THAN_STR_ID = 2;
    static constexpr int C_V_LESS_THAN_STR_ID = 3;
    static constexpr int C_V_EQUAL_TO_STR_ID = 4;
    static const QString C_S_GREATER_THAN_EQUAL_TO_STR;
    static const QString C_S_LESS_THAN_EQUAL_TO_STR;
    static const QString C_S_GREATER_THAN_STR;
    static const QString C_S_LESS_THAN_STR;
    static const QString C_S_EQUAL_TO_STR;
};
