/*
 * Carries out the choices of the market-watch screen's menu. A pane choice sets the screen's
 * state, drops the detail pane's content, adjusts the refresh button and the modify-order
 * listening, and switches the pane last. Help and logout leave the pane alone: help asks for a
 * page address and opens it in the browser, and logout waits for the user's answer. Replies and
 * answers arrive through callbacks, which do nothing once the screen is gone.
 */
#include "ui/watchlist/MarketWatchMenu.h"

#include <QPointer>

#include <stdexcept>

#include "app/TavixCB.h"
#include "ui/components/AlertsCB.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchParts.h"
#include "ui/components/ReportReplyCheck.h"

namespace {

using C = Constants;

// Traces are written under the screen's class name, not this class's.
const QString kClass = QStringLiteral("MarketWatchCB");
const QString kLogoutQuestion = QStringLiteral("Do you want to logout?");
const QString kHelpNotSet = QStringLiteral("Help file URL not set.");
const QString kHelpFailed = QStringLiteral("Failed to fetch Help file URL.");
const QString kHelpNotOpened = QStringLiteral("The help page could not be opened: ");
const QString kSettingsPage = QStringLiteral("BrokerSettings.aspx");

} // namespace

// The call is a toggle, so it is made only while the menu shows; on a closed menu it would do the
// opposite.
void MarketWatchMenu::closeMenuIfOpen()
{
    if (m_screen.moveMenuVisible())
        m_screen.toggleMenu();
}

// Runs the given display method at once when the menu is closed, otherwise after its closing
// slide. At most one display waits: a new choice disconnects the one before it.
void MarketWatchMenu::afterMenuClosed(void (MarketWatchMenu::*display)())
{
    QObject::disconnect(m_menuClosed);
    if (!m_screen.moveMenuVisible()) {
        (this->*display)();
        return;
    }
    // The pane changes only once the closing slide has ended.
    m_menuClosed = QObject::connect(&m_screen, &BaseViewCB::closerEnded, &m_screen, [this, display] {
        // The connection serves one closing only. Left in place, it would show this pane again at
        // each later closing of the menu.
        QObject::disconnect(m_menuClosed);
        (this->*display)();
    });
    m_screen.toggleMenu();
}

// Help and logout do not go through afterMenuClosed, since they change no pane and need not wait
// for the slide.
void MarketWatchMenu::btnHelp_clickHandler()
{
    HelpFileDisplay();
    closeMenuIfOpen();
}

void MarketWatchMenu::btnLogout_clickHandler()
{
    openLogoutConfirmation();
    closeMenuIfOpen();
}

void MarketWatchMenu::MarketWatchDisplay()
{
    m_screen.setState(MarketWatchCB::StateMarketWatch);
    m_parts.refresh.showUnlessBusy();
    m_parts.detailPane.drop();
    m_parts.orderEntry.stopListeningForModifyOrder();
    m_screen.setPane(MarketWatchCB::WatchListPane);
}

// The one display here that starts the modify-order listening; the watch list, the reports and the
// detail screens each stop it.
void MarketWatchMenu::OrderBookDisplay()
{
    m_screen.setState(MarketWatchCB::StateOrderBook);
    m_parts.books.sendOrderBookDownload();
    m_parts.detailPane.drop();
    m_parts.refresh.showUnlessBusy();
    m_parts.orderEntry.listenForModifyOrder();
    m_screen.setPane(MarketWatchCB::BookPane);
}

void MarketWatchMenu::ReportsDisplay()
{
    m_screen.setState(MarketWatchCB::StateReports);
    m_parts.detailPane.drop();
    m_parts.orderEntry.stopListeningForModifyOrder();
    // Hides the button in lite mode only; a streaming session's button state is left untouched.
    if (!MarketWatchParts::isStreaming())
        m_parts.refresh.setVisible(false);
    m_parts.reports.stopTradePushes();
    m_parts.reports.removeReportGroup();
    m_parts.reports.poppulateMessagesDDL();
    m_screen.setPane(MarketWatchCB::ReportsMenuPane);
    if (TavixCB *app = MarketWatchParts::application())
        app->popUpCallBack();
}

void MarketWatchMenu::AboutDisplay()
{
    showDetailScreen(QStringLiteral("AboutG"), QStringLiteral("About"), QString());
}

void MarketWatchMenu::LinksDisplay()
{
    showDetailScreen(QStringLiteral("LinksUI"), QStringLiteral("Links"), QStringLiteral("Links are not available"));
}

void MarketWatchMenu::PGDisplay()
{
    showDetailScreen(QStringLiteral("PGUI"), C::C_S_FUND_MGMT, QStringLiteral("Funds Transfer is not available"));
}

void MarketWatchMenu::MyAccountsDisplay()
{
    showDetailScreen(QStringLiteral("MyAccounts"), C::C_S_SSO_MENU_TITLE, QStringLiteral("My Accounts is not available"));
}

void MarketWatchMenu::DPDisplay()
{
    showDetailScreen(QStringLiteral("DPGUI"), C::C_S_DP_GATEWAY, QStringLiteral("DP Gateway is not available"));
}

void MarketWatchMenu::MembershipDisplay()
{
    showDetailScreen(QStringLiteral("MembershipDetailsG"), QStringLiteral("Membership Details"),
                     QStringLiteral("Membership Details are not available"));
}

