/*
 * Runs the order book row from its QML layout and checks that the layout's own fade-outs finish a
 * close. Nothing here calls the faded-out methods: the test closes the menu or panel and waits for
 * the row to report it gone.
 */
#include <QQmlEngine>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "bl/trading/OrderFixtures.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/orders/OrderBookRendererCB.h"

namespace {

// An order book row made of its layout, whose effects decide when a menu or panel is closed.
class OrderBookRowEffects : public standin::ScreenTest
{
protected:
    OrderBookRowEffects()
    {
        OrderRowValues values;
        values.sOrderSide = QStringLiteral("BUY");
        values.sOrderType = QStringLiteral("RL");
        values.iQuantity = 10;
        values.sPrice = QStringLiteral("24500");
        values.oScrip = orderfixture::makeScrip(orderfixture::nseEquity);
        values.sDisplayTime = QStringLiteral("2014-03-05 093000");
        values.iOrderStatus = Constants::C_V_ORDERSTATUS_PENDING;
        record = OrderDetails::createOrderDetails(values);
        row = standin::createQml<OrderBookRendererCB>(engine, "import Tavix\nOrderBookRenderer { width: 360 }", {},
                                                      QUrl(QStringLiteral("qrc:/test/Row.qml")));
        // ASSERT macros return from their function and cannot be used in a constructor, so a
        // failed creation is recorded here and the test asserts the row again.
        EXPECT_TRUE(row);
        if (row)
            row->setRecord(record.get());
    }

    // Declared before row, the record and the engine are destroyed after it.
    std::unique_ptr<OrderDetails> record;
    QQmlEngine engine;
    std::unique_ptr<OrderBookRendererCB> row;
};

TEST_F(OrderBookRowEffects, TheFadeOutsEndTheClosing)
{
    ASSERT_TRUE(row);
    QQuickItem *menu = row->findChild<QQuickItem *>(QStringLiteral("itemMenu"));
    QQuickItem *panel = row->findChild<QQuickItem *>(QStringLiteral("expandState"));
    ASSERT_TRUE(menu && panel);

    row->openItemMenu();
    // Waits for full opacity, so the close below starts from a finished fade-in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->opacity() == 1.0; }, 2000));
    row->closeItemMenu();
    // Checked before the event loop runs again, while the fade-out still counts as shown.
    EXPECT_TRUE(row->isItemMenuVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !row->isItemMenuVisible(); }, 2000));
    EXPECT_FALSE(menu->isVisible());

    row->openOrdDetails();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->opacity() == 1.0 && panel->height() > 0; }, 2000));
    row->closeOrdDetails();
    EXPECT_TRUE(row->isOrdDetails());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !row->isOrdDetails(); }, 2000));
    EXPECT_FALSE(panel->isVisible());
}

} // namespace
