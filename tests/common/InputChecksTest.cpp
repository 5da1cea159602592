/*
 * Pins down which texts the character checks in Utilities accept, one test for each check, using
 * UTF-16 literals and no shared state. The checks read the whole text, except IsFloat, which
 * judges how the text begins. They differ on empty text: IsInteger accepts it and the rest reject
 * it.
 */
#include <gtest/gtest.h>

#include "common/Utilities.h"

TEST(InputChecks, IntegerAcceptsTheEmptyTextButNumericDoesNot)
{
    EXPECT_TRUE(Utilities::IsInteger(u""));
    EXPECT_FALSE(Utilities::IsNumeric(u""));
    EXPECT_TRUE(Utilities::IsInteger(u"0123"));
    EXPECT_FALSE(Utilities::IsInteger(u"-5"));
    EXPECT_FALSE(Utilities::IsInteger(u"1.0"));
    EXPECT_FALSE(Utilities::IsNumeric(u"12a"));
    // Digits outside ASCII are not digits.
    EXPECT_FALSE(Utilities::IsInteger(u"\u0661\u0662"));
}

TEST(InputChecks, LettersAreAsciiOnly)
{
    EXPECT_TRUE(Utilities::IsAlpha(u"AbcZ"));
    EXPECT_FALSE(Utilities::IsAlpha(u"caf\u00e9"));
    EXPECT_FALSE(Utilities::IsAlpha(u""));
    EXPECT_FALSE(Utilities::IsAlpha(u"ab1"));
}

TEST(InputChecks, AlphaNumericWithAndWithoutThePasswordFlag)
{
    EXPECT_TRUE(Utilities::IsAlphaNumeric(u"User01"));
    EXPECT_FALSE(Utilities::IsAlphaNumeric(u"user_01"));
    // The flag widens the accepted set from letters and digits to punctuation such as "_" or "~".
    // A space and letters outside ASCII still fail with it.
    EXPECT_TRUE(Utilities::IsAlphaNumeric(u"user_01", true));
    EXPECT_TRUE(Utilities::IsAlphaNumeric(u"!~{}", true));
    EXPECT_FALSE(Utilities::IsAlphaNumeric(u"user 01"));
    EXPECT_FALSE(Utilities::IsAlphaNumeric(u"user 01", true));
    EXPECT_FALSE(Utilities::IsAlphaNumeric(u"p\u00e4ss", true));
    EXPECT_FALSE(Utilities::IsAlphaNumeric(u"", true));
}

TEST(InputChecks, SpecialCharactersOnly)
{
    EXPECT_TRUE(Utilities::IsSpecialChars(u"!@#$%^&*()"));
    EXPECT_FALSE(Utilities::IsSpecialChars(u"a!@#"));
    EXPECT_FALSE(Utilities::IsSpecialChars(u"!@#1"));
    EXPECT_FALSE(Utilities::IsSpecialChars(u"! @"));
    EXPECT_FALSE(Utilities::IsSpecialChars(u""));
}

TEST(InputChecks, ProfileNames)
{
    // "-" and "&" may stand among letters and digits here, while a space or "#" rejects the whole
    // name.
    EXPECT_TRUE(Utilities::IsAlphaNumericForProfile(u"NIFTY-50"));
    EXPECT_TRUE(Utilities::IsAlphaNumericForProfile(u"R&D"));
    EXPECT_FALSE(Utilities::IsAlphaNumericForProfile(u"MY LIST"));
    EXPECT_FALSE(Utilities::IsAlphaNumericForProfile(u"AB#C"));
    EXPECT_FALSE(Utilities::IsAlphaNumericForProfile(u""));
}

TEST(InputChecks, FloatMeansTheTextBeginsWithANumber)
{
    // Leading spaces are skipped and trailing text is ignored, so "12abc" passes. A digit on
    // either side of the point is enough, as in ".5" and "5.", and "Infinity" must have its
    // capital letter.
    for (const char16_t *text : {u"12", u"12.5", u".5", u"-3e2", u"12abc", u"Infinity", u"-Infinity", u"  7", u"5."})
        EXPECT_TRUE(Utilities::IsFloat(text)) << QString::fromUtf16(text).toStdString();
    for (const char16_t *text : {u"", u".", u"-", u"abc", u"+.", u"e5", u"infinity"})
        EXPECT_FALSE(Utilities::IsFloat(text)) << QString::fromUtf16(text).toStdString();
}
