/*
 * Pins how a code is read from the front of a reply: the text up to the first '|', or all of it,
 * must be digits with an optional sign and must fit an int, or there is no code. The comparing
 * call builds on the same reading.
 */
#include <gtest/gtest.h>
#include <optional>

#include <QString>

#include "common/ReplyCode.h"

TEST(ReplyCode, OnlyAWholeLeadingFieldOfSignAndDigitsIsACode)
{
    struct Case
    {
        const char16_t *reply;
        std::optional<int> code;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 is itself too large for an
    // int literal.
    const Case cases[] = {
        {u"0", 0},
        {u"-100", -100},
        {u"-101", -101},
        {u"+5", 5},
        {u"0|x", 0},
        {u"-102|Network", -102},
        {u"500", 500},
        {u"-100.25", std::nullopt},
        {u"-101.50|12.00", std::nullopt},
        {u"ERROR", std::nullopt},
        {u"Not saved|x", std::nullopt},
        {u"ERR|Invalid PTN", std::nullopt},
        {u"", std::nullopt},
        {u"|0", std::nullopt},
        {u"-", std::nullopt},
        {u"<html><body>Server Error</body></html>", std::nullopt},
        {u" 0", std::nullopt},
        {u"0 ", std::nullopt},
        {u"0\r\n", std::nullopt},
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},
        {u"2147483648", std::nullopt},
        {u"99999999999999999999", std::nullopt},
    };
    for (const Case &c : cases) {
        const QStringView reply(c.reply);
        EXPECT_EQ(ReplyCode::of(reply), c.code) << reply.toString().toStdString();
    }
}

TEST(ReplyCode, IsComparesOnlyARealCode)
{
    EXPECT_TRUE(ReplyCode::is(u"0", 0));
    EXPECT_TRUE(ReplyCode::is(u"-100|Session", -100));
    // An unreadable reply has no code at all, so it must not match 0.
    EXPECT_FALSE(ReplyCode::is(u"ERROR", 0));
    EXPECT_FALSE(ReplyCode::is(u"", 0));
    EXPECT_FALSE(ReplyCode::is(u"-100.25", -100));
}
