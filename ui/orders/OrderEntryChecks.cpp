/*
 * Runs the order entry screen's values through a fixed chain of checks and returns the first
 * refusal with its step and message. ValidateOrder() drives the chain; a single check returns an
 * empty Refusal to pass or the message to show. Prices and percentages are compared with their
 * limits as whole numbers, built digit by digit from the text by DecimalText, so binary rounding
 * cannot tip a value over a limit. A selector with no choice, or a range label in the wrong shape,
 * throws InternalError, which ends the chain with an empty message. Nothing is stored between
 * calls: the input is the snapshot, the constants and the clock.
 */
#include "ui/orders/OrderEntryChecks.h"

#include <QDateTime>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "common/Clock.h"
#include "common/Constants.h"
#include "common/NumberText.h"
#include "common/Utilities.h"

namespace {

// Ends the chain without a message: the screen lacks what a step needs.
struct InternalError
{
};

// Stands for a number too large to hold. It lies far above the limits below, so such a number
// fails their upper tests, and far enough under the type's maximum that adding one when rounding
// cannot overflow.
constexpr qint64 kSaturated = std::numeric_limits<qint64>::max() / 4;
constexpr qint64 kMaxQuantity = 99999999;
// The highest price after scaling. It is 99999.9999 at four decimals and 9999999.99 at two, the
// two figures the price messages name.
constexpr qint64 kMaxWirePrice = 999999999;

using S = OrderEntryChecks::Step;

// Turns a missing choice into the end of the chain, so callers may use the result without a test.
// The reference points into the snapshot and lives as long as it does.
const SelectorItem &selected(const std::optional<SelectorItem> &item)
{
    if (!item)
        throw InternalError{};
    return *item;
}

// Data that is not a number reads as code 0, while a missing choice throws.
int codeOf(const std::optional<SelectorItem> &item)
{
    bool bOk = false;
    const int iCode = selected(item).data.toInt(&bOk);
    return bOk ? iCode : 0;
}

QString productCode(const OrderEntrySnapshot &state)
{
    return selected(state.product).data.toString();
}

bool oneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Order types that need a limit price. C_V_ORDER_STOPLOSS is also in isStopLossCode(), so that
// type needs both a price and a trigger.
bool isLimitCode(int iCode)
{
    return oneOf(iCode, {Constants::C_V_ORDER_REGULARLOT, Constants::C_V_ORDER_STOPLOSS, Constants::C_V_ORDER_AUCBI,
                         Constants::C_V_ORDER_AUCSO, Constants::C_V_ORDER_AUCTBI, Constants::C_V_ORDER_AUCTSI,
                         Constants::C_V_ORDER_CALLAUCTION2});
}

bool isStopLossCode(int iCode)
{
    return iCode == Constants::C_V_ORDER_STOPLOSS || iCode == Constants::C_V_ORDER_STOPLOSS_MARKET;
}

// A hidden field counts as empty, so text left in it from an earlier choice cannot cause a
// refusal.
QString fieldText(const OrderEntrySnapshot::Field &field)
{
    return field.visible ? field.text.trimmed() : QString();
}

// A whole, non-negative count typed into a digits-only field; anything else is refused as if
// it were zero or less.
std::optional<qint64> wholeCount(const QString &text)
{
    if (!Utilities::IsNumeric(text))
        return std::nullopt;
    bool bOk = false;
    const qint64 value = text.toLongLong(&bOk);
    // A digit string too long for 64 bits becomes the saturated value, so the user is told that
    // the number is too large and not that it must be above zero.
    return bOk ? value : kSaturated;
}

// The decimal digits of a power of ten; a locator that is not positive counts as the default.
int digitsOf(int iLocator)
{
    if (iLocator <= 0)
        iLocator = Constants::C_V_NORMAL_DECIMALlOCATOR;
    // Counts how often ten divides the locator: 100 gives 2, 10000 gives 4, and 1 gives 0, meaning
    // no decimals.
    int iDigits = 0;
    while (iLocator >= 10) {
        iLocator /= 10;
        ++iDigits;
    }
    return iDigits;
}

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// The messages of one of the four price fields.
struct PriceField
{
    QString sEmpty;
    QString sInvalid;
    QString sDecimals;
    QString sBoundCurrency;
    QString sBoundOther;
    // Set for kPrice alone; the other three fields have no zero test in checkPriceField().
    bool bZeroTest = false;
};

const PriceField kPrice{QStringLiteral("Please enter Price"),
                        QStringLiteral("Please enter valid Price"),
                        QStringLiteral("Invalid digits after decimal in Price"),
                        QStringLiteral("Price should be less than or equal to 99999.9999"),
                        QStringLiteral("Price should be be less than or equal to 9999999.99"),
                        true};
const PriceField kTrigger{QStringLiteral("Please enter Triggered Price"),
                          QStringLiteral("Please enter valid Triggered Price"),
                          QStringLiteral("Invalid digits after decimal in Triggered Price"),
                          QStringLiteral("Triggered Price should be less than or equal to 99999.9999"),
                          QStringLiteral("Triggered Price should be less than or equal to 9999999.99"),
                          false};
const PriceField kSecondLegPrice{QStringLiteral("Please enter Second Leg Price"),
                                 QStringLiteral("Please enter valid Second Leg Price"),
                                 QStringLiteral("Invalid digits after decimal in Second Leg Price"),
                                 QStringLiteral("Second Leg Price should be less than or equal to 99999.9999"),
                                 QStringLiteral("Second Leg Price should be be less than or equal to 9999999.99"),
                                 false};
const PriceField kSecondLegTrigger{QStringLiteral("Please enter Second Leg Triggered Price"),
                                   QStringLiteral("Please enter valid Second Leg Triggered Price"),
                                   QStringLiteral("Invalid digits after decimal in Second Leg Triggered Price"),
                                   QStringLiteral("Second Leg Triggered Price should be less than or equal to 99999.9999"),
                                   QStringLiteral("Second Leg Triggered Price should be less than or equal to 9999999.99"),
                                   false};

bool isCurrencySegment(int iSegment)
{
    return oneOf(iSegment,
                 {Constants::C_V_MSX_DERIVATIVES, Constants::C_V_NSX_DERIVATIVES, Constants::C_V_BSECDX_DERIVATIVES});
}

// The tests go from the general to the specific, and the first that fails chooses the message. The
// caller decides whether the field is needed at all, because an empty text is refused here. The
// decimals allowed come from the segment and instrument, while the upper bound depends on the
// segment only.
OrderEntryChecks::Refusal checkPriceField(const OrderEntrySnapshot &state, const QString &text, const PriceField &field,
                                          int iAllowedDecimals)
{
    if (text.isEmpty())
        return field.sEmpty;
    const std::optional<double> leading = NumberText::leadingNumber(text);
    if (!leading)
        return field.sInvalid;
    // A zero price gets the same message as an empty one.
    if (field.bZeroTest && *leading == 0)
        return kPrice.sEmpty;
    // The whole text must be the number: "12abc" or "-5" is no price.
    if (!DecimalText::isPlain(text))
        return field.sInvalid;
    // Must follow the plain-number test, which has already ruled out signs, letters and a second
    // dot.
    if (text.indexOf(QLatin1Char('.')) > 0 && !Utilities::IsValidDecimalDigit(text, iAllowedDecimals))
        return field.sDecimals;
    const int iBound = OrderEntryChecks::boundMultiplier(state.iMarketSegmentId);
    // The bound applies to the rounded value. With a multiplier of 100, "9999999.994" becomes
    // 999999999 and passes, while "9999999.995" rounds up to 1000000000 and is refused.
    if (DecimalText::scaledRounded(text, iBound).value_or(kSaturated) > kMaxWirePrice)
        return isCurrencySegment(state.iMarketSegmentId) ? field.sBoundCurrency : field.sBoundOther;
    return std::nullopt;
}

// Decimals allowed in each price field: {price, trigger, second-leg price, second-leg trigger}.
std::array<int, 4> allowedDecimals(const OrderEntrySnapshot &state)
{
    // A locator text that is not a number converts to 0, which digitsOf() replaces with the
    // default locator.
    const int iInstrument = digitsOf(state.sDecimalLocator.trimmed().toInt());
    const int iScreen = digitsOf(state.iScreenLocator);
    switch (state.iMarketSegmentId) {
    case Constants::C_V_BFX_DERIVATIVES:
        return {iInstrument, iScreen, iInstrument, iScreen};
    case Constants::C_V_GBOT_DERIVATIVES:
    case Constants::C_V_DFM_CASH:
        return {iInstrument, iScreen, iScreen, iScreen};
    case Constants::C_V_MSX_DERIVATIVES:
        return {Constants::C_V_ALLOWED_DECIMALS_MCXSX, Constants::C_V_ALLOWED_DECIMALS_MCXSX,
                Constants::C_V_ALLOWED_DECIMALS_MCXSX, Constants::C_V_ALLOWED_DECIMALS_MCXSX};
    case Constants::C_V_NSX_DERIVATIVES:
    case Constants::C_V_BSECDX_DERIVATIVES:
        return {Constants::C_V_ALLOWED_DECIMALS_NSX_UI, Constants::C_V_ALLOWED_DECIMALS_NSX_UI,
                Constants::C_V_ALLOWED_DECIMALS_NSX_UI, Constants::C_V_ALLOWED_DECIMALS_NSX_UI};
    default:
        return {iScreen, iScreen, iScreen, iScreen};
    }
}

// "LPR: low - high" as its two bounds in the bound multiplier; a bound that does not read as a
// number is missing, which puts every value out of range.
std::pair<std::optional<qint64>, std::optional<qint64>> rangeOf(const QString &sLabel, int iMultiplier)
{
    // The label must hold exactly one colon. An empty label or one with two colons ends the chain
    // without a message, unlike an unreadable bound, which only makes the value fall out of range.
    // "LPR: 10.5 - 12" with a multiplier of 100 gives 1050 and 1200.
    const QStringList parts = sLabel.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 2)
        throw InternalError{};
    const QStringList bounds = parts.at(1).split(QLatin1Char('-'));
    auto bound = [&](qsizetype index) -> std::optional<qint64> {
        if (index >= bounds.size())
            return std::nullopt;
        return DecimalText::scaledRounded(bounds.at(index).trimmed(), iMultiplier);
    };
    return {bound(0), bound(1)};
}

