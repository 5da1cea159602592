/*
 * Builds order records, hands them to the row renderers of the order book and the trade book, and
 * checks what the rows report back. bookRow supplies a complete pending order that a case can
 * edit, setRecord gives it to a renderer, and the getters are compared with expected texts. The
 * last two tests put two rows under one parent item, where opening the menu or detail panel of one
 * row closes the other's. The renderers take the record as a plain pointer, so the test keeps the
 * owning one.
 */
#include <functional>
#include <gtest/gtest.h>

#include "bl/trading/OrderFixtures.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "support/ScreenFixture.h"
#include "ui/orders/OrderBookRendererCB.h"
#include "ui/orders/TradeBookRendererCB.h"

namespace {

using orderfixture::adxEquityInThousandths;
using orderfixture::dfmEquityInThousandths;
using orderfixture::Instrument;

// Fills a pending buy of 10 first and runs edit last, so a test can overwrite any default, the
// instrument's scrip included. A missing edit has to be skipped, because calling an empty
// std::function throws std::bad_function_call.
std::unique_ptr<OrderDetails> bookRow(const Instrument &instrument, const std::function<void(OrderRowValues &)> &edit = {})
{
    OrderRowValues values;
    values.sOrderSide = QStringLiteral("BUY");
    values.sOrderType = QStringLiteral("RL");
    values.iQuantity = 10;
    values.sPrice = QStringLiteral("12500");
    values.sProductType = QStringLiteral("DELIVERY");
    values.sValidity = QStringLiteral("DAY");
    values.oScrip = orderfixture::makeScrip(instrument);
    values.sGatewayOrderId = QStringLiteral("GW1");
    values.sDisplayTime = QStringLiteral("2014-03-05 093000");
    values.iPendingQty = 10;
    values.iOrderStatus = Constants::C_V_ORDERSTATUS_PENDING;
    if (edit)
        edit(values);
    return OrderDetails::createOrderDetails(values);
}

class BookRows : public standin::ScreenTest
{
};

} // namespace

TEST_F(BookRows, RowCutsItsTimeAndColoursItsSide)
{
    struct Case
    {
        QString sTime;
        QString sSide;
        QString date;
        QString time;
        QString colour;
    };
    // The display time splits at its space: six digits after it become 09:30:00, four become
    // 09:30. With no space, as in 20140305093000, date and time both come out empty. The colour
    // depends on the side alone, so that row still reports #1eff00, and an empty side reports no
    // colour.
    const Case cases[] = {
        {"2014-03-05 093000", "BUY", "2014-03-05", "09:30:00", "#1eff00"},
        {"2014-03-05 0930", "SELL", "2014-03-05", "09:30", "#ff0000"},
        {"20140305093000", "BUY", "", "", "#1eff00"},
        {"0", "", "", "", ""},
        {"", "BUY", "", "", "#1eff00"},
    };
    for (const Case &c : cases) {
        auto row = bookRow(orderfixture::nseEquity, [&](OrderRowValues &v) {
            v.sDisplayTime = c.sTime;
            v.sOrderSide = c.sSide;
        });
        TradeBookRendererCB renderer;
        renderer.setRecord(row.get());
        EXPECT_EQ(renderer.orderDate(), c.date) << c.sTime.toStdString();
        EXPECT_EQ(renderer.orderTime(), c.time) << c.sTime.toStdString();
        EXPECT_EQ(renderer.sideColor(), c.colour) << c.sSide.toStdString();
    }
    // The same row object takes the next record afresh; a missing record changes nothing.
    auto first = bookRow(orderfixture::nseEquity);
    // This time has no space to split at, so orderTime has to fall back to empty instead of
    // keeping 09:30:00 from the first record.
    auto second = bookRow(orderfixture::nseEquity, [](OrderRowValues &v) { v.sDisplayTime = QStringLiteral("x"); });
    TradeBookRendererCB renderer;
    renderer.setRecord(first.get());
    renderer.setRecord(second.get());
    EXPECT_EQ(renderer.orderTime(), "");
    renderer.setRecord(nullptr);
    EXPECT_EQ(renderer.record(), second.get());
}

