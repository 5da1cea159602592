/*
 * Checks the typed inputs of two calculators against tables of rules. Each public method puts its
 * texts in an array, and each rule names a position in that array, a check and a warning. runRules
 * walks the table in order and stops at the first refusal, so the order of the rows decides which
 * warning the user sees. The small functions ahead of the tables supply the checks, some of them
 * by capturing a limit.
 */
#include "bl/trading/CalculatorValidation.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

#include "bl/trading/TradingSession.h"
#include "common/NumberText.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"

namespace {

using Check = std::function<bool(QStringView)>;

// One rule: which of the inputs it reads, when it refuses that input, and what it says then.
struct Rule
{
    // Position in the inputs array. runRules indexes with it directly, so it must lie within the
    // array that the same method passes.
    int input;
    // True means the text is refused, the reverse of a usual validity test.
    Check refused;
    const char16_t *warning;
};

std::optional<double> valueOf(QStringView text)
{
    return NumberText::leadingNumber(text);
}

// Compares the first and last positions of the point: "1.2.3" gives 1 and 3 and is refused, "1.2"
// gives 1 twice, and a text with no point gives -1 twice, so those two pass.
bool moreThanOnePoint(QStringView text)
{
    return text.indexOf(u'.') != text.lastIndexOf(u'.');
}

bool blankOrPoint(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed == u".";
}

bool blank(QStringView text)
{
    return text.trimmed().isEmpty();
}

// Tests whether a number was read, not its size, so 0 counts as a number.
bool notNumber(QStringView text)
{
    return !valueOf(text);
}

// The limit is captured by value because the returned check outlives this call.
Check moreDecimalsThan(int iDecimals)
{
    return [iDecimals](QStringView text) { return !Utilities::IsValidDecimalDigit(text, iDecimals); };
}

// The maximum itself passes: with 99.99, a value of 99.99 is accepted and 100 is refused. A text
// that yields no number is not refused by this check.
Check above(double nMaximum)
{
    return [nMaximum](QStringView text) {
        const auto value = valueOf(text);
        return value && *value > nMaximum;
    };
}

// Refuses a value at or below 0 (or below 0 when zero is allowed) or above the maximum. A text
// that does not read as a number is left to the rules that look for one.
Check outside(bool bZeroAllowed, double nMaximum)
{
    // With zero disallowed and a maximum of 99.99, 0 and 100 are refused and 99.99 passes. With
    // zero allowed, 0 passes and -1 is refused.
    return [bZeroAllowed, nMaximum](QStringView text) {
        const auto value = valueOf(text);
        return value && ((bZeroAllowed ? *value < 0 : *value <= 0) || *value > nMaximum);
    };
}

// Lets two reasons for refusal share one warning; the second check runs only when the first does
// not refuse.
Check either(Check first, Check second)
{
    return [first, second](QStringView text) { return first(text) || second(text); };
}

// Runs the rules in order; the first refusal shows its warning and ends the check.
bool runRules(std::span<const Rule> rules, std::span<const QStringView> inputs, const char16_t *internalError)
{
    const auto warn = [](const QString &sMessage) { TradingSession::application().displayWarningPopup(sMessage); };
    // An exception from a check is traced, shown as the caller's internal-error text and answered
    // with false, so a check that could not finish does not count as passed.
    try {
        for (const Rule &rule : rules) {
            if (rule.refused(inputs[size_t(rule.input)])) {
                warn(QString::fromUtf16(rule.warning));
                return false;
            }
        }
        return true;
    } catch (...) {
        Utilities::writeTrace(lcBl(), QStringLiteral("CalculatorValidation"), QStringLiteral("runRules"),
                              QStringLiteral("internal error"));
        warn(QString::fromUtf16(internalError));
        return false;
    }
}

// The order must match the inputs array in ValidateFairValue. Both enums are unscoped in one
// namespace, so their enumerators need different names, hence the prefix on FV_INTEREST_RATE.
enum FairValueInput
{
    INDEX_PRICE,
    FV_INTEREST_RATE,
    DIVIDEND,
    CONTRACT_DAYS
};

// The order must match the inputs array in ValidateOptionValue.
enum OptionInput
{
    SPOT,
    STRIKE,
    VOLATILITY,
    INTEREST_RATE,
    DIVIDEND_YIELD,
    DAYS,
    MARKET_VALUE
};

} // namespace

