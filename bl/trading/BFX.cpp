/*
 * Commodity futures run two groups of tests that write into sbErrMsg, and the answer is then
 * formed from that member; the other three order kinds return the passed answer without reading
 * the order.
 */
#include "bl/trading/BFX.h"

#include "bl/trading/ExchangeChecks.h"
#include "common/Constants.h"

namespace {

using C = Constants;

} // namespace

QString BFX::isValidFUTCUROrder(IOrder &)
{
    return ExchangeChecks::passed();
}

QString BFX::isValidFUTIDXOrder(IOrder &)
{
    return ExchangeChecks::passed();
}

QString BFX::isValidOPTIDXOrder(IOrder &)
{
    return ExchangeChecks::passed();
}

QString BFX::isValidFUTCOMOrder(IOrder &aOrder)
{
    isValidGulfCommodityOrder(aOrder);
    return ExchangeChecks::answer(sbErrMsg);
}

int BFX::isValidGulfCommodityOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sbErrMsg, [&] {
        // The disclosed-share tests add their messages ahead of the price tests.
        ExchangeChecks::disclosedShareTests(aOrder, C::OE48, 4, C::OE37, sbErrMsg);
        ExchangeChecks::locatorPriceTests(aOrder, C::C_S_BFX_EXCHANGE_TEXT, sbErrMsg);
    });
}
