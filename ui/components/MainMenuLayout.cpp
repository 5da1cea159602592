/*
 * Turns a fixed table of entries and a copy of the broker settings into the menu's rows, button
 * shares and heights. build walks the table, keeps the entries whose enabled function accepts the
 * settings and groups neighbours of the same line number into one row; rowsForLayout later turns
 * the shares into widths. Captions and visibility come from the MenuSettings passed in, so the
 * same settings and screen size give the same layout.
 */
#include "ui/components/MainMenuLayout.h"

#include <QVariantMap>
#include <cmath>

#include "common/Constants.h"
#include "common/InitFirst.h"

const QString MenuTargets::MarketWatch TAVIX_INIT_FIRST = QStringLiteral("MarketWatch");
const QString MenuTargets::OrderBook TAVIX_INIT_FIRST = QStringLiteral("OrderBook");
const QString MenuTargets::Reports TAVIX_INIT_FIRST = QStringLiteral("Reports");
const QString MenuTargets::UserSettings TAVIX_INIT_FIRST = QStringLiteral("UserSettings");
const QString MenuTargets::MembershipDetails TAVIX_INIT_FIRST = QStringLiteral("MembershipDetails");
// The string differs from the member's name: code that compares targets meets PG here, not Funds.
const QString MenuTargets::Funds TAVIX_INIT_FIRST = QStringLiteral("PG");
const QString MenuTargets::DP TAVIX_INIT_FIRST = QStringLiteral("DP");
const QString MenuTargets::MyAccounts TAVIX_INIT_FIRST = QStringLiteral("MyAccounts");
const QString MenuTargets::Help TAVIX_INIT_FIRST = QStringLiteral("Help");
const QString MenuTargets::Links TAVIX_INIT_FIRST = QStringLiteral("Links");
const QString MenuTargets::About TAVIX_INIT_FIRST = QStringLiteral("About");
const QString MenuTargets::Logout TAVIX_INIT_FIRST = QStringLiteral("Logout");

namespace {
// "1" and "3" allow a single-sign-on menu or link; anything else, "2" included, does not.
bool ssoAllowed(const QString &code)
{
    return code == QLatin1String("1") || code == QLatin1String("3");
}
} // namespace

// Copies the constants as they are at this moment; a later change shows only in settings taken by
// a new call.
MenuSettings MenuSettings::fromConstants()
{
    MenuSettings s;
    s.sPelmoUrl = Constants::C_S_TAVIX_PELMO_URL;
    s.sFundMgmt = Constants::C_S_FUND_MGMT;
    s.sTransferFund = Constants::C_S_TRANSFER_FUND;
    s.sPayout = Constants::C_S_PAYOUT;
    s.bDPAllowedMobile = Constants::C_V_DP_ALLOWED_MOBILE;
    s.sDPGateway = Constants::C_S_DP_GATEWAY;
    s.sSSOMenuAllowed = Constants::C_S_SSO_MENU_ALLOWED;
    s.sSSO1Allowed = Constants::C_S_SSO1_ALLOWED;
    s.sSSO2Allowed = Constants::C_S_SSO2_ALLOWED;
    s.sSSOMenuTitle = Constants::C_S_SSO_MENU_TITLE;
    return s;
}

namespace {

bool always(const MenuSettings &)
{
    return true;
}

bool fundsShown(const MenuSettings &s)
{
    // Address and caption are both required, but one of the two operations is enough: with
    // sTransferFund empty and sPayout set the entry still shows.
    return !s.sPelmoUrl.isEmpty() && !s.sFundMgmt.isEmpty() && (!s.sTransferFund.isEmpty() || !s.sPayout.isEmpty());
}

bool dpShown(const MenuSettings &s)
{
    return s.bDPAllowedMobile;
}

bool myAccountsShown(const MenuSettings &s)
{
    // The menu's own code is not enough. With the menu at "1", the first link at "2" and the
    // second at "3" the row shows; with both links at "2" it does not.
    return ssoAllowed(s.sSSOMenuAllowed) && (ssoAllowed(s.sSSO1Allowed) || ssoAllowed(s.sSSO2Allowed));
}

// Makes a plain function out of a constant text, so fixed captions fit the same table field as
// those read from the settings. The text must be a named array with static storage, because a
// string literal cannot be a template argument.
template <const char *Text>
QString fixed(const MenuSettings &)
{
    return QString::fromLatin1(Text);
}

constexpr char kMarketWatch[] = "Market Watch";
constexpr char kOrderBook[] = "Order/Trade Book";
constexpr char kReports[] = "Reports";
constexpr char kUserSettings[] = "User Settings";
constexpr char kMembership[] = "Membership Details";
constexpr char kHelp[] = "Help";
constexpr char kLinks[] = "Links";
constexpr char kAbout[] = "About";
constexpr char kLogout[] = "Logout";

} // namespace

