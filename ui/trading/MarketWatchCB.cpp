#include "ui/trading/MarketWatchCB.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <stdexcept>

#include "TavixCB.h"
#include "bl/trading/Market.h"
#include "bl/trading/Profile.h"
#include "bl/user/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/LinksList.h"
#include "ui/components/MainMenuLayout.h"
#include "ui/components/PopupCB.h"
#include "ui/charts/ChartScripGCB.h"
#include "ui/charts/IndexInfoChartsGCB.h"
#include "ui/components/TimerSource.h"
#include "ui/renderers/MarketWatchRendererCB.h"
#include "ui/trading/ReportReplyCheck.h"

// Navigation: the pager, the view states, the main menu and its entries, the lite-mode refresh,
// charts and keys; the activation registrations, the calls into the watch-list feed and the
// screen's one symbol lookup. Activation, resume and reconnection are in MarketWatchConnection,
// watch-list editing in WatchListEditor, the book pane in MarketWatchBooks, the reports in
// MarketWatchReports, the index strip in MarketWatchIndexStrip, order entry in
// MarketWatchOrderEntry.

namespace {

using C = Constants;

const QString kClass = QStringLiteral("MarketWatchCB");
const QString kLogoutQuestion = QStringLiteral("Do you want to logout?");
const QString kHelpNotSet = QStringLiteral("Help file URL not set.");
const QString kHelpFailed = QStringLiteral("Failed to fetch Help file URL.");
const QString kHelpNotOpened = QStringLiteral("The help page could not be opened: ");
const QString kSettingsPage = QStringLiteral("BrokerSettings.aspx");

} // namespace

MarketWatchCB::MarketWatchCB(QQuickItem *parent)
    : BaseViewCB(parent), m_books(*this), m_reports(*this), m_indexStrip(*this), m_editor(*this),
      m_orderEntry(*this), m_connection(*this)
{
    setMenuBarVisible(true);
    setFlag(ItemIsFocusScope);
    connect(this, &BaseViewCB::menuAction, this, [this](const QString &sTarget) {
        using Handler = void (MarketWatchCB::*)(const QVariant &);
        static const QHash<QString, Handler> handlers{
            {MenuTargets::MarketWatch, &MarketWatchCB::btnMarketWatch_clickHandler},
            {MenuTargets::OrderBook, &MarketWatchCB::btnOrderBook_clickHandler},
            {MenuTargets::Reports, &MarketWatchCB::btnReports_clickHandler},
            {MenuTargets::UserSettings, &MarketWatchCB::btnUserSettings_clickHandler},
            {MenuTargets::MembershipDetails, &MarketWatchCB::btnMembershipDetails_clickHandler},
            {MenuTargets::Funds, &MarketWatchCB::btnPG_clickHandler},
            {MenuTargets::DP, &MarketWatchCB::btnDP_clickHandler},
            {MenuTargets::MyAccounts, &MarketWatchCB::btnMyAccounts_clickHandler},
            {MenuTargets::Help, &MarketWatchCB::btnHelp_clickHandler},
            {MenuTargets::Links, &MarketWatchCB::btnLinks_clickHandler},
            {MenuTargets::About, &MarketWatchCB::btnAbout_clickHandler},
            {MenuTargets::Logout, &MarketWatchCB::btnLogout_clickHandler},
        };
        if (const Handler handler = handlers.value(sTarget))
            (this->*handler)(QVariant());
    });
    connect(this, &BaseViewCB::activated, this, [this] { onActivateComplete(true); });
    connect(&oFeed, &MarketWatchFeed::activationRequested, this, &MarketWatchCB::runActivationStep);
    connect(&oFeed, &MarketWatchFeed::rowViewsClosing, this, &MarketWatchCB::closeRowViews);
    connect(&oFeed, &MarketWatchFeed::messageHandled, this, [this] { m_connection.messageReceived(); });
    connect(&oFeed, &MarketWatchFeed::profileUpdatedWhileEditing, this,
            [this](const QString &sProfileId) { m_editor.takeInProfileUpdate(sProfileId); });
    connect(&oFeed, &MarketWatchFeed::btnRefreshVisibleChanged, this, &MarketWatchCB::refreshChanged);
    connect(&oFeed, &MarketWatchFeed::bBusyRefreshMarketWatchChanged, this, &MarketWatchCB::refreshChanged);
    connect(&m_books, &MarketWatchBooks::bookChanged, this, &MarketWatchCB::bookChanged);
    connect(&m_reports, &MarketWatchReports::headingChanged, this, &MarketWatchCB::headingsChanged);
    connect(&m_reports, &MarketWatchReports::messagesChanged, this, &MarketWatchCB::messagesChanged);
    connect(&m_editor, &WatchListEditor::editModeChanged, this, &MarketWatchCB::editModeChanged);
    connect(&m_connection, &MarketWatchConnection::linkStateChanged, this, &MarketWatchCB::linkStateChanged);
    connect(this, &BaseViewCB::deactivated, this, &MarketWatchCB::onDeActivateComplete);
}

