/*
 * Checks the main menu's layout calculation, the view that builds and slides that menu, and the
 * choice and early decoding of the header logo. The menu tests hand a MenuSettings straight to
 * MainMenuLayout::build() and read the rows back, with no view involved. The view tests that need
 * rows turn the menu bar on, set the screen size and then call onCreationComplete(). The broker
 * settings in Constants and the screen density are static state shared by the tests of one
 * process, not part of a view.
 */
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "common/Constants.h"
#include "ui/components/BaseViewCB.h"
#include "ui/components/DPITestClass.h"
#include "ui/components/HeaderLogo.h"
#include "ui/components/MainMenuLayout.h"

namespace {

// Flattens the rows to one text each, joining the captions of a shared row with "+", so a single
// comparison covers row order, row count and grouping. A row holding Help and Links becomes
// "Help+Links".
QStringList captions(const MainMenuLayout &menu)
{
    QStringList result;
    for (const auto &row : menu.rows) {
        QStringList buttons;
        for (const MenuButtonSpec &button : row)
            buttons << button.sCaption;
        result << buttons.join(QLatin1Char('+'));
    }
    return result;
}

// Settings with which the funds button shows. The funds tests take a copy and clear one field at a
// time to see which of them the button depends on.
MenuSettings withFunds()
{
    MenuSettings s;
    s.sPelmoUrl = QStringLiteral("https://backoffice.example");
    s.sFundMgmt = QStringLiteral("Funds");
    s.sTransferFund = QStringLiteral("Transfer");
    return s;
}

} // namespace

TEST(MainMenu, SevenRowsWithoutOptionalRowsNineWithAll)
{
    const MainMenuLayout plain = MainMenuLayout::build(800, 480, MenuSettings{});
    EXPECT_EQ(captions(plain), (QStringList{"Market Watch", "Order/Trade Book", "Reports", "User Settings",
                                            "Membership Details", "Help+Links", "About+Logout"}));
    EXPECT_FALSE(plain.bPGVisible);
    EXPECT_FALSE(plain.bDPVisible);

    MenuSettings all = withFunds();
    all.bDPAllowedMobile = true;
    all.sDPGateway = QStringLiteral("DP");
    all.sSSOMenuAllowed = QStringLiteral("1");
    all.sSSO1Allowed = QStringLiteral("3");
    all.sSSOMenuTitle = QStringLiteral("My Accounts");
    const MainMenuLayout full = MainMenuLayout::build(800, 480, all);
    // Funds and DP share one row and My Accounts takes another, so the count is 7 + 1 + 1 = 9. The
    // assertion ends the test on a wrong count, before rows[5] is indexed.
    ASSERT_EQ(full.rows.size(), 9u);
    EXPECT_EQ(captions(full)[5], QStringLiteral("Funds+DP"));
    // The shares are fractions of the row width, and the two of a shared row add up to 1.
    EXPECT_DOUBLE_EQ(full.rows[5][0].nShare, 0.52);
    EXPECT_DOUBLE_EQ(full.rows[5][1].nShare, 0.48);
    EXPECT_EQ(captions(full)[6], QStringLiteral("My Accounts"));
    EXPECT_TRUE(full.bPGVisible && full.bDPVisible);
}

TEST(MainMenu, FundsNeedBaseAddressTitleAndOneOfTransferOrPayout)
{
    MenuSettings noBase = withFunds();
    noBase.sPelmoUrl.clear();
    EXPECT_FALSE(MainMenuLayout::build(800, 480, noBase).bPGVisible);

    // A payout caption can stand in for the missing transfer caption. The funds button then has a
    // row to itself, which makes 7 + 1 = 8 rows.
    MenuSettings payoutOnly = withFunds();
    payoutOnly.sTransferFund.clear();
    payoutOnly.sPayout = QStringLiteral("Payout");
    const MainMenuLayout menu = MainMenuLayout::build(800, 480, payoutOnly);
    EXPECT_TRUE(menu.bPGVisible);
    EXPECT_EQ(menu.rows.size(), 8u);

    MenuSettings neither = withFunds();
    neither.sTransferFund.clear();
    EXPECT_FALSE(MainMenuLayout::build(800, 480, neither).bPGVisible);
}

