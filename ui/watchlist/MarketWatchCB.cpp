#include "ui/watchlist/MarketWatchCB.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <stdexcept>

#include "app/TavixCB.h"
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
#include "ui/watchlist/MarketWatchRendererCB.h"

// The pager, the view states and the keys; the activation registrations
// and the calls into the watch-list feed. The lite-mode refresh is in MarketWatchLiteRefresh, the main
// menu in MarketWatchMenu, the detail pane in MarketWatchDetailPane, the charts in MarketWatchCharts, activation, resume and
// reconnection in MarketWatchConnection, watch-list editing in WatchListEditor, the book pane in MarketWatchBooks, the
// reports in MarketWatchReports, the index strip in MarketWatchIndexStrip, the symbol lookup in MarketWatchScripLookup,
// order entry in MarketWatchOrderEntry.

namespace {

using C = Constants;

const QString kClass = QStringLiteral("MarketWatchCB");

} // namespace

MarketWatchCB::MarketWatchCB(QQuickItem *parent)
    : BaseViewCB(parent), m_refresh(*this), m_menu(*this), m_detailPane(*this), m_charts(*this), m_lookup(*this),
      m_books(*this), m_reports(*this), m_indexStrip(*this), m_editor(*this), m_orderEntry(*this), m_connection(*this)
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

void MarketWatchCB::setNoProfileText(const QString &sText)
{
    sNoProfile = sText;
    emit noProfileChanged();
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
        if (m_menu.isConfirmerOpen())
            return true;
        if (moveMenuVisible())
            toggleMenu();
        else
            m_menu.openLogoutConfirmation();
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
    if (isProfileEditMode()) // edit rows take no quotes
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
        EventTarget::removeEventListener(app->stage.data(), CustomEvent::CHARTS, this,
                                         &MarketWatchCB::btnCharts_clickHandler);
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
