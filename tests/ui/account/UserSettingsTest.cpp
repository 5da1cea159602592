/*
 * Covers the user settings screen in two settings. The first fixture builds a user from a made-up
 * login reply and checks what the screen preselects, shows and writes to Constants and the local
 * store. The second logs on at a scripted broker and follows the banned-scrip switch from request
 * to reply. The screen fills itself in its creation handler, so the user and the defaults must be
 * in place before open().
 */
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "bl/user/MessageManager.h"
#include "common/LocalStore.h"
#include "support/BrokerScreenFixture.h"
#include "support/LoginScreenStandIn.h"
#include "support/MessageDesk.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/components/PopupCB.h"
#include "ui/account/UserSettingsGCB.h"
#include "ui/components/AlertsCB.h"

namespace {

using C = Constants;

// The user settings screen for a user whose login reply allows the given product types.
class UserSettings : public standin::ScreenTest
{
protected:
    // Gives up the user before the base fixture is destroyed.
    ~UserSettings() override { app.user.reset(); }

    void logOn(const QString &sProducts, const QString &sBannedRow = QStringLiteral("1"))
    {
        standin::LoginReplyFixture reply;
        // Element 5 lists equity types, a "|", then derivative types, with "$" between types of
        // one group. Element 28 carries the banned-scrip status.
        reply.settings[5] = sProducts;
        reply.settings[28] = sBannedRow;
        // The pointer is not kept because the new User places itself in link.oUser, where the next
        // lines find it.
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                 C::C_V_MODE_STREAMING, C::C_S_LOGIN_HALVO_MOBILE_STREAMING, true, link);
        link.oUser->processLoginResponse(reply.text());
        // Moves ownership from the link to the application once the reply is processed, and leaves
        // link.oUser empty for a further log-on.
        app.user = std::shared_ptr<User>(link.oUser.release());
    }
    // Calls the creation handler by hand, as no QML creates the screen here. The caller owns the
    // screen.
    std::unique_ptr<UserSettingsGCB> open()
    {
        auto screen = std::make_unique<UserSettingsGCB>();
        screen->userSettings_CreationCompleteHandler();
        return screen;
    }
    static QStringList labels(SelectorItemModel &model)
    {
        QStringList result;
        for (const SelectorItem &item : model.rows())
            result.append(item.label);
        return result;
    }
    // Opens the store anew on each call, so it does not go through a LocalStore object that a test
    // is holding.
    static std::optional<QString> stored(const QString &sKey) { return LocalStore(C::TOOLS_SETTING_RMS).text(sKey); }
};

TEST_F(UserSettings, SelectorsShowTheDefaultWhenListedElseTheFirstType)
{
    struct Case
    {
        const char *products, *equityDefault, *derivativeDefault;
        int iEquity, iDerivative;
    };
    // A default found in its own list selects its position: DELIVERY is second in MARGIN, DELIVERY
    // and gives 1. A default that is empty or not listed gives 0, as for MTF, or for DELIVERY,
    // which is no derivative type. An empty list gives -1.
    const Case cases[] = {
        {"MARGIN$DELIVERY|NRML$MIS", "DELIVERY", "MIS", 1, 1},
        {"MARGIN$DELIVERY|NRML$MIS", "", "", 0, 0},
        {"MARGIN$DELIVERY|NRML$MIS", "MTF", "DELIVERY", 0, 0},
        // Without a derivative element, or without any product types: nothing to choose.
        {"MARGIN$DELIVERY", "DELIVERY", "MIS", 1, -1},
        {"", "DELIVERY", "MIS", -1, -1},
    };
    for (const Case &row : cases) {
        app.user.reset();
        logOn(QString::fromUtf8(row.products));
        C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE = QString::fromUtf8(row.equityDefault);
        C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = QString::fromUtf8(row.derivativeDefault);
        auto screen = open();
        EXPECT_EQ(screen->equitySelected(), row.iEquity) << row.products << " / " << row.equityDefault;
        EXPECT_EQ(screen->derivativeSelected(), row.iDerivative) << row.products << " / " << row.derivativeDefault;
        // Falling back to the first type is for display only. With the default MTF the screen
        // shows MARGIN, but the stored default must still read MTF.
        EXPECT_EQ(C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE, QString::fromUtf8(row.equityDefault)) << "preselection keeps it";
        EXPECT_EQ(C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE, QString::fromUtf8(row.derivativeDefault));
    }
    app.user.reset();
    logOn(QStringLiteral("MARGIN$DELIVERY|NRML$MIS"));
    auto screen = open();
    EXPECT_EQ(labels(*screen->equityTypes()), (QStringList{"MARGIN", "DELIVERY"}));
    EXPECT_EQ(labels(*screen->derivativeTypes()), (QStringList{"NRML", "MIS"}));
}

