#pragma once

#include <cstdint>

// How one segment's prices scale between the wire integer and the screen.
struct DecimalDetails
{
    // Decimal places of the wire integer.
    std::int32_t DecimalDigits = 0;
    // Decimal places shown; display texts are cut to this many.
    std::int32_t RoundOffDecimalDigits = 0;
    // Wire integer = typed price x DecimalLocator, rounded.
    std::int32_t DecimalLocator = 0;
    // Screen-side multiplier; its decimal logarithm is how many decimals a user may type.
    std::int32_t DecimalLocatorUI = 0;

    friend bool operator==(const DecimalDetails &, const DecimalDetails &) = default;
};
