#include <gtest/gtest.h>

#include "common/Constants.h"
#include "common/Utilities.h"

namespace {

struct DecimalCase
{
    int iSegment;
    int iInstrument;
    const char16_t *sLocator;
    DecimalDetails expected;
};

} // namespace

TEST(PriceConversions, DecimalDetailsPerSegment)
{
    const DecimalDetails normal{2, 2, 100, 100};
    const DecimalDetails currency{7, 4, 10000000, 10000};
    const DecimalCase cases[] = {
        {14, Constants::C_V_INSTRUMENT_INDEX, u"", normal},
        {14, 0, u"", currency},
        {13, Constants::C_V_INSTRUMENT_INDEX, u"", currency},
        {39, Constants::C_V_INSTRUMENT_INDEX, u"", currency},
        {38, 9, u"100", currency},
        {11, 9, u"100", {4, 4, 10000, 10000}},
        {12, 10, u"", {4, 4, 10000, 10000}},
        {15, 0, u"10000", {4, 4, 10000, 10000}},
        {15, 0, u"", normal},
        {15, 0, u"0", normal},
        {32, 0, u"1000", {3, 3, 1000, 1000}},
        {27, 5, u"10000000", {7, 7, 10000000, 10000000}},
        {25, 5, u"1000", {3, 3, 1000, 1000}},
        {25, 5, u"10000", {4, 4, 10000, 10000}},
        {25, 5, u"", normal},
        {25, 5, u"10", normal},
        {1, 0, u"10000", normal},
        {26, 6, u"1000", normal},
        // A locator that is no positive whole number stands for the normal one.
        {31, 0, u"-100", normal},
        {31, 0, u"abc", normal},
    };
    for (const DecimalCase &c : cases)
        EXPECT_EQ(Utilities::getExchangeDecimalDetails(c.iSegment, c.iInstrument, c.sLocator), c.expected)
            << "segment " << c.iSegment << " locator " << QString::fromUtf16(c.sLocator).toStdString();
}

