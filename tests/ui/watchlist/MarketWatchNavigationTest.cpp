/*
 * Checks how the market-watch screen moves between its panes: menu entries, back and menu keys,
 * reports, charts, books and the help page. No window or QML file is involved: the containers are
 * plain items set as properties, and a factory creates placeholder screens for the names a test
 * lists. Tests call the handlers directly or dispatch events on the stage, then read the screen's
 * state, pane index and headings. Entries chosen from the menu take effect only after its closing
 * slide, which chooseFromMenu() waits for.
 */
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "support/ScreenFixture.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/components/MainMenuLayout.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchCharts.h"
#include "ui/watchlist/MarketWatchDetailPane.h"
#include "ui/watchlist/MarketWatchOrderEntry.h"
#include "ui/watchlist/MarketWatchReports.h"
#include "ui/watchlist/MarketWatchWebRequests.h"

namespace {

using C = Constants;

// A report screen that takes trade pushes, as the net-position screen does.
class PushListeningScreen : public QQuickItem, public ResponseListener
{
public:
    // Left empty because the test asks only whether the screen is subscribed, not what it does
    // with a message.
    void processMessage(const QString &) override {}
};

// The market-watch screen without a window: its panes' screens come from a factory that knows
// the names in `available`.
class MarketWatchNavigation : public standin::ScreenTest
{
protected:
    MarketWatchNavigation()
    {
        // Names the stage before the screen is set up; the chart events in the tests are
        // dispatched on this item.
        app.notifyCreationComplete(&stage);
        // In the application the QML file supplies these containers. They are set before
        // onCreationComplete() so that the screen finds them when it sets itself up.
        screen.setProperty("grpPlaceHolder", QVariant::fromValue<QQuickItem *>(&placeHolder));
        screen.setProperty("grpReportsGroup", QVariant::fromValue<QQuickItem *>(&reportsGroup));
        screen.setProperty("grpCharts", QVariant::fromValue<QQuickItem *>(&charts));
        screen.setProperty("lstScrips", QVariant::fromValue<QQuickItem *>(&list));
        screen.setScreenFactory([this](const QString &sName, QQuickItem *, const QVariantMap &properties) -> QQuickItem * {
            // The list is read at each call, so a test can fill it after the fixture is built. A
            // name not in it behaves like a screen that could not be loaded.
            if (!available.contains(sName))
                return nullptr;
            // Names and properties are noted only for screens really created, so created also
            // shows the order of creation.
            created.append(sName);
            createdWith.insert(sName, properties);
            // This screen has to be a ResponseListener, as a plain item could not be subscribed to
            // pushes.
            if (sName == QStringLiteral("NetPositionG"))
                return new PushListeningScreen;
            return new QQuickItem;
        });
        screen.onCreationComplete();
        // Key handling starts only with the activation; without it the key tests would get false
        // for every key.
        screen.viewActivate();
    }

    // The menu is open while an entry is tapped; the entry's pane comes after the closing slide.
    void chooseFromMenu(void (MarketWatchCB::*entry)(const QVariant &))
    {
        // toggleMenu() would close a menu that is already open, so it is called only when the menu
        // is hidden.
        if (!screen.moveMenuVisible())
            screen.toggleMenu();
        (screen.*entry)(QVariant());
        QSignalSpy closed(&screen, &BaseViewCB::closerEnded);
        // Waits only if the entry closed the menu and the slide has not ended yet. wait() returns
        // at the signal, and 500 ms is the limit if none comes.
        if (!screen.moveMenuVisible() && closed.isEmpty())
            closed.wait(500);
    }
    int openConfirmations() const
    {
        // The application remembers the last confirmation after it is closed and has none before
        // the first, so both the pointer and its open state are checked.
        ConfirmationAlertsCB *confirm = app.lastConfirmation();
        return confirm && confirm->isOpen() ? 1 : 0;
    }

