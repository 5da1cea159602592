#pragma once

#include "bl/trading/Exchange.h"

// BSE currency derivatives: the NSE currency check.
class BSX : public Exchange
{
protected:
    QString isValidFUTCUROrder(IOrder &aOrder) override;

private:
    int isValidCurrencyOrder(IOrder &aOrder);

    ValidationResult sErrMsg;
};
