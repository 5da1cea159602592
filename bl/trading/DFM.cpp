/*
 * Each order kind runs its check first and then forms its answer from the shared sErrMsg member
 * that the check has filled. Equity orders take the price tests and then the lot tests, while
 * index and stock futures and options go through isValidDerivativeOrder.
 */
#include "bl/trading/DFM.h"

#include "bl/trading/ExchangeChecks.h"
#include "common/Constants.h"

QString DFM::isValidEquityOrder(IOrder &aOrder)
{
    isValidDFMOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString DFM::isValidFUTIDXOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString DFM::isValidFUTSTKOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString DFM::isValidOPTIDXOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

QString DFM::isValidOPTSTKOrder(IOrder &aOrder)
{
    isValidDerivativeOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

int DFM::isValidDFMOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] {
        ExchangeChecks::locatorPriceTests(aOrder, Constants::C_S_DFM_EXCHANGE_TEXT, sErrMsg);
        ExchangeChecks::lotTests(aOrder, true, sErrMsg);
    });
}

// Runs the same price and lot tests as the equity check, then adds the full-disclosure test, whose
// message therefore comes last.
int DFM::isValidDerivativeOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] {
        ExchangeChecks::locatorPriceTests(aOrder, Constants::C_S_DFM_EXCHANGE_TEXT, sErrMsg);
        ExchangeChecks::lotTests(aOrder, true, sErrMsg);
            ExchangeChecks::fullDisclosureTest(aOrder, sErrMsg);
    });
}
