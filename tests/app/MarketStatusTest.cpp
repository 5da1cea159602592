/*
 * Feeds market status messages to Market and checks the table, the display rows and the change
 * event that come out of them. A message names a segment in field 1, then gives sessions with
 * their type in 38, their flag in 85 and sometimes an auction in 453. Market looks up what the
 * current user may trade, fills hMarketStatus by segment and session key, rebuilds alMarketStatus
 * and announces the change on the stage. The current user and the stage must therefore be in place
 * before a message is passed in.
 */
#include <gtest/gtest.h>

#include "app/TavixCB.h"
#include "bl/trading/Market.h"
#include "common/AllowedListsSource.h"
#include "common/CustomEventBL.h"
#include "common/EventTarget.h"
#include "common/SessionUser.h"
#include "support/OfflineServices.h"
#include "support/LogWatch.h"
#include "support/TestHelpers.h"

namespace {

// Gives the segments a test puts into aMapped; the other two lists are reported as absent, not as
// empty.
class AllowedSegments : public AllowedListsSource
{
public:
    QList<int> aMapped;
    QList<int> getExchangeAllowed() const override { return aMapped; }
    std::optional<QList<int>> getLoginAllowed() const override { return std::nullopt; }
    std::optional<QStringList> getCRPProductAllowedForUser() const override { return std::nullopt; }
};

using Rows = QList<QStringList>;

// The application object with a plain stage and a user allowed NSE cash and derivatives, BSE
// cash, MCX and MCX-SX cash (mapped 1, 2, 8, 16, 512).
class MarketStatus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        user.aMapped = {1, 2, 8, 16, 512};
        SessionUser::setCurrent(&user);
        app.stage = &stage;
        // Counts the announcements, so a test can tell a message that was ignored from one that
        // led to the same rows.
        EventTarget::addEventListener(&stage, CustomEventBL::MARKET_STATUS_CHANGE, [this](CustomEventBL &) { ++iChanges; });
    }

    // Both keys are decimal strings. An unknown segment or key gives a null pointer, whereas a
    // known session without data gives a blank entry, so check the table's size or contents before
    // following the pointer. hMarketStatus must already hold a value.
    std::shared_ptr<Market> entry(int iSegment, int iKey) const
    {
        return app.hMarketStatus->value(QString::number(iSegment)).value(QString::number(iKey));
    }

    AllowedSegments user;
    TavixCB app{standin::offlineServices()};
    QObject stage;
    int iChanges = 0;
};

} // namespace

TEST_F(MarketStatus, OneNormalRecordOfBseCash)
{
    // Segment 3 gets type 1 with flag 1, which lands under key 0 as "Normal" and is shown as
    // "Open".
    Market::setMarketStatusData(QStringLiteral("64=110|1=3|38=1$85=1"));
    ASSERT_TRUE(app.hMarketStatus.has_value());
    const Market::SessionTable table = app.hMarketStatus->value(QStringLiteral("3"));
    ASSERT_EQ(table.size(), 7);
    EXPECT_EQ(entry(3, 0)->sMarketSegId, QStringLiteral("3"));
    EXPECT_EQ(entry(3, 0)->sMarketType, QStringLiteral("Normal"));
    EXPECT_EQ(entry(3, 0)->iFlag, 1);
    // The six other sessions of this segment exist as blank entries, not as missing ones.
    for (int key = 1; key <= 6; ++key)
        EXPECT_TRUE(entry(3, key)->isBlank()) << key;
    EXPECT_EQ(app.alMarketStatus, (Rows{{"BSE EQUITY", "Normal", "Open"}}));
    EXPECT_EQ(iChanges, 1);
}

TEST_F(MarketStatus, SessionKeysBySegmentTypeAndAuction)
{
    // In segment 3 the auction field decides the key: type 10 with 453=200 goes to key 5, and type
    // 12 goes to key 3 without an auction but to key 6 with 453=202. Type 13 goes to key 4. Key 2
    // stays blank, as no type 10 comes without an auction.
    Market::setMarketStatusData(QStringLiteral("1=3|38=10$85=1$453=200|38=12$85=2|38=12$85=1$453=202|38=13$85=5"
                                               "|1=15|38=10$85=1$453=200|1=33|38=1$85=1|1=5|38=7$85=1|38=99$85=1"));
    EXPECT_EQ(entry(3, 5)->sMarketType, QStringLiteral("PCA"));
    EXPECT_TRUE(entry(3, 2)->isBlank());
    EXPECT_EQ(entry(3, 3)->sMarketType, QStringLiteral("SPOS Matching"));
    EXPECT_EQ(entry(3, 3)->iFlag, 2);
    EXPECT_EQ(entry(3, 6)->sMarketType, QStringLiteral("PCA Matching"));
    EXPECT_EQ(entry(3, 4)->sMarketType, QStringLiteral("SPOS Continuos"));
    // The same type 10 with 453=200 falls back to key 2 here, because this segment has five
    // sessions and no PCA ones.
    EXPECT_EQ(entry(15, 2)->sMarketType, QStringLiteral("SPOS PreOpen"));
    EXPECT_EQ(app.hMarketStatus->value(QStringLiteral("15")).size(), 5);
    // Segments the user may not trade get no table; an unknown type fills nothing.
    EXPECT_FALSE(app.hMarketStatus->contains(QStringLiteral("33")));
    // Two sessions, Normal and AMO. Type 99 neither fills one nor adds a third.
    EXPECT_EQ(app.hMarketStatus->value(QStringLiteral("5")).size(), 2);
    EXPECT_EQ(entry(5, 1)->sMarketType, QStringLiteral("AMO"));
    EXPECT_TRUE(entry(5, 0)->isBlank());
}

