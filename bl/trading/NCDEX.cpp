/*
 * Checks the prices, lot multiples and disclosed quantity of an order, collecting errors in
 * sErrMsg, from which isValidFUTCOMOrder() builds its answer.
 */
#include "bl/trading/NCDEX.h"

#include "bl/trading/ExchangeChecks.h"
#include "bl/trading/IOrder.h"
#include "bl/trading/OrderReaders.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"

namespace {

using C = Constants;

} // namespace

QString NCDEX::isValidFUTCOMOrder(IOrder &aOrder)
{
    isValidNCDEXOrder(aOrder);
    return ExchangeChecks::answer(sErrMsg);
}

int NCDEX::isValidNCDEXOrder(IOrder &aOrder)
{
    return ExchangeChecks::run(sErrMsg, [&] {
        ExchangeChecks::twoDecimalPriceTests(aOrder, sErrMsg);
        const QString lot = OrderReaders::scripOf(aOrder).getMarketLot();
        const qint64 quantity = aOrder.getQuantity();
        const qint64 disclosed = aOrder.getDisclosedQty();
        // Leaves only the lambda; price errors already added stay in sErrMsg.
        if (lot.isEmpty() || quantity <= 0)
            return;
        if (!OrderReaders::isMultipleOf(double(quantity), lot))
            sErrMsg.addError(C::OE41 + lot);
        if (disclosed <= 0)
            return;
        if (disclosed > quantity)
            sErrMsg.addError(C::OE18);
        if (!OrderReaders::isMultipleOf(double(disclosed), lot))
            sErrMsg.addError(C::OE42 + lot);
        // At least a tenth must be disclosed: for quantity 100, 10 passes and 9 fails, as 90 <
        // 100.
        if (disclosed * 10 < quantity)
            sErrMsg.addError(C::OE19);
    });
}
