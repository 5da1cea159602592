/*
 * Runs the account screens' logic against a scripted broker after a login, from the request sent
 * to the state shown. The fixture installs the standard report answers and logs on; a test may
 * then queue a special answer or replace a standing one before it triggers a request. Answers
 * arrive through the event loop, so each test waits for a visible change of state and then checks
 * values, messages and the requests recorded by the broker. The last two tests cover an answer
 * that ends the session.
 */
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "support/BrokerScreenFixture.h"
#include "support/LoginScreenStandIn.h"
#include "support/ReportDesk.h"
#include "ui/account/FundsViewGCB.h"
#include "ui/account/HoldingsGCB.h"
#include "ui/account/PurcahsePowerGCB.h"

namespace {

using C = Constants;
using standin::ReportDesk;

// The account screens after a Lite login, asking the scripted broker.
class AccountScreensSession : public standin::BrokerScreenTest
{
protected:
    // The answers are installed before the base class starts up, so they are in place for whatever
    // it sends. A failed login is a fatal failure in SetUp, and the test body is then not run.
    void SetUp() override
    {
        ReportDesk::install(broker);
        BrokerScreenTest::SetUp();
        ASSERT_TRUE(logOnLite());
    }
};

TEST_F(AccountScreensSession, FundsViewAsksForPeriodicitiesThenForTheChosenOne)
{
    FundsViewGCB screen;
    screen.FundsView_creationCompleteHandler();
    // Busy is set as soon as the request goes out, before the event loop has run. The waits on
    // !busy() further down rely on that, as they would otherwise return at once.
    EXPECT_TRUE(screen.busy());
    EXPECT_FALSE(screen.controlsEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.controlsEnabled(); }, 5000));
    EXPECT_EQ(screen.periodicities()->count(), 2);

    // Chooses by index. The second entry carries the data value 2, and that value, not the index
    // 1, must appear in the request checked below.
    screen.choosePeriodicity(1);
    screen.btnSelectFundsView_clickHandler();
    EXPECT_TRUE(screen.busy());
    // While the answer is awaited the screen must not claim to be empty, although the message text
    // is already set.
    EXPECT_FALSE(screen.noData());
    EXPECT_EQ(screen.noDataMessage(), QStringLiteral("No data found."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.busy(); }, 5000));
    EXPECT_EQ(screen.fundsLines()->count(), 2);
    EXPECT_TRUE(screen.hasData());
    // value(0) gives an empty string when no request was recorded, so the check fails cleanly
    // instead of reading past the end.
    const QString sRequest = broker.webRequests(QStringLiteral("-20")).value(0);
    EXPECT_TRUE(sRequest.contains(QStringLiteral("|Periodicity=2|-139=19|"))) << sRequest.toStdString();

    // An empty answer to the next submit.
    broker.queueWebReply(QStringLiteral("-20"), QString());
    screen.btnSelectFundsView_clickHandler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.busy(); }, 5000));
    EXPECT_TRUE(screen.noData());
    EXPECT_FALSE(screen.hasData());
}

TEST_F(AccountScreensSession, FundsViewWithoutNetworkSaysSoAndStopsBeingBusy)
{
    // Queued before the screen asks, since the handler sends the request immediately.
    broker.queueWebReply(QStringLiteral("-19"), standin::ScriptedReply::withStatus(500));
    FundsViewGCB screen;
    screen.FundsView_creationCompleteHandler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.busy(); }, 5000));
    // Without periodicities there is nothing to choose, so the controls stay disabled even though
    // the screen is no longer busy.
    EXPECT_FALSE(screen.controlsEnabled());
    EXPECT_EQ(screen.periodicities()->count(), 0);
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)")) << "a status without a message of its own shows none";
}

