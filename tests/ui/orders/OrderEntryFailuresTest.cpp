/*
 * Drives the order entry screen into failures thrown by its session, touchline sender and query
 * sender, and checks the alert shown, the requests noted and how far the loading got. open()
 * builds instrument, order, session and screen, hands the senders over before the order, and ends
 * with createCompleteHandler(), which is where the failures strike. A test therefore sets its
 * throwing flag, or passes its throwing callback, before the screen loads. The senders note a
 * request before they throw, so a failed attempt still shows up in touchlines or queries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "bl/trading/OrderManager.h"
#include "bl/trading/Scrip.h"
#include "common/SegmentConversions.h"
#include "support/LogWatch.h"
#include "support/ScreenFixture.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/components/AlertsCB.h"
#include "ui/orders/OrderEntryLiveQuote.h"
#include "ui/orders/OrderEntrySession.h"

namespace {

using C = Constants;

// The order entry screen's failure paths: what fails is thrown by one of its stand-ins.
class OrderEntryFailures : public standin::ScreenTest
{
protected:
    // Replaces instrument, order and screen on each call, so a test may call it twice. adjust runs
    // on the filled session just before the screen gets it; a test can overwrite one callback and
    // keep the other defaults.
    OrderEntryGCB &open(int iSegment, const QString &sName, std::function<void(OrderEntrySession &)> adjust = {})
    {
        scrip = std::make_shared<Scrip>();
        scrip->setMarketSegmentId(iSegment);
        scrip->setMapMarketSegmentId(SegmentConversions::getMappedMarketSegmentId(iSegment));
        scrip->setInstrumentName(sName);
        // A name that starts with FUT gets instrument id 2, such as FUTSTK, and other names get 0,
        // such as EQUITIES. The banned-status test depends on this to have a future.
        scrip->setInstrumentId(sName.startsWith(QLatin1String("FUT")) ? 2 : 0);
        scrip->setDecimalLocator(QStringLiteral("100"));
        scrip->setTokenNo(22);
        order = OrderManager::setNewOrder(OrderManager::createOrder(scrip->getInstrumentId()));
        order->setScripDetails(scrip);
        order->setOrderSide(C::C_S_ORDER_BUY_TEXT);
        screen = std::make_unique<OrderEntryGCB>();
        OrderEntrySession session;
        session.productLists = QStringList{"1:MARGIN=1$DELIVERY=2", "2:CARRYFORWARD=1", "15:MARGIN=1"};
        session.marketProtection = [](int) { return 250; };
        session.normalPreOpenStatus = [](int) { return QStringLiteral("Close"); };
        session.specialPreOpenStatus = [](int) { return QStringLiteral("Close"); };
        session.callAuctionStatus = [](int) { return QStringLiteral("Close"); };
        session.bBannedScripWarning = true;
        if (adjust)
            adjust(session);
        screen->setSession(session);
        screen->liveQuote().setTouchlineSender([this](bool bStart, const QString &) {
            touchlines << (bStart ? QStringLiteral("start") : QStringLiteral("stop"));
            // A start alone throws. A stop would be noted and succeed, so a stop sent by mistake
            // is visible in the list.
            if (bStart && bTouchlineThrows)
                throw std::runtime_error("touchline not sent");
            return true;
        });
        screen->setQuerySender([this](const QString &sCode, auto, auto) {
            queries << sCode;
            if (bQueryThrows)
                throw std::runtime_error("no communicator");
        });
        screen->setOrder(order);
        screen->createCompleteHandler();
        return *screen;
    }
    // The order types are filled by the loading, so a list with entries tells that the loading got
    // at least that far.
    bool loaded() const { return screen->ddlOrderType()->dataProvider()->count() > 0; }

    ScripPtr scrip;
    OrderPtr order;
    QStringList touchlines;
    QStringList queries;
    bool bTouchlineThrows = false;
    bool bQueryThrows = false;
    // Last: its end calls the stand-ins above.
    std::unique_ptr<OrderEntryGCB> screen;
};

TEST_F(OrderEntryFailures, AnErrorWhileLoadingShowsTheLoadFailureAndTheScreenStaysWhereItGot)
{
    {
        standin::ExpectWarning trace(QStringLiteral("loadScreen"));
        open(C::C_V_MSX_CASH, QStringLiteral("EQUITIES"), [](OrderEntrySession &session) {
            session.normalPreOpenStatus = [](int) -> QString { throw std::runtime_error("no market status"); };
        });
    }
    EXPECT_EQ(shownMessage(), QStringLiteral("Failed to load screen"));
    EXPECT_EQ(app.lastAlert()->messageType(), AlertsCB::ALERTYPE_ERROR);
    EXPECT_EQ(screen->ddlBuySell()->text(), QStringLiteral("BUY")) << "the steps before the error stand";
    // The status callback throws before the quote is started, which is why the quote is inactive
    // and neither a start nor a stop was noted.
    EXPECT_FALSE(screen->liveQuote().isActive());
    EXPECT_TRUE(touchlines.isEmpty());
}

TEST_F(OrderEntryFailures, AnErrorWhileActivatingShowsTheRequestFailureAndSendsNoStop)
{
    // Set before open(), because the loading itself activates the quote and sends the start.
    bTouchlineThrows = true;
    {
        standin::ExpectWarning trace(QStringLiteral("viewActivate"));
        open(C::C_V_NSE_CASH, QStringLiteral("EQUITIES"));
    }
    EXPECT_TRUE(loaded());
    EXPECT_EQ(shownMessage(), QStringLiteral("Failed to send MarketWatch request"));
    EXPECT_EQ(app.lastAlert()->messageType(), AlertsCB::ALERTYPE_INFO);
    screen->viewDeactivate();
    // The one entry is the attempt that threw. Had the screen counted it as running,
    // viewDeactivate() would have added a stop.
    EXPECT_EQ(touchlines, QStringList{QStringLiteral("start")}) << "no stop for a start that failed";
}

TEST_F(OrderEntryFailures, AQueryThatCannotBeSentCountsAsFailed)
{
    bQueryThrows = true;
    // The banned-status query of a future: the user hears it failed; loading goes on.
    {
        standin::ExpectWarning trace(QStringLiteral("sendQuery"));
        open(C::C_V_NSE_DERIVATIVES, QStringLiteral("FUTSTK"));
    }
    EXPECT_EQ(queries, QStringList{C::C_V_MSGCODES_BANNED_SCRIP});
    EXPECT_EQ(shownMessage(), QStringLiteral("Failed to retrieve Banned Scrip Status"));
    EXPECT_FALSE(screen->isBanned());
    EXPECT_TRUE(loaded());
    pressOk();

    // The pre-open query: loading continues at once with the flags unchanged.
    queries.clear();
    {
        standin::ExpectWarning trace(QStringLiteral("sendQuery"));
        // bQueryThrows is still set, so this query fails as well. The list was emptied first and
        // so holds this query alone.
        open(C::C_V_MSX_CASH, QStringLiteral("EQUITIES"),
             [](OrderEntrySession &session) { session.specialPreOpenStatus = [](int) { return QStringLiteral("Open"); }; });
    }
    EXPECT_EQ(queries, QStringList{C::C_V_MSGCODES_SCRIP_SPPREOPEN_REQUEST});
    EXPECT_TRUE(loaded());
    EXPECT_TRUE(screen->liveQuote().isActive());
    // Unlike the banned-status query, this failure is silent. The earlier alert was closed by
    // pressOk(), so it cannot be taken for a new one.
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
}

} // namespace