MarketWatchCB::~MarketWatchCB()
{
    removeListeners();
    DataManager::unsubscribeAll(this);
}

void MarketWatchCB::componentComplete()
{
    BaseViewCB::componentComplete();
    // The connection-failed prompts count from the screen's creation.
    if (TavixCB *app = application())
        app->iNoOfAttempts = 0;
}

TavixCB *MarketWatchCB::application() const
{
    return TavixCB::getInstance();
}

User *MarketWatchCB::sessionUser() const
{
    return ApplicationSessionLink::instance().currentUser();
}

bool MarketWatchCB::isStreaming() const
{
    const User *oUser = sessionUser();
    return oUser && oUser->getLoginMode() == C::VAL_MODE_STREAMING;
}

double MarketWatchCB::pagerPosition() const
{
    const TavixCB *app = application();
    return app ? double(m_iPane) * app->iScreenWidth : 0.0;
}

void MarketWatchCB::setOrderBookPanel(QQuickItem *panel)
{
    if (m_books.setOrderBookPanel(panel))
        emit containersChanged();
}

void MarketWatchCB::setIndexInfoStrip(QQuickItem *strip)
{
    if (m_indexStrip.setStrip(strip))
        emit containersChanged();
}

QString MarketWatchCB::detailScreenName() const
{
    return PaneScreens::nameOf(grpDetailScreen);
}

QString MarketWatchCB::chartScreenName() const
{
    return PaneScreens::nameOf(grpChartScreen);
}

// ---------------------------------------------------------------- pager and states

void MarketWatchCB::setPane(int iPane)
{
    if (iPane == m_iPane)
        return;
    m_iPane = iPane;
    oFeed.setPagerPane(iPane);
    emit paneChanged();
}

void MarketWatchCB::setState(const QString &sState)
{
    if (sState == m_sState)
        return;
    m_sState = sState;
    emit viewStateChanged();
}

void MarketWatchCB::showRefreshUnlessBusy()
{
    if (!isStreaming() && !oFeed.isBusyRefresh())
        setRefreshVisible(true);
}

// ---------------------------------------------------------------- main menu

void MarketWatchCB::menuButton_clickHandler(const QVariant &)
{
    toggleMenu();
}

void MarketWatchCB::toggleMenu()
{
    // The view base slides the menu and marks it open or closed; the layout disables the main
    // content while it is open and closes it on a tap anywhere else.
    BaseViewCB::menuButton_clickHandler();
}

void MarketWatchCB::closeMenuIfOpen()
{
    if (moveMenuVisible())
        toggleMenu();
}

void MarketWatchCB::afterMenuClosed(void (MarketWatchCB::*display)())
{
    disconnect(m_menuClosed);
    if (!moveMenuVisible()) {
        (this->*display)();
        return;
    }
    // The pane changes only once the closing slide has ended.
    m_menuClosed = connect(this, &BaseViewCB::closerEnded, this, [this, display] {
        disconnect(m_menuClosed);
        (this->*display)();
    });
    toggleMenu();
}

void MarketWatchCB::btnMarketWatch_clickHandler(const QVariant &)
{
    afterMenuClosed(&MarketWatchCB::MarketWatchDisplay);
}

void MarketWatchCB::btnOrderBook_clickHandler(const QVariant &)
{
    afterMenuClosed(&MarketWatchCB::OrderBookDisplay);
}

void MarketWatchCB::btnReports_clickHandler(const QVariant &)
{
    afterMenuClosed(&MarketWatchCB::ReportsDisplay);
}

void MarketWatchCB::btnAbout_clickHandler(const QVariant &)
{
    afterMenuClosed(&MarketWatchCB::AboutDisplay);
}