    QQuickItem stage;
    QQuickItem placeHolder, reportsGroup, charts, list;
    QStringList available;
    QStringList created;
    QHash<QString, QVariantMap> createdWith;
    // Declared last and so destroyed first, while the containers its screens were placed in still
    // exist.
    MarketWatchCB screen;
};

TEST_F(MarketWatchNavigation, BackClosesTheMenuOrAsksOnceWhetherToLogOut)
{
    screen.toggleMenu();
    ASSERT_TRUE(screen.moveMenuVisible());
    // The press is only claimed; the menu closes on the release that follows.
    EXPECT_TRUE(screen.handleKeyDown(Qt::Key_Escape)) << "back never pops the screen";
    EXPECT_TRUE(screen.handleKeyUp(Qt::Key_Escape));
    EXPECT_FALSE(screen.moveMenuVisible());
    EXPECT_EQ(app.openPopupCount(), 0) << "with the menu open back only closes it";

    EXPECT_TRUE(screen.handleKeyUp(Qt::Key_Back));
    ASSERT_EQ(openConfirmations(), 1);
    EXPECT_EQ(app.lastConfirmation()->message(), QStringLiteral("Do you want to logout?"));
    EXPECT_TRUE(screen.confirmerOpen());
    // Popups are counted here because openConfirmations() gives at most 1 and could not show a
    // second one.
    const int iPopups = app.openPopupCount();
    EXPECT_TRUE(screen.handleKeyUp(Qt::Key_Escape));
    EXPECT_EQ(app.openPopupCount(), iPopups) << "no second confirmation";

    // Answering No has to clear confirmerOpen() as well; if it stayed set, the back key could
    // never ask again.
    app.lastConfirmation()->noClicked();
    EXPECT_FALSE(screen.confirmerOpen());
    EXPECT_EQ(openConfirmations(), 0);

    // Opened from the menu's Logout, the key opens no second one either.
    screen.toggleMenu();
    screen.btnLogout_clickHandler();
    EXPECT_FALSE(screen.moveMenuVisible()) << "the tap on Logout also closes the menu";
    const int iAfterMenu = app.openPopupCount();
    screen.handleKeyUp(Qt::Key_Escape);
    EXPECT_EQ(app.openPopupCount(), iAfterMenu);
}

TEST_F(MarketWatchNavigation, TheBackKeyEventIsTakenByTheScreen)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    // Sent as real key events, so this covers the way from Qt's event handlers to handleKeyDown()
    // and handleKeyUp(), which the other tests call directly.
    QCoreApplication::sendEvent(&screen, &press);
    EXPECT_TRUE(press.isAccepted());
    QCoreApplication::sendEvent(&screen, &release);
    EXPECT_TRUE(release.isAccepted());
    EXPECT_EQ(openConfirmations(), 1);
    QKeyEvent other(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&screen, &other);
    // A new event starts out accepted, so false means that the screen passed the key on.
    EXPECT_FALSE(other.isAccepted());
}

TEST_F(MarketWatchNavigation, TheMenuKeyTogglesTheMenuInEveryStateAndKeysWaitForActivation)
{
    EXPECT_TRUE(screen.handleKeyUp(Qt::Key_Menu));
    EXPECT_TRUE(screen.moveMenuVisible());
    screen.handleKeyUp(Qt::Key_Menu);
    EXPECT_FALSE(screen.moveMenuVisible());

    available = {QStringLiteral("ChartScripG")};
    CustomEvent chart(CustomEvent::CHARTS);
    chart.oSource = C::C_S_CHARTS_SCRIP_AREACHART;
    EventTarget::dispatchEvent(&stage, chart);
    ASSERT_EQ(screen.viewState(), MarketWatchCB::StateCharts);
    EXPECT_FALSE(screen.actionBarShown());
    // The charts state hides the action bar and the menu control with it, which leaves the key as
    // a way to the menu.
    screen.handleKeyUp(Qt::Key_Menu);
    EXPECT_TRUE(screen.moveMenuVisible()) << "also while the action bar is hidden";

    // Built without viewActivate(), unlike the fixture's screen.
    MarketWatchCB inactive;
    EXPECT_FALSE(inactive.handleKeyUp(Qt::Key_Escape)) << "keys are heard only once activated";
}

TEST_F(MarketWatchNavigation, MissingDetailScreensShowTheirFailureTextAndThePagerStays)
{
    // The text for the funds entry is put together from this value: "Funds" gives "Funds Transfer
    // is not available". It has to be set before the entry is chosen.
    C::C_S_FUND_MGMT = QStringLiteral("Funds");
    struct Case
    {
        void (MarketWatchCB::*entry)(const QVariant &);
        const char *failure;
    };
    const Case cases[] = {
        {&MarketWatchCB::btnLinks_clickHandler, "Links are not available"},
        {&MarketWatchCB::btnPG_clickHandler, "Funds Transfer is not available"},
        {&MarketWatchCB::btnMyAccounts_clickHandler, "My Accounts is not available"},
        {&MarketWatchCB::btnDP_clickHandler, "DP Gateway is not available"},
        {&MarketWatchCB::btnMembershipDetails_clickHandler, "Membership Details are not available"},
    };
    // available is empty in this test, so the factory returns nullptr for every entry.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.failure);
        chooseFromMenu(c.entry);
        EXPECT_EQ(shownMessage(), QString::fromLatin1(c.failure));
        EXPECT_EQ(screen.paneIndex(), MarketWatchCB::WatchListPane);
        // Closes the message, so that the next case reads its own text and not this one.
        pressOk();
    }
    chooseFromMenu(&MarketWatchCB::btnAbout_clickHandler);
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)")) << "About has no failure text";
}

