#pragma once

#include "bl/trading/Exchange.h"

// Offers for sale, IPOs and bonds: the NSE equity rules.
class NSEOTS : public Exchange
{
protected:
    QString isValidEquityOrder(IOrder &aOrder) override;

private:
    int isValidNSEOTSOrder(IOrder &aOrder);

    ValidationResult sErrMsg;
};