void MarketWatchCB::btnLinks_clickHandler(const QVariant &)
{
    afterMenuClosed(&MarketWatchCB::LinksDisplay);
}

void MarketWatchCB::btnPG_clickHandler(const QVariant &)
{
    afterMenuClosed(&MarketWatchCB::PGDisplay);
}

void MarketWatchCB::btnMyAccounts_clickHandler(const QVariant &)
{
    afterMenuClosed(&MarketWatchCB::MyAccountsDisplay);
}

void MarketWatchCB::btnDP_clickHandler(const QVariant &)
{
    afterMenuClosed(&MarketWatchCB::DPDisplay);
}

void MarketWatchCB::btnMembershipDetails_clickHandler(const QVariant &)
{
    afterMenuClosed(&MarketWatchCB::MembershipDisplay);
}

void MarketWatchCB::btnUserSettings_clickHandler(const QVariant &)
{
    afterMenuClosed(&MarketWatchCB::UserSettingsDisplay);
}

void MarketWatchCB::btnHelp_clickHandler(const QVariant &)
{
    HelpFileDisplay();
    closeMenuIfOpen();
}

void MarketWatchCB::btnLogout_clickHandler(const QVariant &)
{
    openLogoutConfirmation();
    closeMenuIfOpen();
}

void MarketWatchCB::MarketWatchDisplay()
{
    setState(StateMarketWatch);
    showRefreshUnlessBusy();
    dropDetailScreen();
    m_orderEntry.stopListeningForModifyOrder();
    setPane(WatchListPane);
}

void MarketWatchCB::OrderBookDisplay()
{
    setState(StateOrderBook);
    m_books.sendOrderBookDownload();
    dropDetailScreen();
    showRefreshUnlessBusy();
    m_orderEntry.listenForModifyOrder();
    setPane(BookPane);
}

void MarketWatchCB::ReportsDisplay()
{
    setState(StateReports);
    dropDetailScreen();
    m_orderEntry.stopListeningForModifyOrder();
    if (!isStreaming())
        setRefreshVisible(false);
    m_reports.stopTradePushes();
    removeReportGroup();
    poppulateMessagesDDL();
    setPane(ReportsMenuPane);
    if (TavixCB *app = application())
        app->popUpCallBack();
}

void MarketWatchCB::AboutDisplay()
{
    showDetailScreen(QStringLiteral("AboutG"), QStringLiteral("About"), QString());
}

void MarketWatchCB::LinksDisplay()
{
    showDetailScreen(QStringLiteral("LinksUI"), QStringLiteral("Links"), QStringLiteral("Links are not available"));
}

void MarketWatchCB::PGDisplay()
{
    showDetailScreen(QStringLiteral("PGUI"), C::C_S_FUND_MGMT, QStringLiteral("Funds Transfer is not available"));
}

void MarketWatchCB::MyAccountsDisplay()
{
    showDetailScreen(QStringLiteral("MyAccounts"), C::C_S_SSO_MENU_TITLE,
                     QStringLiteral("My Accounts is not available"));
}

void MarketWatchCB::DPDisplay()
{
    showDetailScreen(QStringLiteral("DPGUI"), C::C_S_DP_GATEWAY, QStringLiteral("DP Gateway is not available"));
}

void MarketWatchCB::MembershipDisplay()
{
    showDetailScreen(QStringLiteral("MembershipDetailsG"), QStringLiteral("Membership Details"),
                     QStringLiteral("Membership Details are not available"));
}

void MarketWatchCB::UserSettingsDisplay()
{
    showDetailScreen(QStringLiteral("UserSettingsG"), QStringLiteral("User Settings"), QString());
}

void MarketWatchCB::showDetailScreen(const QString &sScreen, const QString &sHeading, const QString &sFailure)
{
    setState(StateMarketWatch);
    dropDetailScreen();
    m_orderEntry.stopListeningForModifyOrder();
    setRefreshVisible(false);
    QQuickItem *screen = m_screens.create(sScreen, grpPlaceHolder);
    if (!screen) {
        Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("showDetailScreen"),
                                   QStringLiteral("not created: ") + sScreen);
        // About and User Settings have no failure text of their own: nothing is shown for them.
        if (!sFailure.isEmpty())
            if (TavixCB *app = application())
                app->displayPopup(sFailure, AlertsCB::ALERTYPE_INFO);
        return;
    }
    grpDetailScreen = screen;
    setPlaceHolderHeading(sHeading);
    setPane(DetailPane);
}

