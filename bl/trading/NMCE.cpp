/*
 * Checks a commodity futures order: the override runs the shared commodity tests into sErrMsg,
 * then answers from what they left there.
 */
#include "bl/trading/NMCE.h"

#include "bl/trading/ExchangeChecks.h"
#include "common/Constants.h"

namespace {

using C = Constants;

} // namespace

QString NMCE::isValidFUTCOMOrder(IOrder &aOrder)
{
    isValidCommodityOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

int NMCE::isValidCommodityOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] { ExchangeChecks::commodityTests(aOrder, C::OE18, sErrMsg); });
}
