#pragma once

#include <QString>

// The codes of an order (side, type, validity, fill, product, option, status, pre-open kind,
// request and response type, entering channel) and of a triggered price alert, with their texts.
struct OrderVocabulary
{
    // Order sides (tag 11).
    static constexpr int C_V_ORDER_BUY = 1;
    static constexpr int C_V_ORDER_SELL = 2;
    static inline const QString C_S_ORDER_BUY_TEXT = QStringLiteral("BUY");
    static inline const QString C_S_ORDER_SELL_TEXT = QStringLiteral("SELL");

    // Order types (tag 72). 8 to 11 are the NSEL auction orders; 11 is also the NSE call auction.
    static constexpr int C_V_ORDER_REGULARLOT = 1;
    static constexpr int C_V_ORDER_REGULARLOT_MARKET = 2;
    static constexpr int C_V_ORDER_STOPLOSS = 3;
    static constexpr int C_V_ORDER_STOPLOSS_MARKET = 4;
    static constexpr int C_V_ORDER_AUCBI = 8;
    static constexpr int C_V_ORDER_AUCSO = 9;
    static constexpr int C_V_ORDER_AUCTBI = 10;
    static constexpr int C_V_ORDER_CALLAUCTION = 11;
    static constexpr int C_V_ORDER_AUCTSI = 11;
    static constexpr int C_V_ORDER_CALLAUCTION2 = 12;
    static inline const QString C_S_ORDER_REGULARLOT_TEXT = QStringLiteral("RL");
    static inline const QString C_S_ORDER_REGULARLOT_MARKET_TEXT = QStringLiteral("RL MKT");
    static inline const QString C_S_ORDER_STOPLOSS_TEXT = QStringLiteral("SL");
    static inline const QString C_S_ORDER_STOPLOSS_MARKET_TEXT = QStringLiteral("SL MKT");
    static inline const QString C_S_ORDER_CALLAUCTION_TEXT = QStringLiteral("CA");
    static inline const QString C_S_ORDER_CALLAUCTION2_TEXT = QStringLiteral("CB");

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
    static constexpr int C_V_ORDER_EOSESS = 1;
    static constexpr int C_V_ORDER_EOTODY = 2;
    static constexpr int C_V_ORDER_EOSTLM = 3;
    static inline const QString C_S_VALUE_DAY = QStringLiteral("DAY");
    static inline const QString C_S_VALUE_GTD = QStringLiteral("GTD");
    static inline const QString C_S_VALUE_GTC = QStringLiteral("GTC");
    static inline const QString C_S_VALUE_IOC = QStringLiteral("IOC");
    static inline const QString C_S_VALUE_EOS = QStringLiteral("EOS");
    static inline const QString C_S_VALUE_FOK_TEXT = QStringLiteral("Fill or Kill");
    static inline const QString C_S_VALUE_FOK = QStringLiteral("FOK");
    static inline const QString C_S_VALUE_GTT = QStringLiteral("GTT");
    static inline const QString C_S_VALUE_FAK = QStringLiteral("FAK");
    static inline const QString C_S_VALUE_GTM = QStringLiteral("GTM");
    static inline const QString C_S_VALUE_GTW = QStringLiteral("GTW");
    static inline const QString C_S_VALUE_EOSESS = QStringLiteral("EOSESS");
    static inline const QString C_S_VALUE_EOTODY = QStringLiteral("EOTODY");
    static inline const QString C_S_VALUE_EOSTLM = QStringLiteral("EOSTLM");

    // Fill types of ADX and DFM cash: AON is 11 on the screen and "1" on the wire, AT BEST 12 and "2".
    static constexpr int C_V_ORDER_AON = 11;
    static constexpr int C_V_ORDER_ATBEST = 12;
    static inline const QString C_S_VALUE_SELECT = QStringLiteral("Select");
    static inline const QString C_S_VALUE_AON = QStringLiteral("AON");
    static inline const QString C_S_VALUE_ATBEST = QStringLiteral("AT BEST");

