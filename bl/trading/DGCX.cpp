/*
 * Commodity futures run the disclosed-share, price and trigger tests into sbErrMsg, from which the
 * answer is then formed; the other three kinds return the passed answer without reading the order.
 */
#include "bl/trading/DGCX.h"

#include "bl/trading/ExchangeChecks.h"
#include "common/Constants.h"

namespace {

using C = Constants;

} // namespace

QString DGCX::isValidFUTCUROrder(IOrder &)
{
    return ExchangeChecks::passed();
}

QString DGCX::isValidOPTCOMOrder(IOrder &)
{
    return ExchangeChecks::passed();
}

QString DGCX::isValidFUTIDXOrder(IOrder &)
{
    return ExchangeChecks::passed();
}

QString DGCX::isValidFUTCOMOrder(IOrder &aOrder)
{
    isValidGulfCommodityOrder(aOrder);
    return ExchangeChecks::answer(sbErrMsg);
}

int DGCX::isValidGulfCommodityOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sbErrMsg, [&] {
        ExchangeChecks::disclosedShareTests(aOrder, C::OE48, 4, C::OE37, sbErrMsg);
        // Price and trigger share this fixed locator, so both are held to the same scale whatever
        // the instrument.
        const int locator = C::C_V_NORMAL_DECIMALlOCATOR;
        ExchangeChecks::priceTests(aOrder, {C::C_V_ALLOWED_DECIMALS, C::OE38, locator, C::OE39, false}, sbErrMsg);
        ExchangeChecks::triggerTests(aOrder, {C::C_V_ALLOWED_DECIMALS, C::OE71, locator, C::OE72, false}, sbErrMsg);
    });
}
