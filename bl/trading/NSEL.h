#pragma once

#include "bl/trading/Exchange.h"

// NSEL contracts: the MCX commodity check.
class NSEL : public Exchange
{
protected:
    QString isValidSPTCOMOrder(IOrder &aOrder) override;

private:
    int isValidCommodityOrder(IOrder &aOrder);

    ValidationResult sErrMsg;
};
