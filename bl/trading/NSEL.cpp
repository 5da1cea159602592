/*
 * Runs the shared commodity tests on an order, with OE48 as the message handed in, and answers
 * from sErrMsg.
 */
#include "bl/trading/NSEL.h"

#include "bl/trading/ExchangeChecks.h"
#include "common/Constants.h"

namespace {

using C = Constants;

} // namespace

QString NSEL::isValidSPTCOMOrder(IOrder &aOrder)
{
    isValidCommodityOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

int NSEL::isValidCommodityOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] { ExchangeChecks::commodityTests(aOrder, C::OE48, sErrMsg); });
}