TEST_F(MarketWatchNavigation, ADetailEntryReplacesTheDetailScreenAndResetsTheState)
{
    available = {QStringLiteral("MembershipDetailsG"), QStringLiteral("UserSettingsG")};
    // Puts the screen into the order book state with its modify-order listener on, so the detail
    // entry that follows has something to reset.
    chooseFromMenu(&MarketWatchCB::btnOrderBook_clickHandler);
    EXPECT_EQ(screen.viewState(), MarketWatchCB::StateOrderBook);
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::BookPane);
    EXPECT_TRUE(screen.orderEntry().isListeningForModifyOrder());

    chooseFromMenu(&MarketWatchCB::btnMembershipDetails_clickHandler);
    EXPECT_EQ(screen.viewState(), MarketWatchCB::StateMarketWatch);
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::DetailPane);
    EXPECT_EQ(screen.placeHolderHeading(), QStringLiteral("Membership Details"));
    EXPECT_EQ(screen.detailPane().screenName(), QStringLiteral("MembershipDetailsG"));
    EXPECT_FALSE(screen.orderEntry().isListeningForModifyOrder());
    EXPECT_FALSE(screen.btnRefreshVisible());
    // An empty map would also come back for a screen never created; the check of screenName()
    // above rules that out.
    EXPECT_TRUE(createdWith.value(QStringLiteral("MembershipDetailsG")).isEmpty()) << "the host gives it no data";

    chooseFromMenu(&MarketWatchCB::btnUserSettings_clickHandler);
    EXPECT_EQ(screen.detailPane().screenName(), QStringLiteral("UserSettingsG"));
    // The second detail screen takes the place of the first instead of being stacked on it.
    EXPECT_EQ(placeHolder.childItems().size(), 1) << "the pane holds one screen";

    chooseFromMenu(&MarketWatchCB::btnMarketWatch_clickHandler);
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::WatchListPane);
    // Going back to the watch list removes the detail screen, unlike a report screen, which stays
    // while other panes are shown.
    EXPECT_TRUE(screen.detailPane().screenName().isEmpty());
}

TEST_F(MarketWatchNavigation, ReportScreensLiveUntilTheBackControlOrTheNextReportsEntry)
{
    available = {QStringLiteral("NetPositionG"), QStringLiteral("FairValueG"), QStringLiteral("OptionCalculatorG")};
    chooseFromMenu(&MarketWatchCB::btnReports_clickHandler);
    EXPECT_EQ(screen.viewState(), MarketWatchCB::StateReports);
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::ReportsMenuPane);

    screen.btnFairValue_clickHandler();
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::ReportPane);
    EXPECT_EQ(screen.reportsHeading(), QStringLiteral("Fair Value"));
    EXPECT_EQ(screen.reports().reportScreenNames(), QStringList{QStringLiteral("FairValueG")});
    screen.btnReportsBack_clickHandler();
    // The reports' back control leads to the reports menu, one level up, and not to the watch
    // list.
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::ReportsMenuPane);
    EXPECT_TRUE(screen.reports().reportScreenNames().isEmpty());

    screen.btnNetPosition_clickHandler();
    ASSERT_EQ(reportsGroup.childItems().size(), 1);
    // The class has no Q_OBJECT macro, so qobject_cast cannot find it and dynamic_cast is used.
    auto *netPosition = dynamic_cast<PushListeningScreen *>(reportsGroup.childItems().first());
    ASSERT_NE(netPosition, nullptr);
    EXPECT_TRUE(DataManager::isSubscribed(netPosition, QStringLiteral("124")));
    chooseFromMenu(&MarketWatchCB::btnMarketWatch_clickHandler);
    EXPECT_EQ(screen.reports().reportScreenNames(), QStringList{QStringLiteral("NetPositionG")}) << "kept by other panes";
    // Entering the reports again removes the kept screen and ends its subscription, so pushes no
    // longer go to a screen that is not shown.
    chooseFromMenu(&MarketWatchCB::btnReports_clickHandler);
    EXPECT_TRUE(screen.reports().reportScreenNames().isEmpty());
    EXPECT_FALSE(DataManager::isSubscribed(netPosition, QStringLiteral("124")));

    screen.btnOptionCalculator_clickHandler();
    EXPECT_EQ(screen.reportsHeading(), QStringLiteral("Option Calculator"));
    EXPECT_EQ(screen.reports().reportScreenNames(), QStringList{QStringLiteral("OptionCalculatorG")});
}

