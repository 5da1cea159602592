#pragma once

#include "bl/trading/DerivativeOrder.h"

class ValidationResult;

// Futures and every other non-option derivative, currency options included.
class FutureOrder : public DerivativeOrder
{
public:
    OrderPtr clone() const override;

protected:
    QString isValidCurrencyOrder() override;
    QString isValidCommodityOrder() override;
    QString isValidIDXnSTKOrder() override;
    // The checks every future kind starts from.
    ValidationResult isValidFutureOrder() const;
};