bool CalculatorValidation::ValidateFairValue(QStringView txtIndexPrice, QStringView txtInterestRate, QStringView txtDividend,
                                             QStringView txtContractDays)
{
    // The table is built on the first call and reused, so its rows must not depend on the texts of
    // one call. For each input the form is tested before the size: "1.2.3" gets the warning about
    // multiple decimals before its range is looked at.
    static const Rule rules[] = {
        {INDEX_PRICE, moreThanOnePoint, u"Multiple use of decimal in Index Price"},
        {INDEX_PRICE, blankOrPoint, u"Please enter Index Price"},
        {INDEX_PRICE, moreDecimalsThan(4), u"Please enter Index Price with max. 4 decimals"},
        {INDEX_PRICE, above(99999.9999), u"Please enter Index Price less than or equal to 99999.9999"},
        {FV_INTEREST_RATE, moreThanOnePoint, u"Multiple use of decimal in Interest Rate"},
        {FV_INTEREST_RATE, blankOrPoint, u"Please enter Interest Rate"},
        {FV_INTEREST_RATE, moreDecimalsThan(2), u"Please enter Interest Rate with max. 2 decimals"},
        {FV_INTEREST_RATE, above(99.99), u"Please enter Interest Rate less than or equal to 99.99"},
        {DIVIDEND, moreThanOnePoint, u"Multiple use of decimal in Dividend"},
        {DIVIDEND, blankOrPoint, u"Please enter Dividend Value"},
        {DIVIDEND, moreDecimalsThan(2), u"Please enter Dividend with max. 2 decimals"},
        {DIVIDEND, outside(true, 999.99),
         u"Please enter Dividend greater than  or equal  to 0 and less than or equal to 999.99"},
        {CONTRACT_DAYS, moreThanOnePoint, u"Multiple use of decimal in Contract Days"},
        {CONTRACT_DAYS, blankOrPoint, u"Please enter Contract Days"},
        {CONTRACT_DAYS, [](QStringView text) { return text.trimmed().contains(u'.'); },
         u"Only Numeric value allowed in Contract Days"},
        {CONTRACT_DAYS, above(9999), u"Please enter Contract Days less than or equal to 9999"},
    };
    const QStringView inputs[] = {txtIndexPrice, txtInterestRate, txtDividend, txtContractDays};
    return runRules(rules, inputs, u"Error Occured in Validate");
}

bool CalculatorValidation::ValidateOptionValue(QStringView sSpotPrice, QStringView sStrPrice, QStringView sVolatility,
                                               QStringView sInterestRate, QStringView sDividendYield,
                                               QStringView sDaysUntilExpiration, QStringView sMarketValue)
{
    // Here the range rows come before the decimals rows, the reverse of the fair-value table: a
    // spot price of 100000.12345 gets the range warning, and the decimals are looked at only once
    // the value is in range.
    static const Rule rules[] = {
        {SPOT, blankOrPoint, u"Spot Price cannot be Blank"},
        {SPOT, notNumber, u"Enter valid Spot Price"},
        {SPOT, outside(false, 99999.9999), u"Please enter Spot Price greater than 0 and less than or equal to 99999.9999"},
        {SPOT, moreDecimalsThan(4), u"Please enter Spot Price with max. 4 decimals"},
        {STRIKE, blank, u"Strike Price cannot be Blank"},
        {STRIKE, either(notNumber, outside(false, 99999.9999)),
         u"Please enter Strike Price greater than 0 and less than or equal to 99999.9999"},
        {STRIKE, moreDecimalsThan(4), u"Please enter Strike Price with max. 4 decimals"},
        {VOLATILITY, notNumber, u"Enter valid Volatility"},
        {VOLATILITY, outside(false, 999.99), u"Please enter Volatility greater than 0 and less than or equal to 999.99"},
        {VOLATILITY, moreDecimalsThan(2), u"Please enter Volatility with max. 2 decimals"},
        {INTEREST_RATE, notNumber, u"Enter valid Interest Rate"},
        {INTEREST_RATE, outside(false, 99.99), u"Please enter Interest Rate greater than 0 and less than or equal to 99.99"},
        {INTEREST_RATE, moreDecimalsThan(2), u"Please enter Interest Rate with max. 2 decimals"},
        {DIVIDEND_YIELD, either(notNumber, blank), u"Enter valid Dividend Yield"},
        {DIVIDEND_YIELD, outside(true, 99.99),
         u"Please enter Dividend Yield greater than 0 and less than or equal to 99.99"},
        {DIVIDEND_YIELD, moreDecimalsThan(2), u"Please enter Dividend Yield with max. 2 decimals"},
        {DAYS, either(notNumber, blank), u"Enter valid Days Until Expiration"},
        {DAYS, outside(true, 1800), u"Please enter Days Until Expiration less than 1800"},
        {DAYS, [](QStringView text) { return text.contains(u'.'); },
         u"Please enter Days Until Expiration without any decimal character"},
        // The market value is optional: its rules apply only to a typed value.
        {MARKET_VALUE, [](QStringView text) { return !blank(text) && outside(false, 99999.99)(text); },
         u"Please enter Market Value greater than 0 and less than or equal to 99999.99"},
        {MARKET_VALUE, [](QStringView text) { return !blank(text) && moreDecimalsThan(2)(text); },
         u"Please enter Market Value with max. 2 decimals"},
    };
    const QStringView inputs[] = {sSpotPrice,           sStrPrice,   sVolatility, sInterestRate, sDividendYield,
                                  sDaysUntilExpiration, sMarketValue};
    return runRules(rules, inputs, u"Error occured in ValidateOVC");
}
