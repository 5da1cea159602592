#include "common/OrderConversions.h"

#include <QList>
#include <algorithm>
#include <optional>

#include "common/Constants.h"
#include "common/NumberText.h"

namespace {

using C = Constants;

struct CodeText
{
    int iCode;
    QString sText;
};

std::optional<QString> textOf(const QList<CodeText> &table, int iCode)
{
    for (const CodeText &row : table) {
        if (row.iCode == iCode)
            return row.sText;
    }
    return std::nullopt;
}

std::optional<int> codeOf(const QList<CodeText> &table, QStringView sText)
{
    for (const CodeText &row : table) {
        if (row.sText == sText)
            return row.iCode;
    }
    return std::nullopt;
}

// Ids that travel as text are read as their leading whole number; no number matches no row.
std::optional<int> idOf(QStringView text)
{
    const auto value = NumberText::leadingWholeNumber(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

const QList<CodeText> &sideTable()
{
    static const QList<CodeText> table = {{C::C_V_ORDER_BUY, C::C_S_ORDER_BUY_TEXT},
                                          {C::C_V_ORDER_SELL, C::C_S_ORDER_SELL_TEXT}};
    return table;
}

// Codes 11 and 12 carry their usual text here; getOrderTypeText applies their segment rules.
const QList<CodeText> &orderTypeTable()
{
    static const QList<CodeText> table = {
        {C::C_V_ORDER_REGULARLOT, C::C_S_ORDER_REGULARLOT_TEXT},
        {C::C_V_ORDER_REGULARLOT_MARKET, C::C_S_ORDER_REGULARLOT_MARKET_TEXT},
        {C::C_V_ORDER_STOPLOSS, C::C_S_ORDER_STOPLOSS_TEXT},
        {C::C_V_ORDER_STOPLOSS_MARKET, C::C_S_ORDER_STOPLOSS_MARKET_TEXT},
        {C::C_V_ORDER_AUCBI, C::C_S_ORDER_REGULARLOT_TEXT},
        {C::C_V_ORDER_AUCSO, C::C_S_ORDER_REGULARLOT_TEXT},
        {C::C_V_ORDER_AUCTBI, C::C_S_ORDER_REGULARLOT_TEXT},
        {C::C_V_ORDER_CALLAUCTION, C::C_S_ORDER_CALLAUCTION_TEXT},
        {C::C_V_ORDER_CALLAUCTION2, C::C_S_ORDER_CALLAUCTION2_TEXT},
    };
    return table;
}

struct Validity
{
    int iCode;
    QString sGeneralText;
    QString sBseCashText; // empty: BSE cash has no name for the code
    QString sAlias;       // a second text that reads back to the code
};

const QList<Validity> &validityTable()
{
    static const QList<Validity> table = {
        {C::C_V_ORDER_VALID_TILL_DAY, C::C_S_VALUE_DAY, C::C_S_VALUE_EOSESS, {}},
        {C::C_V_ORDER_GTD, C::C_S_VALUE_GTD, C::C_S_VALUE_EOTODY, {}},
        {C::C_V_ORDER_GTC, C::C_S_VALUE_GTC, C::C_S_VALUE_EOSTLM, {}},
        {C::C_V_ORDER_IOC, C::C_S_VALUE_IOC, C::C_S_VALUE_IOC, {}},
        {C::C_V_ORDER_EOS, C::C_S_VALUE_EOS, {}, {}},
        {C::C_V_ORDER_FOK, C::C_S_VALUE_FOK_TEXT, {}, C::C_S_VALUE_FOK},
        {C::C_V_ORDER_GTT, C::C_S_VALUE_GTT, {}, {}},
        {C::C_V_ORDER_FAK, C::C_S_VALUE_FAK, {}, {}},
        {C::C_V_ORDER_GTM, C::C_S_VALUE_GTM, {}, {}},
        {C::C_V_ORDER_GTW, C::C_S_VALUE_GTW, {}, {}},
    };
    return table;
}

struct FillType
{
    int iScreenCode;
    QString sText;
    QString sLongText;
    QString sWireValue;
};

const QList<FillType> &fillTypeTable()
{
    static const QList<FillType> table = {
        {C::C_V_ORDER_AON, C::C_S_VALUE_AON, C::C_S_VALUE_AON, QStringLiteral("1")},
        {C::C_V_ORDER_FOK, C::C_S_VALUE_FOK, C::C_S_VALUE_FOK_TEXT, QStringLiteral("6")},
        {C::C_V_ORDER_FAK, C::C_S_VALUE_FAK, C::C_S_VALUE_FAK, QStringLiteral("8")},
        {C::C_V_ORDER_ATBEST, C::C_S_VALUE_ATBEST, C::C_S_VALUE_ATBEST, QStringLiteral("2")},
    };
    return table;
}

struct Product
{
    QString sCode;
    // The caption is a global the login reply may rename, so the row points at it.
    const QString *pText;
};

const QList<Product> &productTable()
{
    static const QList<Product> table = {
        {C::C_S_PRODUCTTYPE_MARGIN_VALUE, &C::C_S_PRODUCTTYPE_MARGIN_TEXT},
        {C::C_S_PRODUCTTYPE_MARGIN_VALUE, &C::C_S_PRODUCTTYPE_INTRADAY_TEXT},
        {C::C_S_PRODUCTTYPE_OFS_VALUE, &C::C_S_PRODUCTTYPE_OFS_TEXT},
        {C::C_S_PRODUCTTYPE_DELIVERY_VALUE, &C::C_S_PRODUCTTYPE_DELIVERY_TEXT},
        {C::C_S_PRODUCTTYPE_DELIVERY_VALUE, &C::C_S_PRODUCTTYPE_CARRYFORWARD_TEXT},
        {C::C_S_PRODUCTTYPE_MTF_VALUE, &C::C_S_PRODUCTTYPE_MTF_TEXT},
        {C::C_S_PRODUCTTYPE_MP_VALUE, &C::C_S_PRODUCTTYPE_MP_TEXT},
        {C::C_S_PRODUCTTYPE_PTST_VALUE, &C::C_S_PRODUCTTYPE_PTST_TEXT},
        {C::C_S_PRODUCTTYPE_AMO_MARGIN_VALUE, &C::C_S_PRODUCTTYPE_AMO_MARGIN_TEXT},
        {C::C_S_PRODUCTTYPE_AMO_MARGIN_VALUE, &C::C_S_PRODUCTTYPE_AMO_INTRADAY_TEXT},
        {C::C_S_PRODUCTTYPE_AMO_DELIVERY_VALUE, &C::C_S_PRODUCTTYPE_AMO_DELIVERY_TEXT},
        {C::C_S_PRODUCTTYPE_AMO_DELIVERY_VALUE, &C::C_S_PRODUCTTYPE_AMO_CARRYFORWARD_TEXT},
    };
    return table;
}

bool isCashProductSegment(int iMarketSegmentId)
{
    static constexpr int cashProductSegments[] = {C::C_V_NSE_CASH, C::C_V_BSE_CASH, C::C_V_ADX_CASH,
                                                  C::C_V_DFM_CASH, C::C_V_MSX_CASH, C::C_V_NSEL_DERIVATIVES};
    return std::find(std::begin(cashProductSegments), std::end(cashProductSegments), iMarketSegmentId) !=
           std::end(cashProductSegments);
}

const QList<CodeText> &orderStatusTable()
{
    static const QList<CodeText> table = {
        {C::C_V_ORDERSTATUS_DEVICEXMITTED, C::C_S_ORDERSTATUS_DEVICEXMITTE_TEXT},
        {C::C_V_ORDERSTATUS_GATEWAYXMITTED, C::C_S_ORDERSTATUS_GATEWAYXMITTED_TEXT},
        {C::C_V_ORDERSTATUS_OMSXMITTED, C::C_S_ORDERSTATUS_OMSXMITTED_TEXT},
        {C::C_V_ORDERSTATUS_EXCHANGEXMITTED, C::C_S_ORDERSTATUS_EXCHANGEXMITTED_TEXT},
        {C::C_V_ORDERSTATUS_PENDING, C::C_S_ORDERSTATUS_PENDING_TEXT},
        {C::C_V_ORDERSTATUS_CANCELLED, C::C_S_ORDERSTATUS_CANCEL_TEXT},
        {C::C_V_ORDERSTATUS_EXECUTED, C::C_S_ORDERSTATUS_EXECUTED_TEXT},
        {C::C_V_ORDERSTATUS_ADMINPENDING, C::C_S_ORDERSTATUS_ADMINPENDING_TEXT},
        {C::C_V_ORDERSTATUS_GATEWAYREJECT, C::C_S_ORDERSTATUS_GATEWAYREJECT_TEXT},
        {C::C_V_ORDERSTATUS_OMSREJECT, C::C_S_ORDERSTATUS_OMSREJECT_TEXT},
        {C::C_V_ORDERSTATUS_ORDERERROR, C::C_S_ORDERSTATUS_ORDERERROR_TEXT},
        {C::C_V_ORDERSTATUS_FROZEN, C::C_S_ORDERSTATUS_FROZEN_TEXT},
        {C::C_V_ORDERSTATUS_MINIADMINPENDING, C::C_S_ORDERSTATUS_MINIADMINPENDING_TEXT},
        {C::C_V_ORDERSTATUS_ADMINACCEPT, C::C_S_ORDERSTATUS_ADMINACCEPT_TEXT},
        {C::C_V_ORDERSTATUS_ADMINREJECT, C::C_S_ORDERSTATUS_ADMINREJECT_TEXT},
        {C::C_V_ORDERSTATUS_ADMINMODIFY, C::C_S_ORDERSTATUS_ADMINMODIFY_TEXT},
        {C::C_V_ORDERSTATUS_ADMINCANCEL, C::C_S_ORDERSTATUS_ADMINCANCEL_TEXT},
        {C::C_V_ORDERSTATUS_AMOSUBMITTED, C::C_S_ORDERSTATUS_AMOSUBMITTED_TEXT},
        {C::C_V_ORDERSTATUS_AMOCANCELLED, C::C_S_ORDERSTATUS_AMOCANCELLED_TEXT},
        {C::C_V_ORDERSTATUS_OMSMODIFYXMITTED, C::C_S_ORDERSTATUS_OMS_MODIFY_XMITTED},
        {C::C_V_ORDERSTATUS_OMSCANCELXMITTED, C::C_S_ORDERSTATUS_OMS_CANCEL_XMITTED},
        {C::C_V_ORDERSTATUS_ACKNOWLEDGEERROR, C::C_S_ORDERSTATUS_ACKNOWLEDGEERROR_TEXT},
    };
    return table;
}

const QList<CodeText> &preOrderTable()
{
    static const QList<CodeText> table = {
        {C::C_V_PREOPEN_LMT, C::C_S_PREOPEN_LMT},
        {C::C_V_PREOPEN_MKT, C::C_S_PREOPEN_MKT},
        {C::C_V_SPOS_PREOPEN_LMT, C::C_S_SPOS_ORDER_LMT},
        {C::C_V_SPOS_PREOPEN_MKT, C::C_S_SPOS_ORDER_MKT},
        {C::C_V_PCA_MKT, C::C_S_PCA_MKT},
        {C::C_V_PCA_LMT, C::C_S_PCA_LMT},
    };
    return table;
}

const QList<CodeText> &responseTypeTable()
{
    static const QList<CodeText> table = {
        {C::C_V_ORDER_REQUEST_ENTRY, C::C_V_ORDER_REQUEST_ENTRY_TEXT},
        {C::C_V_ORDER_REQUEST_MODIFY, C::C_V_ORDER_REQUEST_MODIFY_TEXT},
        {C::C_V_ORDER_REQUEST_CANCEL, C::C_V_ORDER_REQUEST_CANCEL_TEXT},
        {C::C_V_ORDER_RESPONSE_ERROR, C::C_V_ORDER_REQUEST_REJECTED_TEXT},
        {C::C_V_ORDER_REQUEST_MODIFY_ERROR, C::C_V_ORDER_REQUEST_REJECTED_TEXT},
        {C::C_V_ORDER_REQUEST_CANCEL_ERROR, C::C_V_ORDER_REQUEST_REJECTED_TEXT},
    };
    return table;
}

const QList<std::pair<QChar, QString>> &sourceTable()
{
    static const QList<std::pair<QChar, QString>> table = {
        {u'A', C::C_S_ADMIN_TEXT},         {u'I', C::C_S_TAVIX_TEXT},         {u'D', C::C_S_TAVIX_DMA_TEXT},
        {u'N', C::C_S_PELMO_TEXT},         {u'L', C::C_S_PELMO_TEXT},         {u'S', C::C_S_VKT_TEXT},
        {u'Z', C::C_S_JWR_TEXT},           {u'C', C::C_S_CALL_N_TRADE_TEXT},  {u'Y', C::C_S_YORB_TEXT},
        {u'R', C::C_S_NRI_TEXT},           {u'F', C::C_S_ZURODOZUDA_TEXT},    {u'H', C::C_S_ZURODOZUDA_DMA_TEXT},
        {u'E', C::C_S_PELMOPLUS_WEB_TEXT}, {u'B', C::C_S_PELMOPLUS_EXE_TEXT}, {u'V', C::C_S_MEMBER_TEXT},
        {u'P', C::C_S_BO_ENGINE_TEXT},     {u'p', C::C_S_API_MOBILE_TEXT},
    };
    return table;
}

const QList<CodeText> &alertParameterTable()
{
    static const QList<CodeText> table = {
        {C::C_V_SETALERTS_LTP, C::C_S_SETALERTS_LTP},
        {C::C_V_SETALERTS_BID, C::C_S_SETALERTS_BID},
        {C::C_V_SETALERTS_OFFER, C::C_S_SETALERTS_OFFER},
        {C::C_V_SETALERTS_LTQ, C::C_S_SETALERTS_LTQ},
        {C::C_V_SETALERTS_BIDQTY, C::C_S_SETALERTS_BIDQTY},
        {C::C_V_SETALERTS_OFFERQTY, C::C_S_SETALERTS_OFFERQTY},
        {C::C_V_SETALERTS_VOLUME, C::C_S_SETALERTS_VOLUME},
        {C::C_V_SETALERTS_VALUE, C::C_S_SETALERTS_VALUE},
        {C::C_V_SETALERTS_PERCENTCHANGE, C::C_S_SETALERTS_PERCENTCHANGE},
        {C::C_V_SETALERTS_ATP, C::C_S_SETALERTS_ATP},
        {C::C_V_SETALERTS_OPENINTEREST, C::C_S_SETALERTS_OPENINTEREST},
        {C::C_V_SETALERTS_OIPERCCHANGE, C::C_S_SETALERTS_OICHANGE},
        {C::C_V_SETALERTS_PREVCLOSE, C::C_S_SETALERTS_PREVCLOSE},
        {C::C_V_SETALERTS_HIGH, C::C_S_SETALERTS_HIGH},
        {C::C_V_SETALERTS_PREVHIGH, C::C_S_SETALERTS_PREVHIGH},
        {C::C_V_SETALERTS_LOW, C::C_S_SETALERTS_LOW},
        {C::C_V_SETALERTS_PREVLOW, C::C_S_SETALERTS_PREVLOW},
        {C::C_V_SETALERTS_OPENPRICE, C::C_S_SETALERTS_OPENPRICE},
        {C::C_V_SETALERTS_PREVOPEN, C::C_S_SETALERTS_PREVOPEN},
        {C::C_V_SETALERTS_PREVVOLUME, C::C_S_SETALERTS_PREVVOLUME},
        {C::C_V_SETALERTS_PREVVALUE, C::C_S_SETALERTS_PREVVALUE},
        {C::C_V_SETALERTS_52WEEKLOW, C::C_S_SETALERTS_52WEEKLOW},
        {C::C_V_SETALERTS_52WEEKHIGH, C::C_S_SETALERTS_52WEEKHIGH},
        {C::C_V_SETALERTS_PREVOI, C::C_S_SETALERTS_PREVOI},
        {C::C_V_SETALERTS_USEVALUE, C::C_S_SETALERTS_USEVALUE},
    };
    return table;
}

const QList<CodeText> &alertOperatorTable()
{
    static const QList<CodeText> table = {
        {C::C_V_GREATER_THAN_EQUAL_TO_STR_ID, C::C_S_GREATER_THAN_EQUAL_TO_STR},
        {C::C_V_LESS_THAN_EQUAL_TO_STR_ID, C::C_S_LESS_THAN_EQUAL_TO_STR},
        {C::C_V_GREATER_THAN_STR_ID, C::C_S_GREATER_THAN_STR},
        {C::C_V_LESS_THAN_STR_ID, C::C_S_LESS_THAN_STR},
        {C::C_V_EQUAL_TO_STR_ID, C::C_S_EQUAL_TO_STR},
    };
    return table;
}

const QString &nullText()
{
    static const QString text = QStringLiteral("null");
    return text;
}

} // namespace

QString OrderConversions::getOrderSideText(int iOrderSide)
{
    return textOf(sideTable(), iOrderSide).value_or(QString());
}

QString OrderConversions::getOrderTypeText(int iOrderType, int iMarketSegmentId)
{
    if (iOrderType == C::C_V_ORDER_CALLAUCTION)
        return iMarketSegmentId == C::C_V_NSE_CASH ? C::C_S_ORDER_CALLAUCTION_TEXT : C::C_S_ORDER_REGULARLOT_TEXT;
    if (iOrderType == C::C_V_ORDER_CALLAUCTION2) {
        if (iMarketSegmentId == C::C_V_MSX_CASH)
            return C::C_S_ORDER_REGULARLOT_TEXT;
        return C::NSECALLAUCTION2_ALLOWED ? C::C_S_ORDER_CALLAUCTION2_TEXT : QString();
    }
    return textOf(orderTypeTable(), iOrderType).value_or(QString());
}

int OrderConversions::getOrderType(QStringView sOrderType)
{
    const int code = codeOf(orderTypeTable(), sOrderType).value_or(0);
    if (code == C::C_V_ORDER_CALLAUCTION2 && !C::NSECALLAUCTION2_ALLOWED)
        return 0;
    return code;
}

QString OrderConversions::GetValidityName(int iValidity, int iMarketSegmentId)
{
    for (const Validity &row : validityTable()) {
        if (row.iCode == iValidity)
            return iMarketSegmentId == C::C_V_BSE_CASH ? row.sBseCashText : row.sGeneralText;
    }
    return QString();
}

int OrderConversions::GetValidityValue(QStringView sValidity)
{
    if (sValidity.isEmpty())
        return -1;
    for (const Validity &row : validityTable()) {
        if (row.sGeneralText == sValidity || row.sBseCashText == sValidity || row.sAlias == sValidity)
            return row.iCode;
    }
    return -1;
}

QString OrderConversions::GetValidityNameFromIntString(QStringView sValidity, int iMarketSegmentId)
{
    const int code = idOf(sValidity).value_or(0);
    if (code < C::C_V_ORDER_VALID_TILL_DAY || code > C::C_V_ORDER_FAK)
        return QString();
    return GetValidityName(code, iMarketSegmentId);
}

QString OrderConversions::getFillTypeTextFromValue(QStringView sFillType, bool bLongForm)
{
    const auto code = idOf(sFillType);
    for (const FillType &row : fillTypeTable()) {
        if (code && row.iScreenCode == *code)
            return bLongForm ? row.sLongText : row.sText;
    }
    return QString();
}

QString OrderConversions::getFillTypeValueFromText(QStringView sFillType)
{
    for (const FillType &row : fillTypeTable()) {
        if (row.sText == sFillType || row.sLongText == sFillType)
            return row.sWireValue;
    }
    return QString();
}

QString OrderConversions::getProductTypeText(QStringView sProductCode, int iMarketSegmentId)
{
    const bool olderManager = C::strManagerVersion.value() == C::C_S_MANAGER_VER_9105;
    if (sProductCode == C::C_S_PRODUCTTYPE_MARGIN_VALUE) {
        if (isCashProductSegment(iMarketSegmentId))
            return C::C_S_PRODUCTTYPE_MARGIN_TEXT;
        if (iMarketSegmentId == C::C_V_OFS_IPO_BONDS)
            return C::C_S_PRODUCTTYPE_OFS_TEXT;
        return olderManager ? C::C_S_PRODUCTTYPE_MARGIN_TEXT : C::C_S_PRODUCTTYPE_INTRADAY_TEXT;
    }
    if (sProductCode == C::C_S_PRODUCTTYPE_DELIVERY_VALUE) {
        if (isCashProductSegment(iMarketSegmentId) || olderManager)
            return C::C_S_PRODUCTTYPE_DELIVERY_TEXT;
        return C::C_S_PRODUCTTYPE_CARRYFORWARD_TEXT;
    }
    // Every other code has one text whatever the segment: the first row of the code.
    for (const Product &row : productTable()) {
        if (row.sCode == sProductCode)
            return *row.pText;
    }
    return QString();
}

QString OrderConversions::getShortProductTypeValue(QStringView sProductText)
{
    if (sProductText.isEmpty())
        return QString();
    for (const Product &row : productTable()) {
        if (*row.pText == sProductText)
            return row.sCode;
    }
    return QString();
}

QString OrderConversions::getOrderStatus(int iOrderStatus)
{
    return textOf(orderStatusTable(), iOrderStatus).value_or(QString());
}

QString OrderConversions::getPreOrderStatus(int iPreOrder)
{
    return textOf(preOrderTable(), iPreOrder).value_or(C::C_S_HYPHEN);
}

QString OrderConversions::getOrderResponseType(int iResponseType)
{
    return textOf(responseTypeTable(), iResponseType).value_or(QString());
}

QString OrderConversions::getUserRemarks(QStringView sSourceLetter)
{
    if (sSourceLetter.isEmpty())
        return QString();
    for (const auto &[letter, label] : sourceTable()) {
        if (letter == sSourceLetter.front())
            return label;
    }
    return QString();
}

QString OrderConversions::getParamString(QStringView sParamId)
{
    const auto id = idOf(sParamId);
    return id ? textOf(alertParameterTable(), *id).value_or(nullText()) : nullText();
}

QString OrderConversions::getOperatorString(QStringView sOperatorId)
{
    const auto id = idOf(sOperatorId);
    return id ? textOf(alertOperatorTable(), *id).value_or(nullText()) : nullText();
}

QString OrderConversions::getOperatorID(QStringView sOperator)
{
    const auto id = codeOf(alertOperatorTable(), sOperator);
    return id ? QString::number(*id) : nullText();
}