TEST(PriceConversions, WireToDisplayCutsAndNeverRounds)
{
    struct Case
    {
        const char16_t *wire;
        int n;
        int m;
        const char *expected;
    };
    const Case cases[] = {
        {u"735", 3, 2, "0.73"},      {u"876", 3, 2, "0.87"},     {u"-125", 2, 0, "-1.25"},
        {u"+500", 2, 0, "+5.00"},    {u"-007", 2, 0, "-0.07"},   {u"5", 2, 0, "0.05"},
        {u"", 2, 0, "0.00"},         {u"12345", 2, 0, "123.45"}, {u"1.5", 2, 0, "1.50"},
        {u"1.2345", 2, 0, "1.2345"}, {u"1.2345", 2, 2, "1.23"},  {u".5", 2, 0, "0.50"},
        {u"0", 7, 4, "0.0000"},      {u"12999", 3, 2, "12.99"},  {u"123456789", 7, 4, "12.3456"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Utilities::ConvertToDecimal(c.wire, c.n, c.m), QString::fromLatin1(c.expected))
            << QString::fromUtf16(c.wire).toStdString();
}

TEST(PriceConversions, IndexValuesInHundredths)
{
    struct Case
    {
        const char16_t *text;
        const char *expected;
    };
    const Case cases[] = {
        {u"", "0.00"},        {u"0", "0.00"},        {u"7", "0.07"},         {u"42", "0.42"},          {u"567", "5.67"},
        {u"123.4", "123.40"}, {u"123.45", "123.45"}, {u"123.456", "123.45"}, {u"1234567", "12345.67"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Utilities::ConvertIndexToDecimal(c.text), QString::fromLatin1(c.expected));
}

TEST(PriceConversions, RoundOffPadsOrCuts)
{
    EXPECT_EQ(Utilities::RoundOff(u"12", 2), QStringLiteral("12.00"));
    EXPECT_EQ(Utilities::RoundOff(u"12.3456", 2), QStringLiteral("12.34"));
    EXPECT_EQ(Utilities::RoundOff(u"12.999", 2), QStringLiteral("12.99"));
    EXPECT_EQ(Utilities::RoundOff(u"12.3", 0), QStringLiteral("12.3"));
}

TEST(PriceConversions, FormatDecimalWritesTheShortestTextThenCuts)
{
    EXPECT_EQ(Utilities::FormatDecimal(12.999, 2), QStringLiteral("12.99"));
    EXPECT_EQ(Utilities::FormatDecimal(0.1 + 0.2, 2), QStringLiteral("0.30"));
    EXPECT_EQ(Utilities::FormatDecimal(-0.125, 2), QStringLiteral("-0.12"));
    EXPECT_EQ(Utilities::FormatDecimal(12.5, 4), QStringLiteral("12.5000"));
    EXPECT_EQ(Utilities::FormatDecimal(12, 0), QStringLiteral("12."));
    EXPECT_EQ(Utilities::FormatDecimal(1e21, 2), QStringLiteral("1000000000000000000000.00"));
    EXPECT_EQ(Utilities::FormatDecimal(0.0000001, 2), QStringLiteral("0.00"));
    EXPECT_EQ(Utilities::FormatDecimal(-0.0, 2), QStringLiteral("0.00"));
    EXPECT_EQ(Utilities::FormatDecimalFromString(u"7.1", 3), QStringLiteral("7.100"));
}

TEST(PriceConversions, RoundingHelpersRoundHalfUp)
{
    EXPECT_EQ(Utilities::roundToPrecision(2.5), 3);
    EXPECT_EQ(Utilities::roundToPrecision(-2.5), -2);
    EXPECT_EQ(Utilities::roundToPrecision(0.49999999999999994), 0);
    EXPECT_DOUBLE_EQ(Utilities::roundToPrecision(1.2345, 2), 1.23);
    EXPECT_EQ(Utilities::FormatDecimalRoundOff(12.999, 2), QStringLiteral("13.00"));
    EXPECT_EQ(Utilities::FormatDecimalRoundOff(0.125, 2), QStringLiteral("0.13"));
    EXPECT_EQ(Utilities::FormatDecimalRoundOff(-0.001, 2), QStringLiteral("0.00"));
    EXPECT_EQ(Utilities::FormatDecimalRoundOff(7, 0), QStringLiteral("7"));
}

TEST(PriceConversions, TypedPriceToWireRoundsTheBinaryProductHalfUp)
{
    EXPECT_EQ(Utilities::ConvertPriceToPaise(1.005, 100), 100);
    EXPECT_EQ(Utilities::ConvertPriceToPaise(1.255, 100), 125);
    EXPECT_EQ(Utilities::ConvertPriceToPaise(0.125, 100), 13);
    EXPECT_EQ(Utilities::ConvertPriceToPaise(1.5, 100), 150);
    EXPECT_EQ(Utilities::ConvertPriceToPaise(83.1234, 10000000), 831234000);
    EXPECT_EQ(Utilities::ConvertPriceToPaise(-0.125, 100), -12);
    EXPECT_EQ(Utilities::ConvertPriceToPaise(12.5, 0), 0);
}

TEST(PriceConversions, DecimalTextToWholeNumber)
{
    EXPECT_EQ(Utilities::convertToWholeNumber(u"1.5"), 150);
    EXPECT_EQ(Utilities::convertToWholeNumber(u".345"), 345);
    EXPECT_EQ(Utilities::convertToWholeNumber(u".5"), 50);
    EXPECT_EQ(Utilities::convertToWholeNumber(u"-1.5"), -150);
    EXPECT_EQ(Utilities::convertToWholeNumber(u"12"), 1200);
    EXPECT_EQ(Utilities::convertToWholeNumber(u"0.05", u"10000"), 500);
    EXPECT_EQ(Utilities::convertToWholeNumber(u"12.34", u"1"), 1234);
    EXPECT_EQ(Utilities::convertToWholeNumber(u""), 0);
    EXPECT_EQ(Utilities::convertToWholeNumberWithoutDecimal(u"83.25", 10000000), QStringLiteral("832500000"));
    EXPECT_EQ(Utilities::convertToWholeNumberWithoutDecimal(u"1500", 100), QStringLiteral("150000"));
}

TEST(PriceConversions, ConvertToFloatKeepsTwoDecimals)
{
    EXPECT_EQ(Utilities::ConvertToFloat(u"1", false), QStringLiteral("100"));
    EXPECT_EQ(Utilities::ConvertToFloat(u"1", true), QStringLiteral("1.00"));
    EXPECT_EQ(Utilities::ConvertToFloat(u"1.4", false), QStringLiteral("140"));
    EXPECT_EQ(Utilities::ConvertToFloat(u".5", true), QStringLiteral("0.50"));
    EXPECT_EQ(Utilities::ConvertToFloat(u"1.239", true), QStringLiteral("1.23"));
    EXPECT_EQ(Utilities::ConvertToFloat(u"", false), QStringLiteral("00"));
    EXPECT_EQ(Utilities::ConvertToFloat(u"1.2.3", false), QStringLiteral("120"));
    EXPECT_EQ(Utilities::ConvertToFloat(u"7.", true), QStringLiteral("7.00"));
}

TEST(PriceConversions, DecimalCountChecks)
{
    EXPECT_FALSE(Utilities::IsValidDecimalDigit(u"12.345", 2));
    EXPECT_TRUE(Utilities::IsValidDecimalDigit(u"12.34", 2));
    EXPECT_FALSE(Utilities::IsValidDecimalDigit(u"1.2.3", 2));
    EXPECT_TRUE(Utilities::IsValidDecimalDigit(u"12.", 0));
    EXPECT_TRUE(Utilities::IsValidDecimalDigit(u"", 0));
    EXPECT_FALSE(Utilities::DecDigitsBFX(u"1.2345", 3));
    EXPECT_TRUE(Utilities::DecDigitsBFX(u"1.234", 3));
}
