/*
 * Answers order checks by writing into the shared member sErrMsg and then reading it back. Equity
 * orders get nseOrderTests alone; the four derivative hooks share one check that adds
 * fullDisclosureTest.
 */
#include "bl/trading/ADX.h"

#include "bl/trading/ExchangeChecks.h"

QString ADX::isValidEquityOrder(IOrder &aOrder)
{
    // The int result is dropped; the answer is built from sErrMsg, so this call must come first.
    isValidADXOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString ADX::isValidFUTIDXOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString ADX::isValidFUTSTKOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString ADX::isValidOPTIDXOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString ADX::isValidOPTSTKOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

int ADX::isValidADXOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] { ExchangeChecks::nseOrderTests(aOrder, sErrMsg); });
}

int ADX::isValidDerivativeOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] {
        ExchangeChecks::nseOrderTests(aOrder, sErrMsg);
        ExchangeChecks::fullDisclosureTest(aOrder, sErrMsg);
    });
}
