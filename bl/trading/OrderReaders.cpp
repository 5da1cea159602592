/*
 * Turns the texts of an order into numbers for the order checks and compares them with lots, ticks
 * and locators. Reading goes through NumberText; a text that yields no number becomes an empty
 * optional, which the later steps pass on instead of treating it as 0. The functions keep no
 * state.
 */
#include "bl/trading/OrderReaders.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "bl/trading/IOrder.h"
#include "common/Constants.h"
#include "common/MissingText.h"
#include "common/NumberText.h"
#include "common/PriceConversions.h"

std::optional<double> OrderReaders::valueOf(QStringView text)
{
    const std::optional<double> value = NumberText::leadingNumber(text);
    // Infinity and NaN count as no number, so later arithmetic on the value starts from a finite
    // one.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<qint64> OrderReaders::leadingInteger(QStringView text)
{
    return NumberText::leadingWholeNumber(text);
}

qint64 OrderReaders::integerOf(QStringView text)
{
    // A text that reads 0 and a text without a number look the same here; leadingInteger tells
    // them apart.
    return leadingInteger(text).value_or(0);
}

bool OrderReaders::isMultipleOf(std::optional<double> number, QStringView lotOrTick)
{
    // With lot "50", 150 leaves remainder 0 and passes, while 125 leaves 25 and fails.
    const qint64 step = integerOf(lotOrTick);
    if (step == 0 || !number || !std::isfinite(*number))
        return false;
    // Wire values and quantities are whole numbers well inside a double's exact range, so the
    // remainder is exact; no integer division can trap on a rubbish lot.
    return std::fmod(*number, double(step)) == 0;
}

bool OrderReaders::hasAtMostDecimals(QStringView text, int decimals)
{
    return PriceConversions::IsValidDecimalDigit(text, decimals);
}

int OrderReaders::locatorOf(QStringView decimalLocator)
{
    const qint64 locator = integerOf(decimalLocator);
    // The upper bound keeps the cast to int below from changing the value.
    if (locator <= 0 || locator > std::numeric_limits<int>::max())
        return Constants::C_V_NORMAL_DECIMALlOCATOR;
    return int(locator);
}

double OrderReaders::locatorExponent(QStringView decimalLocator)
{
    return std::log(double(locatorOf(decimalLocator))) * M_LOG10E;
}

QString OrderReaders::exponentText(double exponent)
{
    return NumberText::shortest(exponent);
}

std::optional<double> OrderReaders::wireValue(QStringView text, int multiplier)
{
    const std::optional<double> value = valueOf(text);
    if (!value)
        return std::nullopt;
    return PriceConversions::ConvertPriceToPaise(*value, multiplier);
}

std::optional<double> OrderReaders::wireValueOrZero(QStringView text, int multiplier)
{
    // Just the empty text counts as 0; a text such as "abc" still gives none.
    if (text.isEmpty())
        return 0.0;
    return wireValue(text, multiplier);
}

QString OrderReaders::tickText(QStringView tick, int decimals, int keep)
{
    return PriceConversions::ConvertToDecimal(MissingText::orEmpty(tick), decimals, keep);
}

bool OrderReaders::isOneOf(const QString &text, std::initializer_list<QString> choices)
{
    for (const QString &choice : choices) {
        if (text == choice)
            return true;
    }
    return false;
}

Scrip &OrderReaders::scripOf(const IOrder &order)
{
    const auto scrip = order.getScripDetails();
    if (!scrip)
        throw std::logic_error("order without an instrument");
    // The local pointer ends here, so the reference lasts only while the order or another holder
    // keeps the instrument.
    return *scrip;
}
