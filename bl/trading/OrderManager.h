#pragma once

#include "bl/trading/IOrder.h"

// Makes the empty order of the kind an instrument calls for, and presets orders for a new
// order and for a modification.
class OrderManager
{
public:
    OrderManager() = delete;

    // None for an instrument that takes no orders (an index, an underlying, an unknown id).
    static OrderPtr createOrder(int iInstrumentId);
    // Entry request, client order number 1, and no order time or ids of an earlier order.
    static OrderPtr setNewOrder(const OrderPtr &oOrder);
    // Modify request for the pending quantity.
    static OrderPtr setModifyOrder(const OrderPtr &oOrder, int iPendingQty);
};
