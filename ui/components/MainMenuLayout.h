#pragma once

#include <QString>
#include <QVariantList>
#include <vector>

// The broker settings that decide the optional rows of the main menu.
struct MenuSettings
{
    QString sPelmoUrl; // back-office base address
    QString sFundMgmt; // funds caption
    QString sTransferFund;
    QString sPayout;
    bool bDPAllowedMobile = false;
    QString sDPGateway; // DP caption
    QString sSSOMenuAllowed;
    QString sSSO1Allowed;
    QString sSSO2Allowed;
    QString sSSOMenuTitle; // My Accounts caption

    static MenuSettings fromConstants();
};

// Where a main-menu row leads; the view base announces the target of a tapped row.
struct MenuTargets
{
    MenuTargets() = delete;
    static const QString MarketWatch;
    static const QString OrderBook;
    static const QString Reports;
    static const QString UserSettings;
    static const QString MembershipDetails;
    static const QString Funds;
    static const QString DP;
    static const QString MyAccounts;
    static const QString Help;
    static const QString Links;
    static const QString About;
    static const QString Logout;
};

// One entry of the main menu as data: its caption, its target and when it is shown. Entries
// of one line share it; alone on its line an entry takes the whole width.
struct MainMenuEntry
{
    int iLine;
    QString (*caption)(const MenuSettings &);
    QString sTarget;
    bool (*enabled)(const MenuSettings &);
    double nSharedWidth; // of the line's width when the line holds more than this entry
};

struct MenuButtonSpec
{
    QString sCaption;
    QString sTarget; // where the button leads
    double nShare;   // of the row's width
};

// The slide-down main menu's rows and measures for one screen size.
struct MainMenuLayout
{
    int iRowHeight = 0;
    double nRowWidth = 0;
    double nStripHeight = 0;
    double nColumnHeight = 0;
    double nPanelHeight = 0;
    bool bPGVisible = false;
    bool bDPVisible = false;
    std::vector<std::vector<MenuButtonSpec>> rows;

    // Every entry the menu can show, in display order.
    static const std::vector<MainMenuEntry> &entries();
    static MainMenuLayout build(double nScreenHeight, double nScreenWidth, const MenuSettings &settings);
    // Rows as lists of {caption, target, width} records, for the layout.
    QVariantList rowsForLayout() const;
};
