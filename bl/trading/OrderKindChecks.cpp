/*
 * Supplies the product types allowed for derivative orders and tests an order's request, prices
 * and quantities. The tests leave the order unchanged and report through the caller's
 * ValidationResult. They do not stop at the first failure, so one order can collect several
 * errors. Prices and lots come in as arguments, so the caller must have read them beforehand.
 */
#include "bl/trading/OrderKindChecks.h"

#include "bl/trading/IOrder.h"
#include "bl/trading/OrderReaders.h"
#include "common/Constants.h"
#include "common/ValidationResult.h"

namespace {

using C = Constants;
using R = OrderReaders;

} // namespace

QStringList OrderKindChecks::derivativeProducts(int iMarketSegmentId)
{
    // Tested first, so this manager version gets margin alone in every segment.
    if (C::strManagerVersion.value() == C::C_S_MANAGER_VER_9105)
        return {C::C_S_PRODUCTTYPE_MARGIN_TEXT};
    if (iMarketSegmentId == C::C_V_NSEL_DERIVATIVES)
        return {C::C_S_PRODUCTTYPE_MARGIN_TEXT, C::C_S_PRODUCTTYPE_DELIVERY_TEXT};
    return {C::C_S_PRODUCTTYPE_INTRADAY_TEXT, C::C_S_PRODUCTTYPE_CARRYFORWARD_TEXT, C::C_S_PRODUCTTYPE_MP_TEXT};
}

void OrderKindChecks::requestTests(const IOrder &order, ValidationResult &result)
{
    const int requestType = order.getOrderRequestType();
    if (requestType < C::C_V_ORDER_REQUEST_ENTRY || requestType > C::C_V_ORDER_REQUEST_SQUAREOFF)
        result.addError(C::OE7);
    if (requestType == C::C_V_ORDER_REQUEST_MODIFY || requestType == C::C_V_ORDER_REQUEST_CANCEL) {
        // Either id is enough; only an order with neither fails.
        if (order.getAMOId().isEmpty() && order.getExchangeOrderId().isEmpty())
            result.addError(C::OE12);
        if (order.getGatewayOrderId().isEmpty())
            result.addError(C::OE10);
        // An empty id also has fewer than 5 characters, so it adds both errors.
        if (order.getGatewayOrderId().size() < 5)
            result.addError(C::OE11);
    }
}

// Tests on which side of the price the trigger lies; equal values pass. For a buy that is not
// margin plus, price 100 with trigger 101 adds OE23. Any side other than the buy text is tested as
// a sell.
void OrderKindChecks::sideTests(const IOrder &order, std::optional<double> wirePrice, std::optional<double> wireTrigger,
                                ValidationResult &result)
{
    if (!wirePrice || *wirePrice == 0 || !wireTrigger)
        return;
    const double p = *wirePrice;
    const double t = *wireTrigger;
    const bool buy = order.getOrderSide() == C::C_S_ORDER_BUY_TEXT;
    const bool marginPlus = order.getProductType() == C::C_S_PRODUCTTYPE_MP_TEXT;
    if (buy && marginPlus && p > t)
        result.addError(C::OE21);
    else if (buy && !marginPlus && t > p)
        result.addError(C::OE23);
    else if (!buy && marginPlus && t > p)
        result.addError(C::OE22);
    else if (!buy && !marginPlus && t < p)
        result.addError(C::OE24);
}

void OrderKindChecks::quantityLotTests(const IOrder &order, const QString &sLot, bool bMultiplesTested,
                                       ValidationResult &result)
{
    const qint64 quantity = order.getQuantity();
    if (quantity <= 0)
        result.addError(C::OE16);
    if (quantity > C_V_MAX_QUANTITY)
        result.addError(C::OE63);
    // A missing lot is an error even when multiples are not tested.
    if (sLot.isEmpty())
        result.addError(C::OE67);
    else if (bMultiplesTested && !R::isMultipleOf(double(quantity), sLot))
        result.addError(C::OE41 + sLot);
}

void OrderKindChecks::disclosedLotTests(const IOrder &order, const QString &sLot, bool bMultiplesTested,
                                        ValidationResult &result)
{
    const qint64 quantity = order.getQuantity();
    const qint64 disclosed = order.getDisclosedQty();
    // Zero passes here, unlike in quantityLotTests.
    if (disclosed < 0)
        result.addError(C::OE17);
    if (disclosed > C_V_MAX_QUANTITY)
        result.addError(C::OE69);
    if (sLot.isEmpty())
        result.addError(C::OE67);
    else if (bMultiplesTested && !R::isMultipleOf(double(disclosed), sLot))
        result.addError(C::OE42 + sLot);
    // With multiples tested, only 0 or the full quantity passes: 50 disclosed of 100 adds OE43.
    if (bMultiplesTested && disclosed != 0 && disclosed != quantity)
        result.addError(C::OE43);
}