TEST_F(UserSettings, LayoutShowsThePreselectedTypesAndOffersTheBannedSwitchByFeature)
{
    for (const char *bannedRow : {"1", ""}) {
        app.user.reset();
        standin::LoginReplyFixture reply;
        reply.settings[5] = QStringLiteral("MARGIN$DELIVERY|NRML$MIS");
        // The empty value here means that the element is absent. Cutting the list to 28 leaves
        // indexes 0 to 27, so element 28 no longer exists. logOn() cannot build this reply because
        // it writes that element.
        if (!*bannedRow)
            reply.settings.resize(28);
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
                 C::C_V_MODE_STREAMING, C::C_S_LOGIN_HALVO_MOBILE_STREAMING, true, link);
        link.oUser->processLoginResponse(reply.text());
        app.user = std::shared_ptr<User>(link.oUser.release());
        C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE = QStringLiteral("DELIVERY");
        // With no derivative default, the layout has to show NRML, the first type listed.
        C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE.clear();

        // Declared before the layout so that it is destroyed after it.
        QQmlEngine engine;
        std::unique_ptr<QObject> layout =
            standin::createQml(engine, "import Tavix\nUserSettingsG { width: 360; height: 600 }");
        ASSERT_TRUE(layout);
        auto *equity = layout->findChild<QObject *>(QStringLiteral("ddlEQProductType"));
        auto *derivative = layout->findChild<QObject *>(QStringLiteral("ddlDERProductType"));
        auto *banned = layout->findChild<QQuickItem *>(QStringLiteral("toggleSwitchBannedScripWarning"));
        ASSERT_TRUE(equity && derivative && banned);
        EXPECT_EQ(equity->property("text").toString(), QStringLiteral("DELIVERY"));
        EXPECT_EQ(derivative->property("text").toString(), QStringLiteral("NRML"));
        // The visibility is read from the switch's parent, the item that holds it. The comparison
        // tests the first character, so "1" expects it visible and the empty text expects it
        // hidden.
        EXPECT_EQ(banned->parentItem()->isVisible(), *bannedRow != 0) << bannedRow;
    }
}

TEST_F(UserSettings, SelectorHeightFollowsTheDensity)
{
    UserSettingsGCB screen;
    // The values sit on both sides of each step: up to 239 gives 35, 240 to 319 gives 55, and 320
    // or more gives 75.
    const std::pair<int, int> cases[] = {{120, 35}, {160, 35}, {239, 35}, {240, 55}, {319, 55}, {320, 75}, {480, 75}};
    for (const auto &[dpi, height] : cases) {
        screen.setDDHeight(dpi);
        EXPECT_EQ(screen.ddHeight(), height) << dpi;
    }
}

TEST_F(UserSettings, ChoosingATypeMakesItTheDefaultAndKeepsTheOtherToolSettings)
{
    LocalStore tools(C::TOOLS_SETTING_RMS);
    // A setting the screen does not own. It must still be there after the screen has saved its
    // product types to the same store.
    tools.setText(QStringLiteral("MktFilter"), QStringLiteral("All"));
    tools.setText(QStringLiteral("EqtProdType"), QStringLiteral("OLD"));
    // Written out before the screen opens, since the screen and stored() work through store
    // objects of their own.
    ASSERT_TRUE(tools.commit());
    logOn(QStringLiteral("MARGIN$DELIVERY|NRML$MIS"));
    C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE.clear();
    auto screen = open();
    // Connected after opening, so the count covers choices made through the handlers and not the
    // preselection.
    QSignalSpy changed(screen.get(), &UserSettingsGCB::selectionChanged);

    // The type already shown: no change, nothing written.
    screen->ddlEQProductType_changeHandler(0);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE.isEmpty());
    EXPECT_EQ(stored(QStringLiteral("EqtProdType")), QStringLiteral("OLD"));

    // Index 1 is DELIVERY in the equity list and MIS in the derivative list. Each choice raises
    // the signal once and updates both the constant and the stored value.
    screen->ddlEQProductType_changeHandler(1);
    screen->ddlDERProductType_changeHandler(1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE, QStringLiteral("DELIVERY"));
    EXPECT_EQ(C::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE, QStringLiteral("MIS"));
    EXPECT_EQ(stored(QStringLiteral("EqtProdType")), QStringLiteral("DELIVERY"));
    EXPECT_EQ(stored(QStringLiteral("DerProdType")), QStringLiteral("MIS"));
    EXPECT_EQ(stored(QStringLiteral("MktFilter")), QStringLiteral("All"));

    // A choice outside the list changes nothing.
    screen->ddlEQProductType_changeHandler(5);
    EXPECT_EQ(C::C_S_DEFAULT_EQUITY_PRODUCT_TYPE, QStringLiteral("DELIVERY"));
}

