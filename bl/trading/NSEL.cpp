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
    return ExchangeChecks::run(sErrMsg, [&] {
        ExchangeChecks::disclosedShareTests(aOrder, C::OE48, 4, C::OE37, sErrMsg);
        ExchangeChecks::twoDecimalPriceTests(aOrder, sErrMsg);
    });
}