// Both ends belong to the range. The value and the bounds are rounded with the same multiplier, so
// they compare as equal whole units: with 100, "12.00" meets a high bound of "12".
bool inRange(const QString &sValue, const QString &sLabel, int iMultiplier)
{
    const auto [low, high] = rangeOf(sLabel, iMultiplier);
    const std::optional<qint64> value = DecimalText::scaledRounded(sValue, iMultiplier);
    return low && high && value && *value >= *low && *value <= *high;
}

} // namespace

// Accepts ASCII digits with at most one dot and at least one digit: "5", "5." and ".5" pass; "",
// ".", "-5" and "1e3" do not. scaled() relies on this, as it turns characters into digits by
// subtraction and has no handling for signs.
bool DecimalText::isPlain(QStringView text)
{
    bool bDot = false;
    bool bDigit = false;
    for (QChar c : text) {
        if (c == QLatin1Char('.')) {
            if (bDot)
                return false;
            bDot = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            bDigit = true;
        } else {
            return false;
        }
    }
    return bDigit;
}

namespace {

// The text times the multiplier cut to a whole number, with the first cut digit and whether any
// cut digit is above zero.
struct Scaled
{
    qint64 whole = 0;
    int firstCut = 0;
    bool bRemainder = false;
};

// Moves the decimal point instead of multiplying: the integer digits are taken, then as many
// fraction digits as the multiplier has zeros, padded with zeros. "12.345" at 100 gives whole
// 1234, firstCut 5 and a remainder; "12.3" gives 1230 with nothing cut. The multiplier must be a
// power of ten, since only its number of digits is used.
std::optional<Scaled> scaled(QStringView text, qint64 multiplier)
{
    if (!DecimalText::isPlain(text))
        return std::nullopt;
    int iShift = 0;
    for (qint64 m = multiplier; m >= 10; m /= 10)
        ++iShift;
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const QStringView intPart = dot < 0 ? text : text.left(dot);
    const QStringView fraction = dot < 0 ? QStringView() : text.mid(dot + 1);
    Scaled result;
    auto push = [&](QChar c) {
        // The test comes before the multiplication, so the sum cannot overflow. Once saturated,
        // the value stays saturated for the remaining digits.
        result.whole = result.whole > (kSaturated - 9) / 10 ? kSaturated : result.whole * 10 + (c.unicode() - '0');
    };
    for (QChar c : intPart)
        push(c);
    for (int i = 0; i < iShift; ++i)
        push(i < fraction.size() ? fraction.at(i) : QLatin1Char('0'));
    // The digits past the shift no longer change the whole number, but the first decides rounding
    // and any non-zero one marks the value as larger than its whole part.
    for (qsizetype i = iShift; i < fraction.size(); ++i) {
        const int digit = fraction.at(i).unicode() - '0';
        if (i == iShift)
            result.firstCut = digit;
        result.bRemainder = result.bRemainder || digit > 0;
    }
    result.whole = std::min(result.whole, kSaturated);
    return result;
}

} // namespace

