/*
 * Validates an order for a cash or spot instrument and returns the outcome as text. isValidOrder
 * picks the check by the scrip's instrument id: equities get a long run of tests, spot instruments
 * a fixed refusal. The equity check does not stop at the first failed test but gathers the
 * messages in one ValidationResult, in the order of the tests. It may also fill in the order's
 * price, so validating can change the order.
 */
#include "bl/trading/CashNSpotOrder.h"

#include "bl/trading/OrderKindChecks.h"
#include "bl/trading/OrderReaders.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/InputChecks.h"
#include "common/MissingText.h"
#include "common/ValidationResult.h"

namespace {

using C = Constants;
using R = OrderReaders;

} // namespace

QString CashNSpotOrder::isValidOrder()
{
    const ScripPtr scrip = getScripDetails();
    // A missing scrip is answered here, before the switch reads its instrument id.
    if (!scrip) {
        ValidationResult result;
        result.addError(C::OE_VALIDATION_ERROR);
        return result.toString();
    }
    switch (scrip->getInstrumentId()) {
    case C::C_V_INSTRUMENT_EQUITIES:
        return isValidEquityOrder();
    case C::C_V_INSTRUMENT_FUTSPT:
    case C::C_V_INSTRUMENT_NCDEX_SPOT:
    case C::C_V_INSTRUMENT_CUR:
        return isValidCommodityOrder();
    default:
        return QString();
    }
}

OrderPtr CashNSpotOrder::clone() const
{
    return cloneAs<CashNSpotOrder>();
}

