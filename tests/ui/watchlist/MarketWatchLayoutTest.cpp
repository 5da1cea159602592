/*
 * Builds the market-watch screen from its own QML file and calls its click handlers, so that the
 * module's real report, news and chart screens are created in the panes. Each test follows one
 * handler from the click to the screen found in its pane; where a back control is used, the screen
 * has to be gone afterwards.
 */
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

#include "common/DataManager.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "bl/trading/MWRObject.h"
#include "bl/trading/Scrip.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "ui/charts/ChartScripGCB.h"
#include "ui/reports/FairValueGCB.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchCharts.h"
#include "ui/news/NewsMainASCB.h"
#include "ui/reports/OptionCalculatorGCB.h"
#include "ui/watchlist/MarketWatchReports.h"

namespace {

// The market-watch screen made of its QML file: the report pane places the module's own screens.
class MarketWatchLayout : public standin::ScreenTest
{
protected:
    MarketWatchLayout()
    {
        screen =
            standin::createQmlFile<MarketWatchCB>(engine, QUrl(QStringLiteral("qrc:/Tavix/ui/watchlist/MarketWatch.qml")));
        // A fatal assertion cannot be used in a constructor, so a failed load is only recorded
        // here and every test asserts the screen again before using it.
        EXPECT_TRUE(screen);
    }

    // Declared before the screen so that it is destroyed after it; QML objects must not outlive
    // their engine.
    QQmlEngine engine;
    std::unique_ptr<MarketWatchCB> screen;
};

TEST_F(MarketWatchLayout, TheCalculatorsOpenInTheReportPaneAndSendNothing)
{
    ASSERT_TRUE(screen);
    screen->btnReports_clickHandler();
    screen->btnOptionCalculator_clickHandler();
    EXPECT_EQ(screen->paneIndex(), MarketWatchCB::ReportPane);
    EXPECT_EQ(screen->reportsHeading(), QStringLiteral("Option Calculator"));
    EXPECT_NE(screen->findChild<OptionCalculatorGCB *>(), nullptr);

    screen->btnReportsBack_clickHandler();
    // A screen removed with deleteLater() goes only when its deferred delete event is handled. No
    // event loop runs here, so the event is sent by hand before the search.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen->findChild<OptionCalculatorGCB *>(), nullptr);
    screen->btnFairValue_clickHandler();
    FairValueGCB *fairValue = screen->findChild<FairValueGCB *>();
    ASSERT_NE(fairValue, nullptr);
    EXPECT_GT(fairValue->width(), 0);
    EXPECT_EQ(screen->reports().reportScreenNames(), QStringList{QStringLiteral("FairValueG")});

    // Opening both calculators must cause no traffic: nothing sent, nothing queued and no popup.
    EXPECT_TRUE(link.sent.isEmpty());
    EXPECT_EQ(DataManager::queuedCount(), 0);
    EXPECT_EQ(app.openPopupCount(), 0);
}

TEST_F(MarketWatchLayout, AMissingReportScreenLeavesTheReportPaneEmpty)
{
    ASSERT_TRUE(screen);
    // A module without the exchange master's file.
    screen->setScreenFactory([](const QString &sName, QQuickItem *container, const QVariantMap &properties) {
        // Only this one name fails; every other screen still comes from the module.
        return sName == QLatin1String("ExchangeMasterG") ? nullptr : PaneScreens::fromModule(sName, container, properties);
    });
    screen->btnReports_clickHandler();
    screen->btnExchangeMaster_clickHandler();
    // Pane and heading change although no screen was created, so the way back stays usable.
    EXPECT_EQ(screen->paneIndex(), MarketWatchCB::ReportPane);
    EXPECT_EQ(screen->reportsHeading(), QStringLiteral("Exchange Master"));
    EXPECT_TRUE(screen->reports().reportScreenNames().isEmpty());
}

TEST_F(MarketWatchLayout, NewsOpensTheNewsScreenInTheReportPane)
{
    ASSERT_TRUE(screen);
    screen->btnReports_clickHandler();
    screen->btnNews_clickHandler();
    EXPECT_EQ(screen->paneIndex(), MarketWatchCB::ReportPane);
    EXPECT_EQ(screen->reportsHeading(), QStringLiteral("News"));
    auto *news = screen->findChild<NewsMainASCB *>();
    ASSERT_NE(news, nullptr);
    EXPECT_GT(news->width(), 0);
    EXPECT_EQ(screen->reports().reportScreenNames(), QStringList{QStringLiteral("NewsMainAS")});

    screen->btnReportsBack_clickHandler();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen->findChild<NewsMainASCB *>(), nullptr);
}

TEST_F(MarketWatchLayout, ARowsChartEventOpensTheInstrumentChartInTheChartsPane)
{
    ASSERT_TRUE(screen);
    MWRObject row;
    row.setOScrip(Scrip::createScrip(QStringLiteral("1=1$7=22$31=ACC$32=EQ"), QStringLiteral("$")));
    CustomEvent chart(CustomEvent::CHARTS);
    chart.oSource = Constants::C_S_CHARTS_SCRIP_AREACHART;
    // The event carries the row's address, and the chart has to show that same object, not a copy.
    chart.oData = QVariant::fromValue<QObject *>(&row);
    screen->btnCharts_clickHandler(chart);
    EXPECT_EQ(screen->viewState(), MarketWatchCB::StateCharts);
    ChartScripGCB *opened = screen->charts().chart();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getScrip(), &row);
    EXPECT_EQ(screen->charts().screenName(), QStringLiteral("ChartScripG"));

    // The chart refers to the local row, which is destroyed before the fixture's screen, so it is
    // closed within the test.
    screen->btnChartsBack_clickHandler();
    EXPECT_EQ(screen->charts().chart(), nullptr);
}

} // namespace
