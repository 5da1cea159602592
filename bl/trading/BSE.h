#pragma once

#include "bl/trading/Exchange.h"

// BSE cash and derivatives: the market-protection test, then the NSE rules.
class BSE : public Exchange
{
protected:
    QString isValidEquityOrder(IOrder &aOrder) override;
    QString isValidFUTIDXOrder(IOrder &aOrder) override;
    QString isValidFUTSTKOrder(IOrder &aOrder) override;
    QString isValidOPTIDXOrder(IOrder &aOrder) override;
    QString isValidOPTSTKOrder(IOrder &aOrder) override;

private:
    int isValidBSEOrder(IOrder &aOrder);
    int isValidDerivativeOrder(IOrder &aOrder);

    ValidationResult sErrMsg;
};
