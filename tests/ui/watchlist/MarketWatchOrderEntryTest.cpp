/*
 * Drives the order entry of a market-watch screen by dispatching the events its rows, its order
 * screen and its instrument lookup raise, then compares what the application did with a log kept
 * by a recording opener. A new order runs from a row's event through making the order, the
 * permission check and the screen to the order and its price or quantity, and stops at the first
 * step that fails. The fixture activates the screen before a test body starts, since new orders
 * are heard only while it is active. Ending events lead back to the watch list, the report or the
 * book, which the tests read from the pane index and the view state.
 */
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "bl/trading/OrderManager.h"
#include "bl/trading/Scrip.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "support/LogWatch.h"
#include "support/ScreenFixture.h"
#include "ui/components/PopupCB.h"
#include "ui/components/PopupManager.h"
#include "ui/orders/OrderEntryOpener.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchOrderEntry.h"

namespace {

using C = Constants;

// The order entry hook with a plain item for the screen: it records what the market-watch
// screen asks of it, in order, and refuses with `sRefusal` when that is set.
class StandInOpener : public OrderEntryOpener
{
public:
    OrderPtr createNewOrder(const ScripPtr &oScrip) const override
    {
        // Logged before the base class runs, so a creation that yields no order still leaves
        // "make" as the only step. The order itself comes from the real implementation, which lets
        // the tests check side, type and product.
        steps << QStringLiteral("make");
        return OrderEntryOpener::createNewOrder(oScrip);
    }
    QString validateNewOrderAllowed(const OrderPtr &) const override
    {
        // With no refusal text set, the opening goes on to the screen step. With one set, the text
        // is shown to the user and the log ends at "check".
        steps << QStringLiteral("check");
        return sRefusal;
    }
    QQuickItem *createScreen(const PaneScreens &, QQuickItem *container) const override
    {
        steps << QStringLiteral("screen");
        if (bNoScreen)
            return nullptr;
        auto *screen = new QQuickItem(container);
        // The visual parent is what counts here: detailScreens() reads the container's
        // childItems().
        screen->setParentItem(container);
        // A QPointer, so it turns null once the screen is deleted, and the helpers below can
        // assert that a screen is there before they dispatch to it.
        shown = screen;
        return screen;
    }
    // The value is part of the step text, so one list comparison checks both the position in the
    // sequence and the quantity passed.
    void setQuantity(QQuickItem *, const QString &sQuantity) const override { steps << "nQTY=" + sQuantity; }
    void setOrder(QQuickItem *, const OrderPtr &oOrder) const override
    {
        steps << QStringLiteral("Order");
        handed = oOrder;
    }
    void setPriceHint(QQuickItem *, const QString &sPrice) const override { steps << "nLTP=" + sPrice; }

    QString sRefusal;
    bool bNoScreen = false;
    // The hook's methods are const, so all they record has to be mutable.
    mutable QStringList steps;
    // Holds the last order handed over and is not cleared between openings. A refused opening
    // leaves the former order here, so such cases are judged by `steps`.
    mutable OrderPtr handed;
    mutable QPointer<QQuickItem> shown;
};

// This name hides the global class of the same name inside the anonymous namespace, so the class
// under test has to be written with a leading `::`.
class MarketWatchOrderEntry : public standin::ScreenTest
{
protected:
    MarketWatchOrderEntry()
    {
        app.notifyCreationComplete(&stage);
        app.oOrderEntryOpener = opener;
        // The lookup is a bare PopupCB, enough to read the properties the screen sets on it and to
        // dispatch a choice from it.
        app.popupManager().registerForm(QStringLiteral("SymbolLookupPopup"), [] { return new PopupCB; });
        // Events dispatched on the row bubble through its parent, the stage that the application
        // was given above.
        row.setParentItem(&stage);
        screen.setProperty("grpPlaceHolder", QVariant::fromValue<QQuickItem *>(&placeHolder));
        screen.setProperty("lstScrips", QVariant::fromValue<QQuickItem *>(&list));
        screen.setScreenFactory([](const QString &, QQuickItem *, const QVariantMap &) { return new QQuickItem; });
        screen.onCreationComplete();
        screen.viewActivate();
    }

