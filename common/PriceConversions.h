#pragma once

#include <QString>
#include <QStringView>

#include "common/DecimalDetails.h"

// Conversions between wire prices (whole numbers in the segment's smallest unit), numbers and
// display texts. Display conversions pad and cut and never round; only a typed price going to the
// wire, FormatDecimalRoundOff and roundToPrecision round, halves upward.
// A missing text (null) is not the empty text: ConvertToDecimal, RoundOff (N > 0) and
// FormatDecimalFromString raise MissingTextError for it; the others give their own answer.
struct PriceConversions
{
    PriceConversions() = delete;

    static DecimalDetails getExchangeDecimalDetails(int iMarketSegmentId, int iInstrumentId, QStringView sDecimalLocator);

    // Wire text with N decimals to display text; M > 0 cuts to at most M decimals.
    static QString ConvertToDecimal(QStringView sWireValue, int iDecimals, int iKeepDecimals = 0);
    // Index value in hundredths to a text with 2 decimals; "" for a missing text.
    static QString ConvertIndexToDecimal(QStringView sIndexValue);
    // Exactly N decimals, padded or cut; unchanged for N <= 0.
    static QString RoundOff(QStringView sValue, int iDecimals = 0);
    // Shortest text of the number with exactly N decimals, cut, never rounded; N = 0 keeps the ".".
    static QString FormatDecimal(double nValue, int iDecimals);
    static QString FormatDecimalFromString(QStringView sValue, int iDecimals);
    // roundToPrecision, then written in fixed notation with exactly N decimals.
    static QString FormatDecimalRoundOff(double nValue, int iDecimals);
    static double roundToPrecision(double nValue, int iDecimals = 0);

    // Typed price to wire value: price x locator in double precision, rounded halves upward.
    static double ConvertPriceToPaise(double nPrice, int iDecimalLocator);
    // Decimal text to a whole number in the unit that the multiplier's length implies.
    static double convertToWholeNumber(QStringView sValue, QStringView sMultiplier = u"100");
    static QString convertToWholeNumberWithoutDecimal(QStringView sValue, int iDecimalLocator);
    // Text with exactly 2 decimals, with the "." (bDotted) or without it; "0.00" for a missing text.
    static QString ConvertToFloat(QStringView sValue, bool bDotted);

    // False when more than N characters follow the first ".".
    static bool IsValidDecimalDigit(QStringView sValue, int iDecimals);
    static bool DecDigitsBFX(QStringView sValue, int iDecimals);
};