const std::vector<MainMenuEntry> &MainMenuLayout::entries()
{
    static const std::vector<MainMenuEntry> table = {
        {0, fixed<kMarketWatch>, MenuTargets::MarketWatch, always, 1.0},
        {1, fixed<kOrderBook>, MenuTargets::OrderBook, always, 1.0},
        {2, fixed<kReports>, MenuTargets::Reports, always, 1.0},
        {3, fixed<kUserSettings>, MenuTargets::UserSettings, always, 1.0},
        {4, fixed<kMembership>, MenuTargets::MembershipDetails, always, 1.0},
        {5, [](const MenuSettings &s) { return s.sFundMgmt; }, MenuTargets::Funds, fundsShown, 0.52},
        {5, [](const MenuSettings &s) { return s.sDPGateway; }, MenuTargets::DP, dpShown, 0.48},
        {6, [](const MenuSettings &s) { return s.sSSOMenuTitle; }, MenuTargets::MyAccounts, myAccountsShown, 1.0},
        {7, fixed<kHelp>, MenuTargets::Help, always, 0.5},
        {7, fixed<kLinks>, MenuTargets::Links, always, 0.5},
        {8, fixed<kAbout>, MenuTargets::About, always, 0.5},
        {8, fixed<kLogout>, MenuTargets::Logout, always, 0.5},
    };
    return table;
}

MainMenuLayout MainMenuLayout::build(double nScreenHeight, double nScreenWidth, const MenuSettings &settings)
{
    MainMenuLayout layout;
    // Rounded down to a whole number, and the column is built from the rounded value: a height of
    // 667 gives rows of 66, and nine rows give 594.
    layout.iRowHeight = int(std::floor(nScreenHeight * 0.1));
    layout.nRowWidth = nScreenWidth * 0.75;
    layout.bPGVisible = fundsShown(settings);
    layout.bDPVisible = dpShown(settings);

    const std::vector<MainMenuEntry> &table = entries();
    for (auto first = table.cbegin(); first != table.cend();) {
        auto last = first;
        std::vector<MenuButtonSpec> line;
        for (; last != table.cend() && last->iLine == first->iLine; ++last) {
            if (last->enabled(settings))
                line.push_back({last->caption(settings), last->sTarget, last->nSharedWidth});
        }
        if (line.size() == 1)
            line.front().nShare = 1.0;
        // A line with no enabled entry leaves no gap; the later rows move up and the column gets
        // shorter.
        if (!line.empty())
            layout.rows.push_back(std::move(line));
        // The inner loop accepts at least the entry at first, so this always moves on and the walk
        // ends.
        first = last;
    }

    layout.nColumnHeight = double(layout.iRowHeight) * double(layout.rows.size());
    layout.nStripHeight = nScreenHeight * 0.07;
    layout.nPanelHeight = layout.nColumnHeight + layout.nStripHeight;
    return layout;
}

QVariantList MainMenuLayout::rowsForLayout() const
{
    QVariantList result;
    for (const auto &row : rows) {
        QVariantList buttons;
        for (const MenuButtonSpec &button : row) {
            buttons.append(QVariantMap{{QStringLiteral("caption"), button.sCaption},
                                       {QStringLiteral("target"), button.sTarget},
                                       {QStringLiteral("width"), button.nShare * nRowWidth}});
        }
        // The QVariant wrapper keeps the row as one nested element; appending the bare list would
        // add its buttons one by one to the result.
        result.append(QVariant(buttons));
    }
    return result;
}
