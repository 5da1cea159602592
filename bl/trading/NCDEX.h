#pragma once

#include "bl/trading/Exchange.h"

// NCDEX: two-decimal prices, lots and a disclosed share of at least a tenth.
class NCDEX : public Exchange
{
protected:
    QString isValidFUTCOMOrder(IOrder &aOrder) override;

private:
    int isValidNCDEXOrder(IOrder &aOrder);

    ValidationResult sErrMsg;
};
