#include "ui/trading/MarketWatchCB.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include "app/TavixCB.h"
#include "ui/components/AlertsCB.h"
#include "bl/trading/Market.h"
#include "bl/trading/OrderListManager.h"
#include "bl/trading/Profile.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/LinksList.h"
#include "ui/components/MainMenuLayout.h"
#include "ui/charts/ChartScripGCB.h"
#include "ui/charts/IndexInfoChartsGCB.h"
#include "ui/components/TimerSource.h"
#include "ui/trading/NewsMainASCB.h"
#include "ui/trading/ReportReplyCheck.h"

// Navigation: the pager, the view states, the main menu, the reports menu and report pane, the
// book flip, the lite-mode refresh, charts and keys. Activation, resume and reconnection are in
// MarketWatchActivation.cpp, the calls into the watch-list feed in MarketWatchFeedCalls.cpp.

namespace {

using C = Constants;

const QString kClass = QStringLiteral("MarketWatchCB");
const QString kLogoutQuestion = QStringLiteral("Do you want to logout?");
const QString kHelpNotSet = QStringLiteral("Help file URL not set.");
const QString kHelpFailed = QStringLiteral("Failed to fetch Help file URL.");
const QString kHelpNotOpened = QStringLiteral("The help page could not be opened: ");
const QString kSettingsPage = QStringLiteral("BrokerSettings.aspx");

const QString kOrderMessages = QStringLiteral("Order Messages");
const QString kBrokerMessages = QStringLiteral("Broker Messages");
const QString kExchangeMessages = QStringLiteral("Exchange Messages");

const QString kTradePushes = QStringLiteral("124");

} // namespace

MarketWatchCB::MarketWatchCB(QQuickItem *parent) : BaseViewCB(parent)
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
    connect(&oFeed, &MarketWatchFeed::messageHandled, this, [this] { bReconnectStarted = false; });
    connect(&oFeed, &MarketWatchFeed::profileUpdatedWhileEditing, this, &MarketWatchCB::takeInProfileUpdate);
    connect(&oFeed, &MarketWatchFeed::btnRefreshVisibleChanged, this, &MarketWatchCB::refreshChanged);
    connect(&oFeed, &MarketWatchFeed::bBusyRefreshMarketWatchChanged, this, &MarketWatchCB::refreshChanged);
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

double MarketWatchCB::pagerPosition() const
{
    const TavixCB *app = application();
    return app ? double(m_iPane) * app->iScreenWidth : 0.0;
}

QString MarketWatchCB::bookTitle() const
{
    return m_bTradeBookShown ? QStringLiteral("Trade Book") : QStringLiteral("Order Book");
}

QString MarketWatchCB::toggleOrdsLabel() const
{
    return m_bTradeBookShown ? QStringLiteral("OrderBook") : QStringLiteral("TradeBook");
}

QString MarketWatchCB::detailScreenName() const
{
    return PaneScreens::nameOf(grpDetailScreen);
}

