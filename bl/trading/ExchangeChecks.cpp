/*
 * Tests an order's prices, lots, disclosed quantity and market protection, adding the message of
 * each failed test to the caller's ValidationResult. What differs between exchanges in the price
 * tests is passed in as a PriceRule, so the combined checks are mostly rule values plus a fixed
 * sequence of basic tests, and messages are added in that sequence. Nothing is caught here: an
 * exception from an instrument lookup ends the remaining tests and is turned into the internal
 * error message by the run template.
 */
#include "bl/trading/ExchangeChecks.h"

#include "bl/trading/IOrder.h"
#include "bl/trading/OrderReaders.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"

namespace {

using C = Constants;
using R = OrderReaders;

void textTests(const QString &text, const QString &tick, const ExchangeChecks::PriceRule &rule, ValidationResult &buffer)
{
    // An empty text means no price was given. A "0" is not empty and goes through both tests.
    if (text.isEmpty())
        return;
    if (!R::hasAtMostDecimals(text, rule.iDecimals))
        buffer.addError(rule.sDecimalsMessage);
    // The multiplier brings the price to the unit of the tick before the two are compared: at 100,
    // a price of 10.05 is tested as 1005. This test runs even after the decimals test has failed,
    // so one price can add two messages.
    if (!R::isMultipleOf(R::wireValue(text, rule.iMultiplier), tick))
        buffer.addError(rule.bTickShown ? rule.sTickMessage + R::tickText(tick, rule.iTickDecimals, rule.iTickCut)
                                        : rule.sTickMessage);
}

} // namespace

QString ExchangeChecks::passed()
{
    return ValidationResult().toString();
}

QString ExchangeChecks::internalError()
{
    return C::OE_VALIDATION_ERROR;
}

void ExchangeChecks::priceTests(const IOrder &order, const PriceRule &rule, ValidationResult &buffer)
{
    // The instrument is looked up before the empty-price test inside, so an order without one
    // fails here even when it has no price.
    textTests(order.getPrice(), R::scripOf(order).getPriceTick(), rule, buffer);
}

void ExchangeChecks::triggerTests(const IOrder &order, const PriceRule &rule, ValidationResult &buffer)
{
    textTests(order.getTriggerPrice(), R::scripOf(order).getPriceTick(), rule, buffer);
}

void ExchangeChecks::lotTests(const IOrder &order, bool bMultiplesTested, ValidationResult &buffer)
{
    const QString lot = R::scripOf(order).getMarketLot();
    const qint64 quantity = order.getQuantity();
    const qint64 disclosed = order.getDisclosedQty();
    // Without a lot or a positive quantity no test below runs, not even the comparison with the
    // disclosed quantity: quantity 0 with 5 disclosed adds nothing here.
    if (lot.isEmpty() || quantity <= 0)
        return;
    if (disclosed > quantity)
        buffer.addError(C::OE18);
    if (!bMultiplesTested)
        return;
    // The lot follows the message, so a quantity of 125 with a lot of 50 adds OE41 and then 50.
    if (!R::isMultipleOf(double(quantity), lot))
        buffer.addError(C::OE41 + lot);
    if (!R::isMultipleOf(double(disclosed), lot))
        buffer.addError(C::OE42 + lot);
}

void ExchangeChecks::fullDisclosureTest(const IOrder &order, ValidationResult &buffer)
{
    // For a quantity of 100, a disclosed 0 or 100 passes and 50 does not.
    if (order.getDisclosedQty() > 0 && order.getDisclosedQty() != order.getQuantity())
        buffer.addError(C::OE43);
}

void ExchangeChecks::disclosedShareTests(const IOrder &order, const QString &sExcessMessage, int iShare,
                                         const QString &sShareMessage, ValidationResult &buffer)
{
    const qint64 quantity = order.getQuantity();
    const qint64 disclosed = order.getDisclosedQty();
    if (disclosed <= 0)
        return;
    if (disclosed > quantity)
        buffer.addError(sExcessMessage);
    // Multiplying avoids the rounding of an integer division. With a share of 4 and a quantity of
    // 103, 25 disclosed is refused (100 is below 103) and 26 passes (104).
    if (iShare > 0 && disclosed * iShare < quantity)
        buffer.addError(sShareMessage);
}