TEST_F(MarketStatus, EachSegmentFieldStartsItsSegmentAfresh)
{
    Market::setMarketStatusData(QStringLiteral("1=3|38=1$85=1|38=10$85=1"));
    // Holding the old entry keeps it alive, so its address cannot be reused and the comparison
    // below is a true one.
    const std::shared_ptr<Market> amo = entry(3, 1);
    // The normal session is not repeated in this message, so it becomes blank and the open AMO
    // session supplies the row.
    Market::setMarketStatusData(QStringLiteral("64=110|1=3|38=7$85=1"));
    EXPECT_TRUE(entry(3, 0)->isBlank());
    EXPECT_TRUE(entry(3, 2)->isBlank());
    EXPECT_EQ(entry(3, 1)->sMarketType, QStringLiteral("AMO"));
    EXPECT_NE(entry(3, 1), amo) << "a new table, not the old one refilled";
    EXPECT_EQ(app.alMarketStatus, (Rows{{"BSE EQUITY", "AMO", "Open"}}));
    EXPECT_EQ(iChanges, 2);
}

TEST_F(MarketStatus, DisplayRowRulesTable)
{
    struct Case
    {
        const char *message;
        Rows rows;
    };
    // A blank session counts as absent. A closed AMO without a normal session gives no row at all,
    // while an AMO in post-closing wins even over an open normal market. In BSE cash a matching
    // session takes the place of its pre-open one, so types 10 and 12 together give one row.
    const Case cases[] = {
        // NSE derivatives: extended market when open, else AMO when open, else the normal market.
        {"1=2|38=2$85=1|38=7$85=1|38=1$85=1", {{"NSE DERIVATIVES", "Extended Market", "Open"}}},
        {"1=2|38=2$85=2|38=7$85=1|38=1$85=1", {{"NSE DERIVATIVES", "AMO", "Open"}}},
        {"1=2|38=2$85=2|38=7$85=2|38=1$85=1", {{"NSE DERIVATIVES", "Normal", "Open"}}},
        // AMO "Close" replaces the normal market only while that is in post-closing.
        {"1=1|38=1$85=4|38=7$85=2", {{"NSE EQUITY", "AMO", "Close"}}},
        {"1=1|38=1$85=2|38=7$85=2", {{"NSE EQUITY", "Normal", "Close"}}},
        {"1=1|38=1$85=0|38=7$85=2", {{"NSE EQUITY", "Normal", "Pre-Open"}}},
        {"1=1|38=7$85=2", {}},
        {"1=1|38=1$85=1|38=7$85=4", {{"NSE EQUITY", "AMO", "Post Closing"}}},
        // BSE cash: the special sessions end the first row and fill rows 2 and 3.
        {"1=3|38=1$85=1|38=12$85=2", {{"BSE EQUITY", "Normal", "Open"}, {"BSE EQUITY", "SPOS PreOpen", "Close"}}},
        {"1=3|38=10$85=1|38=12$85=1", {{"BSE EQUITY", "SPOS Matching", "Open"}}},
        {"1=3|38=10$85=2|38=13$85=1", {{"BSE EQUITY", "SPOS Continuos", "Open"}}},
        {"1=3|38=1$85=1|38=10$85=1$453=200|38=12$85=2$453=202",
         {{"BSE EQUITY", "Normal", "Open"}, {"BSE EQUITY", "PCA", "Close"}}},
        {"1=3|38=10$85=1$453=200|38=12$85=1$453=202", {{"BSE EQUITY", "PCA Matching", "Open"}}},
        {"1=15|38=1$85=1|38=10$85=1", {{"MCXSX CASH", "Normal", "Open"}, {"MCXSX CASH", "SPOS PreOpen", "Open"}}},
    };
    for (const Case &c : cases) {
        // Dropping the table keeps the segments of earlier cases out of the rows; otherwise the
        // NSE derivatives row would still be there in the NSE cash cases.
        app.hMarketStatus.reset();
        Market::setMarketStatusData(QString::fromUtf8(c.message));
        EXPECT_EQ(app.alMarketStatus, c.rows) << c.message;
    }
}