TEST(MainMenu, DPAloneFillsTheRowAfterMembershipDetails)
{
    MenuSettings dp;
    dp.bDPAllowedMobile = true; // empty caption: an empty row caption, no error
    const MainMenuLayout menu = MainMenuLayout::build(800, 480, dp);
    ASSERT_EQ(menu.rows.size(), 8u);
    EXPECT_EQ(menu.rows[4][0].sCaption, QStringLiteral("Membership Details"));
    // Without funds the DP button is alone in its row and takes the full share of 1.0 instead of
    // 0.48.
    ASSERT_EQ(menu.rows[5].size(), 1u);
    EXPECT_EQ(menu.rows[5][0].sTarget, MenuTargets::DP);
    EXPECT_DOUBLE_EQ(menu.rows[5][0].nShare, 1.0);
}

TEST(MainMenu, MyAccountsByMenuAndLinkAllowances)
{
    struct Case
    {
        const char *menu, *link1, *link2;
        bool shown;
    };
    // In these cases the row shows when the menu value is 1 or 3 and at least one link is 1 or 3.
    // Menu 3 with links 2 and 1 gives 8 rows; menu 2 with links 1 and 1 stays at 7, as does an
    // empty menu value.
    const Case cases[] = {{"3", "2", "1", true},  {"1", "1", "", true},  {"2", "1", "1", false},
                          {"1", "2", "2", false}, {"", "1", "1", false}, {"3", "", "3", true}};
    for (const Case &c : cases) {
        MenuSettings s;
        s.sSSOMenuAllowed = QString::fromLatin1(c.menu);
        s.sSSO1Allowed = QString::fromLatin1(c.link1);
        s.sSSO2Allowed = QString::fromLatin1(c.link2);
        EXPECT_EQ(MainMenuLayout::build(800, 480, s).rows.size(), c.shown ? 8u : 7u)
            << c.menu << "/" << c.link1 << "/" << c.link2;
    }
}

TEST(MainMenu, MeasuresOnA1279PixelScreen)
{
    // The first argument is the height, here 1279, and the second the width, 720. A row is a tenth
    // of the height cut to a whole number (127.9 becomes 127), the strip is 7 percent of it
    // (89.53), and the row width is three quarters of 720, which is 540.
    const MainMenuLayout menu = MainMenuLayout::build(1279, 720, MenuSettings{});
    EXPECT_EQ(menu.iRowHeight, 127);
    EXPECT_NEAR(menu.nStripHeight, 89.53, 1e-9);
    EXPECT_DOUBLE_EQ(menu.nRowWidth, 540);
    EXPECT_DOUBLE_EQ(menu.nColumnHeight, 7 * 127);
    EXPECT_NEAR(menu.nPanelHeight, 7 * 127 + 89.53, 1e-9);
    const QVariantList rows = menu.rowsForLayout();
    // Without optional rows, index 5 is the row of Help and Links; each button gets half of 540.
    EXPECT_DOUBLE_EQ(rows[5].toList()[0].toMap().value("width").toDouble(), 270);
}

TEST(BaseView, BuildsMenuFromBrokerSettingsOnlyWhenAsked)
{
    // Set before either view is completed, so the first view shows that the menu bar switch alone
    // decides whether rows are built: DP is allowed, yet its list stays empty.
    Constants::C_V_DP_ALLOWED_MOBILE = true;
    BaseViewCB plain;
    plain.setScreenSize(QSize(720, 1279));
    plain.onCreationComplete();
    EXPECT_DOUBLE_EQ(plain.nHeight(), 1279);
    EXPECT_DOUBLE_EQ(plain.nWidth(), 720);
    EXPECT_DOUBLE_EQ(plain.nHeadingHeight(), 1279 * 0.05);
    EXPECT_TRUE(plain.menuRows().isEmpty());

    BaseViewCB withMenu;
    withMenu.setMenuBarVisible(true);
    withMenu.setScreenSize(QSize(720, 1279));
    withMenu.onCreationComplete();
    // Seven fixed rows and the one for DP. The row height of 127 again comes from the screen
    // height of 1279.
    EXPECT_EQ(withMenu.menuRows().size(), 8);
    EXPECT_TRUE(withMenu.menuDPVisible());
    EXPECT_EQ(withMenu.menuRowHeight(), 127);
    // The global outlives the test, so it is put back for the tests that follow. The EXPECT checks
    // above do not leave the function when they fail, so this line is still reached.
    Constants::C_V_DP_ALLOWED_MOBILE = false;
}