// Rounds half up on the first cut digit alone: at 100, "1.005" gives 101 and "1.0049" gives 100.
// Text that is not a plain number gives no value, and the caller decides what that means.
std::optional<qint64> DecimalText::scaledRounded(QStringView text, qint64 multiplier)
{
    const std::optional<Scaled> value = scaled(text, multiplier);
    if (!value)
        return std::nullopt;
    return value->whole + (value->firstCut >= 5 ? 1 : 0);
}

// An exact comparison without rounding. At 100 with a limit of 500, "5" is not above, but "5.001"
// is: its whole part equals the limit and the cut digits hold a 1.
std::optional<bool> DecimalText::scaledAbove(QStringView text, qint64 multiplier, qint64 limit)
{
    const std::optional<Scaled> value = scaled(text, multiplier);
    if (!value)
        return std::nullopt;
    return value->whole > limit || (value->whole == limit && value->bRemainder);
}

QString OrderEntryChecks::unitWord(int iMarketSegmentId)
{
    return oneOf(iMarketSegmentId,
                 {Constants::C_V_MCX_DERIVATIVES, Constants::C_V_NSEL_DERIVATIVES, Constants::C_V_MSX_DERIVATIVES,
                  Constants::C_V_NSX_DERIVATIVES, Constants::C_V_MSX_FAO, Constants::C_V_DGCX_DERIVATIVES,
                  Constants::C_V_GBOT_DERIVATIVES, Constants::C_V_BSECDX_DERIVATIVES})
               ? QStringLiteral("Lot")
               : QStringLiteral("Qty");
}

