/*
 * Checks the lookups that turn segment ids, mapped ids, exchange names and market names into one
 * another, and the two permission checks built on them. The lookups need no user and are called
 * directly. The permission checks read their lists from the current SessionUser, so those tests
 * register a stub and fill in its lists first. Unknown ids come back as -1 and unknown names as an
 * empty string.
 */
#include <gtest/gtest.h>

#include "common/AllowedListsSource.h"
#include "common/Constants.h"
#include "common/SessionUser.h"
#include "common/Utilities.h"

namespace {

// Answers each getter from a public field, so a test sets a list by assigning it. The two optional
// fields keep "no list" apart from "an empty list".
class StubUser : public AllowedListsSource
{
public:
    QList<int> aExchangeAllowed;
    std::optional<QList<int>> aLoginAllowed;
    std::optional<QStringList> aProducts;

    QList<int> getExchangeAllowed() const override { return aExchangeAllowed; }
    std::optional<QList<int>> getLoginAllowed() const override { return aLoginAllowed; }
    std::optional<QStringList> getCRPProductAllowedForUser() const override { return aProducts; }
};

// GoogleTest builds a new fixture for each TEST_F, so lists set by one test do not carry over to
// the next.
class LoggedInUser : public ::testing::Test
{
protected:
    // Registers the address of the member, not a copy, so a list that a test assigns after SetUp
    // is the one the checks read.
    void SetUp() override { SessionUser::setCurrent(&user); }
    StubUser user;
};

} // namespace

TEST(SegmentConversions, ExchangeNames)
{
    EXPECT_EQ(Utilities::getExchangeName(1), QStringLiteral("NSE"));
    EXPECT_EQ(Utilities::getExchangeName(22), QStringLiteral("DGCX"));
    EXPECT_EQ(Utilities::getExchangeName(26), QStringLiteral("BFX"));
    EXPECT_EQ(Utilities::getExchangeName(27), QStringLiteral("BA"));
    EXPECT_EQ(Utilities::getExchangeName(33), QStringLiteral("NSE-OTS"));
    EXPECT_EQ(Utilities::getExchangeName(39), QStringLiteral("BSECDS"));
    // Ids inside the range can be unnamed too: 28 lies between named ids and still gives an empty
    // name.
    for (int id : {28, 0, 17, 19, -1, 40})
        EXPECT_EQ(Utilities::getExchangeName(id), QString()) << id;
}

TEST(SegmentConversions, MappedIdsBothWays)
{
    EXPECT_EQ(Utilities::getMappedMarketSegmentId(12), 1025);
    EXPECT_EQ(Utilities::getMappedMarketSegmentId(33), 536870912);
    EXPECT_EQ(Utilities::getMappedMarketSegmentId(28), 2097153);
    EXPECT_EQ(Utilities::getMappedMarketSegmentId(3), 8);
    EXPECT_EQ(Utilities::getMappedMarketSegmentId(17), -1);

    EXPECT_EQ(Utilities::getNormalMarketSegmentId(1025), 12);
    EXPECT_EQ(Utilities::getNormalMarketSegmentId(2097152), 27);
    EXPECT_EQ(Utilities::getNormalMarketSegmentId(8), 3);
    // The reverse lookup covers less than the forward one: 33 maps to 536870912 and 28 to 2097153,
    // yet neither number leads back to its segment.
    for (int mapped : {65536, 65537, 262144, 262145, 536870912, 2097153, 3, 0, -1})
        EXPECT_EQ(Utilities::getNormalMarketSegmentId(mapped), -1) << mapped;

    // Every segment with a reverse row comes back to itself.
    for (const auto &segment : Utilities::segmentTable()) {
        // A row without bReverse must give exactly -1, not some other segment that happens to
        // share its mapped id.
        const int back = Utilities::getNormalMarketSegmentId(Utilities::getMappedMarketSegmentId(segment.iMarketSegmentId));
        EXPECT_EQ(back, segment.bReverse ? segment.iMarketSegmentId : -1) << segment.iMarketSegmentId;
    }
}

TEST(SegmentConversions, ExchangeNameFromMappedId)
{
    // The name is that of the segment the mapped id leads back to: 2097152 gives 27, and 27 is
    // "BA". Where there is no way back, as for 262144, the name is empty.
    EXPECT_EQ(Utilities::getExchangeNameFromMapMktSegId(2097152), QStringLiteral("BA"));
    EXPECT_EQ(Utilities::getExchangeNameFromMapMktSegId(524288), QStringLiteral("DFM"));
    EXPECT_EQ(Utilities::getExchangeNameFromMapMktSegId(16), QStringLiteral("MCX"));
    EXPECT_EQ(Utilities::getExchangeNameFromMapMktSegId(262144), QString());
    EXPECT_EQ(Utilities::getExchangeNameFromMapMktSegId(65537), QString());
}

