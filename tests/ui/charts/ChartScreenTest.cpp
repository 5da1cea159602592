/*
 * Opens the chart screen in a 640 by 360 QML item for one market watch row and follows it through
 * a failed fetch and the switches between intraday and historical. The opener parents the screen
 * to the host, and the screen's chart starts its fetch by itself, so the test runs the event loop
 * until the chart is no longer busy. Host, row and engine have to outlive the screen that uses
 * them.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/charts/ChartScripGCB.h"

namespace {

// The chart screen made by its opener inside a host of a QML engine, as the market watch holds it.
class ChartScreen : public standin::ScreenTest
{
protected:
    void SetUp() override
    {
        host = standin::createQml<QQuickItem>(engine, "import QtQuick\nItem { width: 640; height: 360 }");
        ASSERT_TRUE(host);
        row = std::make_unique<MWRObject>();
        row->setOScrip(Scrip::createScrip(QStringLiteral("1=1$7=22$31=ACME$399=100$96=ACME EQ"), QStringLiteral("$")));
    }
    void TearDown() override
    {
        // Deleting the host deletes the screen parented to it, while the row the screen points to
        // still exists.
        host.reset();
        DataManager::Clear();
    }

    QQmlEngine engine;
    // Declared after the engine and thus destroyed before it, as an item must not outlive the
    // engine that made it.
    std::unique_ptr<QQuickItem> host;
    std::unique_ptr<MWRObject> row;
};

} // namespace

TEST_F(ChartScreen, OpenerChartsTheRowInLandscapeAndBothButtonsSwitchThePeriod)
{
    ChartScripGCB *screen = ChartScripGCB::open(host.get(), row.get());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->parent(), host.get());
    EXPECT_EQ(screen->size(), host->size());
    EXPECT_EQ(app.oldAspectRatio, TavixCB::ASPECT_RATIO_LANDSCAPE);
    EXPECT_EQ(screen->getScrip(), row.get());
    ChartsGCB *chart = screen->getChart();
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->chartScrip(), row->oScrip());
    EXPECT_TRUE(chart->isBusy());
    EXPECT_FALSE(chart->isOHLCChart()) << "an area chart";
    EXPECT_TRUE(chart->chLine()) << "the layout gives the component its area chart";
    EXPECT_TRUE(chart->ohlcSeries()) << "and its candlestick series";
    EXPECT_EQ(screen->caption(), row->oScrip()->getScripDescText() + QStringLiteral(" - Intraday"));
    EXPECT_TRUE(screen->caption().startsWith(QStringLiteral("ACME")));

    // The closed port of the test address answers nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chart->isBusy(); }, 5000));
    EXPECT_EQ(chart->errorMessage(), ChartsGCB::C_S_SERVER_NOT_FOUND);
    // Found by its object name, so the layout has to keep that name. It shows that the error
    // reaches the screen and does not stop at the component.
    auto *message = screen->findChild<QQuickItem *>(QStringLiteral("lblErrorMessage"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->property("text").toString(), ChartsGCB::C_S_SERVER_NOT_FOUND);

    screen->btnHistoric_clickHandler();
    EXPECT_TRUE(chart->isHistoric());
    EXPECT_TRUE(screen->caption().endsWith(QStringLiteral(" - Historical")));
    screen->btnIntraday_clickHandler();
    EXPECT_FALSE(chart->isHistoric());
    // The switch back has started another fetch; waiting for its end keeps a running request out
    // of the teardown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chart->isBusy(); }, 5000));

    EXPECT_FALSE(ChartScripGCB::open(nullptr, row.get())) << "no host, no screen";
}
