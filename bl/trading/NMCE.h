#pragma once

#include "bl/trading/Exchange.h"

// NMCE futures: the commodity check, an excess disclosed quantity reported as OE18.
class NMCE : public Exchange
{
protected:
    QString isValidFUTCOMOrder(IOrder &aOrder) override;

private:
    int isValidCommodityOrder(IOrder &aOrder);

    ValidationResult sErrMsg;
};
