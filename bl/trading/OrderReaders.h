#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>

class IOrder;
class Scrip;

// How the order checks read numbers out of an order's texts. Prices, triggers, days, lots, ticks
// and locators are texts; every check reads them through these few rules so that one text means
// the same to every check.
class OrderReaders
{
public:
    OrderReaders() = delete;

    // The decimal number the text begins with; none when it begins with no number (or with one
    // too large to be finite). A text without a value compares false with everything.
    static std::optional<double> valueOf(QStringView text);

    // The whole number the text begins with; none when it begins with no digit.
    static std::optional<qint64> leadingInteger(QStringView text);
    // As leadingInteger, 0 when there is none.
    static qint64 integerOf(QStringView text);

    // Whether the number is a whole multiple of the lot or tick the text begins with. A lot or
    // tick that reads 0 or nothing fails every number, 0 included; a number that is none fails.
    static bool isMultipleOf(std::optional<double> number, QStringView lotOrTick);

    // At most `decimals` characters after the first "."; a text without "." always passes.
    static bool hasAtMostDecimals(QStringView text, int decimals);

    // The multiplier of a decimal-locator text: its leading whole number, and 100 when the text
    // holds no positive one (the order entry screen does the same for an empty locator).
    static int locatorOf(QStringView decimalLocator);
    // Base-10 logarithm of locatorOf, as natural logarithm times log10(e): 2 for "100".
    static double locatorExponent(QStringView decimalLocator);
    // The exponent as messages print it: "2", "4".
    static QString exponentText(double exponent);

    // The text's value times the multiplier, rounded half up; none when the text has no value.
    static std::optional<double> wireValue(QStringView text, int multiplier);
    // As wireValue, but an empty text counts 0.
    static std::optional<double> wireValueOrZero(QStringView text, int multiplier);

    // A tick in wire units as a price with `decimals` decimals, cut to `keep` when keep > 0.
    static QString tickText(QStringView tick, int decimals, int keep = 0);

    // Whether the text is one of the choices (exact comparison).
    static bool isOneOf(const QString &text, std::initializer_list<QString> choices);

    // The order's instrument; an order without one cannot be checked (an internal error).
    static Scrip &scripOf(const IOrder &order);
};
