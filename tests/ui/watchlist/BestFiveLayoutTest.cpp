/*
 * Checks that the labels of the BestFive panel read the B5Object put into b5Data and follow its
 * later changes, and that hiding two line groups makes the panel lower. The tests build their own
 * engine and panel through createPanel, so no state passes between them. The first test works
 * without a window; the second needs one because it measures layout.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "bl/trading/B5Object.h"
#include "support/QmlHarness.h"

namespace {

using standin::textOf;

std::unique_ptr<QQuickItem> createPanel(QQmlEngine &engine)
{
    return standin::createQml<QQuickItem>(engine, "import Tavix\nBestFive { width: 360 }");
}

} // namespace

TEST(BestFiveLayout, LabelsFollowTheAssignedDepthRecord)
{
    QQmlEngine engine;
    auto panel = createPanel(engine);
    ASSERT_TRUE(panel);
    // Before the first depth message every value is empty.
    for (const char *name : {"lblBuyQty1", "lblSellPrice5", "lblBuyPrice3", "lblSellQty2"})
        EXPECT_TRUE(textOf(panel.get(), QString::fromLatin1(name)).isEmpty()) << name;
    EXPECT_TRUE(textOf(panel.get(), QStringLiteral("lblLTQ"), "value").isEmpty());

    // The panel is handed a pointer to this stack object, so the setters called after the
    // assignment act on the very record it shows.
    B5Object depth;
    depth.setIBQ1(1250);
    depth.setSBP3(QStringLiteral("1845.40"));
    depth.setSSP5(QStringLiteral("1845.80"));
    depth.setISQ2(75);
    depth.setSOpenInterest(QStringLiteral("3284500"));
    panel->setProperty("b5Data", QVariant::fromValue(&depth));
    EXPECT_EQ(textOf(panel.get(), QStringLiteral("lblBuyQty1")), QStringLiteral("1250"));
    EXPECT_EQ(textOf(panel.get(), QStringLiteral("lblBuyPrice3")), QStringLiteral("1845.40"));
    EXPECT_EQ(textOf(panel.get(), QStringLiteral("lblSellPrice5")), QStringLiteral("1845.80"));
    EXPECT_EQ(textOf(panel.get(), QStringLiteral("lblSellQty2")), QStringLiteral("75"));
    EXPECT_EQ(textOf(panel.get(), QStringLiteral("grpOpenInterest"), "value"), QStringLiteral("3284500"));

    // A change of a field reaches its label without a call on the panel.
    depth.setILTQ(25);
    depth.setSPerChange(QStringLiteral("1.27"));
    // This field already showed 1845.40, so the label has to replace a value here, not just fill
    // an empty one.
    depth.setSBP3(QStringLiteral("1845.35"));
    EXPECT_EQ(textOf(panel.get(), QStringLiteral("lblLTQ"), "value"), QStringLiteral("25"));
    EXPECT_EQ(textOf(panel.get(), QStringLiteral("lblPreChange"), "value"), QStringLiteral("1.27"));
    EXPECT_EQ(textOf(panel.get(), QStringLiteral("lblBuyPrice3")), QStringLiteral("1845.35"));
}

TEST(BestFiveLayout, CollapsedLinesTakeNoSpace)
{
    QQmlEngine engine;
    auto panel = createPanel(engine);
    ASSERT_TRUE(panel);
    QQuickWindow window; // layouts settle in a window's polish
    window.resize(360, 640);
    panel->setParentItem(window.contentItem());
    window.show();
    // Gives the first polish time to run, so that full is read with both groups laid out.
    QTest::qWait(20);
    const double full = panel->implicitHeight();
    for (const char *line : {"grpOpenInterest", "grpTER"}) {
        auto *group = panel->property(line).value<QQuickItem *>();
        ASSERT_TRUE(group) << line;
        group->setVisible(false);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->implicitHeight() < full; }, 2000)) << panel->implicitHeight();
    // The window was declared after the panel and is destroyed first, so the panel leaves its
    // content item beforehand.
    panel->setParentItem(nullptr);
}
