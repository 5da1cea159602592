#pragma once

#include "bl/trading/Exchange.h"

// BFX: commodities by the Gulf check at the instrument's locator; currency, index futures and
// index options pass as they are.
class BFX : public Exchange
{
protected:
    QString isValidFUTCUROrder(IOrder &aOrder) override;
    QString isValidFUTIDXOrder(IOrder &aOrder) override;
    QString isValidOPTIDXOrder(IOrder &aOrder) override;
    QString isValidFUTCOMOrder(IOrder &aOrder) override;

private:
    int isValidGulfCommodityOrder(IOrder &aOrder);

    ValidationResult sbErrMsg;
};