TEST_F(MarketWatchNavigation, TheMessagesReportShowsTheOrderListFirstAndTheDropDownPicksOne)
{
    // The lists are created in this order, the drop-down offers order, broker, exchange, and the
    // order list is shown first. The three are checked separately because none follows from
    // another.
    available = {QStringLiteral("MessagesExchangeMsgG"), QStringLiteral("MessagesOrderMsgG"),
                 QStringLiteral("MessagesBrokerMsgG")};
    chooseFromMenu(&MarketWatchCB::btnReports_clickHandler);
    EXPECT_FALSE(screen.messagesListVisible());
    EXPECT_EQ(screen.messageTypes(), (QStringList{QStringLiteral("Order Messages"), QStringLiteral("Broker Messages"),
                                                  QStringLiteral("Exchange Messages")}));
    screen.btnMessages_clickHandler();
    EXPECT_EQ(created, available) << "added in this order";
    EXPECT_TRUE(screen.messagesListVisible());
    EXPECT_EQ(screen.reports().shownMessageList(), QStringLiteral("Order Messages"));
    screen.ddlMessages_changeHandler(QStringLiteral("Exchange Messages"));
    EXPECT_EQ(screen.reports().shownMessageList(), QStringLiteral("Exchange Messages"));
    screen.ddlMessages_changeHandler(QStringLiteral("Broker Messages"));
    EXPECT_EQ(screen.reports().shownMessageList(), QStringLiteral("Broker Messages"));
    screen.btnReportsBack_clickHandler();
    EXPECT_FALSE(screen.messagesListVisible());
    // The drop-down stood on the broker messages; the back control puts it back, so the next
    // opening begins with the order list again.
    EXPECT_EQ(screen.reports().messagesText(), QStringLiteral("Order Messages"));
}

TEST_F(MarketWatchNavigation, ChartsHideTheActionBarAndTheBackControlReturnsToTheWatchList)
{
    available = {QStringLiteral("ChartScripG")};
    // Starts from the reports, so that the return to the watch list below is a real change of
    // state and pane.
    chooseFromMenu(&MarketWatchCB::btnReports_clickHandler);
    CustomEvent chart(CustomEvent::CHARTS);
    chart.oSource = C::C_S_CHARTS_SCRIP_AREACHART;
    // A plain string is enough as the payload, because the screen passes it on unchanged as the
    // property oScripSelected.
    chart.oData = QStringLiteral("row");
    EventTarget::dispatchEvent(&stage, chart);
    EXPECT_EQ(screen.viewState(), MarketWatchCB::StateCharts);
    EXPECT_TRUE(screen.chartsVisible());
    EXPECT_EQ(screen.charts().screenName(), QStringLiteral("ChartScripG"));
    EXPECT_EQ(createdWith.value(QStringLiteral("ChartScripG")).value(QStringLiteral("oScripSelected")),
              QVariant(QStringLiteral("row")));
    EXPECT_TRUE(services.calls.contains(QStringLiteral("aspect landscape")));

    screen.btnChartsBack_clickHandler();
    EXPECT_EQ(screen.viewState(), MarketWatchCB::StateMarketWatch);
    EXPECT_TRUE(screen.actionBarShown());
    EXPECT_EQ(screen.paneIndex(), MarketWatchCB::WatchListPane);
    EXPECT_TRUE(screen.charts().screenName().isEmpty());

    CustomEvent other(CustomEvent::CHARTS);
    // No chart screen belongs to this source. The state still changes, but nothing is created.
    other.oSource = QStringLiteral("ELSEWHERE");
    EventTarget::dispatchEvent(&stage, other);
    EXPECT_EQ(screen.viewState(), MarketWatchCB::StateCharts) << "an empty container, left by the back controls";
    EXPECT_TRUE(charts.childItems().isEmpty());
}

