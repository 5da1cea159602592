/*
 * Shows one chart at a time in the charts container and brings the watch list back afterwards.
 * Opening first puts the refresh control, detail pane and order-modify listening in order, then
 * switches the view state, and lastly builds the chart that the event's source asks for. The chart
 * item is known only through grpChartScreen, which the queries read and which closing clears.
 */
#include "ui/watchlist/MarketWatchCharts.h"

#include "app/TavixCB.h"
#include "common/Constants.h"
#include "common/EventBase.h"
#include "ui/charts/ChartScripGCB.h"
#include "ui/charts/IndexInfoChartsGCB.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchParts.h"

using C = Constants;

ChartScripGCB *MarketWatchCharts::chart() const
{
    return qobject_cast<ChartScripGCB *>(grpChartScreen.data());
}

QString MarketWatchCharts::screenName() const
{
    return PaneScreens::nameOf(grpChartScreen);
}

void MarketWatchCharts::open(EventBase &event)
{
    TavixCB *app = MarketWatchParts::application();
    m_parts.refresh.showUnlessBusy();
    m_parts.detailPane.drop();
    m_parts.orderEntry.stopListeningForModifyOrder();
    // Deletion waits for the event loop, so code of the old chart that is still on the call stack
    // can finish.
    if (grpChartScreen)
        grpChartScreen->deleteLater();
    // Set before the state changes, so bindings that are evaluated on the signals already see the
    // charts as visible.
    m_bChartsVisible = true;
    m_screen.setState(MarketWatchCB::StateCharts);
    emit m_screen.viewStateChanged();
    QQuickItem *grpCharts = m_screen.chartsGroup();
    const QString sSource = event.oSource.toString();
    if (sSource == C::C_S_CHARTS_SCRIP_AREACHART) {
        // The chart screen opens itself on the row (and turns the display); a screen maker set
        // in place of the module's files makes it from the event's data.
        auto *row = qobject_cast<MWRObject *>(event.oData.value<QObject *>());
        // Data that is not an MWRObject, or an open() that returns null, falls through to the
        // screen factory below.
        if (ChartScripGCB *opened = row ? ChartScripGCB::open(grpCharts, row) : nullptr) {
            opened->setProperty("paneScreenName", QStringLiteral("ChartScripG"));
            grpChartScreen = opened;
            return;
        }
        grpChartScreen = m_parts.screens.create(QStringLiteral("ChartScripG"), grpCharts,
                                                {{QStringLiteral("oScripSelected"), event.oData}});
    } else if (sSource == C::C_S_CHARTS_INDEX_AREACHART) {
        // The index chart screen takes the strip's instrument, dropdown text and selection in
        // its own order and turns the display itself.
        if (IndexInfoChartsGCB *opened = IndexInfoChartsGCB::open(grpCharts, event.oData.toMap())) {
            opened->setProperty("paneScreenName", QStringLiteral("IndexInfoChartsG"));
            grpChartScreen = opened;
            return;
        }
        const QVariantMap data = event.oData.toMap();
        grpChartScreen =
            m_parts.screens.create(QStringLiteral("IndexInfoChartsG"), grpCharts,
                                   {{QStringLiteral("oIndexScrip"), data.value(QStringLiteral("oIndexScrip"))}});
    }
    // Reached with a chart only when the factory made it; charts that opened themselves have
    // returned already.
    if (grpChartScreen && app)
        app->setNewAspectRatio(TavixCB::ASPECT_RATIO_LANDSCAPE);
}

void MarketWatchCharts::close()
{
    if (grpChartScreen) {
        // Unparenting takes the chart off the display at once, whereas its deletion waits for the
        // event loop.
        grpChartScreen->setParentItem(nullptr);
        grpChartScreen->deleteLater();
    }
    // Cleared by hand because the pointer would otherwise stay set until the deferred deletion,
    // and chart() would still find the chart during the signals below.
    grpChartScreen.clear();
    m_bChartsVisible = false;
    m_screen.setState(MarketWatchCB::StateMarketWatch);
    emit m_screen.viewStateChanged();
    if (TavixCB *app = MarketWatchParts::application())
        app->setNewAspectRatio(TavixCB::ASPECT_RATIO_PORTRAIT);
    m_screen.setPane(MarketWatchCB::WatchListPane);
}
