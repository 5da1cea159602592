/*
 * Runs the market-watch screen as host and checks that its menu entries and report buttons create
 * the right child screens from their QML files. The fixture supplies plain items as containers and
 * a factory that turns a screen name into a file, and then activates the host. The tests choose an
 * entry, read the name, heading or message the host shows, and look the created screen up by type
 * among the children of its container. Report screens are closed with the back button before the
 * next one is opened.
 */
#include <QQmlEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "common/CustomEventBL.h"
#include "common/EventTarget.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/components/QmlForms.h"
#include "ui/account/AboutGCB.h"
#include "ui/reports/MarketStatusGCB.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchDetailPane.h"
#include "ui/reports/ExchangeMasterGCB.h"
#include "ui/account/MembershipDetailsGCB.h"
#include "ui/instruments/SecurityNContractInfoGCB.h"
#include "ui/account/UserSettingsGCB.h"
#include "ui/watchlist/MarketWatchReports.h"

namespace {

// The market-watch host creating its pane screens from the module's files by the names it
// asks for, as the running application does.
class HostedScreens : public standin::ScreenTest
{
protected:
    HostedScreens()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        app.notifyCreationComplete(&stage);
        // The containers are in place before onCreationComplete and viewActivate run, so the host
        // finds them when it starts.
        screen.setProperty("grpPlaceHolder", QVariant::fromValue<QQuickItem *>(&placeHolder));
        screen.setProperty("grpReportsGroup", QVariant::fromValue<QQuickItem *>(&reportsGroup));
        screen.setProperty("grpCharts", QVariant::fromValue<QQuickItem *>(&charts));
        screen.setProperty("lstScrips", QVariant::fromValue<QQuickItem *>(&list));
        // Turns a name into a screen: an unknown name has no file and gives null, which leaves the
        // host without a pane screen.
        screen.setScreenFactory([this](const QString &sName, QQuickItem *container, const QVariantMap &) -> QQuickItem * {
            const QUrl source = QmlForms::locate(sName);
            if (source.isEmpty())
                return nullptr;
            // The item is released from its unique_ptr because the returned pointer has to outlive
            // this call.
            QQuickItem *item = standin::createQmlFile<QQuickItem>(engine, source).release();
            EXPECT_TRUE(item) << sName.toStdString();
            if (item)
                item->setParentItem(container);
            return item;
        });
        screen.onCreationComplete();
        screen.viewActivate();
    }
    void chooseFromMenu(void (MarketWatchCB::*entry)(const QVariant &))
    {
        // The menu is toggled only when hidden; toggling an open one would close it before the
        // entry is chosen.
        if (!screen.moveMenuVisible())
            screen.toggleMenu();
        (screen.*entry)(QVariant());
        // Choosing an entry closes the menu with an animation, and the next choice should not
        // start in the middle of it. The wait is limited to 500 ms and its result is not checked,
        // so an entry without a closing signal merely costs that time.
        QSignalSpy closed(&screen, &BaseViewCB::closerEnded);
        if (!screen.moveMenuVisible() && closed.isEmpty())
            closed.wait(500);
    }

    QQmlEngine engine;
    QQuickItem stage;
    // Declared before the screen, so these containers outlive the host that refers to them.
    QQuickItem placeHolder, reportsGroup, charts, list;
    MarketWatchCB screen;
};

TEST_F(HostedScreens, DetailEntriesCreateTheirScreens)
{
    struct Case
    {
        void (MarketWatchCB::*entry)(const QVariant &);
        const char *name;
    };
    const Case cases[] = {
        {&MarketWatchCB::btnAbout_clickHandler, "AboutG"},
        {&MarketWatchCB::btnLinks_clickHandler, "LinksUI"},
        {&MarketWatchCB::btnPG_clickHandler, "PGUI"},
        {&MarketWatchCB::btnDP_clickHandler, "DPGUI"},
        {&MarketWatchCB::btnMyAccounts_clickHandler, "MyAccounts"},
        {&MarketWatchCB::btnUserSettings_clickHandler, "UserSettingsG"},
    };
    // The same host serves all six entries with no step back in between, so a choice also has to
    // replace the screen of the one before.
    for (const Case &row : cases) {
        chooseFromMenu(row.entry);
        EXPECT_EQ(screen.detailPane().screenName(), QString::fromLatin1(row.name));
        // A message here would mean that the host reported a problem instead of quietly opening
        // the screen.
        EXPECT_EQ(shownMessage(), QStringLiteral("(none)")) << row.name;
    }
}