void ExchangeChecks::protectionTests(const IOrder &order, ValidationResult &buffer)
{
    const QString protection = order.getProtPercentage();
    if (protection.isEmpty())
        return;
    const std::optional<double> percent = R::valueOf(protection);
    // The range excludes 0 and includes 99.99, so 100 is refused. A text without a numeric value
    // skips this test but still meets the decimals test below.
    if (percent && (*percent <= 0 || *percent > 99.99))
        buffer.addError(C::OE45);
    if (!R::hasAtMostDecimals(protection, C::C_V_ALLOWED_DECIMALS))
        buffer.addError(C::OE46);
}

void ExchangeChecks::twoDecimalPriceTests(const IOrder &order, ValidationResult &buffer)
{
    // The braces fill PriceRule by position, so reordering its fields would silently change these
    // rules. The fields left out keep their defaults: tick shown, two decimals, no cut.
    priceTests(order, {C::C_V_ALLOWED_DECIMALS, C::OE38, C::C_V_NORMAL_DECIMALlOCATOR, C::OE39}, buffer);
    triggerTests(order, {C::C_V_ALLOWED_DECIMALS, C::OE71, C::C_V_NORMAL_DECIMALlOCATOR, C::OE72}, buffer);
}

void ExchangeChecks::nseOrderTests(const IOrder &order, ValidationResult &buffer)
{
    twoDecimalPriceTests(order, buffer);
    lotTests(order, true, buffer);
}

void ExchangeChecks::commodityTests(const IOrder &order, const QString &sExcessMessage, ValidationResult &buffer)
{
    disclosedShareTests(order, sExcessMessage, 4, C::OE37, buffer);
    twoDecimalPriceTests(order, buffer);
}

void ExchangeChecks::nseCurrencyTests(const IOrder &order, ValidationResult &buffer)
{
    // The share of 10 asks for at least a tenth: 10 disclosed of 100 passes, 9 does not.
    disclosedShareTests(order, C::OE48, 10, C::OE19, buffer);
    const int locator = C::C_V_NSE_CURRENCY_DECIMALLOCATOR;
    priceTests(order,
               {C::C_V_ALLOWED_DECIMALS_NSX_UI, C::OE40, locator, C::OE39, true, C::C_V_ALLOWED_DECIMALS_NSX,
                C::C_V_ALLOWED_DECIMALS_NSX_UI},
               buffer);
    triggerTests(order, {C::C_V_ALLOWED_DECIMALS_NSX, C::OE76, locator, C::OE72, true, C::C_V_ALLOWED_DECIMALS_NSX}, buffer);
}

void ExchangeChecks::locatorPriceTests(const IOrder &order, const QString &sOwnExchange, ValidationResult &buffer)
{
    const Scrip &scrip = R::scripOf(order);
    const QString locatorText = scrip.getDecimalLocator();
    const int decimals = locatorDecimals(locatorText);
    const int locator = R::locatorOf(locatorText);
    PriceRule price{decimals, builtPriceDecimalsMessage(decimals), locator, C::OE39, false};
    priceTests(order, price, buffer);
    // On a record of another exchange the price still follows the locator while the trigger does
    // not: with "1000" the price may have three decimals and the trigger two.
    PriceRule trigger = scrip.getExchangeName() == sOwnExchange
                            ? PriceRule{decimals, builtTriggerDecimalsMessage(decimals), locator, C::OE72, false}
                            : PriceRule{C::C_V_ALLOWED_DECIMALS, C::OE71, C::C_V_NORMAL_DECIMALlOCATOR, C::OE72, false};
    triggerTests(order, trigger, buffer);
}

QString ExchangeChecks::builtPriceDecimalsMessage(int iDecimals)
{
    return QStringLiteral("Price can have") + QString::number(iDecimals) + QStringLiteral(" decimal places max");
}

QString ExchangeChecks::builtTriggerDecimalsMessage(int iDecimals)
{
    return QStringLiteral("TriggerPrice can have") + QString::number(iDecimals) + QStringLiteral(" decimal places max");
}

int ExchangeChecks::locatorDecimals(const QString &sDecimalLocator)
{
    // The text is matched exactly and not read as a number, so "1000.0" ends at the default of 2.
    if (sDecimalLocator == u"1000")
        return 3;
    if (sDecimalLocator == u"10000")
        return 4;
    return 2;
}
