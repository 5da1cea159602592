#pragma once

#include <QString>

class IOrder;
class ValidationResult;

// The price and trigger blocks that the derivative kind checks share. The kinds differ in the
// locator of the wire values, the decimal limit, the messages and the currency cap.
struct DerivativePriceRules
{
    int iLocator = 100;
    int iDecimalLimit = 2;
    QString sPriceDecimalsMessage;
    QString sTriggerDecimalsMessage;
    QString sPriceTickMessage;
    QString sTriggerTickMessage;
    // Wire values above the 32-bit range fail (NSE currency derivatives).
    bool bCapTest = false;
};

class DerivativePriceChecks
{
public:
    DerivativePriceChecks() = delete;

    static void checkPrice(const IOrder &order, const DerivativePriceRules &rules, ValidationResult &result);
    // Runs only for a non-empty trigger; the side test compares wire values.
    static void checkTrigger(const IOrder &order, const DerivativePriceRules &rules, ValidationResult &result);

    // "Price can have 2 decimal places max" and its trigger twin, with the exponent as printed.
    static QString priceDecimalsMessage(double exponent);
    static QString triggerDecimalsMessage(double exponent);
};
