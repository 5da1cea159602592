/*
 * Routes the five order hooks of Exchange to two private checks, one for equity and one for
 * derivatives, which both report through the member sErrMsg.
 */
#pragma once

#include "bl/trading/Exchange.h"

// ADX cash: the NSE rules.
class ADX : public Exchange
{
protected:
    QString isValidEquityOrder(IOrder &aOrder) override;
    QString isValidFUTIDXOrder(IOrder &aOrder) override;
    QString isValidFUTSTKOrder(IOrder &aOrder) override;
    QString isValidOPTIDXOrder(IOrder &aOrder) override;
    QString isValidOPTSTKOrder(IOrder &aOrder) override;

private:
    int isValidADXOrder(IOrder &aOrder);
    int isValidDerivativeOrder(IOrder &aOrder);

    ValidationResult sErrMsg;
};
