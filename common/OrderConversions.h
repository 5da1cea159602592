#pragma once

#include <QString>
#include <QStringView>

// Order and alert codes to texts and back. Each answers its default for input that no row
// matches. The order-type and product conversions read the session globals at every call.
struct OrderConversions
{
    OrderConversions() = delete;

    static QString getOrderSideText(int iOrderSide);
    // 11 is "CA" on NSE cash only; 12 is "CB" while the second call auction is enabled, and "RL"
    // on MCX-SX cash whatever the flag says.
    static QString getOrderTypeText(int iOrderType, int iMarketSegmentId);
    // 0 for any other text, also "CB" while the second call auction is disabled.
    static int getOrderType(QStringView sOrderType);

    // BSE cash names codes 1 to 4 its own way; every other segment uses the general names.
    static QString GetValidityName(int iValidity, int iMarketSegmentId = 0);
    // Any validity name, the BSE cash names and "FOK" included; -1 for any other text.
    static int GetValidityValue(QStringView sValidity);
    // GetValidityName of the code read from the text, for codes 1 to 8 only.
    static QString GetValidityNameFromIntString(QStringView sValidity, int iMarketSegmentId = 0);

    // Screen code ("11", "6", "8", "12") to fill-type text; "6" is "Fill or Kill" with bLongForm.
    static QString getFillTypeTextFromValue(QStringView sFillType, bool bLongForm = false);
    // Fill-type text to its wire form ("1", "6", "8", "2").
    static QString getFillTypeValueFromText(QStringView sFillType);

    // Product code to the current product caption for the segment.
    static QString getProductTypeText(QStringView sProductCode, int iMarketSegmentId);
    // Current product caption to product code.
    static QString getShortProductTypeValue(QStringView sProductText);

    static QString getOrderStatus(int iOrderStatus);
    // "-" for any other code.
    static QString getPreOrderStatus(int iPreOrder);
    static QString getOrderResponseType(int iResponseType);
    // Label of the channel whose letter begins the text.
    static QString getUserRemarks(QStringView sSourceLetter);

    // Alert parameter and operator ids (as text) to their texts; "null" for any other value.
    static QString getParamString(QStringView sParamId);
    static QString getOperatorString(QStringView sOperatorId);
    // Operator text to its id as text; "null" for any other text.
    static QString getOperatorID(QStringView sOperator);
};
