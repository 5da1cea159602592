/*
 * Drives the market-watch screen and the order entry it opens through a logged-in session against
 * a scripted broker, with each test run once in Lite and once in Streaming mode. A test opens the
 * market watch, scripts the broker's web replies, raises an order event and lets the event loop
 * settle. It then finds the order entry among the host's children and checks its fields, the
 * broker's recorded requests and the last alert. Replies have to be scripted before the event,
 * because opening the order entry is what sends the queries.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixCB.h"
#include "ui/components/AlertsCB.h"
#include "bl/trading/Market.h"
#include "bl/trading/OrderManager.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "support/LogWatch.h"
#include "support/LoopbackSessionTest.h"
#include "support/QmlHarness.h"
#include "ui/components/PopupCB.h"
#include "ui/components/PopupManager.h"
#include "ui/components/ViewStack.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchDetailPane.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/orders/OrderEntryLiveQuote.h"
#include "ui/watchlist/MarketWatchWebRequests.h"

namespace {

using C = Constants;

// One mode to run the tests in: name becomes the suffix of the test's name, iMode goes to logOn()
// and decides what streaming() answers.
struct Session
{
    const char *name;
    int iMode;
};

// Order entry opened by the market-watch screen of a whole session against the scripted broker:
// the default profile holds an NSE cash instrument and one whose name reads as a stock future;
// order entry is the module's own screen in a pane made by a QML engine.
class OrderEntrySession : public standin::LoopbackSessionTest<::testing::TestWithParam<Session>>
{
protected:
    void beforeBrokerStart() override
    {
        // The profile has two instruments, 7=22 and 7=23, which become row 0 and row 1. Only the
        // second carries FUTSTK, so the tests of the banned query order from row 1 and use row 0
        // as the instrument that asks nothing.
        usePlainMarketFrames();
        broker.loginReply.profiles = {QStringLiteral("61=2|83=P1|84=MAIN|36=2|1=1$7=22|1=1$7=23$43=FUTSTK")};
        broker.iStreamPeriod = 40;
        // MCX-SX cash and MCX futures may be traded, with products of their own.
        broker.loginReply.settings[4] = QStringLiteral("1|8|512|16");
        // The last entry offers MARGINPLUS together with CARRYFORWARD, the product the margin plus
        // test expects to see selected after its range query has failed.
        broker.loginReply.settings[10] = QStringLiteral("1:MARGIN$DELIVERY|15:MARGIN$DELIVERY|5:MARGINPLUS$CARRYFORWARD");
    }
    void TearDown() override
    {
        // The screen holds plain pointers to the host, so it goes first. Popups and pending
        // deletions follow while the session still stands, and the base class ends that last. A
        // test that has already reset both pointers loses nothing, as a second reset does nothing.
        screen.reset();
        host.reset();
        app.closeAllOpenPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LoopbackSessionTest::TearDown();
    }

    bool streaming() const { return GetParam().iMode == C::C_V_MODE_STREAMING; }

    // Logged in, the market-watch screen shown with its default profile's rows.
    ::testing::AssertionResult openMarketWatch()
    {
        // Each step that fails returns its own message, so the ASSERT_TRUE in the test stops there
        // and says how far the opening got.
        if (!logOn(GetParam().iMode, Sockets::Both))
            return ::testing::AssertionFailure() << "login did not complete";
        host = standin::createQml<QQuickItem>(engine, "import QtQuick\nItem { width: 360; height: 600 }");
        if (!host)
            return ::testing::AssertionFailure() << "the host could not be made";
        // The lookup of a change of instrument is a plain popup here.
        app.popupManager().registerForm(QStringLiteral("SymbolLookupPopup"), [] { return new PopupCB; });
        // The place holder and the list are handed over before onCreationComplete() runs. Both are
        // passed as plain pointers and stay owned by the fixture.
        screen = std::make_unique<MarketWatchCB>();
        screen->setProperty("grpPlaceHolder", QVariant::fromValue<QQuickItem *>(host.get()));
        screen->setProperty("lstScrips", QVariant::fromValue<QQuickItem *>(&list));
        // Replaced by a function that does nothing, so a call made through this hook never becomes
        // a request to the broker.
        screen->webRequests().periodicities = [](auto, auto) {};
        screen->onCreationComplete();
        app.viewStack()->setActiveView(screen.get());
        // Success means exactly two rows are loaded, which is what makes row(0) and row(1) valid
        // in the tests.
        if (!QTest::qWaitFor([&] { return screen->feed()->rows()->count() == 2; }, 5000))
            return ::testing::AssertionFailure() << "the default profile's rows did not load";
        // Alerts and popups raised while opening are cleared, so shownMessage() later reports only
        // what the test itself caused.
        app.closeAllOpenPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ::testing::AssertionSuccess();
    }
    // Usable once openMarketWatch() has succeeded, with i being 0 or 1. The feed stores pointers
    // to rows, hence the double dereference.
    MWRObject &row(int i) { return **screen->feed()->rows()->at(i); }
    // What the event loop does after a handler: queued calls run (the order entry screen loads
    // once its host has handed it everything), dropped screens go.
    static void settle()
    {
        // The order matters: the queued calls may themselves replace a screen, and the second call
        // then deletes it. That call has to name DeferredDelete, because the first does not carry
        // out deleteLater() requests posted at this same event loop level.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Buy or Sell on a watch-list row, as the row raises it.
    void rowOrder(int i, const QString &sSide)
    {
        // The event carries the instrument as a plain QObject pointer, the side as its source and
        // the price hint as additional data.
        CustomEvent event(CustomEvent::NEW_ORDER);
        event.oData = QVariant::fromValue<QObject *>(row(i).oScrip().get());
        event.oSource = sSide;
        // The hint comes from the opposite side of the market: a Buy takes the row's sell price, a
        // Sell its buy price.
        event.oAdditionalData = sSide == C::C_S_ORDER_BUY_TEXT ? row(i).sSellPrice() : row(i).sBuyPrice();
        EventTarget::dispatchEvent(&rowItem, event);
        // The screen it replaced goes.
        settle();
    }
    // Null before the host exists and after the pane is emptied. The search would also find a
    // replaced screen still waiting for its deletion, so pending deletions have to run before this
    // is asked.
    OrderEntryGCB *orderEntry() const { return host ? host->findChild<OrderEntryGCB *>() : nullptr; }
    QString shownMessage() const
    {
        // An alert that was closed counts as none, so one comparison covers both the text and the
        // absence of a message.
        AlertsCB *alert = app.lastAlert();
        return alert && alert->isOpen() ? alert->message() : QStringLiteral("(none)");
    }
    QStringList touchlineStarts() const
    {
        // Keeps the order in which the broker holds the subscriptions, so a test can note the size
        // beforehand and later look at the new ones alone with mid().
        QStringList starts;
        for (const auto &subscription : broker.touchlineSubscriptions) {
            if (subscription.iOperation == 1)
                starts.append(subscription.sTokenList);
        }
        return starts;
    }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the host
    // item it made, and the screen, declared last, goes before the items it points to.
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> host;
    QQuickItem list;
    QQuickItem rowItem{&area};
    std::unique_ptr<MarketWatchCB> screen;
};

TEST_P(OrderEntrySession, ARowBuyOpensOrderEntryThatTheQuoteFills)
{
    ASSERT_TRUE(openMarketWatch());
    // Both an empty text and 0.00 mean that no ask has arrived yet. Ordering before one is there
    // would leave the price hint checked below without a value.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !row(0).sSellPrice().isEmpty() && row(0).sSellPrice() != "0.00"; }, 5000));
    // Counted before the order, so that only subscriptions caused by the order entry are compared
    // below.
    const qsizetype iStartsBefore = touchlineStarts().size();
    rowOrder(0, C::C_S_ORDER_BUY_TEXT);

    OrderEntryGCB *entry = orderEntry();
    ASSERT_TRUE(entry) << "the module's order entry screen is in the detail pane";
    EXPECT_EQ(screen->detailPane().screenName(), QStringLiteral("OrderEntryG"));
    EXPECT_EQ(screen->placeHolderHeading(), QStringLiteral("Order Entry"));
    EXPECT_EQ(screen->paneIndex(), MarketWatchCB::DetailPane);
    ASSERT_TRUE(entry->Order());
    EXPECT_EQ(entry->Order()->getOrderSide(), QStringLiteral("BUY"));
    EXPECT_EQ(entry->Order()->getScripDetails(), row(0).oScrip());
    EXPECT_EQ(entry->viewState(), QStringLiteral("Normal")) << "a new order shows the change-instrument icon";
    EXPECT_TRUE(entry->liveQuote().isActive());
    EXPECT_FALSE(entry->txtPrice->text().isEmpty()) << "the row's best ask is the hint";

    // The first quote with a best ask fills the price.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entry->quote()->sSellPrice().isEmpty(); }, 5000));
    // No events run between the end of the wait and this line, so the field and the quote are
    // compared at the same moment.
    EXPECT_EQ(entry->txtPrice->text(), entry->quote()->sSellPrice());
    if (streaming())
        EXPECT_EQ(touchlineStarts().size(), iStartsBefore) << "the watch list's subscription already has the row";
    else
        EXPECT_TRUE(touchlineStarts().mid(iStartsBefore).contains(QStringLiteral("1=1$7=22")));
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
}

TEST_P(OrderEntrySession, TheBannedQueryOfAFutureIsAnsweredFromItsQueue)
{
    ASSERT_TRUE(openMarketWatch());
    // One reply to the query and what it should leave behind: the banned flag and the alert, with
    // "(none)" for no alert.
    struct Case
    {
        const char *name;
        standin::ScriptedReply reply;
        bool bBanned;
        QString sMessage;
    };
    // Only the answer 1 marks the instrument as banned. The answer 0 and both failures leave it
    // unbanned, but the failures differ in their alert: a 500 status gives the retrieval message,
    // the code -101 the general server message.
    const Case cases[] = {
        {"banned", standin::ScriptedReply::enciphered(QStringLiteral("1")), true, QStringLiteral("(none)")},
        {"not banned", standin::ScriptedReply::enciphered(QStringLiteral("0")), false, QStringLiteral("(none)")},
        {"status", standin::ScriptedReply::withStatus(500), false, QStringLiteral("Failed to retrieve Banned Scrip Status")},
        {"server failure", standin::ScriptedReply::enciphered(QStringLiteral("-101")), false, C::MsgFailedAtServer},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Queued before the row's order, since opening the order entry sends the query at once.
        broker.queueWebReply(QStringLiteral("-55"), c.reply);
        const qsizetype iBefore = broker.webRequests(QStringLiteral("-55")).size();
        // Held by a pointer so that warnings are allowed only in the case with a failing status,
        // and only until this turn of the loop ends.
        std::unique_ptr<standin::AllowWarning> quiet;
        if (c.reply.status != 200)
            quiet = std::make_unique<standin::AllowWarning>(QString());
        rowOrder(1, C::C_S_ORDER_SELL_TEXT);
        OrderEntryGCB *entry = orderEntry();
        ASSERT_TRUE(entry);
        ASSERT_TRUE(QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("-55")).size() == iBefore + 1; }, 5000));
        const QString sRequest = broker.webRequests(QStringLiteral("-55")).last();
        // 7=23 is row 1's token; the bars on both sides keep a longer number such as 7=231 from
        // matching.
        EXPECT_TRUE(sRequest.contains(QStringLiteral("|7=23|"))) << sRequest.toStdString();
        // An expected alert can be waited for. Where none is expected there is no such sign, so a
        // fixed pause gives the reply time to arrive before the flag is read.
        if (c.sMessage != QStringLiteral("(none)"))
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownMessage() == c.sMessage; }, 5000)) << shownMessage().toStdString();
        else
            QTest::qWait(150);
        EXPECT_EQ(entry->isBanned(), c.bBanned);
        EXPECT_EQ(shownMessage(), c.sMessage);
        // An alert left open would be read as the next case's message.
        app.closeAllOpenPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // An instrument that is not a future or option asks nothing.
    const qsizetype iBefore = broker.webRequests(QStringLiteral("-55")).size();
    rowOrder(0, C::C_S_ORDER_BUY_TEXT);
    // The absence of a request cannot be waited for, so the count is compared after a pause long
    // enough for one to show up.
    QTest::qWait(150);
    EXPECT_EQ(broker.webRequests(QStringLiteral("-55")).size(), iBefore);
}

TEST_P(OrderEntrySession, AnExpiredSessionAnswerToTheBannedQueryEndsTheSession)
{
    ASSERT_TRUE(openMarketWatch());
    // The screen outlives the session here: its touchline stop finds no session to go to.
    standin::AllowWarning stopAfterLogout(QStringLiteral("sendTouchLineStopRequest"));
    // The code -100 is queued as a bare string, not enciphered like the ordinary answers in the
    // other tests.
    broker.queueWebReply(QStringLiteral("-55"), QStringLiteral("-100"));
    // The spy is made before the order, so an expiry raised at any time after it is counted.
    QSignalSpy expiry(&app, &TavixCB::sessionExpiryRaised);
    rowOrder(1, C::C_S_ORDER_BUY_TEXT);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !expiry.isEmpty(); }, 5000));
    EXPECT_EQ(shownMessage(), C::MsgSessionExpired);
    // Both are dropped here and not left to TearDown(), because stopAfterLogout ends with this
    // function and the screen's late touchline stop must still fall under it.
    screen.reset();
    host.reset();
}

TEST_P(OrderEntrySession, ThePreOpenQueryOfMcxSxCashSetsTheFlagsBeforeLoading)
{
    ASSERT_TRUE(openMarketWatch());
    // The special pre-open session of MCX-SX cash is open.
    app.hMarketStatus.emplace();
    (*app.hMarketStatus)[QString::number(C::C_V_MSX_CASH)].insert(
        QStringLiteral("1"), std::make_shared<Market>(QStringLiteral("15"), C::C_S_SPOS_PREOPEN_MARKET, 1));
    // iSPOS and iPOS are the flags expected on the instrument after the reply; each case starts
    // with both at 1.
    struct Case
    {
        const char *name;
        standin::ScriptedReply reply;
        int iSPOS;
        int iPOS;
    };
    // The first field of the answer sets SPOS and the second sets POS: 1|0 gives 1 and 0. A
    // missing second field counts as 0, so a lone 1 gives the same result.
    const Case cases[] = {
        {"both", standin::ScriptedReply::enciphered(QStringLiteral("1|1")), 1, 1},
        {"special only", standin::ScriptedReply::enciphered(QStringLiteral("1|0")), 1, 0},
        {"normal only", standin::ScriptedReply::enciphered(QStringLiteral("0|1")), 0, 1},
        {"one field", standin::ScriptedReply::enciphered(QStringLiteral("1")), 1, 0},
        // A failed query leaves the flags as they were (both 1 here).
        {"dropped", standin::ScriptedReply::dropped(), 1, 1},
    };
    // Raised before use, so the cases get tokens 501 to 505 and none shares an instrument with
    // another.
    int iToken = 500;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto scrip = std::make_shared<Scrip>();
        scrip->setMarketSegmentId(C::C_V_MSX_CASH);
        scrip->setMapMarketSegmentId(C::C_V_MAPPED_MSX_CASH);
        scrip->setTokenNo(++iToken);
        scrip->setInstrumentName(C::C_S_INSTRUMENT_EQUITIES_TEXT);
        scrip->setInstrumentId(C::C_V_INSTRUMENT_EQUITIES);
        scrip->setDecimalLocator(QStringLiteral("100"));
        // Both flags start at 1, so a 0 afterwards can only come from the reply, and the dropped
        // case can show that nothing was changed.
        scrip->setSPOS(1);
        scrip->setPOS(1);
        // A queued reply serves one request, whereas a dropped code stays in force until
        // droppedWebCodes is cleared further down.
        if (c.reply.drop)
            broker.droppedWebCodes.insert(QStringLiteral("-47"));
        else
            broker.queueWebReply(QStringLiteral("-47"), c.reply);
        const qsizetype iBefore = broker.webRequests(QStringLiteral("-47")).size();
        std::unique_ptr<standin::AllowWarning> quiet;
        if (c.reply.drop)
            quiet = std::make_unique<standin::AllowWarning>(QString());
        // A lookup row's Buy: no price hint.
        CustomEvent event(CustomEvent::NEW_ORDER);
        event.oData = QVariant::fromValue<QObject *>(scrip.get());
        event.oSource = C::C_S_ORDER_BUY_TEXT;
        event.oAdditionalData = QString();
        EventTarget::dispatchEvent(&rowItem, event);
        settle();
        OrderEntryGCB *entry = orderEntry();
        ASSERT_TRUE(entry) << shownMessage().toStdString();
        // settle() has already run the queued load, so an empty list here shows that the load is
        // held back by the query and not just waiting for the event loop.
        EXPECT_EQ(entry->ddlOrderType()->dataProvider()->count(), 0) << "loading waits for the reply";
        ASSERT_TRUE(QTest::qWaitFor([&] { return entry->ddlOrderType()->dataProvider()->count() > 0; }, 5000));
        // A dropped request may be sent again, so only a lower bound is checked for it. An
        // answered one must have gone out exactly once.
        if (c.reply.drop)
            EXPECT_GT(broker.webRequests(QStringLiteral("-47")).size(), iBefore);
        else
            EXPECT_EQ(broker.webRequests(QStringLiteral("-47")).size(), iBefore + 1);
        broker.droppedWebCodes.clear();
        EXPECT_EQ(scrip->getSPOS(), c.iSPOS);
        EXPECT_EQ(scrip->getPOS(), c.iPOS);
        EXPECT_TRUE(entry->liveQuote().isActive());
        EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
    }
}

TEST_P(OrderEntrySession, AMarginPlusOrderWaitsForItsRangesFromTheRangeQueue)
{
    ASSERT_TRUE(openMarketWatch());
    // With margin plus as the default product for derivatives, opening the order entry is enough
    // to send the range query; no product has to be picked.
    C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = C::C_S_PRODUCTTYPE_MP_TEXT;
    // What one outcome of the range query leaves on the screen. sLPR and sTPR are compared only
    // when bSecondLeg is true.
    struct Case
    {
        const char *name;
        QList<standin::ScriptedReply> replies;
        bool bSecondLeg;
        QString sLPR;
        QString sTPR;
        QString sProduct;
        QString sMessage;
    };
    // In 1|0|100.00|110.00|95.00|99.00 the third and fourth fields form the LPR text, 100.00 -
    // 110.00, and the last two the TPR text, 95.00 - 99.00. When the query is dropped, the second
    // leg stays hidden, the product falls back to CARRYFORWARD and an alert says why.
    const Case cases[] = {
        {"ranges",
         {standin::ScriptedReply::enciphered(QStringLiteral("1|0|100.00|110.00|95.00|99.00"))},
         true,
         QStringLiteral("LPR: 100.00 - 110.00"),
         QStringLiteral("TPR: 95.00 - 99.00"),
         C::C_S_PRODUCTTYPE_MP_TEXT,
         QStringLiteral("(none)")},
        {"dropped",
         {standin::ScriptedReply::dropped()},
         false,
         QString(),
         QString(),
         QStringLiteral("CARRYFORWARD"),
         QStringLiteral("Margin Plus order not allowed . Please try after sometime.")},
    };
    int iToken = 700;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const standin::ScriptedReply &reply : c.replies) {
            if (reply.drop)
                broker.droppedWebCodes.insert(QStringLiteral("-54"));
            else
                broker.queueWebReply(QStringLiteral("-54"), reply);
        }
        const qsizetype iBefore = broker.webRequests(QStringLiteral("-54")).size();
        std::unique_ptr<standin::AllowWarning> quiet;
        if (c.replies.first().drop)
            quiet = std::make_unique<standin::AllowWarning>(QString());
        auto scrip = std::make_shared<Scrip>();
        scrip->setMarketSegmentId(C::C_V_MCX_DERIVATIVES);
        scrip->setMapMarketSegmentId(C::C_V_MAPPED_MCX_DERIVATIVES);
        scrip->setTokenNo(++iToken);
        scrip->setSymbol(QStringLiteral("GOLD"));
        scrip->setInstrumentName(QStringLiteral("FUTCOM"));
        scrip->setInstrumentId(C::C_V_INSTRUMENT_FUTCOM);
        scrip->setDecimalLocator(QStringLiteral("100"));
        CustomEvent event(CustomEvent::NEW_ORDER);
        event.oData = QVariant::fromValue<QObject *>(scrip.get());
        event.oSource = C::C_S_ORDER_BUY_TEXT;
        event.oAdditionalData = QString();
        EventTarget::dispatchEvent(&rowItem, event);
        settle();
        OrderEntryGCB *entry = orderEntry();
        ASSERT_TRUE(entry) << shownMessage().toStdString();
        // Read straight after settle(), before the test waits for a reply: the request must be
        // marked as pending and the fields locked by then.
        EXPECT_TRUE(entry->isRangeRequestSent());
        EXPECT_FALSE(entry->hGrpMainOrderEntryFields->isEnabled()) << "the fields wait for the ranges";
        // The flag falls on success and on failure alike, so this one wait serves both cases.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !entry->isRangeRequestSent(); }, 5000));
        EXPECT_GT(broker.webRequests(QStringLiteral("-54")).size(), iBefore);
        EXPECT_EQ(entry->grpSecondLegOrder->isVisible(), c.bSecondLeg);
        if (c.bSecondLeg) {
            EXPECT_EQ(entry->lblLPR->text(), c.sLPR);
            EXPECT_EQ(entry->lblTPR->text(), c.sTPR);
        }
        EXPECT_EQ(entry->ddlProductType()->text(), c.sProduct);
        // The fields must open again after a failure too, or the user could not go on with the
        // product fallen back to.
        EXPECT_TRUE(entry->hGrpMainOrderEntryFields->isEnabled());
        EXPECT_EQ(shownMessage(), c.sMessage);
        broker.droppedWebCodes.clear();
        app.closeAllOpenPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(OrderEntrySession, AChangeOfInstrumentReopensWithTheSideTheUserChose)
{
    ASSERT_TRUE(openMarketWatch());
    rowOrder(0, C::C_S_ORDER_SELL_TEXT);
    OrderEntryGCB *entry = orderEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->ddlBuySell()->text(), QStringLiteral("SELL"));

    // The user never touched the side: the new order is a Buy.
    entry->btnChangeScrip_clickHandler();
    // Without this the old order entry would still be among the host's children and the next check
    // would find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(orderEntry()) << "the detail pane is emptied";
    EXPECT_EQ(screen->paneIndex(), MarketWatchCB::WatchListPane);
    PopupCB *lookup = screen->symbolLookupPopup();
    ASSERT_TRUE(lookup);
    // 0 stands for no side chosen by the user, even though the order entry was showing SELL from
    // the row.
    EXPECT_EQ(lookup->property("iSide").toInt(), 0);
    CustomEvent added(CustomEvent::SCRIP_ADD);
    added.oData = QVariantMap{{QStringLiteral("Activity"), C::ScripLookup_Activity_OrderEntryChangeScrip},
                              {QStringLiteral("Scrip"), QVariant::fromValue<QObject *>(row(1).oScrip().get())}};
    // The side travels through the popup: the order entry leaves it in iSide, and it comes back as
    // the source of the added event. Here it is 0, which opens the new order as a Buy.
    added.oSource = lookup->property("iSide");
    EventTarget::dispatchEvent(lookup, added);
    settle();
    entry = orderEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Order()->getScripDetails(), row(1).oScrip());
    EXPECT_EQ(entry->ddlBuySell()->text(), QStringLiteral("BUY"));
    // Either result is right, since the first quote may already have filled the price by now. A
    // value that is neither would be a hint carried over from the old order.
    EXPECT_TRUE(entry->txtPrice->text().isEmpty() || entry->txtPrice->text() == entry->quote()->sSellPrice())
        << "no hint is handed over";

    // A side the user chose goes with the change.
    entry->ddlBuySell()->setSelectedItem(std::optional<SelectorItem>(*entry->ddlBuySell()->dataProvider()->at(1)));
    // The rest depends on entry 1 of the list being Sell, so the test stops here if it is not.
    ASSERT_EQ(entry->ddlBuySell()->text(), QStringLiteral("SELL"));
    entry->btnChangeScrip_clickHandler();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    lookup = screen->symbolLookupPopup();
    ASSERT_TRUE(lookup);
    EXPECT_EQ(lookup->property("iSide").toInt(), C::C_V_ORDER_SELL);
}

TEST_P(OrderEntrySession, AModificationOpensWithoutTheIconAndReturnsToTheBook)
{
    ASSERT_TRUE(openMarketWatch());
    // The order book is opened first, so the modification starts from the book pane and not from
    // the watch list.
    screen->btnOrderBook_clickHandler();
    ASSERT_EQ(screen->paneIndex(), MarketWatchCB::BookPane);
    const OrderPtr order = OrderManager::createOrder(0);
    order->setScripDetails(row(0).oScrip());
    order->setOrderSide(C::C_S_ORDER_BUY_TEXT);
    order->setOrderType(C::C_S_ORDER_REGULARLOT_TEXT);
    order->setProductType(QStringLiteral("MARGIN"));
    order->setValidity(QStringLiteral("DAY"));
    order->setPrice(QStringLiteral("2500.00"));
    order->setQuantity(10);
    OrderManager::setModifyOrder(order, 10);
    // Unlike a new order, which carries an instrument, this event carries the whole order, and it
    // is raised on the screen itself instead of on a row.
    CustomEvent modify(CustomEvent::MODIFY_ORDER_NAVIGATION_HANDLER);
    modify.oData = QVariant::fromValue(order);
    EventTarget::dispatchEvent(screen.get(), modify);
    settle();

    OrderEntryGCB *entry = orderEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(screen->placeHolderHeading(), QStringLiteral("Modify Order"));
    EXPECT_EQ(entry->viewState(), QStringLiteral("ChangeScriptOff"));
    EXPECT_FALSE(entry->ddlBuySell()->isEnabled());
    // Remembered before a quote has been waited for, to be compared once one has arrived.
    const QString sOpened = entry->txtPrice->text();
    EXPECT_FALSE(sOpened.isEmpty());
    // Without a quote the price could not have changed anyway, and the comparison that follows
    // would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entry->quote()->sSellPrice().isEmpty(); }, 5000));
    EXPECT_EQ(entry->txtPrice->text(), sOpened) << "a modification takes no price from the quote";
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
}

// The mode's name ends each test's name, as in ARowBuyOpensOrderEntryThatTheQuoteFills/Lite.
// GoogleTest needs these suffixes to be unique and made of letters, digits or underscores, which
// also holds for the name of any mode added here.
INSTANTIATE_TEST_SUITE_P(Modes, OrderEntrySession,
                         ::testing::Values(Session{"Lite", C::C_V_MODE_LITE}, Session{"Streaming", C::C_V_MODE_STREAMING}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
