/*
 * Fixes the tables that translate order codes to screen texts and back: sides, order types,
 * validities, fill types, products, statuses and alert operators. Several of them are not
 * one-to-one, so a code turned into text and back may come out different or unknown. Some results
 * also depend on the segment or on static values in Constants, which the OrderVocabularySession
 * tests assign halfway through. In those tests the checks before an assignment rely on the
 * starting value, so their order matters.
 */
#include <gtest/gtest.h>

#include "common/Constants.h"
#include "common/Utilities.h"

namespace {

// The conversions that read the session globals.
using OrderVocabularySession = ::testing::Test;

} // namespace

TEST(OrderConversions, SidesAndPlainOrderTypes)
{
    EXPECT_EQ(Utilities::getOrderSideText(1), QStringLiteral("BUY"));
    EXPECT_EQ(Utilities::getOrderSideText(2), QStringLiteral("SELL"));
    EXPECT_EQ(Utilities::getOrderSideText(0), QString());
    // Four codes share the text "RL", but getOrderType turns "RL" back into 1, so 8, 9 and 10 do
    // not survive a round trip.
    for (int code : {1, 8, 9, 10})
        EXPECT_EQ(Utilities::getOrderTypeText(code, 9), QStringLiteral("RL")) << code;
    EXPECT_EQ(Utilities::getOrderTypeText(2, 1), QStringLiteral("RL MKT"));
    EXPECT_EQ(Utilities::getOrderTypeText(4, 1), QStringLiteral("SL MKT"));
    for (int code : {5, 6, 7, 13, 0})
        EXPECT_EQ(Utilities::getOrderTypeText(code, 1), QString()) << code;
    EXPECT_EQ(Utilities::getOrderType(u"RL"), 1);
    EXPECT_EQ(Utilities::getOrderType(u"SL MKT"), 4);
    EXPECT_EQ(Utilities::getOrderType(u"CA"), 11);
    // The texts are case-sensitive, and 0 stands for an unknown one.
    EXPECT_EQ(Utilities::getOrderType(u"rl"), 0);
    EXPECT_EQ(Utilities::getOrderType(u""), 0);
}

TEST_F(OrderVocabularySession, CallAuctionOrderTypes)
{
    // The segment decides the caption: code 11 is "CA" in segment 1 but "RL" in segment 3.
    EXPECT_EQ(Utilities::getOrderTypeText(11, 1), QStringLiteral("CA"));
    EXPECT_EQ(Utilities::getOrderTypeText(11, 3), QStringLiteral("RL"));
    // While the flag is off, code 12 has no text in segment 1 and "CB" has no code. Segment 15
    // shows "RL" with the flag on or off.
    EXPECT_EQ(Utilities::getOrderTypeText(12, 1), QString());
    EXPECT_EQ(Utilities::getOrderTypeText(12, 15), QStringLiteral("RL"));
    EXPECT_EQ(Utilities::getOrderType(u"CB"), 0);

    // Changes a static value that the conversions read on each call, so the same calls now answer
    // differently.
    Constants::NSECALLAUCTION2_ALLOWED = true;
    EXPECT_EQ(Utilities::getOrderTypeText(12, 1), QStringLiteral("CB"));
    EXPECT_EQ(Utilities::getOrderTypeText(12, 15), QStringLiteral("RL"));
    EXPECT_EQ(Utilities::getOrderType(u"CB"), 12);
}

