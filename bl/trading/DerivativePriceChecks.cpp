/*
 * Tests a derivative order's price and trigger against limits handed in as rules, adding messages
 * to the shared result instead of stopping at the first failure. The texts are read in two ways:
 * as plain numbers for the sign test, and as wire values built with the rules' locator for the cap
 * and tick tests. No state is kept between calls, so the trigger check reads the price again for
 * its side comparison.
 */
#include "bl/trading/DerivativePriceChecks.h"

#include <limits>

#include "bl/trading/IOrder.h"
#include "bl/trading/OrderKindChecks.h"
#include "bl/trading/OrderReaders.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/PriceConversions.h"
#include "common/ValidationResult.h"

namespace {

using C = Constants;
using R = OrderReaders;

constexpr double C_V_WIRE_PRICE_CAP = std::numeric_limits<std::int32_t>::max();

void checkCap(const DerivativePriceRules &rules, std::optional<double> wire, ValidationResult &result)
{
    // The limit itself passes: 2147483647 is accepted and 2147483648 is not. A missing wire value
    // skips the test.
    if (rules.bCapTest && wire && *wire > C_V_WIRE_PRICE_CAP)
        result.addError(QStringLiteral("Price should be less than ") +
                        PriceConversions::ConvertToDecimal(QString::number(std::numeric_limits<std::int32_t>::max()),
                                                           C::C_V_ALLOWED_DECIMALS_NSX, C::C_V_ALLOWED_DECIMALS_NSX_UI));
}

void checkTick(const QString &tick, std::optional<double> wire, const QString &message, ValidationResult &result)
{
    // Without a tick there is nothing to divide by, so the missing tick is reported in place of
    // the multiple test.
    if (tick.isEmpty())
        result.addError(C::OE68);
    else if (!R::isMultipleOf(wire, tick))
        result.addError(message);
}

} // namespace

void DerivativePriceChecks::checkPrice(const IOrder &order, const DerivativePriceRules &rules, ValidationResult &result)
{
    const QString price = order.getPrice();
    const std::optional<double> wire = R::wireValueOrZero(price, rules.iLocator);
    const std::optional<double> value = R::valueOf(price);
    // An empty price and a negative one share OE15; zero passes here.
    if (price.isEmpty() || (value && *value < 0))
        result.addError(C::OE15);
    if (!R::hasAtMostDecimals(price, rules.iDecimalLimit))
        result.addError(rules.sPriceDecimalsMessage);
    checkCap(rules, wire, result);
    checkTick(R::scripOf(order).getPriceTick(), wire, rules.sPriceTickMessage, result);
}

void DerivativePriceChecks::checkTrigger(const IOrder &order, const DerivativePriceRules &rules, ValidationResult &result)
{
    const QString trigger = order.getTriggerPrice();
    // The trigger is optional at this point, so an empty one also skips the comparison with the
    // price.
    if (trigger.isEmpty())
        return;
    const std::optional<double> wire = R::wireValue(trigger, rules.iLocator);
    const std::optional<double> value = R::valueOf(trigger);
    if (value && *value < 0)
        result.addError(C::OE70);
    if (!R::hasAtMostDecimals(trigger, rules.iDecimalLimit))
        result.addError(rules.sTriggerDecimalsMessage);
    checkCap(rules, wire, result);
    checkTick(R::scripOf(order).getPriceTick(), wire, rules.sTriggerTickMessage, result);

    // Both values use the same locator, which keeps them comparable.
    OrderKindChecks::sideTests(order, R::wireValueOrZero(order.getPrice(), rules.iLocator), wire, result);
}

QString DerivativePriceChecks::priceDecimalsMessage(double exponent)
{
    return QStringLiteral("Price can have ") + R::exponentText(exponent) + QStringLiteral(" decimal places max");
}

QString DerivativePriceChecks::triggerDecimalsMessage(double exponent)
{
    return QStringLiteral("Trigger Price can have ") + R::exponentText(exponent) + QStringLiteral(" decimal places max");
}
