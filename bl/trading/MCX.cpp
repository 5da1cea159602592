/*
 * Checks MCX commodity futures by collecting findings in the member sErrMsg first and reading the
 * answer text from it afterwards.
 */
#include "bl/trading/MCX.h"

#include "bl/trading/ExchangeChecks.h"
#include "common/Constants.h"

namespace {

using C = Constants;

} // namespace

QString MCX::isValidFUTCOMOrder(IOrder &aOrder)
{
    isValidCommodityOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

int MCX::isValidCommodityOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] { ExchangeChecks::commodityTests(aOrder, C::OE48, sErrMsg); });
}
