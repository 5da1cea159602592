#pragma once

#include "bl/trading/Exchange.h"

// NSE cash and derivatives: two-decimal prices at the normal locator, lots, and full disclosure
// for derivatives.
class NSE : public Exchange
{
protected:
    QString isValidEquityOrder(IOrder &aOrder) override;
    QString isValidFUTIDXOrder(IOrder &aOrder) override;
    QString isValidFUTSTKOrder(IOrder &aOrder) override;
    QString isValidOPTIDXOrder(IOrder &aOrder) override;
    QString isValidOPTSTKOrder(IOrder &aOrder) override;

private:
    int isValidNSEOrder(IOrder &aOrder);
    int isValidDerivativeOrder(IOrder &aOrder);

    ValidationResult sErrMsg;
};
