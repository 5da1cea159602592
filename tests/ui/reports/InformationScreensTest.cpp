/*
 * Checks the about screen's text lines and the market status screen's rows, visibility flags and
 * event subscription. The about tests set static configuration values and a fake user first, then
 * call setAboutDetails to build the lines. The market status tests push raw status messages
 * through Market::setMarketStatusData, which updates app.alMarketStatus and raises an event on
 * app.stage; an open screen rebuilds its rows from that. The stage and the current session user
 * must therefore be set before a screen is opened.
 */
#include <gtest/gtest.h>

#include "support/ScreenFixture.h"
#include "bl/trading/Market.h"
#include "common/AllowedListsSource.h"
#include "common/CustomEventBL.h"
#include "common/SessionUser.h"
#include "support/CheckedModel.h"
#include "ui/account/AboutGCB.h"
#include "ui/reports/MarketStatusGCB.h"

namespace {

using C = Constants;

class InformationScreens : public standin::ScreenTest
{
protected:
    // The fake user was given the address of log, so app.user lets go of it here, before the log
    // member is destroyed.
    ~InformationScreens() override { app.user.reset(); }
    void logOn(bool bSuccess)
    {
        auto user = std::make_shared<shell_fixture::FakeUser>(C::C_V_MODE_STREAMING, &log);
        user->bLogonSuccess = bSuccess;
        app.user = user;
    }
    QStringList log;
};

TEST_F(InformationScreens, AboutVersionLineTellsLoggedInFromLoggedOut)
{
    struct Case
    {
        const char *managerVersion;
        int iUser; // 0 none, 1 login failed, 2 logged in
        const char *line;
        bool bUserVisible;
    };
    // The two forms differ by one blank: logged in gives "( Build", logged out gives "(Build". A
    // user whose login failed counts as logged out. An empty manager version leaves the leading
    // blank in place.
    const Case cases[] = {
        {"10.0.0.2", 2, "10.0.0.2 ( Build # 4.3.0.0 )", true},
        {"10.0.0.2", 0, "10.0.0.2 (Build # 4.3.0.0 )", false},
        {"10.0.0.2", 1, "10.0.0.2 (Build # 4.3.0.0 )", false},
        // Broker settings without field 45.
        {"", 2, " ( Build # 4.3.0.0 )", true},
        {"", 0, " (Build # 4.3.0.0 )", false},
    };
    for (const Case &row : cases) {
        C::configurable_strManagerVersion = QString::fromUtf8(row.managerVersion);
        app.user.reset();
        if (row.iUser)
            logOn(row.iUser == 2);
        AboutGCB screen;
        // The constructor already shows the bare version; setAboutDetails is what adds the build
        // part.
        EXPECT_EQ(screen.mgrVersion(), C::configurable_strManagerVersion) << "before creation completes";
        screen.setAboutDetails();
        EXPECT_EQ(screen.mgrVersion(), QString::fromUtf8(row.line)) << row.line;
        EXPECT_EQ(screen.userVisible(), row.bUserVisible) << row.line;
        EXPECT_EQ(screen.productName(), QStringLiteral("Tavix"));
    }
}

TEST_F(InformationScreens, AboutProductLineCarriesTheMemberProductName)
{
    C::CUST_MEM_PRODUCTNAME_EXISTS = true;
    C::CUST_MEM_PRODUCTNAME = QStringLiteral("Allied Trade");
    AboutGCB screen;
    screen.setAboutDetails();
    EXPECT_EQ(screen.productName(), QStringLiteral("Tavix (Allied Trade )"));
}

// Allows exchange segments 1, 2 and 8 and reports the other two lists as absent (nullopt), which
// is different from present but empty.
class AllowedSegments : public AllowedListsSource
{
public:
    QList<int> getExchangeAllowed() const override { return {1, 2, 8}; }
    std::optional<QList<int>> getLoginAllowed() const override { return std::nullopt; }
    std::optional<QStringList> getCRPProductAllowedForUser() const override { return std::nullopt; }
};

// The market status screen on a plain stage, fed by the market-status model as a streamed status
// message feeds it.
class MarketStatusScreen : public InformationScreens
{
protected:
    // Only the addresses of segments and stage are stored. Both members are already constructed
    // when this body runs, and the destructor body clears the pointers before the members are
    // destroyed.
    MarketStatusScreen()
    {
        SessionUser::setCurrent(&segments);
        app.stage = &stage;
    }
    ~MarketStatusScreen() override
    {
        app.stage = nullptr;
        SessionUser::setCurrent(nullptr);
    }
    std::unique_ptr<MarketStatusGCB> open()
    {
        auto screen = std::make_unique<MarketStatusGCB>();
        // This call subscribes the screen to the stage and fills the first rows, so app.stage and
        // app.alMarketStatus must be set up by then.
        screen->creationCompleteHandler();
        return screen;
    }