TEST_F(MarketStatus, StatusTextOfAnEntry)
{
    struct Case
    {
        const char *segment;
        const char *type;
        int flag;
        const char *status;
    };
    // The flag alone does not settle the text. Flag 0 is "Pre-Open" in segment 3 but "Unavailable"
    // in segment 5, and flag 3 has a text for the normal session of segment 32 but none for AMO in
    // segment 3. Flag 5 reads as "Close", like 2, and unknown or negative flags give
    // "Unavailable".
    const Case cases[] = {
        {"5", "Normal", 0, "Unavailable"},  {"3", "Normal", 0, "Pre-Open"},     {"32", "Normal", 3, "Pre-Open-Ended"},
        {"3", "AMO", 3, "Unavailable"},     {"3", "Normal", 1, "Open"},         {"3", "Normal", 2, "Close"},
        {"3", "Normal", 5, "Close"},        {"3", "Normal", 4, "Post Closing"}, {"3", "Normal", 9, "Unavailable"},
        {"3", "Normal", -2, "Unavailable"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Market(QString::fromUtf8(c.segment), QString::fromUtf8(c.type), c.flag).GetMarketStatus(),
                  QString::fromUtf8(c.status))
            << c.segment << " " << c.type << " " << c.flag;
    // A flag of -1 marks an entry as blank even though its segment and type are set.
    const Market blank(QStringLiteral("3"), QStringLiteral("Normal"), -1);
    EXPECT_TRUE(blank.isBlank());
    EXPECT_EQ(blank.GetMarketStatus(), QStringLiteral("Unavailable"));
    EXPECT_TRUE(Market().isBlank());
}

TEST_F(MarketStatus, QueriesReadOnlyTheTable)
{
    // The queries take the segment as an argument and ignore the object's own fields, so a blank
    // entry will do.
    const Market query;
    for (int segment : {3, 15}) {
        // Before the first message there is no table, and the answers are fixed: "Open" for the
        // normal market and "Close" for the special sessions.
        EXPECT_EQ(query.getMarketStatus(segment), QStringLiteral("Open"));
        EXPECT_EQ(query.getSPMarketStatus(segment), QStringLiteral("Close"));
        EXPECT_EQ(query.getPCAMarketStatus(segment), QStringLiteral("Close"));
        EXPECT_EQ(query.getP0MarketStatus(segment), QStringLiteral("Close"));
    }
    // Segment 3 has an open AMO beside a normal market in pre-open, so AMO is the answer. Segment
    // 15 gets a closed type 13 and nothing else.
    Market::setMarketStatusData(QStringLiteral("1=3|38=1$85=0|38=7$85=1|38=10$85=1|38=10$85=1$453=200|1=15|38=13$85=2"));
    EXPECT_EQ(query.getMarketStatus(3), QStringLiteral("AMO"));
    EXPECT_EQ(query.getSPMarketStatus(3), QStringLiteral("Open"));
    EXPECT_EQ(query.getPCAMarketStatus(3), QStringLiteral("Open"));
    EXPECT_EQ(query.getP0MarketStatus(3), QStringLiteral("Open"));
    // Its normal session is blank, and the answer is still "Open".
    EXPECT_EQ(query.getMarketStatus(15), QStringLiteral("Open"));
    EXPECT_EQ(query.getSPMarketStatus(15), QStringLiteral("Close"));
    // Once the table exists, a segment without PCA sessions answers with an empty text, not with
    // the "Close" given before.
    EXPECT_EQ(query.getPCAMarketStatus(15), QString());
    EXPECT_EQ(query.getP0MarketStatus(15), QString());
    // Any entry answers from the table.
    EXPECT_EQ(entry(15, 4)->getMarketStatus(3), QStringLiteral("AMO"));
}

TEST_F(MarketStatus, RepliesOfTheRequest)
{
    Market::successResponse(QStringLiteral("1=3|38=1$85=1"));
    EXPECT_EQ(iChanges, 1);
    Market::successResponse(QStringLiteral("1"));
    EXPECT_EQ(iChanges, 1) << "a failure reply changes nothing";
    // The code brings no new data, so the rows come out the same and the second announcement is
    // the visible effect.
    Market::successResponse(QStringLiteral("-102"));
    EXPECT_EQ(iChanges, 2) << "another reply code rebuilds the rows";
    EXPECT_EQ(app.alMarketStatus, (Rows{{"BSE EQUITY", "Normal", "Open"}}));
}

TEST_F(MarketStatus, WithoutAUserNothingIsAnnounced)
{
    // Set up before the messages, so that it is already listening when the second one finds no
    // user.
    standin::ExpectWarning noUser(QStringLiteral("no user logged in"));
    Market::setMarketStatusData(QStringLiteral("1=3|38=1$85=1"));
    SessionUser::setCurrent(nullptr);
    // Segment 1 is among those this user may trade, so its absence from the table comes from the
    // missing user and not from the allowed list.
    Market::setMarketStatusData(QStringLiteral("1=1|38=1$85=1"));
    EXPECT_EQ(iChanges, 1);
    EXPECT_EQ(app.alMarketStatus, (Rows{{"BSE EQUITY", "Normal", "Open"}}));
    EXPECT_FALSE(app.hMarketStatus->contains(QStringLiteral("1")));
}