    // Segment and instrument vary while the token is 22 throughout, so tests that must recognise a
    // certain instrument compare the pointer, not the token.
    static ScripPtr instrument(int iSegment, int iInstrumentId)
    {
        auto scrip = std::make_shared<Scrip>();
        scrip->setMarketSegmentId(iSegment);
        scrip->setInstrumentId(iInstrumentId);
        scrip->setTokenNo(22);
        return scrip;
    }
    // A row's NEW_ORDER, bubbling from an item on the stage; a square-off passes `oObject`.
    void raiseNewOrder(const ScripPtr &scrip, const QString &sSide, const QString &sAdditional, const QVariant &oObject = {})
    {
        CustomEvent event(CustomEvent::NEW_ORDER);
        // The event carries a raw pointer, so the record must outlive the dispatch. A temporary
        // passed by a caller does, as it lives to the end of the calling statement.
        event.oData = QVariant::fromValue<QObject *>(scrip.get());
        event.oSource = sSide;
        // The meaning of this text depends on `oObject`: "101.50" on a plain order becomes the
        // price hint, while "75" on a square-off becomes the quantity.
        event.oAdditionalData = sAdditional;
        event.oObject = oObject;
        EventTarget::dispatchEvent(&row, event);
    }
    // What the shown order entry screen raises when it ends.
    void finishOrderEntry(const QVariant &oRequestType)
    {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its
        // own checks.
        ASSERT_TRUE(opener->shown);
        CustomEvent finished(CustomEvent::ORDER_SUBMIT);
        finished.oData = oRequestType;
        EventTarget::dispatchEvent(opener->shown, finished);
        // Runs pending deleteLater() calls at once, so the caller can count the detail screens
        // without an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void changeInstrument(int iSide)
    {
        ASSERT_TRUE(opener->shown);
        CustomEvent change(CustomEvent::CHANGE_SCRIP_ORDERENTRY);
        change.oData = C::ScripLookup_Activity_OrderEntryChangeScrip;
        // The side travels as a number here, unlike the text of a new order: 2 comes out as SELL,
        // 1 and 0 as BUY.
        change.oSource = iSide;
        EventTarget::dispatchEvent(opener->shown, change);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void chooseFromLookup(const ScripPtr &scrip, int iSide)
    {
        ASSERT_TRUE(screen.symbolLookupPopup());
        CustomEvent added(CustomEvent::SCRIP_ADD);
        // The activity repeats the value given to the lookup when it was opened, and the
        // instrument is again a raw pointer that must live through the dispatch.
        added.oData = QVariantMap{{QStringLiteral("Activity"), C::ScripLookup_Activity_OrderEntryChangeScrip},
                                  {QStringLiteral("Scrip"), QVariant::fromValue<QObject *>(scrip.get())}};
        added.oSource = iSide;
        EventTarget::dispatchEvent(screen.symbolLookupPopup(), added);
    }
    int detailScreens() const { return int(placeHolder.childItems().size()); }

    // Shared with the application. A test can drop the application's share to remove the hook and
    // still read the log through this one.
    std::shared_ptr<StandInOpener> opener = std::make_shared<StandInOpener>();
    // Members are destroyed in reverse order, so the screen declared below goes before the place
    // holder and the list it was given.
    QQuickItem stage, row, placeHolder, list;
    MarketWatchCB screen;
};

// On MCX and NSEL derivatives the auction instrument decides the side: AUCBI gives SELL and AUCSO
// gives BUY whatever was asked. MCX with AUCBI and "BUY" therefore ends as SELL, whereas NSE
// derivatives with the same pair keep BUY, and MCX with instrument 5 keeps the side asked for.
TEST_F(MarketWatchOrderEntry, TheSideFollowsTheAuctionRuleOfMcxAndNselDerivatives)
{
    struct Case
    {
        int iSegment;
        int iInstrument;
        const char *asked;
        const char *expected;
    };
    const Case cases[] = {
        {C::C_V_MCX_DERIVATIVES, C::C_V_INSTRUMENT_AUCBI, "BUY", "SELL"},
        {C::C_V_MCX_DERIVATIVES, C::C_V_INSTRUMENT_AUCBI, "SELL", "SELL"},
        {C::C_V_NSEL_DERIVATIVES, C::C_V_INSTRUMENT_AUCSO, "SELL", "BUY"},
        {C::C_V_NSEL_DERIVATIVES, C::C_V_INSTRUMENT_AUCSO, "BUY", "BUY"},
        {C::C_V_NSEL_DERIVATIVES, C::C_V_INSTRUMENT_AUCBI, "BUY", "SELL"},
        {C::C_V_MCX_DERIVATIVES, C::C_V_INSTRUMENT_AUCSO, "SELL", "BUY"},
        {C::C_V_MCX_DERIVATIVES, 5, "SELL", "SELL"},
        {C::C_V_NSE_DERIVATIVES, C::C_V_INSTRUMENT_AUCBI, "BUY", "BUY"},
        {C::C_V_NCDEX_DERIVATIVES, C::C_V_INSTRUMENT_AUCSO, "SELL", "SELL"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.iSegment << "/" << c.iInstrument << " " << c.asked);
        raiseNewOrder(instrument(c.iSegment, c.iInstrument), QString::fromLatin1(c.asked), QString());
        ASSERT_TRUE(opener->handed);
        EXPECT_EQ(opener->handed->getOrderSide(), QString::fromLatin1(c.expected));
        // The same case is put to the static rule directly, so a failure shows whether the rule or
        // its use in the opening is wrong.
        EXPECT_EQ(::MarketWatchOrderEntry::orderSide(c.iSegment, c.iInstrument, QString::fromLatin1(c.asked)),
                  QString::fromLatin1(c.expected));
    }
}

TEST_F(MarketWatchOrderEntry, ARowBuyOpensANewOrderWithThePriceHintInTheDetailPane)
{
    const ScripPtr scrip = instrument(C::C_V_NSE_CASH, 0);
    raiseNewOrder(scrip, QStringLiteral("BUY"), QStringLiteral("101.50"));

    // The exact order matters: the order is made and checked before a screen exists, and the price
    // hint follows the order. No quantity step appears for a plain order.
    EXPECT_EQ(opener->steps, (QStringList{"make", "check", "screen", "Order", "nLTP=101.50"}));
    ASSERT_TRUE(opener->handed);
    EXPECT_EQ(opener->handed->getOrderRequestType(), C::C_V_ORDER_REQUEST_ENTRY);
    EXPECT_EQ(opener->handed->getOrderSide(), QStringLiteral("BUY"));
    EXPECT_EQ(opener->handed->getScripDetails(), scrip) << "the order shares the row's record";
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::DetailPane);
    EXPECT_EQ(screen.placeHolderHeading(), QStringLiteral("Order Entry"));
    EXPECT_TRUE(screen.orderEntry().isListeningOnOrderEntry());
    EXPECT_TRUE(screen.orderEntry().isListeningForChangeScrip());

    // A second opening replaces the first screen.
    raiseNewOrder(scrip, QStringLiteral("SELL"), QStringLiteral("101.45"));
    // Lets a deferred deletion of the first screen happen before the children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(detailScreens(), 1);
    EXPECT_EQ(opener->handed->getOrderSide(), QStringLiteral("SELL"));

    // An end that names no request type leads to the watch list; the square-off and modification
    // tests pass a type and land on other panes.
    finishOrderEntry(QVariant());
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::WatchListPane);
    EXPECT_EQ(screen.viewState(), MarketWatchCB::StateMarketWatch);
    EXPECT_EQ(detailScreens(), 0);
    EXPECT_FALSE(screen.orderEntry().isListeningOnOrderEntry());
    EXPECT_FALSE(screen.orderEntry().isListeningForChangeScrip());
}

TEST_F(MarketWatchOrderEntry, ASquareOffTakesTypeProductAndQuantityButNoPriceAndReturnsToTheReport)
{
    // Opens the report first, so that the return after the square-off has a report to go back to.
    screen.btnNetPosition_clickHandler();
    raiseNewOrder(instrument(C::C_V_NSE_DERIVATIVES, 2), QStringLiteral("BUY"), QStringLiteral("75"),
                  QVariantMap{{QStringLiteral("RequestType"), C::C_V_ORDER_REQUEST_SQUAREOFF},
                              {QStringLiteral("ProductType"), QStringLiteral("CARRYFORWARD")}});

    // The quantity is set before the order, while a price hint comes after it. The "75" must not
    // also show up as an nLTP step.
    EXPECT_EQ(opener->steps, (QStringList{"make", "check", "screen", "nQTY=75", "Order"}));
    ASSERT_TRUE(opener->handed);
    EXPECT_EQ(opener->handed->getOrderRequestType(), C::C_V_ORDER_REQUEST_SQUAREOFF);
    // The event names no order type, so this value is filled in while the square-off is being
    // opened.
    EXPECT_EQ(opener->handed->getOrderType(), QStringLiteral("RL"));
    EXPECT_EQ(opener->handed->getProductType(), QStringLiteral("CARRYFORWARD"));
    EXPECT_EQ(opener->handed->getOrderSide(), QStringLiteral("BUY"));
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::DetailPane);

