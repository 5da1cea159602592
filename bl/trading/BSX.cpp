/*
 * Currency futures run the NSE currency tests into sErrMsg, and the answer is read from that
 * member afterwards.
 */
#include "bl/trading/BSX.h"

#include "bl/trading/ExchangeChecks.h"

QString BSX::isValidFUTCUROrder(IOrder &aOrder)
{
    isValidCurrencyOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

int BSX::isValidCurrencyOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] { ExchangeChecks::nseCurrencyTests(aOrder, sErrMsg); });
}