// The tests are largely independent, so one order can collect several messages. An exception ends
// the run, but the messages found so far stay and the general validation error is added after
// them.
QString CashNSpotOrder::isValidEquityOrder()
{
    ValidationResult result;
    try {
        const Scrip &scrip = R::scripOf(*this);
        const int segment = scrip.getMarketSegmentId();
        // These two segments are excused from the series test and from the test that forbids days
        // outside EOTODY.
        const bool gulfCash = segment == C::C_V_ADX_CASH || segment == C::C_V_DFM_CASH;
        const QString series = scrip.getSeries();
        const QString orderType = getOrderType();
        const QString validity = getValidity();
        const QString product = getProductType();
        const QString side = getOrderSide();
        const qint64 quantity = getQuantity();
        const qint64 disclosed = getDisclosedQty();
        const QString lotText = scrip.getMarketLot();
        // A lot counts only when its text is all digits; anything else is a lot of 0, which no
        // quantity is a multiple of.
        const QString lot = InputChecks::IsInteger(MissingText::orEmpty(lotText)) ? lotText : QStringLiteral("0");
        const QString tick = scrip.getPriceTick();
        const double exponent = R::locatorExponent(scrip.getDecimalLocator());
        // The whole part limits the decimals of price and trigger; the message text is made from
        // the exponent before it is cut.
        const int decimals = int(exponent);
        const QString decimalsText = R::exponentText(exponent);
        const bool marginPlus = product == C::C_S_PRODUCTTYPE_MP_TEXT;

        if (scrip.getSymbol().isEmpty())
            result.addError(C::OE51);
        if (scrip.getExchangeName().isEmpty())
            result.addError(C::OE52);
        if (scrip.getInstrumentName().isEmpty())
            result.addError(C::OE53);
        if (series.isEmpty() && !gulfCash)
            result.addError(C::OE54);
        if (side.isEmpty())
            result.addError(C::OE55);
        // A cash instrument must have no expiry, strike or option type, so these three tests
        // refuse a filled value where the ones before them refuse an empty one.
        if (!scrip.getExpiryDate().isEmpty())
            result.addError(C::OE56);
        if (!scrip.getStrikePrice().isEmpty())
            result.addError(C::OE57);
        if (!scrip.getOptionType().isEmpty())
            result.addError(C::OE58);
        if (scrip.getTokenNo() <= 0)
            result.addError(C::OE59);
        if (orderType.isEmpty())
            result.addError(C::OE62);
        // An empty order type is left out because it has already given OE62.
        if (!orderType.isEmpty() && !R::isOneOf(orderType, {C::C_S_ORDER_REGULARLOT_TEXT, C::C_S_ORDER_STOPLOSS_TEXT,
                                                            C::C_S_ORDER_CALLAUCTION_TEXT, C::C_S_ORDER_CALLAUCTION2_TEXT}))
            result.addError(C::OE6);
        // CALLAUCTION needs NSE cash with IOC, and CALLAUCTION2 needs NSE cash with DAY. Segment
        // and validity are tested separately, so a wrong order can be told about both.
        if (orderType == C::C_S_ORDER_CALLAUCTION_TEXT && segment != C::C_V_NSE_CASH)
            result.addError(C::OE6);
        if (orderType == C::C_S_ORDER_CALLAUCTION_TEXT && validity != C::C_S_VALUE_IOC)
            result.addError(C::OE93);
        if (orderType == C::C_S_ORDER_CALLAUCTION2_TEXT && segment != C::C_V_NSE_CASH)
            result.addError(C::OE6);
        if (orderType == C::C_S_ORDER_CALLAUCTION2_TEXT && validity != C::C_S_VALUE_DAY)
            result.addError(QStringLiteral("Only DAY validity supported for CA2 order type"));
        if (series == C::C_S_SHORT_INST_CALLAUCTION_SERIES_TEXT && marginPlus)
            result.addError(QStringLiteral("MarginPlus product type not allowed for auction scrips"));
        if (quantity <= 0)
            result.addError(C::OE16);
        if (quantity > OrderKindChecks::C_V_MAX_QUANTITY)
            result.addError(C::OE63);
        // Only MSX cash tests the quantity against the lot; for the other segments the lot just
        // has to be present.
        if (!lotText.isEmpty() && segment == C::C_V_MSX_CASH && !R::isMultipleOf(double(quantity), lot))
            result.addError(C::OE41 + lotText);
        if (lotText.isEmpty())
            result.addError(C::OE67);

        // A call-auction instrument on NSE cash may go without a price: it goes at price 0.
        if (segment == C::C_V_NSE_CASH && series == C::C_S_SHORT_INST_CALLAUCTION_SERIES_TEXT && getPrice().isEmpty())
            setPrice(QStringLiteral("0"));
        // Read after the default has been set, so that a blank auction price is seen as 0 and does
        // not give OE15.
        const QString price = getPrice();
        const std::optional<double> priceValue = R::valueOf(price);
        if (price.isEmpty() || (priceValue && *priceValue < 0))
            result.addError(C::OE15);
        if (!R::hasAtMostDecimals(price, decimals))
            result.addError(QStringLiteral("Price can have ") + decimalsText + QStringLiteral(" decimal places max"));
        // Scaled by the fixed normal locator, not the scrip's own; the tick test and the side
        // tests both use this value.
        const std::optional<double> priceHundredths = R::wireValue(price, C::C_V_NORMAL_DECIMALlOCATOR);
        if (!tick.isEmpty() && !R::isMultipleOf(priceHundredths, tick))
            result.addError(C::OE39 + R::tickText(tick, C::C_V_ALLOWED_DECIMALS));
        if (tick.isEmpty())
            result.addError(C::OE68);

        if (disclosed < 0)
            result.addError(C::OE17);
        if (disclosed > OrderKindChecks::C_V_MAX_QUANTITY)
            result.addError(C::OE69);
        if (!lotText.isEmpty() && segment == C::C_V_MSX_CASH && !R::isMultipleOf(double(disclosed), lot))
            result.addError(C::OE42 + QString::number(R::integerOf(lot)));
        if (lotText.isEmpty())
            result.addError(C::OE67);
        if (disclosed > quantity)
            result.addError(C::OE18);
        // The disclosed part must be at least a tenth of the quantity: for 100, a disclosed 10
        // passes because 100 > 100 is false, and 9 gives OE19 because 100 > 90. Disclosing nothing
        // is allowed.
        if (disclosed > 0 && quantity > 10 * disclosed && segment != C::C_V_ADX_CASH)
            result.addError(C::OE19);

        if (!checkProductType())
            result.addError(C::OE2);
        if (!checkValidity())
            result.addError(C::OE3);

        const QString trigger = getTriggerPrice();
        const std::optional<double> triggerValue = R::valueOf(trigger);
        if (!trigger.isEmpty()) {
            // Only a negative trigger is refused here. Zero gets its message further down, where
            // the order is known to be a stop-loss order.
            if (triggerValue && *triggerValue < 0)
                result.addError(C::OE70);
            if (!R::hasAtMostDecimals(trigger, decimals))
                result.addError(QStringLiteral("Trigger Price can have ") + decimalsText +
                                QStringLiteral(" decimal places max"));
            const std::optional<double> triggerHundredths = R::wireValue(trigger, C::C_V_NORMAL_DECIMALlOCATOR);
            if (!tick.isEmpty() && !R::isMultipleOf(triggerHundredths, tick))
                result.addError(C::OE72 + R::tickText(tick, C::C_V_ALLOWED_DECIMALS));
            if (tick.isEmpty())
                result.addError(C::OE68);
            // These order types take no trigger, so a filled trigger field is refused whatever its
            // value.
            if (R::isOneOf(orderType,
                           {C::C_S_ORDER_REGULARLOT_TEXT, C::C_S_ORDER_CALLAUCTION_TEXT, C::C_S_ORDER_CALLAUCTION2_TEXT}))
                result.addError(C::OE28);
            // Price and trigger are handed over in the same scale.
            OrderKindChecks::sideTests(*this, priceHundredths, triggerHundredths, result);
        }

        const QString days = getDays();
        // With EOTODY, a days text that is given has to read as 0: "0" passes and "3" gives OE73.
        if (!days.isEmpty() && validity == C::C_S_VALUE_EOTODY && R::leadingInteger(days) != 0)
            result.addError(C::OE73);
        if (!days.isEmpty() && validity != C::C_S_VALUE_EOTODY && !gulfCash)
            result.addError(C::OE74);
        // A trigger that yields no number leaves triggerValue empty, and an empty optional is not
        // equal to 0.0, so it does not get OE25.
        if (orderType == C::C_S_ORDER_STOPLOSS_TEXT && !trigger.isEmpty() && triggerValue == 0.0)
            result.addError(C::OE25);
        if (orderType == C::C_S_ORDER_STOPLOSS_TEXT && trigger.isEmpty())
            result.addError(C::OE26);
        if (orderType == C::C_S_ORDER_STOPLOSS_TEXT && validity == C::C_S_VALUE_IOC)
            result.addError(C::OE27);
        if (validity == C::C_S_VALUE_IOC && disclosed > 0)
            result.addError(C::OE31);
        const bool regularOrAuction =
            orderType == C::C_S_ORDER_REGULARLOT_TEXT || orderType == C::C_S_ORDER_CALLAUCTION_TEXT;
        // Margin plus needs EOSESS on BSE cash and DAY on the other segments. The two conditions
        // exclude each other by segment, so at most one of the messages is added.
        if (regularOrAuction && marginPlus && segment == C::C_V_BSE_CASH && validity != C::C_S_VALUE_EOSESS)
            result.addError(C::OE102);
        if (regularOrAuction && marginPlus && segment != C::C_V_BSE_CASH && validity != C::C_S_VALUE_DAY)
            result.addError(C::OE30);

        OrderKindChecks::requestTests(*this, result);
    } catch (...) {
        result.addError(C::OE_VALIDATION_ERROR);
    }
    return result.toString();
}