    finishOrderEntry(C::C_V_ORDER_REQUEST_SQUAREOFF);
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::ReportPane);
    EXPECT_EQ(screen.viewState(), MarketWatchCB::StateReports);
    EXPECT_EQ(detailScreens(), 0);
}

TEST_F(MarketWatchOrderEntry, ARefusedOrNotMadeOrderOpensNothingAndThePaneStays)
{
    // Starts from the book and not from the watch list, so a failed opening that wrongly switched
    // panes would be noticed.
    screen.btnOrderBook_clickHandler();
    ASSERT_EQ(screen.paneIndex(), MarketWatchCB::BookPane);

    opener->sRefusal = QStringLiteral("You can not place order for NSE, Please contact your Broker");
    raiseNewOrder(instrument(C::C_V_NSE_CASH, 0), QStringLiteral("BUY"), QString());
    EXPECT_EQ(shownMessage(), opener->sRefusal);
    EXPECT_EQ(opener->steps, (QStringList{"make", "check"}));
    // Closes the message so that the next shownMessage() can't read this one.
    pressOk();

    // An index has no order kind.
    opener->steps.clear();
    // The refusal is still set, yet another text is expected: without an order the permission
    // check is not reached.
    raiseNewOrder(instrument(C::C_V_NSE_CASH, 19), QStringLiteral("BUY"), QString());
    EXPECT_EQ(shownMessage(), QStringLiteral("You are currently not allowed to place order in this segment"));
    EXPECT_EQ(opener->steps, QStringList{"make"});
    pressOk();

    // No screen could be made.
    opener->sRefusal.clear();
    opener->bNoScreen = true;
    {
        // The expectation covers this block only, so just the opening inside it may account for
        // the warning.
        standin::ExpectWarning warning(QStringLiteral("no screen"));
        raiseNewOrder(instrument(C::C_V_NSE_CASH, 0), QStringLiteral("BUY"), QString());
    }
    EXPECT_EQ(shownMessage(), QStringLiteral("Failed to load screen"));
    pressOk();

    // Without the hook nothing opens and nothing is shown.
    app.oOrderEntryOpener.reset();
    // Only the application's share of the hook is gone; the fixture still holds the opener.
    raiseNewOrder(instrument(C::C_V_NSE_CASH, 0), QStringLiteral("BUY"), QString());
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::BookPane);
    EXPECT_EQ(detailScreens(), 0);
}

