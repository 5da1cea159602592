/*
 * Validates an option order in one pass: strike and option type, quantity lots, price, disclosed
 * lots, then trigger. The steps add their messages to one local result and a failed test does not
 * stop the next, so the answer can carry several errors. Price and trigger share one set of rules,
 * built from the scrip's decimal locator and tick.
 */
#include "bl/trading/OptionOrder.h"

#include "bl/trading/DerivativePriceChecks.h"
#include "bl/trading/OrderKindChecks.h"
#include "bl/trading/OrderReaders.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/ValidationResult.h"

namespace {

using C = Constants;
using R = OrderReaders;

} // namespace

OrderPtr OptionOrder::clone() const
{
    return cloneAs<OptionOrder>();
}

QString OptionOrder::isValidIDXnSTKOrder()
{
    ValidationResult result;
    try {
        const Scrip &scrip = R::scripOf(*this);
        // MCX-SX equity derivatives count no lots here.
        const bool lotsTested = scrip.getMarketSegmentId() != C::C_V_MSX_FAO;
        const QString optionType = scrip.getOptionType();
        const QString lot = scrip.getMarketLot();
        if (scrip.getStrikePrice().isEmpty())
            result.addError(C::OE64);
        if (optionType.isEmpty())
            result.addError(C::OE65);
        // An empty type has already been reported as OE65, so it is kept from adding OE66 as well.
        if (!optionType.isEmpty() &&
            !R::isOneOf(optionType, {C::C_S_PE_VALUE, C::C_S_PA_VALUE, C::C_S_CE_VALUE, C::C_S_CA_VALUE}))
            result.addError(C::OE66);
        OrderKindChecks::quantityLotTests(*this, lot, lotsTested, result);

        const double exponent = R::locatorExponent(scrip.getDecimalLocator());
        // The rules take whole decimals, while the two message helpers get the exponent as it was
        // read.
        const int decimals = int(exponent);
        const QString tick = scrip.getPriceTick();
        DerivativePriceRules rules;
        rules.iLocator = R::locatorOf(scrip.getDecimalLocator());
        rules.iDecimalLimit = decimals;
        rules.sPriceDecimalsMessage = DerivativePriceChecks::priceDecimalsMessage(exponent);
        rules.sTriggerDecimalsMessage = DerivativePriceChecks::triggerDecimalsMessage(exponent);
        rules.sPriceTickMessage = C::OE39 + R::tickText(tick, decimals);
        rules.sTriggerTickMessage = C::OE72 + R::tickText(tick, decimals);
        DerivativePriceChecks::checkPrice(*this, rules, result);

        OrderKindChecks::disclosedLotTests(*this, lot, lotsTested, result);

        DerivativePriceChecks::checkTrigger(*this, rules, result);
    } catch (...) {
        // A throw skips the remaining tests, but the result lives outside the try block, so errors
        // found earlier are still answered.
        result.addError(C::OE_VALIDATION_ERROR);
    }
    return result.toString();
}
