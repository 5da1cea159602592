/*
 * Checks the result text that validators pass around: a code, 0 or 1, then '|' and the messages
 * joined by '|'. Errors, plain messages and merged inner results all go through one
 * ValidationResult, and the static helpers read the text back.
 */
#include <gtest/gtest.h>

#include "common/Constants.h"
#include "common/ValidationResult.h"

TEST(ValidationResult, NoFailedCheckIsExactlyZeroBar)
{
    ValidationResult result;
    EXPECT_EQ(result.toString(), QStringLiteral("0|"));
    EXPECT_TRUE(ValidationResult::isSuccess(result.toString()));
    EXPECT_EQ(ValidationResult::firstMessage(result.toString()), QString());
}

TEST(ValidationResult, EveryFailedCheckInOrderAndTheFirstIsShown)
{
    ValidationResult result;
    result.addError(Constants::OE3);
    result.addError(Constants::OE16);
    // The code stays 1 for two errors; it is a flag, not a count.
    EXPECT_EQ(result.toString(), QStringLiteral("1|Invalid Validity|Invalid order quantity"));
    EXPECT_FALSE(ValidationResult::isSuccess(result.toString()));
    EXPECT_EQ(ValidationResult::firstMessage(result.toString()), QStringLiteral("Invalid Validity"));
}

TEST(ValidationResult, InnerResultsMergeCodeAndMessages)
{
    ValidationResult inner;
    inner.addError(Constants::OE10);
    inner.addError(Constants::OE11);

    ValidationResult outer;
    // Neither merge may leave an empty message or an extra '|' behind. Merging "1|a|b" then turns
    // the code to 1 and appends both messages in order.
    outer.merge(QString()); // a validator that checked nothing
    outer.merge(u"0|");     // one that found nothing
    EXPECT_EQ(outer.toString(), QStringLiteral("0|"));
    outer.merge(inner.toString());
    EXPECT_EQ(outer.toString(),
              QStringLiteral("1|Gateway order no. required for modification/cancellation|Invalid Gateway order no."));
}

TEST(ValidationResult, SuccessMayCarryAMessage)
{
    ValidationResult result;
    // addMessage leaves the code at 0, so success is judged by the code and not by whether a text
    // follows.
    result.addMessage(Constants::OE36);
    EXPECT_EQ(result.toString(), QStringLiteral("0|Order Submitted"));
    EXPECT_TRUE(ValidationResult::isSuccess(result.toString()));
}

TEST(ValidationMessages, TextsThatAValueFollows)
{
    // These constants carry their own trailing space. NNSL62 has one as well, and with " 5" added
    // the sentence has two spaces before the 5.
    EXPECT_EQ(Constants::OE39 + QStringLiteral("0.05"), QStringLiteral("Price should be in multiples of price tick 0.05"));
    EXPECT_EQ(Constants::OE41, QStringLiteral("Quantity should be in multiples of market lot "));
    EXPECT_EQ(Constants::NNSL62 + QStringLiteral(" 5") + Constants::NNSL63,
              QStringLiteral("The entered price value is not in multiple of price tick which is  5 paise!"));
    EXPECT_EQ(Constants::OE_VALIDATION_ERROR, QStringLiteral("Internal error occured"));
}
