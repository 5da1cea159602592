/*
 * Runs the same shared order tests as the NSE cash check into sErrMsg and answers from it.
 */
#include "bl/trading/NSEOTS.h"

#include "bl/trading/ExchangeChecks.h"

QString NSEOTS::isValidEquityOrder(IOrder &aOrder)
{
    isValidNSEOTSOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

int NSEOTS::isValidNSEOTSOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] { ExchangeChecks::nseOrderTests(aOrder, sErrMsg); });
}