TEST_F(BookRows, DetailsFollowTheSegment)
{
    struct Case
    {
        const char *name;
        Instrument instrument;
        QString sFill;
        QString sValidity;
        QString sCOL;
        QString sPrivate;
        QString validity;
        QString fill;
        QString col; // "hidden" when not shown
        QString privateOrder;
    };
    // On ADX and DFM a fill condition takes the place of the validity, which then shows as a dash.
    // ADX reads it from the fill type, where 1 gives AON; DFM reads it from the validity, where 6
    // gives Fill or Kill. AT BEST is the exception and leaves DAY standing. The private order
    // values 5 and 7 show Yes, 6 or empty shows No, and the NSE rows hide the field. An empty COL
    // on NSE derivatives reads as OFF.
    const Case cases[] = {
        {"ADX all or none", adxEquityInThousandths, "1", "DAY", "", "5", "-", "AON", "hidden", "Yes"},
        {"DFM fill or kill", dfmEquityInThousandths, "", "6", "", "6", "-", "Fill or Kill", "hidden", "No"},
        {"DFM FAK text", dfmEquityInThousandths, "", "FAK", "", "7", "-", "FAK", "hidden", "Yes"},
        {"ADX at best", adxEquityInThousandths, "2", "DAY", "", "", "DAY", "AT BEST", "hidden", "No"},
        {"NSE derivatives COL on", orderfixture::nseIndexFuture, "", "DAY", "ON", "", "DAY", "", "ON", "hidden"},
        {"NSE derivatives COL empty", orderfixture::nseIndexFuture, "", "DAY", "", "", "DAY", "", "OFF", "hidden"},
        {"NSE cash", orderfixture::nseEquity, "1", "IOC", "", "5", "IOC", "", "hidden", "hidden"},
    };
    for (const Case &c : cases) {
        auto row = bookRow(c.instrument, [&](OrderRowValues &v) {
            v.sFillType = c.sFill;
            v.sValidity = c.sValidity;
            v.sCOL = c.sCOL;
            v.sPrivateOrder = c.sPrivate;
        });
        OrderBookRendererCB renderer;
        renderer.setRecord(row.get());
        EXPECT_EQ(renderer.validityValue(), c.validity) << c.name;
        EXPECT_EQ(renderer.fillTypeValue(), c.fill) << c.name;
        // Visibility and value fold into one string, so a single comparison catches a column shown
        // by mistake as well as a wrong text.
        EXPECT_EQ(renderer.colVisible() ? renderer.colValue() : QStringLiteral("hidden"), c.col) << c.name;
        EXPECT_EQ(renderer.privateOrderVisible() ? renderer.privateOrderValue() : QStringLiteral("hidden"), c.privateOrder)
            << c.name;
    }
    Constants::VERSION_IS_SP16B = true;
    auto row = bookRow(orderfixture::nseIndexFuture, [](OrderRowValues &v) { v.sCOL = QStringLiteral("ON"); });
    OrderBookRendererCB renderer;
    renderer.setRecord(row.get());
    EXPECT_FALSE(renderer.colVisible());
    // The switch is static and outlives this test body. EXPECT_FALSE does not return on failure,
    // so this reset is reached either way.
    Constants::VERSION_IS_SP16B = false;
}

