/*
 * Parses brokerage tables from reply text and checks the value an order comes to, the matching of
 * segments and the dropping of malformed records. Records are separated by # and read from behind
 * a $, and getValue uses the first one whose segment fits.
 */
#include <gtest/gtest.h>

#include "ui/orders/BrokerageDetails.h"

namespace {

TEST(BrokerageDetails, PricesAnOrderWithTheFirstRecordOfItsSegment)
{
    // The second ADX record must not price: the first match does.
    const BrokerageDetails table(QStringLiteral("x$32,ADX,0.5,0,10,ADX#$31,DFM,0.25,5,10,DFM$tail#$32,ADX,9,9,9,ADX"));
    ASSERT_EQ(table.getExchangeMasterRecords().size(), 3);
    // 10 at 100 is 1000; 0.5 percent of that is 5, below the record's 10, so 10 is charged: 1010
    // for a buy, 990 for a sell.
    EXPECT_DOUBLE_EQ(table.getValue(32, 10, 100, QStringLiteral("BUY")), 1010);
    EXPECT_DOUBLE_EQ(table.getValue(32, 10, 100, QStringLiteral("SELL")), 990);
    // 200 at 50 is 10000; 0.25 percent is 25 and the 5 on top makes 30, which is above the 10.
    EXPECT_DOUBLE_EQ(table.getValue(31, 200, 50, QStringLiteral("BUY")), 10030);
    EXPECT_EQ(table.getExchangeMasterRecords()[1].sExchangeName, QStringLiteral("DFM"));
}

TEST(BrokerageDetails, MatchesASegmentWrittenWithSpaces)
{
    const BrokerageDetails table(QStringLiteral("$ 32 ,ADX,0,0,10, ADX "));
    ASSERT_TRUE(table.hasSegment(32));
    EXPECT_DOUBLE_EQ(table.getValue(32, 1, 100, QStringLiteral("BUY")), 110);
    // Fields keep the reply's text as it stood.
    EXPECT_EQ(table.getExchangeMasterRecords()[0].sExchangeName, QStringLiteral(" ADX "));
}

TEST(BrokerageDetails, SkipsMalformedRecordsAndShortTexts)
{
    struct Case
    {
        const char *text;
        int records;
    };
    const Case cases[] = {
        {"", 0},
        {"$", 0},
        {"32,ADX,0.5,0,10,ADX", 0}, // no "$"
        {"$32,ADX,0.5,0,10", 0},    // five fields
        {"$32,ADX,0.5,0,10,ADX#junk#", 1},
    };
    for (const Case &c : cases) {
        const BrokerageDetails table{QString::fromLatin1(c.text)};
        EXPECT_EQ(table.getExchangeMasterRecords().size(), c.records) << c.text;
    }
    BrokerageDetails table(QStringLiteral("$32,ADX,0.5,0,10,ADX"));
    EXPECT_FALSE(table.hasSegment(31));
    table.destroy();
    EXPECT_TRUE(table.getExchangeMasterRecords().isEmpty());
}

} // namespace