// The multiplier for the price bound and the second leg's ranges. It is separate from the number
// of decimals a field may have, which allowedDecimals() gives.
int OrderEntryChecks::boundMultiplier(int iMarketSegmentId)
{
    return isCurrencySegment(iMarketSegmentId) ? Constants::C_V_CURRENCY_DECIMALLOCATOR
                                               : Constants::C_V_NORMAL_DECIMALlOCATOR;
}

// Compares the stored order's type with the one now chosen, for a modify request only. Codes 1 and
// 2 count as regular and 3 and 4 as stop-loss; a change between the two groups is refused on
// certain segments.
OrderEntryChecks::Refusal OrderEntryChecks::validateModifyType(const OrderEntrySnapshot &state)
{
    if (state.iRequestType != Constants::C_V_ORDER_REQUEST_MODIFY)
        return std::nullopt;
    const int iSegment = state.iMarketSegmentId;
    int iStored = Utilities::getOrderType(state.sStoredOrderType);
    // A type beyond the four basic ones becomes 0, which is in neither group, so no change from it
    // is refused here.
    if (iStored > Constants::C_V_ORDER_STOPLOSS_MARKET)
        iStored = 0;
    const int iNew = codeOf(state.orderType);
    const QString sName = Utilities::getExchangeInstrumentName(iSegment);
    const bool bFromRegular = oneOf(iStored, {1, 2});
    const bool bFromStopLoss = oneOf(iStored, {3, 4});
    if (bFromRegular && isStopLossCode(iNew) && oneOf(iSegment, {3, 4, 5, 9, 11, 15, 16, 18, 21, 25, 27, 32, 38}))
        return QStringLiteral("You cannot modify RL order type to SL order type for ") + sName + QStringLiteral(" market");
    // The way back from stop-loss to regular has its own, shorter list, and the two BSE segments
    // are on it only while STOPLOSS_ENHANCEMENT_ALLOWED is off.
    const bool bSlBanned = iSegment == Constants::C_V_NMCE_DERIVATIVES ||
                           (oneOf(iSegment, {Constants::C_V_BSE_CASH, Constants::C_V_BSE_DERIVATIVES}) &&
                            !Constants::STOPLOSS_ENHANCEMENT_ALLOWED);
    if (bFromStopLoss && oneOf(iNew, {1, 2}) && bSlBanned)
        return QStringLiteral("You cannot modify SL order type to RL order type for ") + sName + QStringLiteral(" market");
    return std::nullopt;
}

// Checks the order type against validity, product, side and session. The type comes from the label
// passed in, the validity from its selector code. An exchange rule placed earlier wins if several
// apply, so moving a block changes which message the user sees.
OrderEntryChecks::Refusal OrderEntryChecks::validateOrderType(const OrderEntrySnapshot &state,
                                                              const QString &sOrderTypeLabel)
{
    const int iSegment = state.iMarketSegmentId;
    const int T = Utilities::getOrderType(sOrderTypeLabel);
    const int V = codeOf(state.validity);
    const QString P = productCode(state);
    const bool bMarginPlus = P == Constants::C_S_PRODUCTTYPE_MP_VALUE;

    if (iSegment == Constants::C_V_DGCX_DERIVATIVES && V == Constants::C_V_ORDER_IOC) {
        const QString sPrice = fieldText(state.price);
        // Both tests refuse a regular limit order; this one comes first so that a price of zero,
        // such as "0.00", gets the price message. An empty or unreadable price skips it and falls
        // to the IOC message.
        if (T == Constants::C_V_ORDER_REGULARLOT && DecimalText::isPlain(sPrice) &&
            DecimalText::scaledAbove(sPrice, 1, 0) == false)
            return QStringLiteral("Please enter Valid Price");
        if (T == Constants::C_V_ORDER_REGULARLOT || T == Constants::C_V_ORDER_STOPLOSS)
            return QStringLiteral("IOC with Limit Order is not allowed for DGCX");
    }
    if (oneOf(iSegment, {Constants::C_V_MCX_DERIVATIVES, Constants::C_V_NSEL_DERIVATIVES, Constants::C_V_DGCX_DERIVATIVES,
                         Constants::C_V_BFX_DERIVATIVES})) {
        const int iInstrument = state.iInstrumentId;
        if (oneOf(iInstrument, {13, 14, 15, 16}) && T != Constants::C_V_ORDER_REGULARLOT)
            return QStringLiteral("Auction is allowed only for RL Limit Order");
        const QString sSide = selected(state.side).label;
        if (iInstrument == Constants::C_V_INSTRUMENT_AUCBI && sSide == Constants::C_S_ORDER_BUY_TEXT)
            return QStringLiteral("Only sell orders allowed for Auction Buy In");
        if (iInstrument == Constants::C_V_INSTRUMENT_AUCSO && sSide == Constants::C_S_ORDER_SELL_TEXT)
            return QStringLiteral("Only buy orders allowed for Auction Sell Out");
    }
    if (state.sSeries == Constants::C_S_SHORT_INST_CALLAUCTION_SERIES_TEXT) {
        if (bMarginPlus)
            return Constants::C_S_PRODUCTTYPE_MP_TEXT + QStringLiteral(" is not allowed for Call Action Order");
        if (oneOf(T, {1, 2, 3, 4}))
            return QStringLiteral("Call Auction is allowed only for CA Order Type");
    }
    if (T == Constants::C_V_ORDER_CALLAUCTION && V != Constants::C_V_ORDER_IOC)
        return QStringLiteral("Call Auction is valid for IOC order");
    if (T == Constants::C_V_ORDER_CALLAUCTION2 && V != Constants::C_V_ORDER_VALID_TILL_DAY)
        return QStringLiteral("Only Day Validity is allowed in Call Auction 2 Session");
    // The special pre-open rules hold only while that session's market status is open; otherwise
    // the flag alone changes nothing. The periodic call auction block below works the same way.
    if (iSegment == Constants::C_V_BSE_CASH && state.iSPOS == 1 && state.sSPMarketStatus == Constants::C_S_OPEN_TEXT) {
        if (T != Constants::C_V_ORDER_REGULARLOT)
            return QStringLiteral("Only Regular Order is allowed in Special Pre Open Session");
        if (!oneOf(V, {1, 2, 4}))
            return QStringLiteral("Selected Validity is not allowed in Special Pre Open Session");
    }
    if (iSegment == Constants::C_V_BSE_CASH && state.iPCA == 1 && state.sPCAMarketStatus == Constants::C_S_OPEN_TEXT) {
        if (!oneOf(T, {1, 2}))
            return QStringLiteral("SL order is not allowed in Periodic Call Auction Session");
        if (bMarginPlus)
            return Constants::C_S_PRODUCTTYPE_MP_TEXT + QStringLiteral(" is not allowed in Periodic Call Auction Session");
        if (!oneOf(V, {4, 1}))
            return QStringLiteral("Selected validity is not allowed in Periodic Call Auction Session");
    }
    return std::nullopt;
}