TEST_F(BookRows, ActionsNeedAPendingOrderAndOneMenuIsOpen)
{
    // Both rows get this item as parent, and it is declared first so that it is destroyed after
    // them.
    QQuickItem list;
    OrderBookRendererCB first(&list);
    OrderBookRendererCB second(&list);
    auto executed = bookRow(orderfixture::nseEquity, [](OrderRowValues &v) { v.iOrderStatus = 8; });
    first.setRecord(executed.get());
    first.toggleItemMenu();
    second.toggleItemMenu();
    EXPECT_FALSE(first.isItemMenuVisible());
    EXPECT_TRUE(second.isItemMenuVisible());
    second.toggleItemMenu();
    EXPECT_FALSE(second.isItemMenuVisible());

    int raised = 0;
    // The listener sits on the parent, not on a row, so the count rises when a row's cancellation
    // reaches the list.
    EventTarget::addEventListener(&list, CustomEvent::CANCEL_ORDER, [&](EventBase &) { ++raised; });
    first.openItemMenu();
    first.btnCancelOrder_clickHandler();
    EXPECT_FALSE(first.isItemMenuVisible());
    EXPECT_EQ(shownMessage(), "Cancel failed. Not a pending order");
    pressOk();
    first.btnModifyOrder_clickHandler();
    EXPECT_EQ(shownMessage(), "Modify failed. Not a pending order");
    pressOk();
    EXPECT_EQ(raised, 0);

    // Status 18 passes the check that status 8 failed, so the cancel click below raises the event
    // once.
    auto amo = bookRow(orderfixture::nseEquity, [](OrderRowValues &v) { v.iOrderStatus = 18; });
    first.setRecord(amo.get());
    first.btnDetails_clickHandler();
    second.btnDetails_clickHandler();
    EXPECT_FALSE(first.isOrdDetails());
    EXPECT_TRUE(second.isOrdDetails());
    // The second row's click closed this panel, so it is opened again to give the cancel click a
    // panel to close.
    first.btnDetails_clickHandler();
    first.btnCancelOrder_clickHandler();
    EXPECT_FALSE(first.isOrdDetails());
    EXPECT_EQ(raised, 1);
}

TEST_F(BookRows, WithClosingEffectsAMenuOrPanelCountsAsShownUntilItsFadeOutEnds)
{
    QQuickItem list;
    OrderBookRendererCB first(&list);
    OrderBookRendererCB second(&list);
    // Without this property a close takes effect at once, as the test before shows; with it the
    // row waits for the fade-out to be reported.
    for (OrderBookRendererCB *row : {&first, &second})
        row->setProperty("bClosingEffects", true);

    // Another row's menu opening starts this one's fade-out; it is shown until that ends.
    first.openItemMenu();
    second.openItemMenu();
    EXPECT_TRUE(first.isItemMenuVisible());
    EXPECT_TRUE(first.isItemMenuClosing());
    // No layout or animation belongs to these bare objects, so the test itself makes the call that
    // ends a fade-out.
    first.itemMenuFadedOut();
    EXPECT_FALSE(first.isItemMenuVisible());
    EXPECT_FALSE(first.isItemMenuClosing());
    // A fade-out that ends after the menu opened again changes nothing.
    second.closeItemMenu();
    second.openItemMenu();
    second.itemMenuFadedOut();
    EXPECT_TRUE(second.isItemMenuVisible());
    EXPECT_FALSE(second.isItemMenuClosing());

    // Details toggles a fading panel open again; the end of a fade-out closes it.
    first.btnDetails_clickHandler();
    first.btnDetails_clickHandler();
    EXPECT_TRUE(first.isOrdDetailsClosing());
    first.btnDetails_clickHandler();
    EXPECT_TRUE(first.isOrdDetails());
    EXPECT_FALSE(first.isOrdDetailsClosing());
    first.closeOrdDetails();
    first.ordDetailsFadedOut();
    EXPECT_FALSE(first.isOrdDetails());

    // A row that is hidden plays nothing: its menu and panel close at once.
    second.openOrdDetails();
    // The menu is still open from the steps above, so hiding has both to close, and no faded-out
    // call follows.
    second.setVisible(false);
    EXPECT_FALSE(second.isItemMenuVisible());
    EXPECT_FALSE(second.isOrdDetails());
}