TEST_F(MarketWatchOrderEntry, AModificationOpensWithItsPriceAndReturnsToTheBook)
{
    screen.btnOrderBook_clickHandler();
    // Showing the book is what starts the listening for modifications.
    ASSERT_TRUE(screen.orderEntry().isListeningForModifyOrder());
    const OrderPtr order = OrderManager::createOrder(0);
    order->setScripDetails(instrument(C::C_V_NSE_CASH, 0));
    order->setPrice(QStringLiteral("12345"));
    OrderManager::setModifyOrder(order, 10);
    CustomEvent modify(CustomEvent::MODIFY_ORDER_NAVIGATION_HANDLER);
    modify.oData = QVariant::fromValue(order);
    // A modification is dispatched on the screen itself and carries the shared order, not a raw
    // instrument pointer.
    EventTarget::dispatchEvent(&screen, modify);

    // No "make" and no "check": the existing order is handed over as it is, and the price comes
    // from that order.
    EXPECT_EQ(opener->steps, (QStringList{"screen", "Order", "nLTP=12345"}));
    EXPECT_EQ(opener->handed, order);
    EXPECT_EQ(screen.placeHolderHeading(), QStringLiteral("Modify Order"));
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::DetailPane);
    EXPECT_TRUE(screen.orderEntry().isListeningOnOrderEntry());
    EXPECT_FALSE(screen.orderEntry().isListeningForChangeScrip()) << "a modification keeps its instrument";
    // The listening stops while the modification is open and is taken up again on the return to
    // the book, as the end of the test checks.
    EXPECT_FALSE(screen.orderEntry().isListeningForModifyOrder());

    finishOrderEntry(C::C_V_ORDER_REQUEST_MODIFY);
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::BookPane);
    EXPECT_EQ(screen.viewState(), MarketWatchCB::StateOrderBook);
    EXPECT_TRUE(screen.orderEntry().isListeningForModifyOrder());
}

