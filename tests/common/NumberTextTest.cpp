/*
 * Checks number and text conversion in both directions, plus rounding to whole numbers. shortest
 * writes as few digits as will read back to the same double, the two leading readers parse a
 * number at the start of a text and return an empty optional if there is none, and roundHalfUp
 * sends ties upward.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "common/NumberText.h"

TEST(NumberText, ShortestTextReadsBackAsTheSameNumber)
{
    EXPECT_EQ(NumberText::shortest(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
    EXPECT_EQ(NumberText::shortest(12.999), QStringLiteral("12.999"));
    EXPECT_EQ(NumberText::shortest(1.0), QStringLiteral("1"));
    // Negative zero loses its sign in the text.
    EXPECT_EQ(NumberText::shortest(-0.0), QStringLiteral("0"));
    EXPECT_EQ(NumberText::shortest(-7.25), QStringLiteral("-7.25"));
    EXPECT_EQ(NumberText::shortest(123456789012.0), QStringLiteral("123456789012"));
    EXPECT_EQ(NumberText::shortest(0.000001), QStringLiteral("0.000001"));
    // Plain notation beyond the range where an exponent would otherwise creep in.
    EXPECT_EQ(NumberText::shortest(1e-7), QStringLiteral("0.0000001"));
    EXPECT_EQ(NumberText::shortest(1e21), QStringLiteral("1000000000000000000000"));
}

TEST(NumberText, LeadingNumbers)
{
    EXPECT_EQ(NumberText::leadingWholeNumber(u"  -12abc"), -12);
    EXPECT_EQ(NumberText::leadingWholeNumber(u"+7"), 7);
    EXPECT_EQ(NumberText::leadingWholeNumber(u"1.9"), 1);
    EXPECT_FALSE(NumberText::leadingWholeNumber(u"-").has_value());
    EXPECT_FALSE(NumberText::leadingWholeNumber(u"").has_value());
    // A whole number too large for qint64 is held at the maximum and is not reported as missing.
    EXPECT_EQ(NumberText::leadingWholeNumber(u"99999999999999999999999"), std::numeric_limits<qint64>::max());

    EXPECT_EQ(NumberText::leadingNumber(u"-3e2x"), -300.0);
    // An exponent without digits is left out of the number, so "1e" reads as 1.
    EXPECT_EQ(NumberText::leadingNumber(u"1e"), 1.0);
    EXPECT_EQ(NumberText::leadingNumber(u".5"), 0.5);
    EXPECT_EQ(NumberText::leadingNumber(u"-007"), -7.0);
    // Too large for a double, this becomes infinity and still counts as a number.
    EXPECT_TRUE(std::isinf(*NumberText::leadingNumber(u"1e400")));
    EXPECT_TRUE(std::isinf(*NumberText::leadingNumber(u"-Infinity")));
    EXPECT_FALSE(NumberText::leadingNumber(u".e1").has_value());
}

TEST(NumberText, RoundHalfUpGoesTowardPositiveInfinity)
{
    EXPECT_EQ(NumberText::roundHalfUp(12.5), 13);
    // Ties go up, not away from zero: -12.5 gives -12, whereas 12.5 gives 13.
    EXPECT_EQ(NumberText::roundHalfUp(-12.5), -12);
    EXPECT_EQ(NumberText::roundHalfUp(-12.51), -13);
    // In binary the product is slightly below 100.5, so it rounds down to 100.
    EXPECT_EQ(NumberText::roundHalfUp(1.005 * 100), 100);
}
