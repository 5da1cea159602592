#pragma once

#include "bl/trading/Exchange.h"

// MCX commodities: the commodity check (disclosed share at least a quarter, two-decimal prices).
class MCX : public Exchange
{
protected:
    QString isValidFUTCOMOrder(IOrder &aOrder) override;

private:
    int isValidCommodityOrder(IOrder &aOrder);

    ValidationResult sErrMsg;
};