TEST_F(MarketWatchOrderEntry, ChangingTheInstrumentOpensTheLookupWithTheSideAndReopensOnTheChoice)
{
    struct Case
    {
        int iSide;
        const char *expected;
    };
    for (const Case &c : {Case{2, "SELL"}, Case{1, "BUY"}, Case{0, "BUY"}}) {
        SCOPED_TRACE(c.iSide);
        // Opened with SELL and a hint of 99 on every pass. A BUY afterwards can only come from the
        // side in the change event, and a missing nLTP step shows that the old hint isn't carried
        // over.
        raiseNewOrder(instrument(C::C_V_NSE_CASH, 0), QStringLiteral("SELL"), QStringLiteral("99"));
        changeInstrument(c.iSide);
        // The order screen is already gone while the lookup is open, so leaving the lookup without
        // a choice leaves the user on the watch list.
        EXPECT_EQ(screen.paneIndex(), MarketWatchCB::WatchListPane);
        EXPECT_EQ(detailScreens(), 0);
        EXPECT_FALSE(screen.orderEntry().isListeningOnOrderEntry());
        EXPECT_FALSE(screen.orderEntry().isListeningForChangeScrip());
        PopupCB *lookup = screen.symbolLookupPopup();
        ASSERT_TRUE(lookup);
        EXPECT_EQ(lookup->property("iActivity").toInt(), C::ScripLookup_Activity_OrderEntryChangeScrip);
        EXPECT_EQ(lookup->property("iMode").toInt(), C::ScripLookup_Mode_Single_Select);
        EXPECT_EQ(lookup->property("iSide").toInt(), c.iSide);

        // Drops the steps of the first opening, leaving only those of the reopening to compare.
        opener->steps.clear();
        const ScripPtr chosen = instrument(C::C_V_BSE_CASH, 0);
        chooseFromLookup(chosen, c.iSide);
        EXPECT_EQ(opener->steps, (QStringList{"make", "check", "screen", "Order"})) << "no hint, no quantity";
        ASSERT_TRUE(opener->handed);
        EXPECT_EQ(opener->handed->getScripDetails(), chosen);
        EXPECT_EQ(opener->handed->getOrderSide(), QString::fromLatin1(c.expected));
        EXPECT_EQ(screen.placeHolderHeading(), QStringLiteral("Order Entry"));
        EXPECT_EQ(screen.paneIndex(), MarketWatchCB::DetailPane);
        EXPECT_TRUE(screen.orderEntry().isListeningForChangeScrip());
        // Ends this pass's lookup, so the next pass starts without it.
        lookup->closePopUp();
        releaseClosedPopups();
    }

    // The side rule holds for the chosen instrument too.
    changeInstrument(2);
    // Uses the order screen left open by the last pass. Side 2 asks for SELL, but AUCSO on MCX
    // turns it into BUY.
    chooseFromLookup(instrument(C::C_V_MCX_DERIVATIVES, C::C_V_INSTRUMENT_AUCSO), 2);
    EXPECT_EQ(opener->handed->getOrderSide(), QStringLiteral("BUY"));
}

