/*
 * Tests the market-watch screen, built from its real QML file, together with the order, trade and
 * history books inside it. The fixture sets up the order lists and the current user before the
 * screen and takes them away after it, because the books show those very lists. Orders and events
 * are then fed in by hand, and the tests watch what reaches the host: a flip of the books, a
 * modification, a back key, a report. No broker takes part.
 */
#include <QKeyEvent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

#include "bl/trading/OrderFixtures.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/SessionUser.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/orders/OrderBookGCB.h"
#include "ui/orders/TradeBookGCB.h"
#include "ui/orders/TradeHistoryGCB.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchReports.h"

namespace {

// A user who may trade NSE cash, for the permission checks of a modification.
class TradingUser : public AllowedListsSource
{
public:
    QList<int> getExchangeAllowed() const override { return {1}; }
    std::optional<QList<int>> getLoginAllowed() const override { return QList<int>{1}; }
    // No value at all, which is not the same as an empty list of products.
    std::optional<QStringList> getCRPProductAllowedForUser() const override { return std::nullopt; }
};

// A partly filled order: of 100, 70 are traded and 30 still pending. The different numbers let a
// test tell which quantity a modification takes over.
OrderRow pendingRow()
{
    OrderRowValues values;
    values.sOrderSide = QStringLiteral("BUY");
    values.sOrderType = QStringLiteral("RL");
    values.iQuantity = 100;
    values.sPrice = QStringLiteral("24500");
    values.sProductType = QStringLiteral("DELIVERY");
    values.sValidity = QStringLiteral("DAY");
    values.oScrip = orderfixture::makeScrip(orderfixture::nseEquity);
    values.sGatewayOrderId = QStringLiteral("GW1");
    values.sDisplayTime = QStringLiteral("2014-03-05 093000");
    values.iPendingQty = 30;
    values.iTradedQty = 70;
    values.iOrderStatus = Constants::C_V_ORDERSTATUS_PENDING;
    return OrderRow(OrderDetails::createOrderDetails(values));
}

// The market-watch screen made of its QML file with the session's books in its books pane.
class MarketWatchBooks : public standin::ScreenTest
{
protected:
    MarketWatchBooks()
    {
        // Must exist before the QML file is loaded, since the books take their lists from it.
        app.oOrderList = std::make_shared<OrderListManager>();
        SessionUser::setCurrent(&trader);
        screen =
            standin::createQmlFile<MarketWatchCB>(engine, QUrl(QStringLiteral("qrc:/Tavix/ui/watchlist/MarketWatch.qml")));
        // An ASSERT cannot be used in a constructor, as it returns a value-less statement from the
        // function; the tests therefore assert the screen again before using it.
        EXPECT_TRUE(screen);
    }
    ~MarketWatchBooks() override
    {
        // The screen goes first, while the user and the lists it works with still exist. The
        // current user is cleared next, because the trader it points to dies with this fixture.
        screen.reset();
        SessionUser::setCurrent(nullptr);
        app.oOrderList.reset();
    }

    // Found by type in the object tree, so the result is null when the QML file holds no such
    // book.
    OrderBookGCB *orderBook() const { return screen->findChild<OrderBookGCB *>(); }
    TradeBookGCB *tradeBook() const { return screen->findChild<TradeBookGCB *>(); }