    // Product codes (tag 368); the product texts are captions among the configuration globals.
    static inline const QString C_S_PRODUCTTYPE_MARGIN_VALUE = QStringLiteral("M");
    static inline const QString C_S_PRODUCTTYPE_OFS_VALUE = QStringLiteral("M");
    static inline const QString C_S_PRODUCTTYPE_DELIVERY_VALUE = QStringLiteral("D");
    static inline const QString C_S_PRODUCTTYPE_MTF_VALUE = QStringLiteral("MF");
    static inline const QString C_S_PRODUCTTYPE_MP_VALUE = QStringLiteral("MP");
    static inline const QString C_S_PRODUCTTYPE_PTST_VALUE = QStringLiteral("PT");
    static inline const QString C_S_PRODUCTTYPE_AMO_MARGIN_VALUE = QStringLiteral("AM");
    static inline const QString C_S_PRODUCTTYPE_AMO_DELIVERY_VALUE = QStringLiteral("AD");

    // Option types (tag 35) and the series of the NSE call-auction instruments (tag 32).
    static inline const QString C_S_CE_VALUE = QStringLiteral("CE");
    static inline const QString C_S_PE_VALUE = QStringLiteral("PE");
    static inline const QString C_S_CA_VALUE = QStringLiteral("CA");
    static inline const QString C_S_PA_VALUE = QStringLiteral("PA");
    static inline const QString C_S_SHORT_INST_CALLAUCTION_SERIES_TEXT = QStringLiteral("SM");

    // Order statuses (tag 20).
    static constexpr int C_V_ORDERSTATUS_DEVICEXMITTED = 1;
    static constexpr int C_V_ORDERSTATUS_GATEWAYXMITTED = 2;
    static constexpr int C_V_ORDERSTATUS_OMSXMITTED = 3;
    static constexpr int C_V_ORDERSTATUS_EXCHANGEXMITTED = 4;
    static constexpr int C_V_ORDERSTATUS_PENDING = 5;
    static constexpr int C_V_ORDERSTATUS_CANCELLED = 6;
    static constexpr int C_V_ORDERSTATUS_EXECUTED = 7;
    static constexpr int C_V_ORDERSTATUS_ADMINPENDING = 8;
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
    static constexpr int C_V_ORDERSTATUS_AMOCANCELLED = 19;
    static constexpr int C_V_ORDERSTATUS_OMSMODIFYXMITTED = 20;
    static constexpr int C_V_ORDERSTATUS_OMSCANCELXMITTED = 21;
    static constexpr int C_V_ORDERSTATUS_ACKNOWLEDGEERROR = 22;
    static inline const QString C_S_ORDERSTATUS_DEVICEXMITTE_TEXT = QStringLiteral("CLIENT XMITTED");
    static inline const QString C_S_ORDERSTATUS_GATEWAYXMITTED_TEXT = QStringLiteral("GATEWAY XMITTED");
    static inline const QString C_S_ORDERSTATUS_OMSXMITTED_TEXT = QStringLiteral("OMS XMITTED");
    static inline const QString C_S_ORDERSTATUS_EXCHANGEXMITTED_TEXT = QStringLiteral("EXCHANGE XMITTED");
    static inline const QString C_S_ORDERSTATUS_PENDING_TEXT = QStringLiteral("PENDING");
    static inline const QString C_S_ORDERSTATUS_CANCEL_TEXT = QStringLiteral("CANCELLED");
    static inline const QString C_S_ORDERSTATUS_EXECUTED_TEXT = QStringLiteral("EXECUTED");
    static inline const QString C_S_ORDERSTATUS_ADMINPENDING_TEXT = QStringLiteral("ADMIN PENDING");
    static inline const QString C_S_ORDERSTATUS_GATEWAYREJECT_TEXT = QStringLiteral("GATEWAY REJECT");
    static inline const QString C_S_ORDERSTATUS_OMSREJECT_TEXT = QStringLiteral("OMS REJECT");
    static inline const QString C_S_ORDERSTATUS_ORDERERROR_TEXT = QStringLiteral("E.REJECT");
    static inline const QString C_S_ORDERSTATUS_FROZEN_TEXT = QStringLiteral("FROZEN");
    static inline const QString C_S_ORDERSTATUS_MINIADMINPENDING_TEXT = QStringLiteral("M.PENDING");
    static inline const QString C_S_ORDERSTATUS_ADMINACCEPT_TEXT = QStringLiteral("A.ACCEPT");
    static inline const QString C_S_ORDERSTATUS_ADMINREJECT_TEXT = QStringLiteral("A.REJECT");
    static inline const QString C_S_ORDERSTATUS_ADMINMODIFY_TEXT = QStringLiteral("A.MODIFY");
    static inline const QString C_S_ORDERSTATUS_ADMINCANCEL_TEXT = QStringLiteral("A.CANCEL");
    static inline const QString C_S_ORDERSTATUS_AMOSUBMITTED_TEXT = QStringLiteral("AMO SUBMITTED");
    static inline const QString C_S_ORDERSTATUS_AMOCANCELLED_TEXT = QStringLiteral("AMO CANCELLED");
    static inline const QString C_S_ORDERSTATUS_OMS_MODIFY_XMITTED = QStringLiteral("OMS Modify Xmitted");
    static inline const QString C_S_ORDERSTATUS_OMS_CANCEL_XMITTED = QStringLiteral("OMS Cancel Xmitted");
    static inline const QString C_S_ORDERSTATUS_ACKNOWLEDGEERROR_TEXT = QStringLiteral("Order Error");

