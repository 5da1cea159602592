/*
 * Validates derivative orders in three ways, for index and stock, commodity and currency
 * instruments. Each check starts from the result of isValidFutureOrder, adds its own tests and
 * fills a DerivativePriceRules, which DerivativePriceChecks applies to the price and then to the
 * trigger. Failures do not stop the tests, so one answer can carry several messages. An exception
 * inside the tests does not reach the caller but becomes the validation error message.
 */
#include "bl/trading/FutureOrder.h"

#include "bl/trading/DerivativePriceChecks.h"
#include "bl/trading/OrderReaders.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/PriceConversions.h"
#include "common/ValidationResult.h"

namespace {

using C = Constants;
using R = OrderReaders;

// The limit itself is allowed: 99999999 passes and 100000000 is refused.
constexpr qint64 C_V_MAX_QUANTITY = 99999999;

DecimalDetails decimalDetailsOf(const Scrip &scrip)
{
    return PriceConversions::getExchangeDecimalDetails(scrip.getMarketSegmentId(), scrip.getInstrumentId(),
                                                       scrip.getDecimalLocator());
}

// Runs a kind check from the future checks on; an internal failure keeps what was gathered.
template <typename Checks>
QString continueKindCheck(ValidationResult result, Checks &&checks)
{
    // The result is this function's own copy and lives outside the try block, which is why earlier
    // messages survive a throw. A result that has already failed does not stop the checks; a throw
    // skips those that remain.
    try {
        checks(result);
    } catch (...) {
        result.addError(C::OE_VALIDATION_ERROR);
    }
    return result.toString();
}

} // namespace

OrderPtr FutureOrder::clone() const
{
    return cloneAs<FutureOrder>();
}

ValidationResult FutureOrder::isValidFutureOrder() const
{
    ValidationResult result;
    try {
        const Scrip &scrip = R::scripOf(*this);
        // Currency options are let through with a strike price and an option type; on any other
        // instrument both must be empty.
        if (scrip.getInstrumentName() != C::C_S_INSTRUMENT_OPTCUR_TEXT) {
            if (!scrip.getStrikePrice().isEmpty())
                result.addError(C::OE57);
            if (!scrip.getOptionType().isEmpty())
                result.addError(C::OE58);
        }
        // Tested for every kind, so the kind checks that follow need not repeat it. The currency
        // check still adds a message of its own: 20 disclosed of 10 gives OE18 here and OE80
        // there.
        if (getDisclosedQty() > getQuantity())
            result.addError(C::OE18);
    } catch (...) {
        result.addError(C::OE_VALIDATION_ERROR);
    }
    return result;
}

QString FutureOrder::isValidIDXnSTKOrder()
{
    return continueKindCheck(isValidFutureOrder(), [this](ValidationResult &result) {
        const Scrip &scrip = R::scripOf(*this);
        // On this segment the multiples of the lot and the all-or-nothing disclosure are not
        // tested, but a lot must still be present.
        const bool equityDerivatives = scrip.getMarketSegmentId() == C::C_V_MSX_FAO;
        const QString lot = scrip.getMarketLot();
        const qint64 quantity = getQuantity();
        const qint64 disclosed = getDisclosedQty();
        if (quantity <= 0)
            result.addError(C::OE16);
        if (quantity > C_V_MAX_QUANTITY)
            result.addError(C::OE63);
        if (lot.isEmpty())
            result.addError(C::OE67);
        else if (!equityDerivatives && !R::isMultipleOf(double(quantity), lot))
            result.addError(C::OE41 + lot);
        if (disclosed < 0)
            result.addError(C::OE17);
        if (disclosed > C_V_MAX_QUANTITY)
            result.addError(C::OE69);
        if (lot.isEmpty())
            result.addError(C::OE67);
        else if (!equityDerivatives && !R::isMultipleOf(double(disclosed), lot))
            result.addError(C::OE42 + lot);
        // For a quantity of 100, a disclosed 0 or 100 passes and 50 adds OE43.
        if (!equityDerivatives && disclosed != 0 && disclosed != quantity)
            result.addError(C::OE43);

        const DecimalDetails details = decimalDetailsOf(scrip);
        const double exponent = R::locatorExponent(scrip.getDecimalLocator());
        const QString tick = scrip.getPriceTick();
        DerivativePriceRules rules;
        rules.iLocator = details.DecimalLocator;
        // The limit comes from the instrument's own locator, while the multiplier above comes from
        // the segment's details. The conversion drops any fraction, but the messages are built
        // from the exponent as it is.
        rules.iDecimalLimit = int(exponent);
        rules.sPriceDecimalsMessage = DerivativePriceChecks::priceDecimalsMessage(exponent);
        rules.sTriggerDecimalsMessage = DerivativePriceChecks::triggerDecimalsMessage(exponent);
        rules.sPriceTickMessage = C::OE39 + R::tickText(tick, details.RoundOffDecimalDigits);
        // The trigger's tick is written with the segment's decimal digits and then cut to the
        // round-off digits, whereas the price's tick uses the round-off digits directly.
        rules.sTriggerTickMessage =
            C::OE72 + R::tickText(tick, details.DecimalDigits, details.RoundOffDecimalDigits);
        DerivativePriceChecks::checkPrice(*this, rules, result);
        DerivativePriceChecks::checkTrigger(*this, rules, result);
    });
}

