#pragma once

#include "bl/trading/Exchange.h"

// DGCX: commodities by the Gulf check at two decimals; currency and index futures pass as they are.
class DGCX : public Exchange
{
protected:
    QString isValidFUTCUROrder(IOrder &aOrder) override;
    QString isValidOPTCOMOrder(IOrder &aOrder) override;
    QString isValidFUTIDXOrder(IOrder &aOrder) override;
    QString isValidFUTCOMOrder(IOrder &aOrder) override;

private:
    int isValidGulfCommodityOrder(IOrder &aOrder);

    ValidationResult sbErrMsg;
};
