#pragma once

#include <QString>
#include <QVariantList>
#include <vector>

// The broker settings that decide the optional rows of the main menu.
struct MenuSettings
{
    QString sPelmoUrl;     // back-office base address
    QString sFundMgmt;     // funds caption
    QString sTransferFund;
    QString sPayout;
    bool bDPAllowedMobile = false;
    QString sDPGateway;    // DP caption
    QString sSSOMenuAllowed;
    QString sSSO1Allowed;
    QString sSSO2Allowed;
    QString sSSOMenuTitle; // My Accounts caption

    static MenuSettings fromConstants();
};

struct MenuButtonSpec
{
    QString sCaption;
    QString sHook;   // the name of the hook the button calls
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

    static MainMenuLayout build(double nScreenHeight, double nScreenWidth, const MenuSettings &settings);
    // Rows as lists of {caption, hook, width} records, for the layout.
    QVariantList rowsForLayout() const;
};
