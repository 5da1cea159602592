#pragma once

#include "bl/trading/Exchange.h"

// GBOT: the BFX Gulf check under its own exchange text, without the quarter rule.
class GBOT : public Exchange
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
