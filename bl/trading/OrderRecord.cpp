/*
 * Copies the fields of one order into another through the IOrder getters and setters, so the
 * target can be any order kind.
 */
#include "bl/trading/OrderRecord.h"

void OrderRecord::copyInto(IOrder &copy) const
{
    // Each field of OrderRecord needs its line in this list. A field added to the class but not
    // here would keep its default value in a clone, without any error.
    copy.setOrderRequestType(getOrderRequestType());
    copy.setOrderSide(getOrderSide());
    copy.setOrderType(getOrderType());
    copy.setQuantity(getQuantity());
    copy.setProtPercentage(getProtPercentage());
    copy.setPrice(getPrice());
    copy.setTriggerPrice(getTriggerPrice());
    copy.setProductType(getProductType());
    copy.setValidity(getValidity());
    copy.setDays(getDays());
    copy.setGTTtime(getGTTtime());
    copy.setScripDetails(getScripDetails());
    copy.setDisclosedQty(getDisclosedQty());
    copy.setOrderTime(getOrderTime());
    copy.setGatewayOrderId(getGatewayOrderId());
    copy.setExchangeOrderId(getExchangeOrderId());
    copy.setClientOrderId(getClientOrderId());
    copy.setAMOId(getAMOId());
    copy.setMarketStatus(getMarketStatus());
    copy.setParticipantId(getParticipantId());
    copy.setPrivateOrder(getPrivateOrder());
    copy.setFillType(getFillType());
    copy.setLegIndicator(getLegIndicator());
    copy.setCOL(getCOL());
}
