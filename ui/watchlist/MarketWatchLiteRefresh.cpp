/*
 * Runs one lite-mode refresh and keeps its button hidden meanwhile. The feed's busy flag and the
 * timer work as a pair: refresh sets the flag and starts the timer, and the timeout clears the
 * flag and shows the button. renewTimer has to run before a refresh, since it creates the timer.
 */
#include "ui/watchlist/MarketWatchLiteRefresh.h"

#include <stdexcept>

#include "app/TavixCB.h"
#include "bl/trading/Market.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/charts/ChartScripGCB.h"
#include "ui/components/TimerSource.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchParts.h"

void MarketWatchLiteRefresh::refresh()
{
    if (MarketWatchParts::isStreaming())
        return;
    TavixCB *app = MarketWatchParts::application();
    User *oUser = MarketWatchParts::sessionUser();
    if (!app || !oUser)
        return;
    MarketWatchFeed &feed = m_parts.feed;
    setVisible(false);
    feed.setBusyRefresh(true);
    CustomEvent event(CustomEvent::REFRESH);
    app->dispatchEvent(event);
    // The touchline of the shown rows and the depth of an open panel again.
    feed.refresh();
    if (ChartScripGCB *chart = m_parts.charts.chart(); chart && chart->getChart())
        chart->getChart()->Refresh();
    m_parts.books.downloadBooks();
    const UserInfo &info = oUser->getUserInfo();
    // A failure here is only traced, so that control still reaches the timer start below, which
    // brings the button back.
    try {
        Market::getMarketStatusServer(oUser->getQJToken(), info.getQJProfileDBConString(), info.getOFConString());
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), QStringLiteral("MarketWatchCB"), QStringLiteral("refresh"),
                              QString::fromUtf8(e.what()));
    }
    if (refreshTimer)
        refreshTimer->start(Constants::BusyIndicator_Timeout, false);
}

void MarketWatchLiteRefresh::setVisible(bool bVisible)
{
    m_parts.feed.setRefreshVisible(bVisible);
}

// Screens that return to a pane with the button call this, so a change of pane during a running
// refresh does not bring it back early.
void MarketWatchLiteRefresh::showUnlessBusy()
{
    if (!MarketWatchParts::isStreaming() && !m_parts.feed.isBusyRefresh())
        setVisible(true);
}

void MarketWatchLiteRefresh::refreshtimerHandler()
{
    m_parts.feed.setBusyRefresh(false);
    setVisible(true);
}

void MarketWatchLiteRefresh::renewTimer()
{
    if (refreshTimer) {
        refreshTimer->stop();
        refreshTimer->deleteLater();
    }
    // deleteLater leaves the old timer alive until the event loop runs, so the pointer is cleared
    // by hand. Without an application it then stays null, and refresh skips the start.
    refreshTimer.clear();
    if (TavixCB *app = MarketWatchParts::application()) {
        refreshTimer = app->timerSource().createTimer(&m_screen);
        QObject::connect(refreshTimer, &ShellTimer::timeout, &m_screen, [this] { refreshtimerHandler(); });
    }
}
