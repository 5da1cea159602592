#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Reading numbers from the front of a text and writing numbers back as text, the way wire and
// screen texts need it: leading white space skipped, trailing rubbish ignored, and numbers written
// as the shortest decimal text that reads back as the same value.
class NumberText
{
public:
    NumberText() = delete;

    // Optional white space, an optional sign and decimal digits up to the first other character;
    // nothing when no digit follows. Values beyond 64 bits saturate.
    static std::optional<qint64> leadingWholeNumber(QStringView text);

    // As leadingWholeNumber, with an optional fraction and exponent; "Infinity" with an optional
    // sign counts as a number. Nothing when the text does not begin with a number.
    static std::optional<double> leadingNumber(QStringView text);

    // The shortest decimal text that reads back as `value`, always in plain notation (no exponent),
    // "-" for negatives, no trailing zeros and no "." for whole values; -0 is written "0".
    static QString shortest(double value);

    // `value` rounded to the nearest whole number, halves upward (toward positive infinity).
    static double roundHalfUp(double value);
};
