/*
 * Runs the shared NSE currency tests on an order into sErrMsg, from which the override then
 * answers.
 */
#include "bl/trading/NSX.h"

#include "bl/trading/ExchangeChecks.h"

QString NSX::isValidFUTCUROrder(IOrder &aOrder)
{
    isValidCurrencyOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

int NSX::isValidCurrencyOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] { ExchangeChecks::nseCurrencyTests(aOrder, sErrMsg); });
}
