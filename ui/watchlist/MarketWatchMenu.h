#pragma once

#include <QMetaObject>
#include <QString>

class MarketWatchCB;
struct MarketWatchParts;

// The market-watch screen's main menu. An entry that changes the pane waits for the menu's
// closing slide; each shows its pane or its screen in the detail pane. Help opens the broker's
// help page in the browser, Logout asks first.
class MarketWatchMenu
{
public:
    MarketWatchMenu(MarketWatchCB &screen, MarketWatchParts &parts) : m_screen(screen), m_parts(parts) {}

    void btnMarketWatch_clickHandler() { afterMenuClosed(&MarketWatchMenu::MarketWatchDisplay); }
    void btnOrderBook_clickHandler() { afterMenuClosed(&MarketWatchMenu::OrderBookDisplay); }
    void btnReports_clickHandler() { afterMenuClosed(&MarketWatchMenu::ReportsDisplay); }
    void btnAbout_clickHandler() { afterMenuClosed(&MarketWatchMenu::AboutDisplay); }
    void btnLinks_clickHandler() { afterMenuClosed(&MarketWatchMenu::LinksDisplay); }
    void btnPG_clickHandler() { afterMenuClosed(&MarketWatchMenu::PGDisplay); }
    void btnMyAccounts_clickHandler() { afterMenuClosed(&MarketWatchMenu::MyAccountsDisplay); }
    void btnDP_clickHandler() { afterMenuClosed(&MarketWatchMenu::DPDisplay); }
    void btnMembershipDetails_clickHandler() { afterMenuClosed(&MarketWatchMenu::MembershipDisplay); }
    void btnUserSettings_clickHandler() { afterMenuClosed(&MarketWatchMenu::UserSettingsDisplay); }
    void btnHelp_clickHandler();
    void btnLogout_clickHandler();

    // --- The logout confirmation.
    bool isConfirmerOpen() const { return bConfirmerOpen; }
    void setConfirmerOpen(bool bOpen);
    void openLogoutConfirmation();
    void confrimSuccessCallback();
    void confrimFailCallback();

private:
    void afterMenuClosed(void (MarketWatchMenu::*display)());
    void closeMenuIfOpen();
    void MarketWatchDisplay();
    void OrderBookDisplay();
    void ReportsDisplay();
    void AboutDisplay();
    void LinksDisplay();
    void PGDisplay();
    void MyAccountsDisplay();
    void DPDisplay();
    void MembershipDisplay();
    void UserSettingsDisplay();
    void HelpFileDisplay();
    void successHelpURL(const QString &sReply);
    void failHelpURL();
    void showDetailScreen(const QString &sScreen, const QString &sHeading, const QString &sFailure);

    MarketWatchCB &m_screen;
    MarketWatchParts &m_parts;
    bool bConfirmerOpen = false;
    QMetaObject::Connection m_menuClosed;
};