    // Pre-open kinds (tag 416); 5 is the market and 6 the limit kind of the periodic call auction.
    static constexpr int C_V_PREOPEN_LMT = 1;
    static constexpr int C_V_PREOPEN_MKT = 2;
    static constexpr int C_V_SPOS_PREOPEN_LMT = 3;
    static constexpr int C_V_SPOS_PREOPEN_MKT = 4;
    static constexpr int C_V_PCA_MKT = 5;
    static constexpr int C_V_PCA_LMT = 6;
    static inline const QString C_S_PREOPEN_LMT = QStringLiteral("PO-LMT");
    static inline const QString C_S_PREOPEN_MKT = QStringLiteral("PO-MKT");
    static inline const QString C_S_SPOS_ORDER_LMT = QStringLiteral("SPO-LMT");
    static inline const QString C_S_SPOS_ORDER_MKT = QStringLiteral("SPO-MKT");
    static inline const QString C_S_PCA_MKT = QStringLiteral("PCA-MKT");
    static inline const QString C_S_PCA_LMT = QStringLiteral("PCA-LMT");

    // Order request types (tag 22) and order response types (tag 23, a code space of its own).
    static constexpr int C_V_ORDER_REQUEST_ENTRY = 1;
    static constexpr int C_V_ORDER_REQUEST_MODIFY = 2;
    static constexpr int C_V_ORDER_REQUEST_CANCEL = 3;
    static constexpr int C_V_ORDER_REQUEST_SQUAREOFF = 4;
    static constexpr int C_V_ORDER_RESPONSE_ERROR = 4;
    static constexpr int C_V_ORDER_REQUEST_MODIFY_ERROR = 5;
    static constexpr int C_V_ORDER_REQUEST_CANCEL_ERROR = 6;
    static inline const QString C_V_ORDER_REQUEST_ENTRY_TEXT = QStringLiteral("Confirmed");
    static inline const QString C_V_ORDER_REQUEST_MODIFY_TEXT = QStringLiteral("Modify Confirmed");
    static inline const QString C_V_ORDER_REQUEST_CANCEL_TEXT = QStringLiteral("Cancelled");
    static inline const QString C_V_ORDER_REQUEST_REJECTED_TEXT = QStringLiteral("Rejected");

    // Labels of the channels that entered or modified an order (letters in the order remarks).
    static inline const QString C_S_ADMIN_TEXT = QStringLiteral("ADMIN");
    static inline const QString C_S_TAVIX_TEXT = QStringLiteral("Tavix");
    static inline const QString C_S_TAVIX_DMA_TEXT = QStringLiteral("Tavix");
    static inline const QString C_S_PELMO_TEXT = QStringLiteral("PELMO");
    static inline const QString C_S_VKT_TEXT = QStringLiteral("VKT");
    static inline const QString C_S_JWR_TEXT = QStringLiteral("JWR");
    static inline const QString C_S_CALL_N_TRADE_TEXT = QStringLiteral("Zuzi V Irodo");
    static inline const QString C_S_YORB_TEXT = QStringLiteral("Yorb");
    static inline const QString C_S_NRI_TEXT = QStringLiteral("NRI");
    static inline const QString C_S_ZURODOZUDA_TEXT = QStringLiteral("Zurodozuda");
    static inline const QString C_S_ZURODOZUDA_DMA_TEXT = QStringLiteral("Zurodozuda");
    static inline const QString C_S_PELMOPLUS_WEB_TEXT = QStringLiteral("PELMO+ WEB");
    static inline const QString C_S_PELMOPLUS_EXE_TEXT = QStringLiteral("PELMO+ EXE");
    static inline const QString C_S_MEMBER_TEXT = QStringLiteral("MEMBER");
    static inline const QString C_S_BO_ENGINE_TEXT = QStringLiteral("ZE Zorira");
    static inline const QString C_S_API_MOBILE_TEXT = QStringLiteral("API Mobile");

