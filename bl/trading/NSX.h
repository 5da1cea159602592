#pragma once

#include "bl/trading/Exchange.h"

// NSE currency derivatives: the currency check at ten million.
class NSX : public Exchange
{
protected:
    QString isValidFUTCUROrder(IOrder &aOrder) override;

private:
    int isValidCurrencyOrder(IOrder &aOrder);

    ValidationResult sErrMsg;
};