TEST(BaseView, ToggleOpensAtOnceAndClosesAfterTenMilliseconds)
{
    BaseViewCB view;
    view.setMenuBarVisible(true);
    view.setScreenSize(QSize(480, 800));
    view.onCreationComplete();
    const double panel = view.menuPanelHeight();

    view.menuButton_clickHandler();
    EXPECT_TRUE(view.moveMenuVisible());
    EXPECT_DOUBLE_EQ(view.menuHolderOffset(), panel); // at once, without an event loop

    // The spy exists before the second click, so an end signal sent from inside the handler would
    // be counted and fail the zero check below.
    QSignalSpy ended(&view, &BaseViewCB::closerEnded);
    view.menuButton_clickHandler();
    EXPECT_FALSE(view.moveMenuVisible());
    EXPECT_EQ(ended.count(), 0); // a pane waiting for the closing move is not shown yet
    EXPECT_DOUBLE_EQ(view.menuHolderOffset(), panel);
    // wait() runs the event loop that the delayed move needs and returns false if no signal comes
    // within 500 ms. The test therefore bounds the delay from above but does not measure it.
    EXPECT_TRUE(ended.wait(500));
    // The closed position is an offset of 10, not 0.
    EXPECT_DOUBLE_EQ(view.menuHolderOffset(), 10);
}

// One signal serves all rows and carries the target as its first argument. The view needs neither
// a screen size nor onCreationComplete() for this.
TEST(BaseView, MenuRowsAnnounceTheirTargetsThroughOneAction)
{
    BaseViewCB view;
    QSignalSpy actions(&view, &BaseViewCB::menuAction);
    view.menuRowClicked(MenuTargets::Logout);
    view.menuRowClicked(MenuTargets::About);
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(actions.at(0).at(0).toString(), MenuTargets::Logout);
    EXPECT_EQ(actions.at(1).at(0).toString(), MenuTargets::About);
}

TEST(MainMenu, EveryRowOfTheFullMenuLeadsToItsOwnTarget)
{
    MenuSettings all;
    all.sPelmoUrl = QStringLiteral("https://backoffice.example");
    all.sFundMgmt = QStringLiteral("Funds");
    all.sTransferFund = QStringLiteral("Transfer");
    all.bDPAllowedMobile = true;
    all.sDPGateway = QStringLiteral("DP Gateway");
    all.sSSOMenuAllowed = all.sSSO1Allowed = QStringLiteral("1");
    all.sSSOMenuTitle = QStringLiteral("My Accounts");
    QStringList targets;
    QStringList captions;
    // Walks the rows from top to bottom and the buttons within each from first to last, so nine
    // rows give twelve targets and twelve captions in matching order.
    for (const QVariant &row : MainMenuLayout::build(800, 480, all).rowsForLayout()) {
        for (const QVariant &button : row.toList()) {
            targets << button.toMap().value("target").toString();
            captions << button.toMap().value("caption").toString();
        }
    }
    EXPECT_EQ(targets,
              QStringList({MenuTargets::MarketWatch, MenuTargets::OrderBook, MenuTargets::Reports, MenuTargets::UserSettings,
                           MenuTargets::MembershipDetails, MenuTargets::Funds, MenuTargets::DP, MenuTargets::MyAccounts,
                           MenuTargets::Help, MenuTargets::Links, MenuTargets::About, MenuTargets::Logout}));
    EXPECT_EQ(captions, QStringList({"Market Watch", "Order/Trade Book", "Reports", "User Settings", "Membership Details",
                                     "Funds", "DP Gateway", "My Accounts", "Help", "Links", "About", "Logout"}));
}