TEST_F(UserSettings, ChangePTNOnlyForPTNUsersAndBothButtonsOpenTheirPopups)
{
    // Plain popups are registered under the two form names, so the buttons can open them without
    // any QML.
    app.registerPopupForm(QStringLiteral("ChangePTNPopup"), [] { return new PopupCB; });
    app.registerPopupForm(QStringLiteral("ChangePWDPopup"), [] { return new PopupCB; });
    logOn(QStringLiteral("MARGIN|NRML"));
    C::bShowChangePTN = false;
    // The flag is read for a screen opened after it was set, which is why a second screen is
    // opened once it changes.
    EXPECT_EQ(open()->mainButtons(), QStringList{"Change PWD"});

    C::bShowChangePTN = true;
    auto screen = open();
    EXPECT_EQ(screen->mainButtons(), (QStringList{"Change PTN", "Change PWD"}));
    // The handler tells the buttons apart by their text, so these strings must equal the captions
    // in mainButtons().
    screen->mainButton_clickHandler(QStringLiteral("Change PTN"));
    screen->mainButton_clickHandler(QStringLiteral("Change PWD"));
    ASSERT_TRUE(screen->changePTNPopup());
    ASSERT_TRUE(screen->changePWDPopup());
    EXPECT_NE(screen->changePTNPopup(), screen->changePWDPopup());
    // The flag is shared by the whole program and is put back for the tests that follow.
    C::bShowChangePTN = false;
}

TEST_F(UserSettings, PopupSwitchStopsTheNextAdministratorMessageAndIsStored)
{
    logOn(QStringLiteral("MARGIN|NRML"));
    const QString sAdminMessage = QStringLiteral("64=907|451=2|325=S|19=M");
    // The setting reads the opposite way from what one may expect: "On" means that the popups are
    // disabled, and "Off" that messages are shown.
    C::DISABLE_ADMIN_MSG_POPUP = QStringLiteral("Off");
    auto screen = open();
    EXPECT_FALSE(screen->adminMsgPopupDisabled());
    // Proves that the message has a text while popups are allowed. Otherwise the empty text
    // expected later would show nothing.
    ASSERT_FALSE(MessageManager::adminMessageText(sAdminMessage).isEmpty());

    screen->AdminMsgType_changeHandler(true);
    EXPECT_TRUE(screen->adminMsgPopupDisabled());
    EXPECT_EQ(C::DISABLE_ADMIN_MSG_POPUP, QStringLiteral("On"));
    EXPECT_TRUE(MessageManager::adminMessageText(sAdminMessage).isEmpty());
    EXPECT_EQ(stored(QStringLiteral("AdminMsgPopup")), QStringLiteral("On"));
    EXPECT_TRUE(open()->adminMsgPopupDisabled()) << "a new screen shows the setting";

    // Switching back must take effect at once for the same message, as well as in the store.
    screen->AdminMsgType_changeHandler(false);
    EXPECT_EQ(stored(QStringLiteral("AdminMsgPopup")), QStringLiteral("Off"));
    EXPECT_FALSE(MessageManager::adminMessageText(sAdminMessage).isEmpty());
}

TEST_F(UserSettings, BannedScripSwitchFollowsTheUsersStatusAndFeature)
{
    // The element is present with the value 0: the switch is offered but turned off. Its presence
    // decides whether there is a switch, its value how the switch stands.
    logOn(QStringLiteral("MARGIN|NRML"), QStringLiteral("0"));
    auto screen = open();
    EXPECT_TRUE(screen->bannedScript());
    EXPECT_FALSE(screen->bannedScripWarning());

    app.user.reset();
    logOn(QStringLiteral("MARGIN|NRML"), QStringLiteral("1"));
    EXPECT_TRUE(open()->bannedScripWarning());

    // A login reply that ends before the banned-scrip row offers no switch.
    app.user.reset();
    standin::LoginReplyFixture reply;
    reply.settings.resize(28);
    // Built by hand because logOn() writes element 28, the one this reply must lack.
    new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(),
             C::C_V_MODE_STREAMING, C::C_S_LOGIN_HALVO_MOBILE_STREAMING, true, link);
    link.oUser->processLoginResponse(reply.text());
    app.user = std::shared_ptr<User>(link.oUser.release());
    EXPECT_FALSE(open()->bannedScript());
}