void MarketWatchCB::dropDetailScreen()
{
    if (grpDetailScreen) {
        grpDetailScreen->setParentItem(nullptr);
        grpDetailScreen->deleteLater();
    }
    grpDetailScreen.clear();
}

void MarketWatchCB::setPlaceHolderHeading(const QString &sHeading)
{
    m_sPlaceHolderHeading = sHeading;
    emit headingsChanged();
}

// ---------------------------------------------------------------- Help and Logout

void MarketWatchCB::HelpFileDisplay()
{
    const QPointer<MarketWatchCB> self(this);
    try {
        m_requests.helpFileUrl(
            [self](const QString &sReply) {
                if (self)
                    self->successHelpURL(sReply);
            },
            [self] {
                if (self)
                    self->failHelpURL();
            });
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("HelpFileDisplay"), QString::fromUtf8(e.what()));
        failHelpURL();
    }
}

void MarketWatchCB::successHelpURL(const QString &sReply)
{
    TavixCB *app = application();
    if (!app)
        return;
    if (sReply.isEmpty()) {
        app->displayPopup(kHelpNotSet, AlertsCB::ALERTYPE_INFO);
        return;
    }
    // A reply code or an HTTP status is no path; only web pages go to the browser.
    if (const ReportReplyCheck check = ReportReplyCheck::of(sReply); check.isFault()) {
        if (check.fault == ReportReplyCheck::SessionExpired)
            check.report();
        else
            failHelpURL();
        return;
    }
    const QString &sSettings = C::C_S_BROKER_URL;
    const qsizetype iPage = sSettings.indexOf(kSettingsPage);
    const QString sBase = iPage < 0 ? QString() : sSettings.left(iPage);
    // The broker gave its page; only the browser failed it, and the user may open it by hand.
    const QString sAddress = sBase + sReply;
    if (!app->openLink(sAddress))
        app->displayPopup(kHelpNotOpened + sAddress, AlertsCB::ALERTYPE_INFO);
}

void MarketWatchCB::failHelpURL()
{
    if (TavixCB *app = application())
        app->displayPopup(kHelpFailed, AlertsCB::ALERTYPE_INFO);
}

void MarketWatchCB::openLogoutConfirmation()
{
    TavixCB *app = application();
    if (!app)
        return;
    setConfirmerOpen(true);
    const QPointer<MarketWatchCB> self(this);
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

void MarketWatchCB::setConfirmerOpen(bool bOpen)
{
    bConfirmerOpen = bOpen;
    emit confirmerChanged();
}

void MarketWatchCB::confrimSuccessCallback()
{
    setConfirmerOpen(false);
    TavixCB *app = application();
    if (!app)
        return;
    app->confirmSuccessCallback();
    DataManager::unsubscribe(this, C::C_V_HTTP_CONNECT_EXCEPTION);
    app->sendLogoutRequest();
}

void MarketWatchCB::confrimFailCallback()
{
    setConfirmerOpen(false);
    if (TavixCB *app = application())
        app->confirmSuccessCallback();
}

// ---------------------------------------------------------------- lite-mode refresh

void MarketWatchCB::btnRefresh_clickHandler(const QVariant &)
{
    refresh();
}

void MarketWatchCB::refresh()
{
    if (isStreaming())
        return;
    TavixCB *app = application();
    User *oUser = sessionUser();
    if (!app || !oUser)
        return;
    setRefreshVisible(false);
    oFeed.setBusyRefresh(true);
    CustomEvent event(CustomEvent::REFRESH);
    app->dispatchEvent(event);
    // The touchline of the shown rows and the depth of an open panel again.
    oFeed.refresh();
    if (ChartScripGCB *chart = getChart(); chart && chart->getChart())
        chart->getChart()->Refresh();
    m_books.downloadBooks();
    const UserInfo &info = oUser->getUserInfo();
    try {
        Market::getMarketStatusServer(oUser->getQJToken(), info.getQJProfileDBConString(), info.getOFConString());
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("refresh"), QString::fromUtf8(e.what()));
    }
    if (refreshTimer)
        refreshTimer->start(C::BusyIndicator_Timeout, false);
}

void MarketWatchCB::refreshtimerHandler()
{
    oFeed.setBusyRefresh(false);
    setRefreshVisible(true);
}