TEST(HeaderLogo, DensityThresholdsOfBothRules)
{
    using R = HeaderLogo::Rule;
    // The limits differ in kind as well as in value. The first rule changes just above its limit
    // (260 has no suffix, 261 gives _228), the second at the limit itself (239 has none, 240 gives
    // _228). A single picture has no suffix even at 480.
    const std::tuple<R, int, const char *> cases[] = {
        {R::Thresholds260And360, 160, ""},     {R::Thresholds260And360, 260, ""},     {R::Thresholds260And360, 261, "_228"},
        {R::Thresholds260And360, 360, "_228"}, {R::Thresholds260And360, 361, "_256"}, {R::Thresholds240And320, 239, ""},
        {R::Thresholds240And320, 240, "_228"}, {R::Thresholds240And320, 319, "_228"}, {R::Thresholds240And320, 320, "_256"},
        {R::SinglePicture, 480, ""},
    };
    for (const auto &[rule, dpi, variant] : cases)
        EXPECT_EQ(HeaderLogo::variantFor(rule, dpi), QString::fromLatin1(variant)) << dpi;
}

// The picture decoded ahead is what its first request gets; later requests decode it again, and an
// edition without a logo installs nothing.
TEST(HeaderLogo, APictureDecodedAheadIsTheOneItsRequestsGet)
{
    QQmlEngine engine;
    HeaderLogo::decodeAhead(&engine, HeaderLogo::pictureForEdition(u"no such edition", 160));
    EXPECT_EQ(engine.imageProvider(QStringLiteral("headerlogo")), nullptr);

    const QString picture = HeaderLogo::pictureForEdition(Constants::CLIENT_TAVIX, 160);
    ASSERT_TRUE(picture.startsWith(QStringLiteral("qrc:/"))) << picture.toStdString();
    HeaderLogo::decodeAhead(&engine, picture);
    // The engine returns the provider's base type, hence the cast. It also owns the provider, so
    // the test must not delete this pointer.
    auto *pictures = dynamic_cast<QQuickImageProvider *>(engine.imageProvider(QStringLiteral("headerlogo")));
    ASSERT_NE(pictures, nullptr);
    // Drops "image:", the empty piece between the slashes and the provider name. What remains is
    // the id that the engine would pass to the provider.
    const QString id = HeaderLogo::imageSource(picture).section(QLatin1Char('/'), 3);
    // Cutting "qrc" off the address leaves a path that starts with ":/", the form in which QImage
    // opens resources.
    const QImage expected(picture.mid(3));
    ASSERT_FALSE(expected.isNull());
    for (int iRequest = 1; iRequest <= 2; ++iRequest) {
        SCOPED_TRACE(iRequest);
        QSize size;
        const QImage image = pictures->requestImage(id, &size, QSize());
        EXPECT_EQ(size, expected.size());
        // Images of different pixel formats compare as unequal even when they look the same, so
        // the formats are matched first.
        EXPECT_EQ(image.convertToFormat(expected.format()), expected);
    }
}

TEST(HeaderLogo, EditionColourOnlyOnTheViewStack)
{
    // At 320 the two editions get different sizes: vorn the _256 picture, as the 240/320 rule
    // gives, and tavix the _228 picture, as the 260/360 rule gives.
    DPITestClass::setScreenDPI(320);
    BaseViewCB view;
    view.setEditionCode(Constants::CLIENT_VORN);
    EXPECT_EQ(view.headerLogo(), QStringLiteral("qrc:/Tavix/assets/logos/vorn_256.png"));
    EXPECT_EQ(view.actionBarColor(), QColor(0xC2, 0xC2, 0xC2));
    // The edition stays the same here; hosting the view in a popup is enough to replace its light
    // bar colour with the dark one.
    view.setHostedInPopup(true);
    EXPECT_EQ(view.actionBarColor(), QColor(0x2E, 0x2E, 0x2E));

    // An unknown code clears the logo that the previous edition had set, and a known code
    // afterwards brings one back on the same view.
    view.setEditionCode(QStringLiteral("no-such-edition"));
    EXPECT_TRUE(view.headerLogo().isEmpty());
    view.setEditionCode(Constants::CLIENT_TAVIX);
    EXPECT_EQ(view.headerLogo(), QStringLiteral("qrc:/Tavix/assets/logos/tavix_228.png"));
}