TEST_F(UserSettings, NoUserFillsNothingAndDoesNotFail)
{
    auto screen = open();
    EXPECT_EQ(screen->equityTypes()->count(), 0);
    EXPECT_EQ(screen->equitySelected(), -1);
    EXPECT_FALSE(screen->bannedScript());
    // With no user there is no status to update, yet the switch still takes the new position and
    // the call returns normally.
    screen->SaveBannedScripUserConfig(true);
    EXPECT_TRUE(screen->bannedScripWarning());
}

// The banned-scrip setting saved at the broker after a Lite login.
class UserSettingsSession : public standin::BrokerScreenTest
{
protected:
    void SetUp() override
    {
        // Installed before the base set-up and the log-on, so the broker can answer from the first
        // message.
        standin::MessageDesk::install(broker);
        BrokerScreenTest::SetUp();
        // A fatal failure in SetUp() keeps the test body from running, so the tests can rely on a
        // current user.
        ASSERT_TRUE(logOnLite());
    }
    void TearDown() override
    {
        // The screen is destroyed before the base class takes down the session it works with.
        screen.reset();
        BrokerScreenTest::TearDown();
    }
    bool saved(int iRequests)
    {
        // Counts all requests of this type since the start, not just new ones, and gives up after
        // five seconds.
        return QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("-57")).size() >= iRequests; }, 5000);
    }

    // Kept in the fixture rather than in the test body, so that TearDown() decides when it goes.
    std::unique_ptr<UserSettingsGCB> screen;
};

TEST_F(UserSettingsSession, RepliesOfOneOrZeroSetTheStatusOthersChangeNothing)
{
    // Starts from false so that the change made by the first reply can be seen.
    currentUser()->setBannedScripStatusUserConfig(false);
    screen = std::make_unique<UserSettingsGCB>();
    screen->userSettings_CreationCompleteHandler();

    // The desk answers " 1 ".
    screen->SaveBannedScripUserConfig(true);
    // The switch moves at once, whereas the user's status waits for the reply.
    EXPECT_TRUE(screen->bannedScripWarning());
    // The status turns true although the digit comes with blanks around it, so the reply is read
    // without them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentUser()->getBannedScripStatusUserConfig(); }, 5000));
    // value(0) yields an empty string if no request was recorded, which makes the next check fail
    // instead of reading past the list.
    const QString sRequest = broker.webRequests(QStringLiteral("-57")).value(0);
    EXPECT_TRUE(sRequest.contains(QStringLiteral("-127=1|"))) << sRequest.toStdString();

    struct Case
    {
        bool bOn;
        const char *reply;
        bool bStatusAfter;
    };
    // Each row starts from the status the one before left. The first save left true and "0" turns
    // it false. "-101" and "2" then ask for true but leave it false, and "1" finally sets it.
    const Case cases[] = {{false, "0", false}, {true, "-101", false}, {true, "2", false}, {true, "1", true}};
    // The save above already sent one request, so the first row waits for the second.
    int iSent = 1;
    for (const Case &row : cases) {
        // Queued before the save, so that the request meets this answer.
        broker.queueWebReply(QStringLiteral("-57"), QString::fromUtf8(row.reply));
        screen->SaveBannedScripUserConfig(row.bOn);
        ASSERT_TRUE(saved(++iSent));
        // saved() shows only that the request arrived. The short wait lets the reply be handled; a
        // reply that changes nothing offers no condition to wait for.
        QTest::qWait(50);
        // The switch keeps the user's choice whatever the reply, even where the status does not
        // follow.
        EXPECT_EQ(screen->bannedScripWarning(), row.bOn) << row.reply;
        EXPECT_EQ(currentUser()->getBannedScripStatusUserConfig(), row.bStatusAfter) << row.reply;
    }
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
}

TEST_F(UserSettingsSession, NoReplyShowsTheFailureAndKeepsTheStatus)
{
    currentUser()->setBannedScripStatusUserConfig(false);
    screen = std::make_unique<UserSettingsGCB>();
    screen->userSettings_CreationCompleteHandler();
    // The connection is dropped instead of answered, which leads to the failure path and not to a
    // reply code.
    broker.queueWebReply(QStringLiteral("-57"), standin::ScriptedReply::dropped());
    screen->SaveBannedScripUserConfig(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownMessage() != QStringLiteral("(none)"); }, 5000));
    EXPECT_EQ(shownMessage(), QStringLiteral("Unable to Set Banned Scrip Warning Setting"));
    EXPECT_EQ(app.lastAlert()->messageType(), AlertsCB::ALERTYPE_INFO);
    EXPECT_TRUE(screen->bannedScripWarning()) << "the switch keeps the choice";
    // Switch and status now differ: the choice was not confirmed, so the user's status stays at
    // false.
    EXPECT_FALSE(currentUser()->getBannedScripStatusUserConfig());
}

} // namespace
