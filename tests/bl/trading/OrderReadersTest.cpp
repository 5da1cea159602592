/*
 * Runs the text and number helpers of OrderReaders through tables of inputs, with the stress on
 * missing, malformed and zero values. The helpers build on each other's terms: a locator is a
 * power of ten, its exponent is the count of decimals, and wireValue() multiplies a price by the
 * locator to get a whole number.
 */
#include <gtest/gtest.h>

#include <optional>

#include "bl/trading/OrderReaders.h"
#include "support/TestHelpers.h"

TEST(OrderReaders, ValueIsTheLeadingFiniteNumber)
{
    const struct
    {
        QString text;
        // Empty means that no finite number could be read, which callers can tell apart from a
        // real 0. A lone sign, an overflowing 1e999 and the word Infinity all give it.
        std::optional<double> value;
    } cases[] = {
        {QStringLiteral("12.5abc"), 12.5},
        {QStringLiteral("-3"), -3.0},
        {QStringLiteral(".5"), 0.5},
        {QStringLiteral("abc"), {}},
        {QString(), {}},
        {QStringLiteral("-"), {}},
        {QStringLiteral("1e999"), {}},
        {QStringLiteral("Infinity"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(OrderReaders::valueOf(c.text), c.value);
    }
}

TEST(OrderReaders, MultipleTestFailsForLotsOrTicksOfNothing)
{
    const struct
    {
        // A missing number is a multiple of nothing, while 0 is a multiple of any usable step. A
        // step that is zero, empty or not a number fails even for 0. The large case holds because
        // 821225000 / 25000 is exactly 32849.
        std::optional<double> number;
        QString step;
        bool multiple;
    } cases[] = {
        {1005.0, QStringLiteral("5"), true},
        {1003.0, QStringLiteral("5"), false},
        {0.0, QStringLiteral("5"), true},
        {0.0, QStringLiteral("0"), false},
        {75.0, QString(), false},
        {10.0, QStringLiteral("x"), false},
        {{}, QStringLiteral("5"), false},
        {821225000.0, QStringLiteral("25000"), true},
        {-10.0, QStringLiteral("5"), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step.toStdString());
        EXPECT_EQ(OrderReaders::isMultipleOf(c.number, c.step), c.multiple);
    }
}

TEST(OrderReaders, LocatorAndItsExponentFallBackToTheNormalLocator)
{
    // Text that is empty, not a number, zero or negative is treated as 100, so the multiplier and
    // the exponent still agree with each other.
    const struct
    {
        QString locator;
        int multiplier;
        QString exponent;
    } cases[] = {
        {QStringLiteral("100"), 100, QStringLiteral("2")},
        {QStringLiteral("1000"), 1000, QStringLiteral("3")},
        {QStringLiteral("10000"), 10000, QStringLiteral("4")},
        {QStringLiteral("10000000"), 10000000, QStringLiteral("7")},
        {QString(), 100, QStringLiteral("2")},
        {QStringLiteral("abc"), 100, QStringLiteral("2")},
        {QStringLiteral("0"), 100, QStringLiteral("2")},
        {QStringLiteral("-100"), 100, QStringLiteral("2")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locator.toStdString());
        EXPECT_EQ(OrderReaders::locatorOf(c.locator), c.multiplier);
        EXPECT_EQ(OrderReaders::exponentText(OrderReaders::locatorExponent(c.locator)), c.exponent);
    }
}

TEST(OrderReaders, WireValueRoundsHalfUpAndKnowsNoValue)
{
    // 10.057 * 100 is 1005.7, which rounds to 1006.
    EXPECT_EQ(OrderReaders::wireValue(u"10.057", 100), 1006.0);
    EXPECT_EQ(OrderReaders::wireValue(u"82.1225", 10000000), 821225000.0);
    EXPECT_EQ(OrderReaders::wireValue(u"abc", 100), std::nullopt);
    EXPECT_EQ(OrderReaders::wireValue(u"", 100), std::nullopt);
    // This variant turns a missing value into 0, so its caller cannot tell an empty price from a
    // price of zero.
    EXPECT_EQ(OrderReaders::wireValueOrZero(u"", 100), 0.0);
    // 25000 / 10^7 is 0.0025, shown with the 4 decimals asked for. Without the last argument, 5 /
    // 10^2 is shown as 0.05.
    EXPECT_EQ(OrderReaders::tickText(u"25000", 7, 4), QStringLiteral("0.0025"));
    EXPECT_EQ(OrderReaders::tickText(u"5", 2), QStringLiteral("0.05"));
}
