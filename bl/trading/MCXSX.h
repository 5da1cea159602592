#pragma once

#include "bl/trading/Exchange.h"

// MCX-SX currency, cash and equity derivatives. Its equity check reports four-decimal prices
// with the two-decimal text, as the exchange's members know it.
class MCXSX : public Exchange
{
protected:
    QString isValidFUTCUROrder(IOrder &aOrder) override;
    QString isValidEquityOrder(IOrder &aOrder) override;
    QString isValidFUTIDXOrder(IOrder &aOrder) override;
    QString isValidFUTSTKOrder(IOrder &aOrder) override;
    QString isValidOPTIDXOrder(IOrder &aOrder) override;
    QString isValidOPTSTKOrder(IOrder &aOrder) override;

private:
    int isValidCurrencyOrder(IOrder &aOrder);
    int isValidMCXSXOrder(IOrder &aOrder);
    int isValidDerivativeOrder(IOrder &aOrder);
    void equityTests(IOrder &aOrder);

    ValidationResult sErrMsg;
};
