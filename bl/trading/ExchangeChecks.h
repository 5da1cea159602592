#pragma once

#include <QString>

#include "common/ValidationResult.h"

class IOrder;

// The tests that the exchanges' hooks are made of. Each appends the message of every failing
// test to the buffer it is given and stops nothing; price tests run only for a non-empty price,
// trigger tests only for a non-empty trigger.
class ExchangeChecks
{
public:
    ExchangeChecks() = delete;

    // The frame of every check: the buffer emptied, the tests run, an internal failure (an
    // order without instrument, say) reported after the messages gathered before it.
    template <typename Tests>
    static int run(ValidationResult &buffer, Tests &&tests)
    {
        buffer = ValidationResult();
        try {
            tests();
        } catch (...) {
            buffer.addError(internalError());
        }
        return buffer.failed() ? 1 : 0;
    }

    // The hook answer of a check: its code followed by its buffer.
    static QString answer(const ValidationResult &buffer) { return buffer.toString(); }
    // The answer of a hook that passes every order of its instrument kind.
    static QString passed();

    // Decimals and tick of the price and the trigger; the tick follows its message with the
    // given decimals (and cut, where given), or stands alone when bTickShown is false.
    struct PriceRule
    {
        int iDecimals = 2;
        QString sDecimalsMessage;
        int iMultiplier = 100;
        QString sTickMessage;
        bool bTickShown = true;
        int iTickDecimals = 2;
        int iTickCut = 0;
    };
    static void priceTests(const IOrder &order, const PriceRule &rule, ValidationResult &buffer);
    static void triggerTests(const IOrder &order, const PriceRule &rule, ValidationResult &buffer);

    // With a lot and a quantity: disclosed above quantity, then (unless skipped) quantity and
    // disclosed quantity in multiples of the lot.
    static void lotTests(const IOrder &order, bool bMultiplesTested, ValidationResult &buffer);
    // A disclosed quantity above 0 that differs from the quantity.
    static void fullDisclosureTest(const IOrder &order, ValidationResult &buffer);
    // With a disclosed quantity above 0: above the quantity gives sExcessMessage; when iShare is
    // above 0, a disclosed quantity times iShare below the quantity gives sShareMessage.
    static void disclosedShareTests(const IOrder &order, const QString &sExcessMessage, int iShare,
                                    const QString &sShareMessage, ValidationResult &buffer);
    // Market protection of BSE orders, read as a percentage.
    static void protectionTests(const IOrder &order, ValidationResult &buffer);

    // The two-decimal price and trigger rules at 100 shared by NSE-like, commodity and NCDEX
    // checks: OE38/OE39 and OE71/OE72 with the tick at two decimals.
    static void twoDecimalPriceTests(const IOrder &order, ValidationResult &buffer);
    // The NSE order check: two-decimal prices at 100, then the lot tests.
    static void nseOrderTests(const IOrder &order, ValidationResult &buffer);
    // The DFM, BFX and GBOT rules: prices by the instrument's locator; the trigger by locator
    // only when the record names sOwnExchange, else at two decimals and 100. Ticks stand alone.
    static void locatorPriceTests(const IOrder &order, const QString &sOwnExchange, ValidationResult &buffer);

    // "Price can have" N " decimal places max", with no blank before N; the trigger's likewise.
    static QString builtPriceDecimalsMessage(int iDecimals);
    static QString builtTriggerDecimalsMessage(int iDecimals);
    // 2 for "100", 3 for "1000", 4 for "10000", 2 for any other text.
    static int locatorDecimals(const QString &sDecimalLocator);

private:
    static QString internalError();
};