void MarketWatchCB::renewRefreshTimer()
{
    if (refreshTimer) {
        refreshTimer->stop();
        refreshTimer->deleteLater();
    }
    refreshTimer.clear();
    if (TavixCB *app = application()) {
        refreshTimer = app->timerSource().createTimer(this);
        connect(refreshTimer, &ShellTimer::timeout, this, &MarketWatchCB::refreshtimerHandler);
    }
}

void MarketWatchCB::setNoProfileText(const QString &sText)
{
    sNoProfile = sText;
    emit noProfileChanged();
}

// ---------------------------------------------------------------- charts

void MarketWatchCB::btnCharts_clickHandler(EventBase &event)
{
    TavixCB *app = application();
    showRefreshUnlessBusy();
    dropDetailScreen();
    m_orderEntry.stopListeningForModifyOrder();
    if (grpChartScreen)
        grpChartScreen->deleteLater();
    m_bChartsVisible = true;
    setState(StateCharts);
    emit viewStateChanged();
    const QString sSource = event.oSource.toString();
    if (sSource == C::C_S_CHARTS_SCRIP_AREACHART) {
        // The chart screen opens itself on the row (and turns the display); a screen maker set
        // in place of the module's files makes it from the event's data.
        auto *row = qobject_cast<MWRObject *>(event.oData.value<QObject *>());
        if (ChartScripGCB *chart = row ? ChartScripGCB::open(grpCharts, row) : nullptr) {
            chart->setProperty("paneScreenName", QStringLiteral("ChartScripG"));
            grpChartScreen = chart;
            return;
        }
        grpChartScreen = m_screens.create(QStringLiteral("ChartScripG"), grpCharts,
                                          {{QStringLiteral("oScripSelected"), event.oData}});
    } else if (sSource == C::C_S_CHARTS_INDEX_AREACHART) {
        // The index chart screen takes the strip's instrument, dropdown text and selection in
        // its own order and turns the display itself.
        if (IndexInfoChartsGCB *chart = IndexInfoChartsGCB::open(grpCharts, event.oData.toMap())) {
            chart->setProperty("paneScreenName", QStringLiteral("IndexInfoChartsG"));
            grpChartScreen = chart;
            return;
        }
        const QVariantMap data = event.oData.toMap();
        grpChartScreen = m_screens.create(QStringLiteral("IndexInfoChartsG"), grpCharts,
                                          {{QStringLiteral("oIndexScrip"), data.value(QStringLiteral("oIndexScrip"))}});
    }
    if (grpChartScreen && app)
        app->setNewAspectRatio(TavixCB::ASPECT_RATIO_LANDSCAPE);
}

ChartScripGCB *MarketWatchCB::getChart() const
{
    return qobject_cast<ChartScripGCB *>(grpChartScreen.data());
}

void MarketWatchCB::btnChartsBack_clickHandler()
{
    if (grpChartScreen) {
        grpChartScreen->setParentItem(nullptr);
        grpChartScreen->deleteLater();
    }
    grpChartScreen.clear();
    m_bChartsVisible = false;
    setState(StateMarketWatch);
    emit viewStateChanged();
    if (TavixCB *app = application())
        app->setNewAspectRatio(TavixCB::ASPECT_RATIO_PORTRAIT);
    setPane(WatchListPane);
}

// ---------------------------------------------------------------- keys and focus

namespace {
bool isBackKey(int iKey)
{
    // Escape is the desktop's back key.
    return iKey == Qt::Key_Back || iKey == Qt::Key_Escape;
}
} // namespace

bool MarketWatchCB::handleKeyDown(int iKey)
{
    // Back never pops this screen nor closes the application.
    return bKeysListening && isBackKey(iKey);
}

bool MarketWatchCB::handleKeyUp(int iKey)
{
    if (!bKeysListening)
        return false;
    if (isBackKey(iKey)) {
        if (bConfirmerOpen)
            return true;
        if (moveMenuVisible())
            toggleMenu();
        else
            openLogoutConfirmation();
        return true;
    }
    if (iKey == Qt::Key_Menu) {
        toggleMenu();
        return true;
    }
    return false;
}

void MarketWatchCB::keyPressEvent(QKeyEvent *event)
{
    if (handleKeyDown(event->key()))
        event->accept();
    else
        BaseViewCB::keyPressEvent(event);
}

