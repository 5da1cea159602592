/*
 * Parses login replies with the application's section parsers plugged in and checks where each
 * section ends up: profiles on the user, market status and order book on the application object.
 * The fixture builds a reply, logs a user in, makes that user current and then processes the reply
 * text. The failing cases check that a parse which throws leaves neither a successful login nor
 * half-built tables behind.
 */
#include <gtest/gtest.h>

#include "app/TavixCB.h"
#include "app/ApplicationLoginSections.h"
#include "bl/trading/OrderListManager.h"
#include "bl/trading/Profile.h"
#include "bl/user/MessageManager.h"
#include "common/SessionUser.h"
#include "support/OfflineServices.h"
#include "support/SessionFixture.h"
#include "support/TestHelpers.h"

namespace {

using C = Constants;
using Rows = QList<QStringList>;

// The login reply parsed with the application's section parsers in place.
class ApplicationSections : public standin::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // The parsers must be attached before a reply is processed. The base SetUp runs first, and
        // the default reply built here is adjusted by individual tests before they parse.
        link.sections = &sections;
        reply.marketStatus = QStringLiteral("1=3|38=1$85=1|38=7$85=2");
        reply.orders = {QStringLiteral("64=-23|28=G7|10=7|1=1|7=22|31=ABC|32=EQ|43=EQUITIES|12=100|250=100|368=M|72=1"
                                       "|11=1|14=10005|16=1|20=5")};
    }
    void TearDown() override
    {
        // The current-user pointer is cleared before the base teardown, so it does not go on
        // pointing at this test's user.
        SessionUser::setCurrent(nullptr);
        SessionFixture::TearDown();
    }
    // A fresh user, current for the allowed-segment checks, given the reply.
    User &parse()
    {
        User &user = login();
        SessionUser::setCurrent(&user);
        user.processLoginResponse(reply.text());
        return user;
    }

    TavixCB app{standin::offlineServices()};
    ApplicationLoginSections sections;
    standin::LoginReplyFixture reply;
};

} // namespace

TEST_F(ApplicationSections, ProfileRowsBecomeProfilesInReplyOrder)
{
    // Fields of a row are separated by bars and those of a scrip by dollar signs. Field 36 agrees
    // with the scrips that follow: 1 in the first row, which has one scrip, and 0 in the second,
    // which has none. The second row also carries 61=2, and its id P2 becomes the default.
    reply.profiles = {QStringLiteral("83=P1|84=Main|36=1|1=1$7=22$31=ACC"), QStringLiteral("61=2|83=P2|84=Second|36=0")};
    User &user = parse();
    ASSERT_TRUE(user.isLogonSuccess());
    ASSERT_EQ(user.getProfileList().size(), 2);
    // The list hands out a base type, so the cast is needed to reach the scrips, and it also
    // proves that a real Profile was built.
    const auto first = std::dynamic_pointer_cast<Profile>(user.getProfileList().at(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getProfileName(), QStringLiteral("Main"));
    ASSERT_EQ(first->getScripList()->size(), 1);
    EXPECT_EQ(first->getScripList()->at(0)->getTokenNo(), 22);
    EXPECT_EQ(user.getProfileList().at(1)->getProfileId(), QStringLiteral("P2"));
    // The marked profile opens first, and the count at login is the list's.
    EXPECT_EQ(user.getDefaultProfileId(), QStringLiteral("P2"));
    EXPECT_EQ(user.getPrevNosofProfile(), 2);
    EXPECT_TRUE(user.getUnparsedProfileRows().isEmpty());
}

TEST_F(ApplicationSections, BrokenProfileRowFailsTheLogin)
{
    // Field 36 says nine but one scrip follows, so the row is rejected. The steps of parse are
    // written out here so that the user is still at hand after the exception.
    reply.profiles = {QStringLiteral("83=P1|84=Main|36=9|1=1$7=22")};
    User &user = login();
    SessionUser::setCurrent(&user);
    EXPECT_THROW(user.processLoginResponse(reply.text()), std::exception);
    EXPECT_FALSE(user.isLogonSuccess());
}

TEST_F(ApplicationSections, MarketStatusAndBookRowsReachTheirOwners)
{
    User &user = parse();
    ASSERT_TRUE(user.isLogonSuccess());
    ASSERT_TRUE(app.hMarketStatus.has_value());
    // The reply holds two status entries, but the table gets one row, from 38=1$85=1.
    EXPECT_EQ(app.alMarketStatus, (Rows{{"BSE EQUITY", "Normal", "Open"}}));
    EXPECT_FALSE(user.getUnparsedMarketStatus().has_value());
    EXPECT_TRUE(user.getUnparsedOrderRows().isEmpty());
    ASSERT_TRUE(app.oOrderList);
    EXPECT_EQ(app.oOrderList->getOrderList()->count(), 1);

    // A pushed 110 goes the same way.
    link.oMessageManager->processMessage(QStringLiteral("63=QV3.0|64=110|65=30|66=09:08:00|1=3|38=1$85=2"));
    // The same segment now comes with 85=2, which turns "Open" into "Close" and replaces the row
    // instead of adding one.
    EXPECT_EQ(app.alMarketStatus, (Rows{{"BSE EQUITY", "Normal", "Close"}}));
    EXPECT_FALSE(user.getUnparsedMarketStatus().has_value());
}

TEST_F(ApplicationSections, FailedParseDropsTheTableItMade)
{
    User &user = login();
    SessionUser::setCurrent(&user);
    // The sockets cannot open: the parse fails after the market-status row.
    link.bFailSocketInitiation = true;
    EXPECT_THROW(user.processLoginResponse(reply.text()), std::exception);
    EXPECT_FALSE(user.isLogonSuccess());
    // Both tables belong to the application and not to the user, so a failed login has to remove
    // them explicitly.
    EXPECT_FALSE(app.hMarketStatus.has_value());
    EXPECT_TRUE(app.alMarketStatus.isEmpty());
    EXPECT_FALSE(app.oOrderList) << "the book the failed parse started is dropped";
}