TEST(SegmentConversions, PickerTextsAreComparedExactly)
{
    // The whole picker text is the key, so "NSE" finds nothing even though it is the exchange name
    // of id 1. Case and a leading space count as well.
    EXPECT_EQ(Utilities::getMarketSegmentIDfromExchangeName(u"NSECDS FUTURES"), 13);
    EXPECT_EQ(Utilities::getMarketSegmentIDfromExchangeName(u"BSECDS FUTURES"), 38);
    EXPECT_EQ(Utilities::getMarketSegmentIDfromExchangeName(u"BA"), 27);
    EXPECT_EQ(Utilities::getMarketSegmentIDfromExchangeName(u"NSE-OTS"), 33);
    EXPECT_EQ(Utilities::getMarketSegmentIDfromExchangeName(u"NSE"), -1);
    EXPECT_EQ(Utilities::getMarketSegmentIDfromExchangeName(u"nse cash"), -1);
    EXPECT_EQ(Utilities::getMarketSegmentIDfromExchangeName(u" NSE CASH"), -1);
    // Spot segments have no picker text, so the empty text names none of them.
    EXPECT_EQ(Utilities::getMarketSegmentIDfromExchangeName(u""), -1);
}

TEST(SegmentConversions, MarketNames)
{
    // The second argument can change the name given to the same market: 12 is "SPOS Matching" with
    // 200 and "PCA Matching" with 202. It may be left out, and then 10 reads "SPOS PreOpen"
    // instead of "PCA".
    EXPECT_EQ(Utilities::GetMarketName(10, 200), QStringLiteral("PCA"));
    EXPECT_EQ(Utilities::GetMarketName(10), QStringLiteral("SPOS PreOpen"));
    EXPECT_EQ(Utilities::GetMarketName(12, 200), QStringLiteral("SPOS Matching"));
    EXPECT_EQ(Utilities::GetMarketName(12, 202), QStringLiteral("PCA Matching"));
    EXPECT_EQ(Utilities::GetMarketName(13, 202), QStringLiteral("SPOS Continuos"));
    EXPECT_EQ(Utilities::GetMarketName(6), QStringLiteral("PL Normal"));
    EXPECT_EQ(Utilities::GetMarketName(8), QString());
    EXPECT_EQ(Utilities::GetMarketName(0), QString());
}

TEST_F(LoggedInUser, ExchangeAllowedTakesTheMappedId)
{
    // The text is looked up in the list as it stands, with no mapping, and text that is not a
    // number is refused.
    user.aExchangeAllowed = {1, 2, 1048576};
    EXPECT_TRUE(Utilities::validateExchangeAllowed(u"1048576"));
    EXPECT_TRUE(Utilities::validateExchangeAllowed(u"2"));
    EXPECT_FALSE(Utilities::validateExchangeAllowed(u"32"));
    EXPECT_FALSE(Utilities::validateExchangeAllowed(u""));
    EXPECT_FALSE(Utilities::validateExchangeAllowed(u"abc"));
}

TEST_F(LoggedInUser, LoginAllowedMapsTheSegmentIdItself)
{
    // This list holds mapped ids while the argument is a segment id, the reverse of the exchange
    // check. So "5" passes through its mapped id 16, while "16" is refused although that number is
    // in the list. "17" has no mapped id (-1) and is refused too.
    user.aLoginAllowed = QList<int>{1, 16};
    EXPECT_TRUE(Utilities::validateLoginAllowed(u"1"));
    EXPECT_TRUE(Utilities::validateLoginAllowed(u"5"));
    EXPECT_FALSE(Utilities::validateLoginAllowed(u"16"));
    EXPECT_FALSE(Utilities::validateLoginAllowed(u"x"));
    EXPECT_FALSE(Utilities::validateLoginAllowed(u"17"));
}

TEST_F(LoggedInUser, NoLoginAllowedListRefuses)
{
    // A missing list and an empty one are different states, but both must refuse.
    user.aLoginAllowed.reset();
    EXPECT_FALSE(Utilities::validateLoginAllowed(u"1"));
    user.aLoginAllowed = QList<int>{};
    EXPECT_FALSE(Utilities::validateLoginAllowed(u"1"));
}

TEST(SegmentConversions, NobodyLoggedInAllowsNothing)
{
    // An ASSERT, because with a user still registered the two checks below would test something
    // else.
    ASSERT_EQ(SessionUser::current(), nullptr);
    EXPECT_FALSE(Utilities::validateExchangeAllowed(u"1"));
    EXPECT_FALSE(Utilities::validateLoginAllowed(u"1"));
}
