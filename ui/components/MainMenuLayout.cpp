#include "ui/components/MainMenuLayout.h"

#include <QVariantMap>
#include <cmath>

#include "common/Constants.h"

namespace {
// "1" and "3" allow a single-sign-on menu or link; anything else, "2" included, does not.
bool ssoAllowed(const QString &code)
{
    return code == QLatin1String("1") || code == QLatin1String("3");
}
} // namespace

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

MainMenuLayout MainMenuLayout::build(double nScreenHeight, double nScreenWidth, const MenuSettings &settings)
{
    MainMenuLayout layout;
    layout.iRowHeight = int(std::floor(nScreenHeight * 0.1));
    layout.nRowWidth = nScreenWidth * 0.75;

    auto single = [](const char *caption, const char *hook) {
        return std::vector<MenuButtonSpec>{{QString::fromLatin1(caption), QString::fromLatin1(hook), 1.0}};
    };
    layout.rows.push_back(single("Market Watch", "btnMarketWatch_clickHandler"));
    layout.rows.push_back(single("Order/Trade Book", "btnOrderBook_clickHandler"));
    layout.rows.push_back(single("Reports", "btnReports_clickHandler"));
    layout.rows.push_back(single("User Settings", "btnUserSettings_clickHandler"));
    layout.rows.push_back(single("Membership Details", "btnMembershipDetails_clickHandler"));

    layout.bPGVisible = !settings.sPelmoUrl.isEmpty() && !settings.sFundMgmt.isEmpty() &&
                        (!settings.sTransferFund.isEmpty() || !settings.sPayout.isEmpty());
    layout.bDPVisible = settings.bDPAllowedMobile;
    const MenuButtonSpec funds{settings.sFundMgmt, QStringLiteral("btnPG_clickHandler"), 1.0};
    const MenuButtonSpec dp{settings.sDPGateway, QStringLiteral("btnDP_clickHandler"), 1.0};
    if (layout.bPGVisible && layout.bDPVisible)
        layout.rows.push_back({{funds.sCaption, funds.sHook, 0.52}, {dp.sCaption, dp.sHook, 0.48}});
    else if (layout.bPGVisible)
        layout.rows.push_back({funds});
    else if (layout.bDPVisible)
        layout.rows.push_back({dp});

    if (ssoAllowed(settings.sSSOMenuAllowed) && (ssoAllowed(settings.sSSO1Allowed) || ssoAllowed(settings.sSSO2Allowed)))
        layout.rows.push_back({{settings.sSSOMenuTitle, QStringLiteral("btnMyAccounts_clickHandler"), 1.0}});

    layout.rows.push_back({{QStringLiteral("Help"), QStringLiteral("btnHelp_clickHandler"), 0.5},
                           {QStringLiteral("Links"), QStringLiteral("btnLinks_clickHandler"), 0.5}});
    layout.rows.push_back({{QStringLiteral("About"), QStringLiteral("btnAbout_clickHandler"), 0.5},
                           {QStringLiteral("Logout"), QStringLiteral("btnLogout_clickHandler"), 0.5}});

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
                                       {QStringLiteral("hook"), button.sHook},
                                       {QStringLiteral("width"), button.nShare * nRowWidth}});
        }
        result.append(QVariant(buttons));
    }
    return result;
}
