#pragma once

#include "bl/trading/Exchange.h"

// DFM cash: prices by the instrument's locator, ticks without their value, lots.
class DFM : public Exchange
{
protected:
    QString isValidEquityOrder(IOrder &aOrder) override;
    QString isValidFUTIDXOrder(IOrder &aOrder) override;
    QString isValidFUTSTKOrder(IOrder &aOrder) override;
    QString isValidOPTIDXOrder(IOrder &aOrder) override;
    QString isValidOPTSTKOrder(IOrder &aOrder) override;

private:
    int isValidDFMOrder(IOrder &aOrder);
    int isValidDerivativeOrder(IOrder &aOrder);

    ValidationResult sErrMsg;
};
