#pragma once

#include "bl/trading/OrderRecord.h"

class ValidationResult;

// The base of the derivative order kinds: the checks every derivative order shares, then the
// kind's own check chosen by instrument id, the kind's messages first.
class DerivativeOrder : public OrderRecord
{
public:
    QString isValidOrder() override;
    OrderPtr clone() const override;

protected:
    // The kind checks; here each is an internal error ("Not Implemented") that a kind overrides.
    virtual QString isValidCurrencyOrder();
    virtual QString isValidCommodityOrder();
    virtual QString isValidIDXnSTKOrder();

private:
    void runCommonChecks(ValidationResult &result) const;
    QString runKindCheck(int iInstrumentId);
    bool checkProductType() const;
};