    AllowedSegments segments;
    QObject stage;
};

TEST_F(MarketStatusScreen, NoListShowsTheNoMarketGroup)
{
    app.alMarketStatus.clear();
    auto screen = open();
    CheckedModel checked(*screen->rows());
    EXPECT_FALSE(screen->marketListVisible());
    EXPECT_EQ(screen->rows()->count(), 0);
}

TEST_F(MarketStatusScreen, EveryRebuildReplacesEveryRow)
{
    // Each record starts at a "1=" field with the segment. Here 1=1 with 85=1 becomes NSE EQUITY,
    // Open, and 1=2 with 85=2 becomes NSE DERIVATIVES, Close.
    Market::setMarketStatusData(QStringLiteral("64=110|1=1|38=1$85=1|1=2|38=1$85=2"));
    auto screen = open();
    CheckedModel checked(*screen->rows());
    EXPECT_TRUE(screen->marketListVisible());
    EXPECT_EQ(screen->rows()->rows(),
              (std::vector<QStringList>{{"NSE EQUITY", "Normal", "Open"}, {"NSE DERIVATIVES", "Normal", "Close"}}));
    Market::setMarketStatusData(QStringLiteral("64=110|1=1|38=1$85=2"));
    // The second message names segment 1 only. Comparing with the model's own list ties the screen
    // to whatever that list now holds, without fixing the number of rows here.
    const std::vector<QStringList> rebuilt(app.alMarketStatus.cbegin(), app.alMarketStatus.cend());
    EXPECT_EQ(screen->rows()->rows(), rebuilt);
    EXPECT_EQ(screen->rows()->rows().front(), (QStringList{"NSE EQUITY", "Normal", "Close"}));
}

TEST_F(MarketStatusScreen, FirstRowsAfterAnEmptyStartShowTheList)
{
    app.alMarketStatus.clear();
    auto screen = open();
    // The screen is already open with no rows, so the switch to the visible list has to come from
    // the event and not from the opening.
    Market::setMarketStatusData(QStringLiteral("64=110|1=1|38=1$85=1"));
    EXPECT_TRUE(screen->marketListVisible());
    EXPECT_EQ(screen->rows()->count(), 1);
}

TEST_F(MarketStatusScreen, ReopeningLeavesOneListener)
{
    // Each round checks both directions: opening subscribes, and removeStageListner leaves no
    // listener for this event on the stage.
    for (int i = 0; i < 3; ++i) {
        auto screen = open();
        EXPECT_TRUE(EventTarget::hasEventListener(&stage, CustomEventBL::MARKET_STATUS_CHANGE));
        screen->removeStageListner();
        EXPECT_FALSE(EventTarget::hasEventListener(&stage, CustomEventBL::MARKET_STATUS_CHANGE));
    }
    auto first = open();
    {
        // Destroyed at the closing brace without removeStageListner, while the first screen stays
        // subscribed.
        auto dropped = open();
    }
    // A screen dropped without the call takes its subscription along.
    int iListeners = 0;
    // Counts how often one message raises the event on the stage. It is added after the
    // hasEventListener checks above, which it would otherwise satisfy by itself.
    EventTarget::addEventListener(&stage, CustomEventBL::MARKET_STATUS_CHANGE, [&](CustomEventBL &) { ++iListeners; });
    Market::setMarketStatusData(QStringLiteral("64=110|1=1|38=1$85=1"));
    // The first screen still gets its row, so dropping the second one did not remove the
    // subscription of the first.
    EXPECT_EQ(first->rows()->count(), 1);
    EXPECT_EQ(iListeners, 1);
}

} // namespace
