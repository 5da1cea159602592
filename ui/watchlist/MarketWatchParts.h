#pragma once

#include "ui/components/PaneScreens.h"
#include "ui/watchlist/MarketWatchBooks.h"
#include "ui/watchlist/MarketWatchCharts.h"
#include "ui/watchlist/MarketWatchConnection.h"
#include "ui/watchlist/MarketWatchDetailPane.h"
#include "ui/watchlist/MarketWatchFeed.h"
#include "ui/watchlist/MarketWatchIndexStrip.h"
#include "ui/watchlist/MarketWatchLiteRefresh.h"
#include "ui/watchlist/MarketWatchMenu.h"
#include "ui/watchlist/MarketWatchOrderEntry.h"
#include "ui/watchlist/MarketWatchReports.h"
#include "ui/watchlist/MarketWatchScripLookup.h"
#include "ui/watchlist/MarketWatchWebRequests.h"
#include "ui/watchlist/WatchListEditor.h"

class MarketWatchCB;
class TavixCB;
class User;

// The parts of the market watch screen, for the screen and the parts themselves: a part that
// works with another one is handed this set. They are made in this order and undone in the
// reverse one: a part may reach the parts above it while it is made or undone.
struct MarketWatchParts
{
    explicit MarketWatchParts(MarketWatchCB &screen);

    // The application object and the session's user, as every part reaches them.
    static TavixCB *application();
    static User *sessionUser();
    static bool isStreaming();

    // Where the screens of the panes come from.
    PaneScreens screens;
    // The resume probe's and the Help entry's web-server requests.
    MarketWatchWebRequests requests;
    // The rows of the watch list with their streams, and the profile selector's items.
    MarketWatchFeed feed;
    MarketWatchLiteRefresh refresh;
    MarketWatchMenu menu;
    MarketWatchDetailPane detailPane;
    MarketWatchCharts charts;
    MarketWatchScripLookup lookup;
    MarketWatchBooks books;
    MarketWatchReports reports;
    MarketWatchIndexStrip indexStrip;
    WatchListEditor editor;
    MarketWatchOrderEntry orderEntry;
    MarketWatchConnection connection;
};