void MarketWatchMenu::UserSettingsDisplay()
{
    showDetailScreen(QStringLiteral("UserSettingsG"), QStringLiteral("User Settings"), QString());
}

// Creates the named screen inside the placeholder group and shows it in the detail pane. The
// earlier content is dropped before the creation, so when that fails the pane does not switch, but
// the old detail screen is gone and the refresh button is hidden.
void MarketWatchMenu::showDetailScreen(const QString &sScreen, const QString &sHeading, const QString &sFailure)
{
    m_screen.setState(MarketWatchCB::StateMarketWatch);
    m_parts.detailPane.drop();
    m_parts.orderEntry.stopListeningForModifyOrder();
    m_parts.refresh.setVisible(false);
    QQuickItem *screen = m_parts.screens.create(sScreen, m_screen.placeHolderGroup());
    if (!screen) {
        Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("showDetailScreen"),
                                   QStringLiteral("not created: ") + sScreen);
        // About and User Settings have no failure text of their own: nothing is shown for them.
        if (!sFailure.isEmpty())
            if (TavixCB *app = MarketWatchParts::application())
                app->displayPopup(sFailure, AlertsCB::ALERTYPE_INFO);
        return;
    }
    // The screen is placed and given its heading before the pane switches, so the pane appears
    // already filled.
    m_parts.detailPane.place(screen);
    m_parts.detailPane.setHeading(sHeading);
    m_screen.setPane(MarketWatchCB::DetailPane);
}

// ---------------------------------------------------------------- Help and Logout

void MarketWatchMenu::HelpFileDisplay()
{
    // The reply can come after the screen has gone. The callbacks hold a bare pointer to this
    // object and test the screen before using it, so this object must live as long as the screen
    // does.
    const QPointer<MarketWatchCB> self(&m_screen);
    try {
        m_parts.requests.helpFileUrl(
            [this, self](const QString &sReply) {
                if (self)
                    successHelpURL(sReply);
            },
            [this, self] {
                if (self)
                    failHelpURL();
            });
    } catch (const std::exception &e) {
        // A request that throws at once ends like one that fails later: the user gets the same
        // popup.
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("HelpFileDisplay"), QString::fromUtf8(e.what()));
        failHelpURL();
    }
}

// Handles the reply in order: an empty one means that no help page is set, a fault is reported,
// and what remains is taken as a path and joined to the broker's base address.
void MarketWatchMenu::successHelpURL(const QString &sReply)
{
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    if (sReply.isEmpty()) {
        app->displayPopup(kHelpNotSet, AlertsCB::ALERTYPE_INFO);
        return;
    }
    // A reply code or an HTTP status is no path; only web pages go to the browser.
    if (const ReportReplyCheck check = ReportReplyCheck::of(sReply); check.isFault()) {
        // An expired session is reported by the check itself; other faults get the general help
        // message.
        if (check.fault == ReportReplyCheck::SessionExpired)
            check.report();
        else
            failHelpURL();
        return;
    }
    const QString &sSettings = C::C_S_BROKER_URL;
    // The base is what stands before the settings page's name. With "portal/BrokerSettings.aspx"
    // the index is 7, the base is "portal/", and the reply "help.htm" gives "portal/help.htm". If
    // the name is not found the index is -1, the base is empty and the reply is used alone as the
    // address.
    const qsizetype iPage = sSettings.indexOf(kSettingsPage);
    const QString sBase = iPage < 0 ? QString() : sSettings.left(iPage);
    // The broker gave its page; only the browser failed it, and the user may open it by hand.
    const QString sAddress = sBase + sReply;
    if (!app->openLink(sAddress))
        app->displayPopup(kHelpNotOpened + sAddress, AlertsCB::ALERTYPE_INFO);
}

void MarketWatchMenu::failHelpURL()
{
    if (TavixCB *app = MarketWatchParts::application())
        app->displayPopup(kHelpFailed, AlertsCB::ALERTYPE_INFO);
}

void MarketWatchMenu::openLogoutConfirmation()
{
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    // Set only after the application is known to exist, because the flag is cleared by the two
    // answer callbacks and without a popup neither would come.
    setConfirmerOpen(true);
    const QPointer<MarketWatchCB> self(&m_screen);
    app->displayConfirmation(
        kLogoutQuestion,
        [self] {
            if (self)
                self->confrimSuccessCallback();
        },
        [self] {
            if (self)
                self->confrimFailCallback();
        });
}

void MarketWatchMenu::setConfirmerOpen(bool bOpen)
{
    // The value is stored before the signal, so that a receiver reading it back gets the new
    // state.
    bConfirmerOpen = bOpen;
    emit m_screen.confirmerChanged();
}

void MarketWatchMenu::confrimSuccessCallback()
{
    setConfirmerOpen(false);
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    app->confirmSuccessCallback();
    // The subscription is dropped before the logout request goes out, so the screen no longer gets
    // this message while the request runs.
    DataManager::unsubscribe(&m_screen, C::C_V_HTTP_CONNECT_EXCEPTION);
    app->sendLogoutRequest();
}

// Declining clears the flag and makes the same application callback as accepting, but keeps the
// subscription and sends no logout.
void MarketWatchMenu::confrimFailCallback()
{
    setConfirmerOpen(false);
    if (TavixCB *app = MarketWatchParts::application())
        app->confirmSuccessCallback();
}
