/*
 * Drives the order book and trade book screens against an order list held by the application
 * object. The fixture installs a fresh list and a permitted user; the tests then change the list
 * or send a row's event to the screen with raise, and look at visibility, the order handed on, or
 * the popups. componentComplete has to be called by hand, since no QML engine creates the screens.
 */
#include <gtest/gtest.h>

#include "bl/trading/OrderFixtures.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/SessionUser.h"
#include "support/LogWatch.h"
#include "support/ScreenFixture.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/orders/OrderBookGCB.h"
#include "ui/orders/TradeBookGCB.h"
#include "ui/components/ProgessIndicatorCB.h"

namespace {

// A user who may trade NSE cash, for the permission checks.
class TradingUser : public AllowedListsSource
{
public:
    QList<int> getExchangeAllowed() const override { return {1}; }
    std::optional<QList<int>> getLoginAllowed() const override { return QList<int>{1}; }
    // No value is not the same answer as an empty list: this user states no product list at all.
    std::optional<QStringList> getCRPProductAllowedForUser() const override { return std::nullopt; }
};

// Traded and pending add up to 100: the default 40 pending leaves 60 traded. The gap between 100
// and 40 is what tells a modification of the rest from one of the whole order.
OrderRow pendingRow(const QString &sProduct, int iPending = 40)
{
    OrderRowValues values;
    values.sOrderSide = QStringLiteral("BUY");
    values.sOrderType = QStringLiteral("SL MKT");
    values.iQuantity = 100;
    values.sPrice = QStringLiteral("0");
    values.sTriggerPrice = QStringLiteral("24500");
    values.sProductType = sProduct;
    values.sValidity = QStringLiteral("DAY");
    values.oScrip = orderfixture::makeScrip(orderfixture::nseEquity);
    values.sGatewayOrderId = QStringLiteral("GW1");
    values.sDisplayTime = QStringLiteral("2014-03-05 093000");
    values.iPendingQty = iPending;
    values.iTradedQty = 100 - iPending;
    values.iOrderStatus = Constants::C_V_ORDERSTATUS_PENDING;
    return OrderRow(OrderDetails::createOrderDetails(values));
}

class OrderBookScreen : public standin::ScreenTest
{
protected:
    OrderBookScreen()
    {
        app.oOrderList = std::make_shared<OrderListManager>();
        SessionUser::setCurrent(&trader);
    }
    ~OrderBookScreen() override
    {
        // SessionUser was given the address of a member, so it is cleared before that member is
        // destroyed.
        SessionUser::setCurrent(nullptr);
        app.oOrderList.reset();
    }

    TradingUser trader;

    void raise(QQuickItem &screen, const QString &sType, OrderDetails *row)
    {
        CustomEvent event(sType);
        event.oData = QVariant::fromValue(static_cast<QObject *>(row));
        EventTarget::dispatchEvent(&screen, event);
    }
};

} // namespace

TEST_F(OrderBookScreen, ShowsTheListOnceTheBookHasChangedAndKeepsIt)
{
    TradeBookGCB trades;
    trades.componentComplete();
    EXPECT_FALSE(trades.isOrderListVisible());

    OrderBookGCB orders;
    orders.componentComplete();
    EXPECT_FALSE(orders.isOrderListVisible());
    app.oOrderList->getOrderList()->append(pendingRow(QStringLiteral("DELIVERY")));
    EXPECT_TRUE(orders.isOrderListVisible());
    // Emptying the book does not hide the list again; one change was enough. The trade book stays
    // hidden because only the order list was touched.
    app.oOrderList->getOrderList()->replaceAll({});
    EXPECT_TRUE(orders.isOrderListVisible());
    EXPECT_FALSE(trades.isOrderListVisible());

    // A book holding rows at creation shows them with the first selected.
    OrderBookGCB later;
    app.oOrderList->getOrderList()->append(pendingRow(QStringLiteral("DELIVERY")));
    // The row was added after construction, so it is already there when the screen completes.
    later.componentComplete();
    EXPECT_TRUE(later.isOrderListVisible());
    EXPECT_EQ(later.selectedIndex(), 0);
}

TEST_F(OrderBookScreen, ModificationCarriesThePendingQuantity)
{
    loggedIn();
    OrderBookGCB screen;
    screen.componentComplete();
    OrderPtr handed;
    EventTarget::addEventListener(&screen, CustomEvent::MODIFY_ORDER_NAVIGATION_HANDLER,
                                  [&](EventBase &event) { handed = event.oData.value<OrderPtr>(); });
    const OrderRow row = pendingRow(QStringLiteral("MARGINPLUS"), 40);
    raise(screen, CustomEvent::MODIFY_ORDER, row.get());
    ASSERT_TRUE(handed) << shownMessage().toStdString();
    // The screen hands on a copy: its quantity becomes the pending 40, while the row's own order
    // keeps 100.
    EXPECT_NE(handed, row->oIOrder());
    EXPECT_EQ(handed->getQuantity(), 40);
    EXPECT_EQ(handed->getOrderRequestType(), Constants::C_V_ORDER_REQUEST_MODIFY);
    EXPECT_EQ(row->oIOrder()->getQuantity(), 100);

    // Deactivated, the screen no longer hears its rows.
    handed.reset();
    // handed was reset above, so a pointer left from the first event cannot pass for a new one.
    screen.deactivate();
    raise(screen, CustomEvent::MODIFY_ORDER, row.get());
    EXPECT_FALSE(handed);
    screen.reactivate();
    raise(screen, CustomEvent::MODIFY_ORDER, row.get());
    EXPECT_TRUE(handed);
}

TEST_F(OrderBookScreen, CancellationAsksFirstAndReportsAFailedHandOver)
{
    loggedIn();
    OrderBookGCB screen;
    screen.componentComplete();

    const OrderRow marginPlus = pendingRow(Constants::C_S_PRODUCTTYPE_MP_TEXT);
    raise(screen, CustomEvent::CANCEL_ORDER, marginPlus.get());
    EXPECT_EQ(shownMessage(), "Cancel Order not allowed for Margin Plus Orders");
    // Margin Plus is refused before the question is asked, so no confirmation exists yet.
    EXPECT_EQ(app.lastConfirmation(), nullptr);
    pressOk();

    const OrderRow row = pendingRow(QStringLiteral("DELIVERY"));
    raise(screen, CustomEvent::CANCEL_ORDER, row.get());
    ConfirmationAlertsCB *question = app.lastConfirmation();
    ASSERT_NE(question, nullptr) << shownMessage().toStdString();
    EXPECT_EQ(question->message(), "Do you want to submit cancel order ? ");
    EXPECT_EQ(screen.rowUnderCancellation(), row.get());
    question->noClicked();
    releaseClosedPopups();
    EXPECT_EQ(shownMessage(), "(none)");

    // Without the session's user nothing can be built: the failure is shown, the busy popup gone.
    raise(screen, CustomEvent::CANCEL_ORDER, row.get());
    // Set up before yesClicked, since that call is what logs the warning.
    standin::ExpectWarning traced(QStringLiteral("no order to cancel"));
    // Fetched anew: question points to the first popup, which has been answered and released.
    app.lastConfirmation()->yesClicked();
    releaseClosedPopups();
    EXPECT_EQ(shownMessage(), "Failed to cancel order.");
    EXPECT_EQ(app.currentIndicator(), nullptr);
    // A failed hand-over must leave the row's order as it was built.
    EXPECT_EQ(row->oIOrder()->getOrderType(), "SL MKT");
}
