#pragma once

#include "bl/trading/DerivativeOrder.h"

// Index, stock and commodity options.
class OptionOrder : public DerivativeOrder
{
public:
    OrderPtr clone() const override;

protected:
    QString isValidIDXnSTKOrder() override;
};