TEST_F(MarketWatchOrderEntry, ABuyFromALookupClosesTheLookupFirstAndAClosedScreenHearsNoRows)
{
    raiseNewOrder(instrument(C::C_V_NSE_CASH, 0), QStringLiteral("BUY"), QString());
    changeInstrument(1);
    // The popup may be deleted as it closes, so the check after the second order accepts either a
    // null pointer or a closed popup.
    QPointer<PopupCB> lookup = screen.symbolLookupPopup();
    ASSERT_TRUE(lookup && lookup->isOpen());

    raiseNewOrder(instrument(C::C_V_NSE_CASH, 0), QStringLiteral("SELL"), QString());
    EXPECT_TRUE(!lookup || !lookup->isOpen());
    EXPECT_FALSE(screen.symbolLookupPopup());
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::DetailPane);

    finishOrderEntry(QVariant());
    // Deactivation ends the listening for new orders, so the row's next event must leave the
    // cleared log empty.
    screen.onDeActivateComplete();
    opener->steps.clear();
    raiseNewOrder(instrument(C::C_V_NSE_CASH, 0), QStringLiteral("BUY"), QString());
    EXPECT_TRUE(opener->steps.isEmpty()) << "new orders are heard only while the screen is active";
}

TEST_F(MarketWatchOrderEntry, TheExchangeTestsReadTheUsersAllowedSegments)
{
    struct Case
    {
        const char *allowed;
        bool bADXDFM;
        bool bDGCXGBOT;
    };
    // Entries are separated by "|" and one matching entry is enough: "524288" alone turns on the
    // first test, "1|8" neither, and "2097152|524288" both.
    for (const Case &c : {Case{"1|8", false, false}, Case{"1|1048576", true, false}, Case{"524288", true, false},
                          Case{"1|65537", false, true}, Case{"65536", false, true}, Case{"2097153", false, true},
                          Case{"2097152|524288", true, true}}) {
        SCOPED_TRACE(c.allowed);
        // Nothing keeps the returned pointer: the constructor is given `link`, and from here on
        // the user is reached through link.oUser.
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                 C::C_V_MODE_STREAMING, C::C_S_LOGIN_HALVO_MOBILE_STREAMING, true, link);
        standin::LoginReplyFixture reply;
        reply.exchangesAllowed = QString::fromLatin1(c.allowed);
        link.oUser->processLoginResponse(reply.text());
        // The screen asks the application for its user.
        app.user = std::shared_ptr<User>(link.oUser.release());
        EXPECT_EQ(screen.ifADXDFM(), c.bADXDFM);
        EXPECT_EQ(screen.ifDGCXGBOT(), c.bDGCXGBOT);
        // Ownership had moved to the application with release(), so this drops the user before the
        // next pass creates another.
        app.user.reset();
    }
}

} // namespace