// Checks the quantity first and the disclosed quantity after it, because the disclosed rules are
// shares of a quantity already known to be from 1 to 99999999. That range also keeps the
// percentage products below well within 64 bits.
OrderEntryChecks::Refusal OrderEntryChecks::validateQty(const OrderEntrySnapshot &state, const QString &sQty,
                                                        const QString &sDiscQty)
{
    const int iSegment = state.iMarketSegmentId;
    const QString U = unitWord(iSegment);
    if (sQty.isEmpty())
        return QStringLiteral("Please enter ") + U;
    const std::optional<qint64> quantity = wholeCount(sQty);
    if (!quantity || *quantity <= 0)
        return U + QStringLiteral(" should be greater than zero");
    const qint64 Q = *quantity;
    if (Q > kMaxQuantity)
        return U + QStringLiteral(" should be less than or equal to 99999999");
    if (state.iRequestType == Constants::C_V_ORDER_REQUEST_SQUAREOFF && !state.sSquareOffQty.trimmed().isEmpty()) {
        // A square-off limit that cannot be read counts as 0, which refuses any quantity. An empty
        // limit skips the test.
        const qint64 limit = NumberText::leadingWholeNumber(state.sSquareOffQty).value_or(0);
        if (Q > limit)
            return U + QStringLiteral(" cannot be greater than Square-OFF quantity");
    }
    // This segment has no disclosed quantity rules, so a text in that field is not looked at.
    if (iSegment == Constants::C_V_NMCE_DERIVATIVES)
        return std::nullopt;
    qint64 D = 0;
    if (!sDiscQty.isEmpty()) {
        const std::optional<qint64> disclosed = wholeCount(sDiscQty);
        if (!disclosed)
            return QStringLiteral("Disclosed ") + U + QStringLiteral(" should be greater than zero");
        D = *disclosed;
    }
    if (D > kMaxQuantity)
        return QStringLiteral("Disclosed ") + U + QStringLiteral(" should be less than or equal to 99999999");
    // An empty field and a typed 0 both mean that nothing is disclosed, so the segment rules below
    // need not allow for zero.
    if (D <= 0)
        return std::nullopt;
    if (D > Q)
        return Constants::OE18;

    const bool bPca = state.iPCA == 1 && state.sPCAMarketStatus == Constants::C_S_OPEN_TEXT;
    const QString sPercentOf = QStringLiteral("% of quantity");
    // Minimum shares are tested by multiplying both sides, since a division would drop the
    // fraction. For ten percent of 95, a disclosed 9 gives 90 < 95 and is refused, while 10 gives
    // 100 and passes. Segments not listed have no rule beyond the disclosed quantity not exceeding
    // the quantity.
    switch (iSegment) {
    case Constants::C_V_BSE_CASH:
        // During an open periodic call auction the whole quantity must be disclosed, and the ten
        // percent rule is skipped. Outside it the case falls through to that rule.
        if (bPca) {
            if (D != Q)
                return QStringLiteral("The disclosed quantity should be equal to quantity");
            return std::nullopt;
        }
        [[fallthrough]];
    case Constants::C_V_NSE_CASH:
    case Constants::C_V_NCDEX_DERIVATIVES:
        if (D * 10 < Q)
            return Constants::OE19;
        break;
    case Constants::C_V_MSX_DERIVATIVES:
    case Constants::C_V_NSX_DERIVATIVES:
        if (D * 10 < Q)
            return Constants::OE91;
        break;
    case Constants::C_V_MCX_DERIVATIVES:
    case Constants::C_V_NSEL_DERIVATIVES:
        // A quarter at least: for a quantity of 10, a disclosed 2 gives 250 > 200 and is refused,
        // while 3 gives 250 against 300 and passes.
        if (Q * 25 > D * 100)
            return Constants::OE37;
        break;
    case Constants::C_V_NSE_DERIVATIVES:
        if (D != Q)
            return QStringLiteral("Disclosed ") + U + QStringLiteral(" should be equal to 100% of ") + U;
        break;
    case Constants::C_V_MSX_CASH:
        if (Q * Constants::C_V_MCXSX_EQ_DQPERC > D * 100)
            return QStringLiteral("The disclosed quantity cannot be less than ") +
                   QString::number(Constants::C_V_MCXSX_EQ_DQPERC) + sPercentOf;
        break;
    case Constants::C_V_MSX_FAO:
        if (Q * Constants::C_V_MCXSX_FAO_DQPERC > D * 100)
            return QStringLiteral("The disclosed quantity cannot be less than ") +
                   QString::number(Constants::C_V_MCXSX_FAO_DQPERC) + sPercentOf;
        break;
    case Constants::C_V_BSECDX_DERIVATIVES:
        if (Q * Constants::C_V_BSECDSDQ_ALLOWED > D * 100)
            return QStringLiteral("The disclosed ") + U + QStringLiteral(" cannot be less than ") +
                   QString::number(Constants::C_V_BSECDSDQ_ALLOWED) + QStringLiteral("% of ") + U;
        break;
    case Constants::C_V_ADX_CASH: {
        const int A = Constants::C_V_ADXQTY_FORDQ;
        const int MIN = Constants::C_V_ADX_MINDQ;
        const int MAX = Constants::C_V_ADX_MAXDQ;
        if (Q < A)
            return U + QStringLiteral(" should be minimum ") + QString::number(A) + QStringLiteral(" for enterring Disc") +
                   U;
        // A minimum of zero or less turns this test off, but the maximum below is turned off only
        // by a negative value: a maximum of 0 would refuse any disclosed quantity.
        if (MIN > 0 && Q * MIN > D * 100)
            return QStringLiteral("Disclosed ") + U + QStringLiteral(" needs to be minimum ") + QString::number(MIN) +
                   QStringLiteral("% of the Order ") + U + QStringLiteral("  specified");
        if (MAX >= 0 && Q * MAX < D * 100)
            return QStringLiteral("Disclosed ") + U + QStringLiteral(" needs to be maximum ") + QString::number(MAX) +
                   QStringLiteral("% of the Order Quantity specified");
        break;
    }
    default:
        break;
    }
    return std::nullopt;
}