QString FutureOrder::isValidCommodityOrder()
{
    // No quantity or lot tests are added here; the comparison in isValidFutureOrder is the one
    // quantity test for commodities.
    return continueKindCheck(isValidFutureOrder(), [this](ValidationResult &result) {
        const Scrip &scrip = R::scripOf(*this);
        const DecimalDetails details = decimalDetailsOf(scrip);
        const double exponent = R::locatorExponent(scrip.getDecimalLocator());
        const QString tick = scrip.getPriceTick();
        DerivativePriceRules rules;
        rules.iLocator = details.DecimalLocator;
        // The limit is the segment's; the message names the instrument's own exponent.
        rules.iDecimalLimit = details.RoundOffDecimalDigits;
        rules.sPriceDecimalsMessage = DerivativePriceChecks::priceDecimalsMessage(exponent);
        rules.sTriggerDecimalsMessage = DerivativePriceChecks::triggerDecimalsMessage(exponent);
        // The tick stands in this message as the instrument holds it, between two fixed texts,
        // while the trigger's tick below is formatted.
        rules.sPriceTickMessage = C::NNSL62 + C::C_S_SPACE + tick + C::NNSL63;
        rules.sTriggerTickMessage =
            C::OE72 + R::tickText(tick, details.DecimalDigits, details.RoundOffDecimalDigits);
        DerivativePriceChecks::checkPrice(*this, rules, result);
        DerivativePriceChecks::checkTrigger(*this, rules, result);
    });
}

QString FutureOrder::isValidCurrencyOrder()
{
    return continueKindCheck(isValidFutureOrder(), [this](ValidationResult &result) {
        const Scrip &scrip = R::scripOf(*this);
        const int segment = scrip.getMarketSegmentId();
        const qint64 quantity = getQuantity();
        const qint64 disclosed = getDisclosedQty();
        // Currency orders have their own messages for the same quantity limits that the index and
        // stock check applies. No lot is tested here.
        if (quantity <= 0)
            result.addError(C::OE50);
        if (quantity > C_V_MAX_QUANTITY)
            result.addError(C::OE77);
        if (disclosed < 0)
            result.addError(C::OE78);
        if (disclosed > C_V_MAX_QUANTITY)
            result.addError(C::OE79);
        if (disclosed > quantity)
            result.addError(C::OE80);
        switch (segment) {
        case C::C_V_NSX_DERIVATIVES:
            // At least a tenth must be disclosed, or nothing: of 105, 10 is refused because 105 is
            // above 100, and 11 passes.
            if (disclosed != 0 && quantity > 10 * disclosed)
                result.addError(C::OE91);
            break;
        case C::C_V_DGCX_DERIVATIVES:
            if (disclosed > quantity)
                result.addError(QStringLiteral("Disclosed Lot cannot be less than Total Lot"));
            break;
        // This segment has no minimum share. The empty case is needed to keep it out of the
        // default below.
        case C::C_V_BSECDX_DERIVATIVES:
            break;
        default:
            // On the remaining segments the least share is a quarter: 25 of 100 passes, 24 does
            // not.
            if (disclosed != 0 && quantity > 4 * disclosed)
                result.addError(C::OE37);
            break;
        }
        // An immediate-or-cancel order may not disclose a part, not even the full quantity.
        if (getValidity() == C::C_S_VALUE_IOC && disclosed > 0)
            result.addError(C::OE81);

        const DecimalDetails details = decimalDetailsOf(scrip);
        const QString tick = scrip.getPriceTick();
        // One text serves both tick messages here, since price and trigger use the same digits.
        const QString tickShown = R::tickText(tick, details.DecimalDigits, details.RoundOffDecimalDigits);
        DerivativePriceRules rules;
        rules.iLocator = details.DecimalLocator;
        rules.iDecimalLimit = details.RoundOffDecimalDigits;
        // These two say "four" whatever the limit is.
        rules.sPriceDecimalsMessage = C::OE40;
        rules.sTriggerDecimalsMessage = C::OE76;
        rules.sPriceTickMessage = C::OE39 + tickShown;
        rules.sTriggerTickMessage = C::OE72 + tickShown;
        // The cap test is asked for on this segment alone, and only when the details give a
        // positive UI locator.
        rules.bCapTest = segment == C::C_V_NSX_DERIVATIVES && details.DecimalLocatorUI > 0;
        DerivativePriceChecks::checkPrice(*this, rules, result);
        DerivativePriceChecks::checkTrigger(*this, rules, result);
    });
}
