/*
 * Chooses the order class that fits an instrument id and prepares existing orders for an entry or
 * a modify request. createOrder returns a fresh, shared object, or null. The two set functions
 * change the order they are given in place and hand back the same pointer, so a caller that still
 * needs the old state must copy the order first.
 */
#include "bl/trading/OrderManager.h"

#include "bl/trading/CashNSpotOrder.h"
#include "bl/trading/FutureOrder.h"
#include "bl/trading/OptionOrder.h"
#include "common/Constants.h"

OrderPtr OrderManager::createOrder(int iInstrumentId)
{
    using C = Constants;
    switch (iInstrumentId) {
    case C::C_V_INSTRUMENT_EQUITIES:
    case C::C_V_INSTRUMENT_FUTSPT:
    case C::C_V_INSTRUMENT_NCDEX_SPOT:
    case C::C_V_INSTRUMENT_CUR:
        return std::make_shared<CashNSpotOrder>();
    case C::C_V_INSTRUMENT_FUTIDX:
    case C::C_V_INSTRUMENT_FUTSTK:
    case C::C_V_INSTRUMENT_FUTCOM:
    case C::C_V_INSTRUMENT_SPTCOM:
    case C::C_V_INSTRUMENT_FUTCUR:
    case C::C_V_INSTRUMENT_FUTINT:
    // Currency options are checked as currency futures are.
    case C::C_V_INSTRUMENT_OPTCUR:
    case C::C_V_INSTRUMENT_AUCBI:
    case C::C_V_INSTRUMENT_AUCSO:
    case C::C_V_INSTRUMENT_AUCTBI:
    case C::C_V_INSTRUMENT_AUCTSO:
    case C::C_V_INSTRUMENT_FUTIRD:
    case C::C_V_INSTRUMENT_FUTIRT:
    case C::C_V_INSTRUMENT_COMCFD:
    case C::C_V_INSTRUMENT_CURCFD:
    case C::C_V_INSTRUMENT_FUTIRC:
    case C::C_V_INSTRUMENT_FUTIRF:
    case C::C_V_INSTRUMENT_FUTIVX:
    case C::C_V_INSTRUMENT_NCDEXCOMDTY:
        return std::make_shared<FutureOrder>();
    case C::C_V_INSTRUMENT_OPTIDX:
    case C::C_V_INSTRUMENT_OPTSTK:
    case C::C_V_INSTRUMENT_OPTCOM:
        return std::make_shared<OptionOrder>();
    default:
        // Null rather than an exception, so the result has to be tested before it is used.
        return nullptr;
    }
}

OrderPtr OrderManager::setNewOrder(const OrderPtr &oOrder)
{
    // The order is dereferenced at once: a null pointer is not allowed here.
    oOrder->setOrderRequestType(Constants::C_V_ORDER_REQUEST_ENTRY);
    oOrder->setOrderTime(QString());
    oOrder->setAMOId(QString());
    oOrder->setClientOrderId(1);
    oOrder->setExchangeOrderId(QString());
    oOrder->setGatewayOrderId(QString());
    return oOrder;
}

OrderPtr OrderManager::setModifyOrder(const OrderPtr &oOrder, int iPendingQty)
{
    oOrder->setOrderRequestType(Constants::C_V_ORDER_REQUEST_MODIFY);
    // Replaces the original quantity, which can't be read from this order afterwards.
    oOrder->setQuantity(iPendingQty);
    return oOrder;
}