// The order type decides which fields count. A type in neither list needs no price, and whatever
// its fields hold is ignored. If both are needed, the price is reported before the trigger.
OrderEntryChecks::Refusal OrderEntryChecks::validatePrice(const OrderEntrySnapshot &state, const QString &sPrice,
                                                          const QString &sTrigger)
{
    const int T = codeOf(state.orderType);
    const auto decimals = allowedDecimals(state);
    if (isLimitCode(T)) {
        if (Refusal refusal = checkPriceField(state, sPrice, kPrice, decimals[0]))
            return refusal;
    }
    if (isStopLossCode(T)) {
        if (Refusal refusal = checkPriceField(state, sTrigger, kTrigger, decimals[1]))
            return refusal;
    }
    return std::nullopt;
}

// Tests the second leg's type against the trading mode and the stored order. Mode 1 refuses types
// 2 and 4, mode 3 refuses 1 and 3, and mode 2 adds no limit of its own. Type 1 is refused in the
// end under any mode, but mode 3 gives it a different message.
OrderEntryChecks::Refusal OrderEntryChecks::validateMPOrderType(const OrderEntrySnapshot &state,
                                                                const QString &sSecondLegTypeLabel)
{
    const int S = Utilities::getOrderType(sSecondLegTypeLabel);
    const int M = state.iMPTradingAllowed;
    if (M == 1 && oneOf(S, {2, 4}))
        return Constants::NNSL347;
    if (M == 3 && oneOf(S, {1, 3}))
        return Constants::NNSL348;
    if (S != 2 && state.sStoredOrderType == Constants::C_S_ORDER_REGULARLOT_MARKET_TEXT)
        return QStringLiteral("Modification of RL MKT not allowed for Margin Plus");
    if (S == 1)
        return QStringLiteral("Modification to RL not allowed for Margin Plus");
    if (state.iRequestType == Constants::C_V_ORDER_REQUEST_MODIFY && isStopLossCode(S) &&
        (state.sStoredOrderType == Constants::C_S_ORDER_REGULARLOT_TEXT ||
         state.sStoredOrderType == Constants::C_S_ORDER_REGULARLOT_MARKET_TEXT))
        return QStringLiteral("Modification form RL to SL not allowed");
    return std::nullopt;
}