TEST_F(AccountScreensSession, HoldingsFilterTheReceivedRowsWithoutAnotherRequest)
{
    HoldingsGCB screen;
    screen.HoldingsG_creationCompleteHandler();
    // Available without waiting: the exchanges come from the login, not from the holdings answer.
    ASSERT_GE(screen.exchanges()->count(), 2);
    EXPECT_EQ(screen.exchanges()->at(0)->label, QStringLiteral("All"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.shownHoldings()->count() == 2; }, 5000));
    EXPECT_TRUE(broker.webRequests(QStringLiteral("-53")).value(0).contains(QStringLiteral("|65=#|")));

    // The position of BSE depends on the login reply, so it is looked up by label; -1 means it was
    // not offered.
    int iBse = -1;
    for (int i = 0; i < screen.exchanges()->count(); ++i) {
        if (screen.exchanges()->at(i)->label == QStringLiteral("BSE"))
            iBse = i;
    }
    ASSERT_GE(iBse, 0) << "the login reply allows BSE";
    screen.ddlExch_changeHandler(iBse);
    ASSERT_EQ(screen.shownHoldings()->count(), 1);
    EXPECT_EQ(screen.shownHoldings()->at(0)->value(HoldingsGCB::Symbol), QStringLiteral("TCS"));

    // A refresh keeps the chosen filter; a status answer keeps the rows.
    broker.queueWebReply(QStringLiteral("-53"), standin::ScriptedReply::withStatus(404));
    // The rows and the filter must both survive the failed refresh: one row is still shown, and
    // going back to index 0 brings up both again.
    screen.getHoldings();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownMessage() == QStringLiteral("Server Not Found."); }, 5000));
    EXPECT_EQ(screen.shownHoldings()->count(), 1);
    screen.ddlExch_changeHandler(0);
    EXPECT_EQ(screen.shownHoldings()->count(), 2);
    // One request from the start and one from the refresh. The three filter states in between
    // worked on the rows already received.
    EXPECT_EQ(broker.webRequests(QStringLiteral("-53")).size(), 2);
}

TEST_F(AccountScreensSession, PurchasePowerShowsTheBrokersFigures)
{
    PurcahsePowerGCB screen;
    screen.getPurchasePower();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.openingPPValue().isEmpty(); }, 5000));
    EXPECT_EQ(screen.openingPPCaption(), QStringLiteral("Opening Purchase Power"));
    EXPECT_EQ(screen.openingPPValue(), QStringLiteral("450.00"));
    EXPECT_TRUE(screen.bookProfitLossGain());
    EXPECT_FALSE(screen.balancePurchasePowerGain());

    // Replaces the standing answer, so the second request gets a different caption and figure.
    broker.webReplies.insert(QStringLiteral("-58"), ReportDesk::purchasePower({}, {}, {}, QStringLiteral("1")));
    screen.getPurchasePower();
    // Waits for the caption because the opening value is already filled from the first answer and
    // would end the wait too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.openingPPCaption() == QStringLiteral("Limits Set"); }, 5000));
    EXPECT_EQ(screen.openingPPValue(), QStringLiteral("120.00"));
}

// The answer -100 stands in place of a report. The screen's request must then log the user off and
// show the message, not treat it as figures.
TEST_F(AccountScreensSession, SessionExpiryAnswerEndsTheSession)
{
    broker.queueWebReply(QStringLiteral("-58"), QStringLiteral("-100"));
    PurcahsePowerGCB screen;
    screen.getPurchasePower();
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentUser() == nullptr; }, 5000));
    EXPECT_EQ(shownMessage(), QStringLiteral("Your Session Expired"));
}

TEST_F(AccountScreensSession, DroppedHoldingsStillEndAnExpiredSession)
{
    // The delay keeps the answer back until the block below has been left and the screen is gone.
    broker.queueWebReply(QStringLiteral("-53"), standin::ScriptedReply::enciphered(QStringLiteral("-100")).delayed(100));
    {
        // The screen lives just long enough to send its request. The session must still end, so
        // handling of the expiry cannot depend on the screen that asked.
        HoldingsGCB screen;
        screen.getHoldings();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentUser() == nullptr; }, 5000));
    EXPECT_EQ(shownMessage(), QStringLiteral("Your Session Expired"));
}

} // namespace