// Refuses with OE29 without reading the order.
QString CashNSpotOrder::isValidCommodityOrder() const
{
    ValidationResult result;
    result.addError(C::OE29);
    return result.toString();
}

// Passing this list is not enough for margin plus, which isValidEquityOrder also ties to certain
// validities and keeps out of the auction series.
bool CashNSpotOrder::checkProductType() const
{
    return R::isOneOf(getProductType(),
                      {C::C_S_PRODUCTTYPE_MARGIN_TEXT, C::C_S_PRODUCTTYPE_DELIVERY_TEXT, C::C_S_PRODUCTTYPE_MTF_TEXT,
                       C::C_S_PRODUCTTYPE_PTST_TEXT, C::C_S_PRODUCTTYPE_MP_TEXT, C::C_S_PRODUCTTYPE_OFS_TEXT});
}

// Being listed is only the first condition; order type, product and disclosed quantity narrow the
// validity further in isValidEquityOrder.
bool CashNSpotOrder::checkValidity() const
{
    return R::isOneOf(getValidity(),
                      {C::C_S_VALUE_DAY, C::C_S_VALUE_IOC, C::C_S_VALUE_EOSESS, C::C_S_VALUE_EOTODY, C::C_S_VALUE_EOSTLM,
                       C::C_S_VALUE_GTM, C::C_S_VALUE_GTD, C::C_S_VALUE_GTW, C::C_S_VALUE_GTC, C::C_S_VALUE_EOS});
}