QStringList MarketWatchCB::reportScreenNames() const
{
    QStringList names;
    for (const QPointer<QQuickItem> &screen : aReportScreens) {
        if (screen)
            names.append(PaneScreens::nameOf(screen));
    }
    return names;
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

void MarketWatchCB::setRefreshVisible(bool bVisible)
{
    oFeed.setRefreshVisible(bVisible);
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
    stopListeningForModifyOrder();
    setPane(WatchListPane);
}

void MarketWatchCB::OrderBookDisplay()
{
    setState(StateOrderBook);
    sendOrderBookDownload();
    dropDetailScreen();
    showRefreshUnlessBusy();
    listenForModifyOrder();
    setPane(BookPane);
}

void MarketWatchCB::ReportsDisplay()
{
    setState(StateReports);
    dropDetailScreen();
    stopListeningForModifyOrder();
    if (!isStreaming())
        setRefreshVisible(false);
    if (auto *listener = dynamic_cast<ResponseListener *>(grpReportDetails.data()))
        DataManager::unsubscribe(listener, kTradePushes);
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
    stopListeningForModifyOrder();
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
    m_sPlaceHolderHeading = sHeading;
    emit headingsChanged();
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

void MarketWatchCB::listenForModifyOrder()
{
    if (m_modifyOrder.isValid())
        return;
    // A modification from the order book opens in the detail pane.
    m_modifyOrder = EventTarget::addEventListener(this, CustomEvent::MODIFY_ORDER_NAVIGATION_HANDLER, this,
                                                  &MarketWatchCB::modifyOrder);
}

void MarketWatchCB::stopListeningForModifyOrder()
{
    if (m_modifyOrder.isValid())
        EventTarget::removeEventListener(m_modifyOrder);
    m_modifyOrder = {};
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
    bConfirmerOpen = true;
    emit confirmerChanged();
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

// ---------------------------------------------------------------- reports

void MarketWatchCB::showReport(const QString &sScreen, const QString &sHeading, bool bKeep)
{
    m_sReportsHeading = sHeading;
    emit headingsChanged();
    QQuickItem *screen = m_screens.create(sScreen, grpReportsGroup);
    if (screen) {
        aReportScreens.append(screen);
        if (bKeep)
            grpReportDetails = screen;
    } else {
        Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("showReport"), QStringLiteral("not created: ") + sScreen);
    }
    setPane(ReportPane);
}

void MarketWatchCB::btnMarketStatus_clickHandler(const QVariant &)
{
    showReport(QStringLiteral("MarketStatusG"), QStringLiteral("Market Status"), false);
    showRefreshUnlessBusy();
}

void MarketWatchCB::btnMessages_clickHandler(const QVariant &)
{
    m_sReportsHeading = QStringLiteral("Messages");
    emit headingsChanged();
    for (auto [sScreen, pTarget] : {std::pair{QStringLiteral("MessagesExchangeMsgG"), &grpExchangeMsg},
                                    std::pair{QStringLiteral("MessagesOrderMsgG"), &grpOrdMsg},
                                    std::pair{QStringLiteral("MessagesBrokerMsgG"), &grpBrokerMsg}}) {
        *pTarget = m_screens.create(sScreen, grpReportsGroup);
        if (*pTarget)
            aReportScreens.append(*pTarget);
    }
    showMessagesList(kOrderMessages);
    m_bMessagesVisible = true;
    emit messagesChanged();
    setPane(ReportPane);
}

void MarketWatchCB::btnNetPosition_clickHandler(const QVariant &)
{
    showReport(QStringLiteral("NetPositionG"), QStringLiteral("Net Position"), true);
    if (auto *listener = dynamic_cast<ResponseListener *>(grpReportDetails.data()))
        DataManager::subscribe(listener, kTradePushes);
}

void MarketWatchCB::btnFundsView_clickHandler(const QVariant &)
{
    showReport(QStringLiteral("FundsViewG"), QStringLiteral("Funds View"), false);
}

void MarketWatchCB::btnStockView_clickHandler(const QVariant &)
{
    showReport(QStringLiteral("StockViewG"), QStringLiteral("Stock View"), false);
}

void MarketWatchCB::btnSecurityInfo_clickHandler(const QVariant &)
{
    showReport(QStringLiteral("SecurityNContractInfoG"), QStringLiteral("Security/Contract Details"), true);
}

void MarketWatchCB::btnFairValue_clickHandler(const QVariant &)
{
    showReport(QStringLiteral("FairValueG"), QStringLiteral("Fair Value"), true);
}

void MarketWatchCB::btnOptionCalculator_clickHandler(const QVariant &)
{
    showReport(QStringLiteral("OptionCalculatorG"), QStringLiteral("Option Calculator"), true);
}

void MarketWatchCB::btnHoldings_clickHandler(const QVariant &)
{
    showReport(QStringLiteral("HoldingsG"), QStringLiteral("Holdings"), true);
}

void MarketWatchCB::btnExchangeMaster_clickHandler(const QVariant &)
{
    showReport(QStringLiteral("ExchangeMasterG"), QStringLiteral("Exchange Master"), true);
}

void MarketWatchCB::btnPurchasePower_clickHandler(const QVariant &)
{
    showReport(QStringLiteral("PurchasePowerG"), QStringLiteral("Purchase Power"), true);
}

void MarketWatchCB::btnNews_clickHandler(const QVariant &)
{
    m_sReportsHeading = QStringLiteral("News");
    emit headingsChanged();
    if (QQuickItem *screen = NewsMainASCB::createReportPane(grpReportsGroup)) {
        screen->setProperty("paneScreenName", QStringLiteral("NewsMainAS"));
        aReportScreens.append(screen);
        grpReportDetails = screen;
    }
    setPane(ReportPane);
}

void MarketWatchCB::btnReportsBack_clickHandler(const QVariant &)
{
    if (!isStreaming())
        setRefreshVisible(false);
    if (auto *listener = dynamic_cast<ResponseListener *>(grpReportDetails.data()))
        DataManager::unsubscribe(listener, kTradePushes);
    poppulateMessagesDDL();
    setPane(ReportsMenuPane);
    removeReportGroup();
}

void MarketWatchCB::removeReportGroup()
{
    if (!aReportScreens.isEmpty() && aReportScreens.first() &&
        PaneScreens::nameOf(aReportScreens.first()) == QStringLiteral("MarketStatusG"))
        QMetaObject::invokeMethod(aReportScreens.first(), "removeStageListner");
    grpReportDetails.clear();
    for (const QPointer<QQuickItem> &screen : std::as_const(aReportScreens)) {
        if (screen) {
            screen->setParentItem(nullptr);
            screen->deleteLater();
        }
    }
    aReportScreens.clear();
    grpOrdMsg.clear();
    grpBrokerMsg.clear();
    grpExchangeMsg.clear();
}

void MarketWatchCB::poppulateMessagesDDL()
{
    aMsgTypes = {kOrderMessages, kBrokerMessages, kExchangeMessages};
    m_sMessagesText = kOrderMessages;
    m_bMessagesVisible = false;
    emit messagesChanged();
}

void MarketWatchCB::ddlMessages_changeHandler(const QString &sText)
{
    m_sMessagesText = sText;
    emit messagesChanged();
    showMessagesList(sText == kOrderMessages || sText == kBrokerMessages ? sText : kExchangeMessages);
}

void MarketWatchCB::showMessagesList(const QString &sShown)
{
    for (auto [pScreen, sList] : {std::pair{&grpOrdMsg, kOrderMessages}, std::pair{&grpBrokerMsg, kBrokerMessages},
                                  std::pair{&grpExchangeMsg, kExchangeMessages}}) {
        if (*pScreen)
            (*pScreen)->setVisible(sList == sShown);
    }
}

QString MarketWatchCB::shownMessageList() const
{
    for (auto [pScreen, sList] : {std::pair{&grpOrdMsg, kOrderMessages}, std::pair{&grpBrokerMsg, kBrokerMessages},
                                  std::pair{&grpExchangeMsg, kExchangeMessages}}) {
        if (*pScreen && (*pScreen)->isVisible())
            return sList;
    }
    return QString();
}

// ---------------------------------------------------------------- book flip and refresh

void MarketWatchCB::toggleShownBook()
{
    m_bTradeBookShown = !m_bTradeBookShown;
    emit bookChanged();
    refresh();
}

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
    downloadBooks();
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

// ---------------------------------------------------------------- charts

void MarketWatchCB::btnCharts_clickHandler(EventBase &event)
{
    TavixCB *app = application();
    showRefreshUnlessBusy();
    dropDetailScreen();
    stopListeningForModifyOrder();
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