TEST_F(HostedScreens, MembershipShowsAfterLoginUnderItsHeading)
{
    loggedIn();
    // Ownership of the user moves from the link to the application; the link's own pointer is
    // empty afterwards.
    app.user = std::shared_ptr<User>(link.oUser.release());
    chooseFromMenu(&MarketWatchCB::btnMembershipDetails_clickHandler);
    EXPECT_EQ(screen.detailPane().screenName(), QStringLiteral("MembershipDetailsG"));
    EXPECT_EQ(screen.placeHolderHeading(), QStringLiteral("Membership Details"));
    auto *membership = placeHolder.findChild<MembershipDetailsGCB *>();
    ASSERT_TRUE(membership);
    // Hands the screen a reply directly, without a request. The bar ends the single record, so the
    // text must give one row and no empty second one.
    membership->SuccessCallBack(QStringLiteral("NSE$Capital Market$INB231234567|"));
    EXPECT_EQ(membership->rows()->count(), 1);
    app.user.reset();
}

TEST_F(HostedScreens, ReportButtonsCreateMarketStatusAndTheThreeMessageLists)
{
    chooseFromMenu(&MarketWatchCB::btnReports_clickHandler);
    screen.btnMarketStatus_clickHandler();
    EXPECT_EQ(screen.reports().reportScreenNames(), QStringList{"MarketStatusG"});
    // Asserted while the screen is open, so that the check after the back button proves a removal
    // and not a listener that was missing all along.
    ASSERT_TRUE(EventTarget::hasEventListener(&stage, CustomEventBL::MARKET_STATUS_CHANGE));
    screen.btnReportsBack_clickHandler();
    EXPECT_FALSE(EventTarget::hasEventListener(&stage, CustomEventBL::MARKET_STATUS_CHANGE));

    // The back button leads to the reports menu, so another report can be opened without going
    // through the main menu. This one button creates three screens, listed in order of creation.
    screen.btnMessages_clickHandler();
    EXPECT_EQ(screen.reports().reportScreenNames(),
              (QStringList{"MessagesExchangeMsgG", "MessagesOrderMsgG", "MessagesBrokerMsgG"}));
}

TEST_F(HostedScreens, UserSettingsShowUnderTheirHeading)
{
    chooseFromMenu(&MarketWatchCB::btnUserSettings_clickHandler);
    EXPECT_EQ(screen.placeHolderHeading(), QStringLiteral("User Settings"));
    EXPECT_TRUE(placeHolder.findChild<UserSettingsGCB *>());
}

TEST_F(HostedScreens, ReportButtonsCreateExchangeMasterAndSecurityDetails)
{
    chooseFromMenu(&MarketWatchCB::btnReports_clickHandler);
    screen.btnExchangeMaster_clickHandler();
    EXPECT_EQ(screen.reports().reportScreenNames(), QStringList{"ExchangeMasterG"});
    EXPECT_EQ(screen.reportsHeading(), QStringLiteral("Exchange Master"));
    EXPECT_TRUE(reportsGroup.findChild<ExchangeMasterGCB *>());
    // Going back empties the list of report screens; otherwise the next check would find two
    // names.
    screen.btnReportsBack_clickHandler();

    screen.btnSecurityInfo_clickHandler();
    EXPECT_EQ(screen.reports().reportScreenNames(), QStringList{"SecurityNContractInfoG"});
    EXPECT_EQ(screen.reportsHeading(), QStringLiteral("Security/Contract Details"));
    auto *info = reportsGroup.findChild<SecurityNContractInfoGCB *>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->marginContainer());
    screen.btnReportsBack_clickHandler();
    EXPECT_TRUE(screen.reports().reportScreenNames().isEmpty());
}

} // namespace
