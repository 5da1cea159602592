/*
 * Checks cash and derivative orders by running shared tests into sErrMsg and answering from it;
 * the four derivative overrides share one check, which adds the full-disclosure test to the tests
 * of the cash order.
 */
#include "bl/trading/NSE.h"

#include "bl/trading/ExchangeChecks.h"

QString NSE::isValidEquityOrder(IOrder &aOrder)
{
    // The returned int is dropped: the answer is read from sErrMsg, so the check has to run first.
    isValidNSEOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString NSE::isValidFUTIDXOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString NSE::isValidFUTSTKOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString NSE::isValidOPTIDXOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString NSE::isValidOPTSTKOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

int NSE::isValidNSEOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] { ExchangeChecks::nseOrderTests(aOrder, sErrMsg); });
}

int NSE::isValidDerivativeOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] {
        ExchangeChecks::nseOrderTests(aOrder, sErrMsg);
        ExchangeChecks::fullDisclosureTest(aOrder, sErrMsg);
    });
}