    // Triggered price alerts: the field separator of the alert record, its parameters and operators.
    static inline const QString C_S_ALERTSPLITCHAR = QStringLiteral("@");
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
    static constexpr int C_V_SETALERTS_USEVALUE = 24;
    static inline const QString C_S_SETALERTS_LTP = QStringLiteral("Last Traded Price");
    static inline const QString C_S_SETALERTS_BID = QStringLiteral("Bid Price");
    static inline const QString C_S_SETALERTS_OFFER = QStringLiteral("Offer Price");
    static inline const QString C_S_SETALERTS_LTQ = QStringLiteral("Last Traded Quantity");
    static inline const QString C_S_SETALERTS_BIDQTY = QStringLiteral("Bid Quantity");
    static inline const QString C_S_SETALERTS_OFFERQTY = QStringLiteral("Offer Quantity");
    static inline const QString C_S_SETALERTS_VOLUME = QStringLiteral("Volume");
    static inline const QString C_S_SETALERTS_VALUE = QStringLiteral("Value");
    static inline const QString C_S_SETALERTS_PERCENTCHANGE = QStringLiteral("% Change");
    static inline const QString C_S_SETALERTS_ATP = QStringLiteral("Average Traded Price");
    static inline const QString C_S_SETALERTS_OPENINTEREST = QStringLiteral("Open Interest");
    static inline const QString C_S_SETALERTS_OICHANGE = QStringLiteral("Open Interest % Change");
    static inline const QString C_S_SETALERTS_PREVCLOSE = QStringLiteral("Previous Close");
    static inline const QString C_S_SETALERTS_HIGH = QStringLiteral("High");
    static inline const QString C_S_SETALERTS_PREVHIGH = QStringLiteral("Previous High");
    static inline const QString C_S_SETALERTS_LOW = QStringLiteral("Low");
    static inline const QString C_S_SETALERTS_PREVLOW = QStringLiteral("Previous Low");
    static inline const QString C_S_SETALERTS_OPENPRICE = QStringLiteral("Open Price");
    static inline const QString C_S_SETALERTS_PREVOPEN = QStringLiteral("Previous Open");
    static inline const QString C_S_SETALERTS_PREVVOLUME = QStringLiteral("Previous Volume");
    static inline const QString C_S_SETALERTS_PREVVALUE = QStringLiteral("Previous Value");
    static inline const QString C_S_SETALERTS_52WEEKLOW = QStringLiteral("52Week Low/Life Time Low");
    static inline const QString C_S_SETALERTS_52WEEKHIGH = QStringLiteral("52Week High/Life Time High");
    static inline const QString C_S_SETALERTS_PREVOI = QStringLiteral("Previous OI");
    static inline const QString C_S_SETALERTS_USEVALUE = QStringLiteral("Use Value");
    static constexpr int C_V_GREATER_THAN_EQUAL_TO_STR_ID = 0;
    static constexpr int C_V_LESS_THAN_EQUAL_TO_STR_ID = 1;
    static constexpr int C_V_GREATER_THAN_STR_ID = 2;
    static constexpr int C_V_LESS_THAN_STR_ID = 3;
    static constexpr int C_V_EQUAL_TO_STR_ID = 4;
    static inline const QString C_S_GREATER_THAN_EQUAL_TO_STR = QStringLiteral(">=");
    static inline const QString C_S_LESS_THAN_EQUAL_TO_STR = QStringLiteral("<=");
    static inline const QString C_S_GREATER_THAN_STR = QStringLiteral(">");
    static inline const QString C_S_LESS_THAN_STR = QStringLiteral("<");
    static inline const QString C_S_EQUAL_TO_STR = QStringLiteral("=");
};
