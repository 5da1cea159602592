/*
 * Routes each order kind to one of three checks, which leave their findings in the shared member
 * sErrMsg, and then reads the answer from there. Equity and derivative orders go through the same
 * price, trigger and lot tests, while currency orders have their own set.
 */
#include "bl/trading/MCXSX.h"

#include "bl/trading/ExchangeChecks.h"
#include "bl/trading/OrderReaders.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"

namespace {

using C = Constants;
using R = OrderReaders;

} // namespace

QString MCXSX::isValidFUTCUROrder(IOrder &aOrder)
{
    isValidCurrencyOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString MCXSX::isValidEquityOrder(IOrder &aOrder)
{
    isValidMCXSXOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString MCXSX::isValidFUTIDXOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString MCXSX::isValidFUTSTKOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString MCXSX::isValidOPTIDXOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString MCXSX::isValidOPTSTKOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

int MCXSX::isValidCurrencyOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] {
        ExchangeChecks::disclosedShareTests(aOrder, C::OE48, 10, C::OE91, sErrMsg);
        const QString locatorText = R::scripOf(aOrder).getDecimalLocator();
        // An instrument without a locator text gets the normal locator; the chosen value feeds
        // both the price and the trigger test.
        const int locator = locatorText.isEmpty() ? C::C_V_NORMAL_DECIMALlOCATOR : R::locatorOf(locatorText);
        const int decimals = C::C_V_ALLOWED_DECIMALS_MCXSX;
        ExchangeChecks::priceTests(aOrder, {decimals, C::OE40, locator, C::OE39, true, decimals}, sErrMsg);
        ExchangeChecks::triggerTests(aOrder, {decimals, C::OE76, locator, C::OE72, true, decimals}, sErrMsg);
    });
}

int MCXSX::isValidMCXSXOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] { equityTests(aOrder); });
}

int MCXSX::isValidDerivativeOrder(IOrder &aOrder)
{
    // Calls equityTests directly rather than isValidMCXSXOrder, so that all tests belong to a
    // single run on sErrMsg instead of nesting a second one.
    return ExchangeChecks::run(sErrMsg, [&] {
        equityTests(aOrder);
        if (R::scripOf(aOrder).getMarketSegmentId() != C::C_V_MSX_FAO)
            ExchangeChecks::fullDisclosureTest(aOrder, sErrMsg);
    });
}

// Adds findings to sErrMsg and returns nothing, so it belongs inside a run, as in both callers.
void MCXSX::equityTests(IOrder &aOrder)
{
    const Scrip &scrip = R::scripOf(aOrder);
    const int locator = R::locatorOf(scrip.getDecimalLocator());
    const int decimals = C::C_V_ALLOWED_DECIMALS_MCXSX;
    ExchangeChecks::priceTests(aOrder, {decimals, C::OE38, locator, C::OE39, true, decimals}, sErrMsg);
    ExchangeChecks::triggerTests(aOrder, {decimals, C::OE71, locator, C::OE72, true, decimals}, sErrMsg);
    const int segment = scrip.getMarketSegmentId();
    // The flag is false for the cash and FAO segments and true for every other segment.
    ExchangeChecks::lotTests(aOrder, segment != C::C_V_MSX_CASH && segment != C::C_V_MSX_FAO, sErrMsg);
}