TEST_F(MarketWatchNavigation, TheBookFlipSwapsTitleAndCaption)
{
    EXPECT_EQ(screen.bookTitle(), QStringLiteral("Order Book"));
    // The caption names the book the control leads to, so it is always the opposite of the title.
    EXPECT_EQ(screen.toggleOrdsLabel(), QStringLiteral("TradeBook"));
    screen.toggleShownBook();
    EXPECT_EQ(screen.bookTitle(), QStringLiteral("Trade Book"));
    EXPECT_EQ(screen.toggleOrdsLabel(), QStringLiteral("OrderBook"));
    screen.toggleShownBook();
    EXPECT_EQ(screen.bookTitle(), QStringLiteral("Order Book"));
}

TEST_F(MarketWatchNavigation, HelpOpensOnlyAWebAddressBelowTheSettingsBase)
{
    struct Case
    {
        const char *settings;
        // Separates a request that failed from one that was answered; even an answer can be
        // useless, as the replies 404 and -101 show.
        std::optional<QString> reply; // none: the request failed
        const char *opened;           // empty: nothing opened
        const char *message;
        bool bBrowserOpens = true;
    };
    // A relative reply is joined to the settings address after its last path part and query are
    // cut off: app/BrokerSettings.aspx?x=1 with Help/index.htm gives app/Help/index.htm. A
    // complete web address is opened as it is. A bare number counts as a failed fetch, and a file
    // address is refused with a message that names it.
    const Case cases[] = {
        {"https://b.example/app/BrokerSettings.aspx?x=1", QStringLiteral("Help/index.htm"),
         "https://b.example/app/Help/index.htm", "(none)"},
        {"https://b.example/app/Settings", QStringLiteral("https://h.example/help.pdf"), "https://h.example/help.pdf",
         "(none)"},
        {"https://b.example/app/BrokerSettings.aspx", QString(), "", "Help file URL not set."},
        {"https://b.example/app/BrokerSettings.aspx", QStringLiteral("404"), "", "Failed to fetch Help file URL."},
        {"https://b.example/app/BrokerSettings.aspx", QStringLiteral("-101"), "", "Failed to fetch Help file URL."},
        {"https://b.example/app/Settings", QStringLiteral("file:///etc/passwd"), "",
         "The help page could not be opened: file:///etc/passwd"},
        {"https://b.example/app/BrokerSettings.aspx", std::nullopt, "", "Failed to fetch Help file URL."},
        // The broker answered; only the browser failed: the page is named, not the fetch.
        {"https://b.example/app/BrokerSettings.aspx", QStringLiteral("Help/index.htm"),
         "https://b.example/app/Help/index.htm", "The help page could not be opened: https://b.example/app/Help/index.htm",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.settings + std::string(" ") + c.reply.value_or(QStringLiteral("(failure)")).toStdString());
        C::C_S_BROKER_URL = QString::fromLatin1(c.settings);
        services.calls.clear();
        services.bBrowserOpens = c.bBrowserOpens;
        // Replaces the web request by one that answers at once, inside the click handler, so the
        // outcome can be checked without waiting. The reference to c holds because the function is
        // replaced in every round before it is used.
        screen.webRequests().helpFileUrl = [&c](auto onResult, auto onFailure) {
            if (c.reply)
                onResult(*c.reply);
            else
                onFailure();
        };
        screen.btnHelp_clickHandler();
        // The services note other calls in the same list, so only the open requests are picked
        // out.
        const QStringList opened = services.calls.filter(QStringLiteral("open "));
        // An empty expected address means that the browser must not be asked at all. A browser
        // that fails was still asked, so the last case expects both the call and a message.
        EXPECT_EQ(opened, *c.opened ? QStringList{QStringLiteral("open ") + QString::fromLatin1(c.opened)} : QStringList());
        EXPECT_EQ(shownMessage(), QString::fromLatin1(c.message));
        // Closes the message, if there is one, before the next case reads its own.
        pressOk();
    }
}

TEST_F(MarketWatchNavigation, TheFocusChangeGivesTheListTheFocus)
{
    QSignalSpy focus(&list, &QQuickItem::focusChanged);
    app.popUpCallBack();
    // The list has no window and so can never have active focus; hasFocus() is the flag that can
    // be checked here.
    EXPECT_TRUE(list.hasFocus());
}

} // namespace
