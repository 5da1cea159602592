#include "bl/trading/OptionOrder.h"

#include "bl/trading/DerivativePriceChecks.h"
#include "bl/trading/OrderReaders.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/ValidationResult.h"

namespace {

using C = Constants;
using R = OrderReaders;

constexpr qint64 C_V_MAX_QUANTITY = 99999999;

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
        const bool equityDerivatives = scrip.getMarketSegmentId() == C::C_V_MSX_FAO;
        const QString optionType = scrip.getOptionType();
        const QString lot = scrip.getMarketLot();
        const qint64 quantity = getQuantity();
        const qint64 disclosed = getDisclosedQty();
        if (scrip.getStrikePrice().isEmpty())
            result.addError(C::OE64);
        if (optionType.isEmpty())
            result.addError(C::OE65);
        if (!optionType.isEmpty()
            && !R::isOneOf(optionType, {C::C_S_PE_VALUE, C::C_S_PA_VALUE, C::C_S_CE_VALUE, C::C_S_CA_VALUE}))
            result.addError(C::OE66);
        if (quantity <= 0)
            result.addError(C::OE16);
        if (quantity > C_V_MAX_QUANTITY)
            result.addError(C::OE63);
        if (lot.isEmpty())
            result.addError(C::OE67);
        else if (!equityDerivatives && !R::isMultipleOf(double(quantity), lot))
            result.addError(C::OE41 + lot);

        const double exponent = R::locatorExponent(scrip.getDecimalLocator());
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

        if (disclosed < 0)
            result.addError(C::OE17);
        if (disclosed > C_V_MAX_QUANTITY)
            result.addError(C::OE69);
        if (lot.isEmpty())
            result.addError(C::OE67);
        else if (!equityDerivatives && !R::isMultipleOf(double(disclosed), lot))
            result.addError(C::OE42 + lot);
        if (!equityDerivatives && disclosed != 0 && disclosed != quantity)
            result.addError(C::OE43);

        DerivativePriceChecks::checkTrigger(*this, rules, result);
    } catch (...) {
        result.addError(C::OE_VALIDATION_ERROR);
    }
    return result.toString();
}