OrderEntryChecks::Refusal OrderEntryChecks::validateSecondLegPrice(const OrderEntrySnapshot &state, const QString &sPrice,
                                                                   const QString &sTrigger)
{
    const int S = codeOf(state.secondLegOrderType);
    const auto decimals = allowedDecimals(state);
    const int iBound = boundMultiplier(state.iMarketSegmentId);
    // An IOC order on BSE cash skips the second leg's price and its range; the trigger is still
    // checked if the type needs one.
    const bool bBseIoc =
        state.iMarketSegmentId == Constants::C_V_BSE_CASH && codeOf(state.validity) == Constants::C_V_ORDER_IOC;
    if (isLimitCode(S) && !bBseIoc) {
        if (Refusal refusal = checkPriceField(state, sPrice, kSecondLegPrice, decimals[2]))
            return refusal;
        // The field check has to come first: inRange() also fails on text that is no number, and
        // the user would get the range message for a typing error.
        if (!inRange(sPrice, state.sLPR, iBound))
            return Constants::NNSL216;
    }
    if (isStopLossCode(S)) {
        if (Refusal refusal = checkPriceField(state, sTrigger, kSecondLegTrigger, decimals[3]))
            return refusal;
        if (!inRange(sTrigger, state.sTPR, iBound))
            return Constants::NNSL217;
    }
    return std::nullopt;
}

OrderEntryChecks::Refusal OrderEntryChecks::validateDays(const OrderEntrySnapshot &state, const QString &sDays)
{
    if (sDays.isEmpty())
        return QStringLiteral("Please enter Days");
    const std::optional<qint64> days = wholeCount(sDays);
    if (!days || *days <= 0)
        return QStringLiteral("Days should be greater than zero");
    // 100 itself is allowed. The fixed limit is tested before the expiry, so 150 days gets this
    // message even if the expiry is nearer.
    if (*days > 100)
        return QStringLiteral("Days should be less than or equal to 100");
    // "NA" stands for a placeholder expiry that names no date: no bound, as for an empty one.
    const QString sExpiry = state.sExpiryDate.trimmed();
    if (sExpiry.isEmpty() || sExpiry == QLatin1String("NA"))
        return std::nullopt;
    const int iRemaining = Utilities::CalculateDifference_In_Days(sExpiry);
    // The last remaining day is included: with 12 days left, 12 passes and 13 is refused.
    if (*days > iRemaining)
        return QStringLiteral("Number of days cannot be more than days remaining to expiry. Days entered should be "
                              "from 1 to ") +
               QString::number(iRemaining) + QStringLiteral(" days");
    return std::nullopt;
}

// The percentage is optional, so an empty field passes. The limit is held in hundredths of a
// percent: 250 means 2.5, and the typed text is scaled by 100 to match.
OrderEntryChecks::Refusal OrderEntryChecks::validateMarketProtection(const OrderEntrySnapshot &state,
                                                                     const QString &sProtPer)
{
    if (sProtPer.isEmpty())
        return std::nullopt;
    const int L = state.iMarketProtection;
    const QString sLimit = QStringLiteral("Protection limit should be > 0 and  <= ") + NumberText::shortest(L / 100.0);
    // A lone dot would fail the plain-number test too; catching it here gives it the limit message
    // instead.
    if (sProtPer == QLatin1String("."))
        return sLimit;
    if (!DecimalText::isPlain(sProtPer))
        return QStringLiteral("Enter Valid Mkt Prot %");
    // Must be above zero and at most the limit, with cut digits counted: for a limit of 250, "2.5"
    // passes, "2.501" is refused, and "0.001" passes as more than zero. The fallbacks refuse if
    // the text gave no value.
    if (DecimalText::scaledAbove(sProtPer, 100, L).value_or(true) ||
        !DecimalText::scaledAbove(sProtPer, 1, 0).value_or(false))
        return sLimit;
    return std::nullopt;
}