void MarketWatchCB::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat() && handleKeyUp(event->key()))
        event->accept();
    else
        BaseViewCB::keyReleaseEvent(event);
}

void MarketWatchCB::focusChangeHandler()
{
    const QQuickWindow *shown = window();
    if (!lstScrips || (shown && !shown->activeFocusItem()))
        return;
    lstScrips->forceActiveFocus();
}

void MarketWatchCB::onFocusChange(EventBase &)
{
    focusChangeHandler();
}

void MarketWatchCB::focusScripList()
{
    if (lstScrips)
        lstScrips->forceActiveFocus();
}

// ---------------------------------------------------------------- activation registrations

void MarketWatchCB::viewActivate()
{
    BaseViewCB::viewActivate();
    TavixCB *app = application();
    if (!app)
        throw std::logic_error("no application object");
    DataManager::subscribe(this, C::C_V_HTTP_CONNECT_EXCEPTION);
    // The feed takes the quotes, depth, trade range and news, and listens for the profile
    // changes and the rows' depth events.
    oFeed.activate();
    if (isProfileEditMode())  // edit rows take no quotes
        DataManager::unsubscribe(&oFeed, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    oFeed.addListeners(app->stage.data());
    if (QObject *stage = app->stage.data())
        EventTarget::addEventListener(stage, CustomEvent::CHARTS, this, &MarketWatchCB::btnCharts_clickHandler);
    m_orderEntry.listenForNewOrder(true);
    bKeysListening = true;
    app->addEventListener(CustomEvent::FOCUS_CHANGE, this, &MarketWatchCB::onFocusChange);
    m_books.deactivatePanel();
    m_books.reactivatePanel();
}

void MarketWatchCB::removeListeners()
{
    oFeed.removeListeners();
    TavixCB *app = application();
    if (app && app->stage)
        EventTarget::removeEventListener(app->stage.data(), CustomEvent::CHARTS, this, &MarketWatchCB::btnCharts_clickHandler);
    m_orderEntry.listenForNewOrder(false);
    m_connection.removeNetworkHandlers();
    bKeysListening = false;
}

// ---------------------------------------------------------------- the watch-list feed

void MarketWatchCB::loadProfile()
{
    oFeed.loadProfile(MarketWatchSession::application().profile(oFeed.selectedProfileId()));
}

void MarketWatchCB::setProfileSelector(DropdownCB *oSelector)
{
    if (oSelector == m_ddlProfile)
        return;
    m_ddlProfile = oSelector;
    oFeed.setProfileSelector(oSelector);
    emit containersChanged();
}

void MarketWatchCB::closeRowViews()
{
    // Row views hang in the item tree of the list (under its content item).
    QList<QQuickItem *> pending = lstScrips ? lstScrips->childItems() : QList<QQuickItem *>();
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (auto *view = qobject_cast<MarketWatchRendererCB *>(item)) {
            view->closeItemMenu();
            view->closeBestFive(false);
            view->closeNews();
            continue;
        }
        pending.append(item->childItems());
    }
}

void MarketWatchCB::runActivationStep()
{
    try {
        viewActivate();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("runActivationStep"), QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------- the symbol lookup

void MarketWatchCB::openScripLookup(int iActivity, int iMode, int iSide, int iProfileId, bool bOrderEntryVisible,
                                    void (MarketWatchCB::*handler)(CustomEvent &))
{
    TavixCB *app = application();
    if (!app)
        return;
    // One lookup at a time, for whichever opener asked last.
    closeScripLookup();
    oSymbolLookupPopup = app->displaySymbolLookupPopup(iActivity, iMode, iSide, iProfileId, bOrderEntryVisible);
    if (oSymbolLookupPopup)
        m_lookupListener = EventTarget::addEventListener(oSymbolLookupPopup, CustomEvent::SCRIP_ADD, this, handler);
}

PopupCB *MarketWatchCB::symbolLookupPopup() const
{
    return oSymbolLookupPopup;
}

void MarketWatchCB::stopListeningOnScripLookup()
{
    if (m_lookupListener.isValid())
        EventTarget::removeEventListener(m_lookupListener);
    m_lookupListener = {};
}

void MarketWatchCB::closeScripLookup()
{
    stopListeningOnScripLookup();
    if (oSymbolLookupPopup && oSymbolLookupPopup->isOpen())
        oSymbolLookupPopup->closePopUp();
    oSymbolLookupPopup.clear();
}