    TradingUser trader;
    QQmlEngine engine;
    std::unique_ptr<MarketWatchCB> screen;
};

TEST_F(MarketWatchBooks, ThePaneHoldsBothBooksAndTheFlipShowsOneAtATime)
{
    ASSERT_TRUE(screen);
    OrderBookGCB *orders = orderBook();
    TradeBookGCB *trades = tradeBook();
    ASSERT_TRUE(orders && trades);
    EXPECT_EQ(screen->property("grpOrderBookMain").value<QQuickItem *>(), orders);
    EXPECT_EQ(orders->orders(), app.oOrderList->getOrderList());
    EXPECT_EQ(trades->orders(), app.oOrderList->getTradeList());
    EXPECT_GT(orders->width(), 0);

    struct Shown
    {
        bool bTrades;
        const char *title;
        const char *toggle;
    };
    // The entries are the states expected before each toggle: orders at the start, trades after
    // one flip, orders again after two. The toggle's label names the book that is hidden.
    const Shown flips[] = {
        {false, "Order Book", "TradeBook"}, {true, "Trade Book", "OrderBook"}, {false, "Order Book", "TradeBook"}};
    for (const Shown &shown : flips) {
        EXPECT_EQ(orders->isVisible(), !shown.bTrades) << shown.title;
        EXPECT_EQ(trades->isVisible(), shown.bTrades) << shown.title;
        EXPECT_EQ(screen->bookTitle(), QString::fromUtf8(shown.title));
        EXPECT_EQ(screen->toggleOrdsLabel(), QString::fromUtf8(shown.toggle));
        screen->toggleShownBook();
    }
}

TEST_F(MarketWatchBooks, AModificationFromTheBookReachesTheHostWithThePendingCopy)
{
    ASSERT_TRUE(screen);
    loggedIn();
    OrderBookGCB *orders = orderBook();
    ASSERT_TRUE(orders);
    const OrderRow row = pendingRow();
    app.oOrderList->getOrderList()->append(row);

    OrderPtr handed;
    EventTarget::addEventListener(screen.get(), CustomEvent::MODIFY_ORDER_NAVIGATION_HANDLER,
                                  [&](EventBase &event) { handed = event.oData.value<OrderPtr>(); });
    // Does what a row of the book does: sends the order object to the book as a plain QObject
    // pointer. A new event is made for every call.
    const auto modify = [&] {
        CustomEvent event(CustomEvent::MODIFY_ORDER);
        event.oData = QVariant::fromValue(static_cast<QObject *>(row.get()));
        EventTarget::dispatchEvent(orders, event);
    };
    modify();
    ASSERT_TRUE(handed) << shownMessage().toStdString();
    // The host gets a separate order, so editing it leaves the listed one untouched. Its quantity
    // is the pending 30, not the original 100.
    EXPECT_NE(handed, row->oIOrder());
    EXPECT_EQ(handed->getOrderRequestType(), Constants::C_V_ORDER_REQUEST_MODIFY);
    EXPECT_EQ(handed->getQuantity(), 30);
    EXPECT_EQ(handed->getGatewayOrderId(), QStringLiteral("GW1"));

    // The host's deactivation silences the book's rows until the next activation.
    handed.reset();
    // The pointer was emptied just before, so a value found in it later can only come from a new
    // event.
    screen->onDeActivateComplete();
    modify();
    EXPECT_FALSE(handed);
    screen->viewActivate();
    modify();
    EXPECT_TRUE(handed);
}

TEST_F(MarketWatchBooks, TheBackKeyOnTheBookReachesTheHost)
{
    ASSERT_TRUE(screen);
    screen->viewActivate();
    OrderBookGCB *orders = orderBook();
    ASSERT_TRUE(orders);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    // The book keeps the keys' default away but lets them travel on to the host.
    QCoreApplication::sendEvent(orders, &press);
    // A key event starts out accepted, so a false here shows that it was explicitly ignored on the
    // way.
    EXPECT_FALSE(press.isAccepted());
    QCoreApplication::sendEvent(orders, &release);
    EXPECT_FALSE(release.isAccepted());
    // sendEvent delivers to the given object and does not climb to parent items as a window's key
    // delivery would, so the test passes the keys on to the host itself.
    QCoreApplication::sendEvent(screen.get(), &press);
    QCoreApplication::sendEvent(screen.get(), &release);
    ConfirmationAlertsCB *confirm = app.lastConfirmation();
    EXPECT_TRUE(confirm && confirm->isOpen());
}

TEST_F(MarketWatchBooks, TradeHistoryOpensFromTheReportsMenuInTheReportPane)
{
    ASSERT_TRUE(screen);
    screen->btnReports_clickHandler();
    screen->btnTradeHistory_clickHandler();
    EXPECT_EQ(screen->paneIndex(), MarketWatchCB::ReportPane);
    EXPECT_EQ(screen->reportsHeading(), QStringLiteral("Trade History"));
    EXPECT_EQ(screen->reports().reportScreenNames(), QStringList{QStringLiteral("TradeHistoryG")});
    TradeHistoryGCB *history = screen->findChild<TradeHistoryGCB *>();
    ASSERT_NE(history, nullptr);
    EXPECT_GT(history->width(), 0);
    // Opening the screen alone must not send a request.
    EXPECT_TRUE(link.sent.isEmpty());

    screen->btnReportsBack_clickHandler();
    // The closed screen is removed by a deferred delete, which would otherwise wait for the event
    // loop; this carries it out before the lookup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen->findChild<TradeHistoryGCB *>(), nullptr);
}

} // namespace