TEST(OrderConversions, Validities)
{
    // Code 1 has two names: "EOSESS" for segment 3, "DAY" for segment 1 or when the segment is
    // left out. Code 4 reads "IOC" in segment 3 as well.
    EXPECT_EQ(Utilities::GetValidityName(1, 3), QStringLiteral("EOSESS"));
    EXPECT_EQ(Utilities::GetValidityName(1, 1), QStringLiteral("DAY"));
    EXPECT_EQ(Utilities::GetValidityName(1), QStringLiteral("DAY"));
    EXPECT_EQ(Utilities::GetValidityName(4, 3), QStringLiteral("IOC"));
    EXPECT_EQ(Utilities::GetValidityName(5, 3), QString());
    EXPECT_EQ(Utilities::GetValidityName(6), QStringLiteral("Fill or Kill"));
    EXPECT_EQ(Utilities::GetValidityName(10, 2), QStringLiteral("GTW"));
    for (int code : {11, 12, 0, -1})
        EXPECT_EQ(Utilities::GetValidityName(code), QString()) << code;

    struct Case
    {
        const char16_t *text;
        int code;
    };
    // Both names of code 1 lead back to 1, and "FOK" and "Fill or Kill" both give 6. "AON" and "AT
    // BEST" are known to the fill type conversion but not here, so they give -1, as does "day" in
    // lower case.
    const Case cases[] = {{u"EOSESS", 1},   {u"DAY", 1},          {u"EOTODY", 2}, {u"EOSTLM", 3}, {u"IOC", 4},
                          {u"FOK", 6},      {u"Fill or Kill", 6}, {u"FAK", 8},    {u"GTW", 10},   {u"AON", -1},
                          {u"AT BEST", -1}, {u"day", -1},         {u"", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(Utilities::GetValidityValue(c.text), c.code) << QString::fromUtf16(c.text).toStdString();

    // Takes the code as text and gives the same names as GetValidityName. A code without a name,
    // such as 9, gives empty text.
    EXPECT_EQ(Utilities::GetValidityNameFromIntString(u"8"), QStringLiteral("FAK"));
    EXPECT_EQ(Utilities::GetValidityNameFromIntString(u"9"), QString());
    EXPECT_EQ(Utilities::GetValidityNameFromIntString(u"2", 3), QStringLiteral("EOTODY"));
}

TEST(OrderConversions, FillTypesOnScreenAndOnTheWire)
{
    EXPECT_EQ(Utilities::getFillTypeValueFromText(u"AON"), QStringLiteral("1"));
    EXPECT_EQ(Utilities::getFillTypeValueFromText(u"FOK"), QStringLiteral("6"));
    EXPECT_EQ(Utilities::getFillTypeValueFromText(u"Fill or Kill"), QStringLiteral("6"));
    EXPECT_EQ(Utilities::getFillTypeValueFromText(u"FAK"), QStringLiteral("8"));
    EXPECT_EQ(Utilities::getFillTypeValueFromText(u"AT BEST"), QStringLiteral("2"));
    EXPECT_EQ(Utilities::getFillTypeValueFromText(u"Select"), QString());

    // The two directions use different codes for two of the types: "AON" is written as 1 but read
    // from 11, and "AT BEST" is written as 2 but read from 12. Feeding 1 or 2 back in gives empty
    // text, while 6 works both ways.
    EXPECT_EQ(Utilities::getFillTypeTextFromValue(u"1"), QString());
    EXPECT_EQ(Utilities::getFillTypeTextFromValue(u"2"), QString());
    EXPECT_EQ(Utilities::getFillTypeTextFromValue(u"11"), QStringLiteral("AON"));
    EXPECT_EQ(Utilities::getFillTypeTextFromValue(u"6"), QStringLiteral("FOK"));
    // The flag selects the long caption for the same code.
    EXPECT_EQ(Utilities::getFillTypeTextFromValue(u"6", true), QStringLiteral("Fill or Kill"));
    EXPECT_EQ(Utilities::getFillTypeTextFromValue(u"12"), QStringLiteral("AT BEST"));
    EXPECT_EQ(Utilities::getFillTypeTextFromValue(u""), QString());
}

TEST_F(OrderVocabularySession, ProductTextsFollowSegmentAndManagerVersion)
{
    // The same letter reads differently by segment: "M" is MARGIN in 1 and 9, OFS in 33 and
    // INTRADAY in 2. "D" changes between CARRYFORWARD and DELIVERY in the same way.
    EXPECT_EQ(Utilities::getProductTypeText(u"M", 1), QStringLiteral("MARGIN"));
    EXPECT_EQ(Utilities::getProductTypeText(u"M", 9), QStringLiteral("MARGIN"));
    EXPECT_EQ(Utilities::getProductTypeText(u"M", 33), QStringLiteral("OFS"));
    EXPECT_EQ(Utilities::getProductTypeText(u"M", 2), QStringLiteral("INTRADAY"));
    EXPECT_EQ(Utilities::getProductTypeText(u"D", 5), QStringLiteral("CARRYFORWARD"));
    EXPECT_EQ(Utilities::getProductTypeText(u"D", 31), QStringLiteral("DELIVERY"));
    // The AMO captions keep MARGIN and DELIVERY in segment 2, even though plain "M" reads INTRADAY
    // there at this point.
    EXPECT_EQ(Utilities::getProductTypeText(u"AM", 2), QStringLiteral("AMO MARGIN"));
    EXPECT_EQ(Utilities::getProductTypeText(u"AD", 2), QStringLiteral("AMO DELIVERY"));
    EXPECT_EQ(Utilities::getProductTypeText(u"MF", 1), QStringLiteral("MTF"));
    EXPECT_EQ(Utilities::getProductTypeText(u"PT", 1), QStringLiteral("PTST"));
    EXPECT_EQ(Utilities::getProductTypeText(u"MP", 1), QStringLiteral("MARGINPLUS"));
    EXPECT_EQ(Utilities::getProductTypeText(u"m", 1), QString());
    EXPECT_EQ(Utilities::getProductTypeText(u"", 1), QString());

    // With this manager version segment 2 changes to MARGIN and DELIVERY. Segment 33 keeps OFS, so
    // its caption does not depend on the version.
    Constants::strManagerVersion = Constants::C_S_MANAGER_VER_9105;
    EXPECT_EQ(Utilities::getProductTypeText(u"M", 2), QStringLiteral("MARGIN"));
    EXPECT_EQ(Utilities::getProductTypeText(u"D", 2), QStringLiteral("DELIVERY"));
    EXPECT_EQ(Utilities::getProductTypeText(u"M", 33), QStringLiteral("OFS"));
}

TEST_F(OrderVocabularySession, ProductCodesComparedWithTheCurrentCaptions)
{
    struct Case
    {
        const char16_t *text;
        const char *code;
    };
    // Several captions fold into one code, which loses the segment's wording: MARGIN, INTRADAY and
    // OFS all give "M". Turning a code back into its caption therefore needs the segment again.
    const Case cases[] = {{u"MARGIN", "M"},        {u"INTRADAY", "M"},
                          {u"OFS", "M"},           {u"DELIVERY", "D"},
                          {u"CARRYFORWARD", "D"},  {u"MTF", "MF"},
                          {u"MARGINPLUS", "MP"},   {u"PTST", "PT"},
                          {u"AMO MARGIN", "AM"},   {u"AMO INTRADAY", "AM"},
                          {u"AMO DELIVERY", "AD"}, {u"AMO CARRYFORWARD", "AD"},
                          {u"margin", ""},         {u"", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(Utilities::getShortProductTypeValue(c.text), QString::fromLatin1(c.code))
            << QString::fromUtf16(c.text).toStdString();

    // The caption is a changeable value, and both directions read it at the time of the call.
    // After the change the old word "MARGIN" no longer has a code.
    Constants::C_S_PRODUCTTYPE_MARGIN_TEXT = QStringLiteral("CASH N CARRY");
    EXPECT_EQ(Utilities::getShortProductTypeValue(u"CASH N CARRY"), QStringLiteral("M"));
    EXPECT_EQ(Utilities::getShortProductTypeValue(u"MARGIN"), QString());
    EXPECT_EQ(Utilities::getProductTypeText(u"M", 1), QStringLiteral("CASH N CARRY"));
}

TEST(OrderConversions, StatusesPreOpenKindsAndResponses)
{
    EXPECT_EQ(Utilities::getOrderStatus(1), QStringLiteral("CLIENT XMITTED"));
    EXPECT_EQ(Utilities::getOrderStatus(11), QStringLiteral("E.REJECT"));
    EXPECT_EQ(Utilities::getOrderStatus(20), QStringLiteral("OMS Modify Xmitted"));
    EXPECT_EQ(Utilities::getOrderStatus(22), QStringLiteral("Order Error"));
    // 22 is the highest code with a text here. 23 and 0 give empty text and no error.
    EXPECT_EQ(Utilities::getOrderStatus(23), QString());
    EXPECT_EQ(Utilities::getOrderStatus(0), QString());

    // Code 0 has a visible "-" here, unlike the order statuses, where 0 gives empty text.
    EXPECT_EQ(Utilities::getPreOrderStatus(0), QStringLiteral("-"));
    EXPECT_EQ(Utilities::getPreOrderStatus(5), QStringLiteral("PCA-MKT"));
    EXPECT_EQ(Utilities::getPreOrderStatus(6), QStringLiteral("PCA-LMT"));
    EXPECT_EQ(Utilities::getPreOrderStatus(3), QStringLiteral("SPO-LMT"));

    // Three response codes share one text, so the caption alone does not tell them apart.
    for (int code : {4, 5, 6})
        EXPECT_EQ(Utilities::getOrderResponseType(code), QStringLiteral("Rejected")) << code;
    EXPECT_EQ(Utilities::getOrderResponseType(2), QStringLiteral("Modify Confirmed"));
    EXPECT_EQ(Utilities::getOrderResponseType(0), QString());
    EXPECT_EQ(Utilities::getOrderResponseType(7), QString());
}

TEST(OrderConversions, OrderSources)
{
    // Case matters in these one-letter codes: "P" and "p" are different sources.
    EXPECT_EQ(Utilities::getUserRemarks(u"P"), QStringLiteral("ZE Zorira"));
    EXPECT_EQ(Utilities::getUserRemarks(u"p"), QStringLiteral("API Mobile"));
    EXPECT_EQ(Utilities::getUserRemarks(u"L"), QStringLiteral("PELMO"));
    EXPECT_EQ(Utilities::getUserRemarks(u"A"), QStringLiteral("ADMIN"));
    EXPECT_EQ(Utilities::getUserRemarks(u"Q"), QString());
    EXPECT_EQ(Utilities::getUserRemarks(u""), QString());
}

TEST(OrderConversions, AlertParametersAndOperators)
{
    EXPECT_EQ(Utilities::getParamString(u"24"), QStringLiteral("Use Value"));
    EXPECT_EQ(Utilities::getParamString(u"11"), QStringLiteral("Open Interest % Change"));
    EXPECT_EQ(Utilities::getParamString(u"0"), QStringLiteral("Last Traded Price"));
    // Unknown input gives the four-letter word "null", not a null QString, so isNull or isEmpty
    // would not detect it. Empty and non-numeric texts end up the same way.
    EXPECT_EQ(Utilities::getParamString(u"25"), QStringLiteral("null"));
    EXPECT_EQ(Utilities::getParamString(u""), QStringLiteral("null"));
    EXPECT_EQ(Utilities::getParamString(u"x"), QStringLiteral("null"));
    EXPECT_EQ(Utilities::getOperatorString(u"0"), QStringLiteral(">="));
    EXPECT_EQ(Utilities::getOperatorString(u"4"), QStringLiteral("="));
    EXPECT_EQ(Utilities::getOperatorString(u"5"), QStringLiteral("null"));
    // The reverse of getOperatorString. The operator must be spelled exactly, so "=>" is unknown
    // although ">=" exists.
    EXPECT_EQ(Utilities::getOperatorID(u"<"), QStringLiteral("3"));
    EXPECT_EQ(Utilities::getOperatorID(u"=>"), QStringLiteral("null"));
}
