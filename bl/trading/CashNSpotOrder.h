#pragma once

#include "bl/trading/OrderRecord.h"

// Orders for cash equities and for spot instruments. Spot markets take no orders.
class CashNSpotOrder : public OrderRecord
{
public:
    // By instrument id: equities run the equity check, spot instruments are refused, every
    // other id is not this kind's to check (empty answer).
    QString isValidOrder() override;
    OrderPtr clone() const override;

private:
    QString isValidEquityOrder();
    QString isValidCommodityOrder() const;
    bool checkProductType() const;
    bool checkValidity() const;
};
