#include "bl/trading/NSEOTS.h"

#include "bl/trading/ExchangeChecks.h"
#include "bl/trading/IOrder.h"
#include "bl/trading/OrderReaders.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"

QString NSEOTS::isValidEquityOrder(IOrder &aOrder)
{
    isValidNSEOTSOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

int NSEOTS::isValidNSEOTSOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] {
        ExchangeChecks::nseOrderTests(aOrder, sErrMsg);
    });
}