OrderEntryChecks::Refusal OrderEntryChecks::validateServerTimeDiff(const OrderEntrySnapshot &state)
{
    if (codeOf(state.validity) != Constants::C_V_ORDER_GTT || !state.bValidityTimeVisible)
        return std::nullopt;
    // Not a number means that there is no server time difference to work with, so the check is
    // skipped instead of comparing with a meaningless time.
    if (std::isnan(Constants::iServerTimeDifference))
        return std::nullopt;
    const QString &label = state.sTimeLabel;
    // Reads hours, minutes and seconds at fixed positions, as in "14:30:00". A missing part reads
    // as 0, and a time that is not valid falls back to midnight, which is normally in the past and
    // so refused.
    const QTime chosenTime(label.mid(0, 2).toInt(), label.mid(3, 2).toInt(), label.mid(6, 2).toInt());
    const QDateTime now = Clock::now();
    const QDateTime chosen(now.date(), chosenTime.isValid() ? chosenTime : QTime(0, 0), now.timeZone());
    // The difference is in milliseconds and is local time minus server time: with the local clock
    // 5000 ahead, the server time is five seconds earlier.
    const QDateTime server = now.addMSecs(-static_cast<qint64>(Constants::iServerTimeDifference));
    // Allows one minute of delay: a chosen 10:00:00 still passes when the server shows 10:01:00
    // and is refused at 10:01:01. The message gives the server's time, not the local one.
    if (chosen.addMSecs(60000) < server) {
        const QTime t = server.time();
        return QStringLiteral("GTT Time cannot be less than Current Server Time ") + twoDigits(t.hour()) + QLatin1Char(':') +
               twoDigits(t.minute()) + QLatin1Char(':') + twoDigits(t.second());
    }
    return std::nullopt;
}

OrderEntryChecks::Outcome OrderEntryChecks::ValidateOrder(const OrderEntrySnapshot &state)
{
    Step step = Step::ModifyType;
    // Captures the step by reference, so it reports the step current at the time of the refusal.
    // For that reason the step must be set before its check runs, which also gives the catch block
    // the right one.
    auto refuse = [&](const QString &sMessage) { return Outcome{false, step, sMessage}; };
    try {
        if (Refusal r = validateModifyType(state))
            return refuse(*r);

        // The quantity is read whether its field is visible or not; the others go through
        // fieldText() and are empty when hidden.
        const QString sQty = state.qty.text.trimmed();
        const QString sDiscQty = fieldText(state.discQty);
        const QString sPrice = fieldText(state.price);
        const QString sTrigger = fieldText(state.triggerPrice);
        const QString sDays = fieldText(state.days);
        const QString sProtPer = fieldText(state.protPer);
        const QString sSecondLegPrice = fieldText(state.secondLegPrice);
        const QString sSecondLegTrigger = fieldText(state.secondLegTriggerPrice);

        step = Step::OrderType;
        if (Refusal r = validateOrderType(state, selected(state.orderType).label))
            return refuse(*r);
        step = Step::Quantity;
        if (Refusal r = validateQty(state, sQty, sDiscQty))
            return refuse(*r);
        step = Step::Price;
        if (Refusal r = validatePrice(state, sPrice, sTrigger))
            return refuse(*r);

        const bool bMarginPlus = productCode(state) == Constants::C_S_PRODUCTTYPE_MP_VALUE;
        // The second leg is checked only for a Margin Plus order whose second leg is on screen and
        // whose trading mode is 1, 2 or 3. Its type comes before its price because the type
        // decides which price fields are needed.
        if (bMarginPlus && state.bSecondLegVisible && oneOf(state.iMPTradingAllowed, {1, 2, 3})) {
            step = Step::MPOrderType;
            if (Refusal r = validateMPOrderType(state, selected(state.secondLegOrderType).label))
                return refuse(*r);
            step = Step::SecondLegPrice;
            if (Refusal r = validateSecondLegPrice(state, sSecondLegPrice, sSecondLegTrigger))
                return refuse(*r);
        }
        step = Step::MarginPlusComdty;
        if (bMarginPlus && state.iMarketSegmentId == Constants::C_V_NCDEX_DERIVATIVES &&
            state.sInstrumentName == Constants::C_S_INSTRUMENT_NCDEXCOMDTY_TEXT)
            return refuse(QStringLiteral("Margin Plus orders are not allowed for COMDTY"));
        step = Step::Days;
        // The days matter only for GTD validity, and on BSE cash they are not checked even then.
        if (state.iMarketSegmentId != Constants::C_V_BSE_CASH && codeOf(state.validity) == Constants::C_V_ORDER_GTD) {
            if (Refusal r = validateDays(state, sDays))
                return refuse(*r);
        }
        step = Step::ForeignParticipant;
        if (state.sBSEPartType == Constants::C_S_TAG_PARTICIPANT_FOREIGNER && state.iFII == 1)
            return refuse(QStringLiteral("Scrip is Blocked"));
        step = Step::MarketProtection;
        if (Refusal r = validateMarketProtection(state, sProtPer))
            return refuse(*r);
        step = Step::ServerTime;
        if (Refusal r = validateServerTimeDiff(state))
            return refuse(*r);
    } catch (const InternalError &) {
        // The empty message tells this end apart from a refusal, while the step still shows how
        // far the chain came.
        return Outcome{false, step, QString()};
    }
    return Outcome{};
}
