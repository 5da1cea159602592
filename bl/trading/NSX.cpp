#include "bl/trading/NSX.h"

#include "bl/trading/ExchangeChecks.h"
#include "common/Constants.h"

namespace {

using C = Constants;

} // namespace

QString NSX::isValidFUTCUROrder(IOrder &aOrder)
{
    isValidCurrencyOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

int NSX::isValidCurrencyOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] {
        ExchangeChecks::disclosedShareTests(aOrder, C::OE48, 10, C::OE19, sErrMsg);
        // Currency prices scale by ten million whatever the record's locator says.
        const int locator = C::C_V_NSE_CURRENCY_DECIMALLOCATOR;
        ExchangeChecks::priceTests(aOrder,
                                   {C::C_V_ALLOWED_DECIMALS_NSX_UI, C::OE40, locator, C::OE39, true,
                                    C::C_V_ALLOWED_DECIMALS_NSX, C::C_V_ALLOWED_DECIMALS_NSX_UI},
                                   sErrMsg);
        ExchangeChecks::triggerTests(aOrder,
                                     {C::C_V_ALLOWED_DECIMALS_NSX, C::OE76, locator, C::OE72, true,
                                      C::C_V_ALLOWED_DECIMALS_NSX},
                                     sErrMsg);
    });
}
