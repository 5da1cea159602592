/*
 * Each order kind runs one of two checks and then turns the shared sErrMsg member into its answer,
 * so the check has to come before the answer call. Equity orders take the protection and NSE
 * tests; index and stock futures and options take those and the full-disclosure test.
 */
#include "bl/trading/BSE.h"

#include "bl/trading/ExchangeChecks.h"

QString BSE::isValidEquityOrder(IOrder &aOrder)
{
    isValidBSEOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString BSE::isValidFUTIDXOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString BSE::isValidFUTSTKOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString BSE::isValidOPTIDXOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString BSE::isValidOPTSTKOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

// The callers drop the returned int and read the outcome from sErrMsg instead.
int BSE::isValidBSEOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] {
        ExchangeChecks::protectionTests(aOrder, sErrMsg);
        ExchangeChecks::nseOrderTests(aOrder, sErrMsg);
    });
}

int BSE::isValidDerivativeOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] {
        ExchangeChecks::protectionTests(aOrder, sErrMsg);
        ExchangeChecks::nseOrderTests(aOrder, sErrMsg);
            ExchangeChecks::fullDisclosureTest(aOrder, sErrMsg);
    });
}
