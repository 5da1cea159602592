/*
 * Builds the parts of the screen, turns their signals into its own, and passes calls from the
 * layout and from events on to them. The feed's activationRequested leads through
 * runActivationStep() to viewActivate(), which subscribes, adds the listeners and starts to take
 * keys. removeListeners() ends the stage listeners and the keys again, and the destructor calls it
 * before it drops this object's subscriptions. The pane number and the view state are kept here,
 * apart from each other; nearly everything else is asked of a part at the moment of the call.
 */
#include "ui/watchlist/MarketWatchCB.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <stdexcept>

#include "app/TavixCB.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/LinksList.h"
#include "ui/components/MainMenuLayout.h"
#include "ui/watchlist/MarketWatchParts.h"
#include "ui/watchlist/MarketWatchRendererCB.h"
#include "common/InitFirst.h"

const QString MarketWatchCB::StateMarketWatch TAVIX_INIT_FIRST = QStringLiteral("MarketWatch");
const QString MarketWatchCB::StateOrderBook TAVIX_INIT_FIRST = QStringLiteral("OrderBook");
const QString MarketWatchCB::StateProfiles TAVIX_INIT_FIRST = QStringLiteral("Profiles");
const QString MarketWatchCB::StateReports TAVIX_INIT_FIRST = QStringLiteral("Reports");
const QString MarketWatchCB::StateCharts TAVIX_INIT_FIRST = QStringLiteral("Charts");

// The main screen of a session, pushed once when the login is complete; it holds the session until
// logout. A pager of six panes, one screen wide each, hosts every other screen of the session: 0 the
// watch list, 1 the order and trade books, 2 nothing, 3 a detail screen, 4 the reports menu, 5 a
// report. This file does the pager, the view states, the keys, the activation registrations and the
// calls into the watch-list feed, and forwards what the layout, the events and the popups reach to
// the part that does it: the lite-mode refresh (MarketWatchLiteRefresh), the main menu
// (MarketWatchMenu), the detail pane (MarketWatchDetailPane), the charts (MarketWatchCharts),
// activation, resume, reconnection and a lost link (MarketWatchConnection), watch-list editing
// (WatchListEditor), the book pane (MarketWatchBooks), the reports (MarketWatchReports), the index
// strip (MarketWatchIndexStrip), the symbol lookup (MarketWatchScripLookup) and the order entry of
// the detail pane (MarketWatchOrderEntry).

namespace {

using C = Constants;

const QString kClass = QStringLiteral("MarketWatchCB");

} // namespace

// The parts are made in the initializer list because the connects in the body need their
// addresses. They receive a reference to a screen whose constructor has not finished yet.
MarketWatchCB::MarketWatchCB(QQuickItem *parent) : BaseViewCB(parent), m_parts(std::make_unique<MarketWatchParts>(*this))
{
    setMenuBarVisible(true);
    // As a focus scope the screen remembers which child has the focus, and keys that the child
    // does not accept come up to it.
    setFlag(ItemIsFocusScope);
    connect(this, &BaseViewCB::menuAction, this, [this](const QString &sTarget) {
        using Handler = void (MarketWatchCB::*)(const QVariant &);
        // Built at the first menu action and shared from then on. All handlers take a QVariant so
        // that one member pointer type fits the whole table; the menu passes an empty one.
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
        // value() gives a null member pointer for a target that is not in the table, so an unknown
        // entry does nothing.
        if (const Handler handler = handlers.value(sTarget))
            (this->*handler)(QVariant());
    });
    // The true tells the connection part that the call comes from the activation signal.
    connect(this, &BaseViewCB::activated, this, [this] { onActivateComplete(true); });
    connect(&m_parts->feed, &MarketWatchFeed::activationRequested, this, &MarketWatchCB::runActivationStep);
    connect(&m_parts->feed, &MarketWatchFeed::rowViewsClosing, this, &MarketWatchCB::closeRowViews);
    connect(&m_parts->feed, &MarketWatchFeed::messageHandled, this, [this] { m_parts->connection.messageReceived(); });
    connect(&m_parts->feed, &MarketWatchFeed::profileUpdatedWhileEditing, this,
            [this](const QString &sProfileId) { m_parts->editor.takeInProfileUpdate(sProfileId); });
    // Two feed signals end in one refreshChanged, so a view reads both btnRefreshVisible() and
    // busyRefresh() again whichever of them changed.
    connect(&m_parts->feed, &MarketWatchFeed::btnRefreshVisibleChanged, this, &MarketWatchCB::refreshChanged);
    connect(&m_parts->feed, &MarketWatchFeed::bBusyRefreshMarketWatchChanged, this, &MarketWatchCB::refreshChanged);
    connect(&m_parts->books, &MarketWatchBooks::bookChanged, this, &MarketWatchCB::bookChanged);
    connect(&m_parts->reports, &MarketWatchReports::headingChanged, this, &MarketWatchCB::headingsChanged);
    connect(&m_parts->reports, &MarketWatchReports::messagesChanged, this, &MarketWatchCB::messagesChanged);
    connect(&m_parts->editor, &WatchListEditor::editModeChanged, this, &MarketWatchCB::editModeChanged);
    connect(&m_parts->connection, &MarketWatchConnection::linkStateChanged, this, &MarketWatchCB::linkStateChanged);
    connect(this, &BaseViewCB::deactivated, this, &MarketWatchCB::onDeActivateComplete);
}

MarketWatchCB::~MarketWatchCB()
{
    // This has to happen in the destructor body: m_parts is a member and is destroyed only after
    // it, so the parts that are called here still exist.
    removeListeners();
    DataManager::unsubscribeAll(this);
}

void MarketWatchCB::componentComplete()
{
    // The base call must stay, since QQuickItem finishes its own set-up there.
    BaseViewCB::componentComplete();
    // The connection-failed prompts count from the screen's creation.
    if (TavixCB *app = MarketWatchParts::application())
        app->iNoOfAttempts = 0;
}

void MarketWatchCB::setOrderBookPanel(QQuickItem *panel)
{
    // The part answers true only for a changed panel, so giving the same one again raises nothing.
    // The panel, the index strip and the profile selector share this one signal.
    if (m_parts->books.setOrderBookPanel(panel))
        emit containersChanged();
}

void MarketWatchCB::setIndexInfoStrip(QQuickItem *strip)
{
    if (m_parts->indexStrip.setStrip(strip))
        emit containersChanged();
}

// ---------------------------------------------------------------- pager and states

void MarketWatchCB::setPane(int iPane)
{
    if (iPane == m_iPane)
        return;
    m_iPane = iPane;
    // The feed learns the pane before the signal goes out, so a slot of paneChanged() finds the
    // screen and the feed agreeing. From pane 0, setPane(3) stores 3, hands 3 to the feed and then
    // signals; a second setPane(3) ends at the test above.
    m_parts->feed.setPagerPane(iPane);
    emit paneChanged();
}

void MarketWatchCB::setState(const QString &sState)
{
    if (sState == m_sState)
        return;
    // A state change leaves m_iPane as it is; moving the pager takes a separate setPane().
    m_sState = sState;
    emit viewStateChanged();
}

// ---------------------------------------------------------------- main menu

void MarketWatchCB::menuButton_clickHandler(const QVariant &)
{
    // The button takes the same path as the keys, so a change to toggleMenu() covers both.
    toggleMenu();
}

// The call below must keep its BaseViewCB qualifier. Without it the call would land in the
// override above, which calls toggleMenu() again, and the two would never end.
void MarketWatchCB::toggleMenu()
{
    // The view base slides the menu and marks it open or closed; the layout disables the main
    // content while it is open and closes it on a tap anywhere else.
    BaseViewCB::menuButton_clickHandler();
}

void MarketWatchCB::setNoProfileText(const QString &sText)
{
    // Unlike setPane() and setState(), this signals on every call, also when the text is the same.
    sNoProfile = sText;
    emit noProfileChanged();
}

// ---------------------------------------------------------------- keys and focus

namespace {
// Press and release share this test so that they agree on the key. If only one of them knew a key,
// the base would see half of the stroke.
bool isBackKey(int iKey)
{
    // Escape is the desktop's back key.
    return iKey == Qt::Key_Back || iKey == Qt::Key_Escape;
}
} // namespace

// Claims the press of a back key and does nothing more; the action waits for the release in
// handleKeyUp(). Other keys, Key_Menu among them, give false and go on to the base.
bool MarketWatchCB::handleKeyDown(int iKey)
{
    // Back never pops this screen nor closes the application.
    return bKeysListening && isBackKey(iKey);
}

// A back key does the first thing that applies: with a confirmer open it is swallowed, with the
// menu open it closes the menu, and otherwise it opens the logout question. The result is true
// when the key was used, which makes the caller accept the event.
bool MarketWatchCB::handleKeyUp(int iKey)
{
    // Keys count only after viewActivate() has run and until removeListeners(); outside that time
    // they pass to the base untouched.
    if (!bKeysListening)
        return false;
    if (isBackKey(iKey)) {
        // This test comes first, or another press would toggle the menu or ask about the logout
        // while a question is already open.
        if (m_parts->menu.isConfirmerOpen())
            return true;
        if (moveMenuVisible())
            toggleMenu();
        else
            m_parts->menu.openLogoutConfirmation();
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
    // A held key can send a series of releases marked as auto-repeat. Without this test, holding
    // Key_Menu would open and close the menu again and again.
    if (!event->isAutoRepeat() && handleKeyUp(event->key()))
        event->accept();
    else
        BaseViewCB::keyReleaseEvent(event);
}

// Moves the active focus to the watch list. Nothing happens without a list, or when the window has
// no item with active focus. Before the screen is in a window, window() is null and that second
// test is skipped.
void MarketWatchCB::focusChangeHandler()
{
    const QQuickWindow *shown = window();
    if (!lstScrips || (shown && !shown->activeFocusItem()))
        return;
    lstScrips->forceActiveFocus();
}

// Fits the focus handler to the listener signature; the event itself is not used.
void MarketWatchCB::onFocusChange(EventBase &)
{
    focusChangeHandler();
}

// ---------------------------------------------------------------- activation registrations

void MarketWatchCB::viewActivate()
{
    BaseViewCB::viewActivate();
    TavixCB *app = MarketWatchParts::application();
    // The rest needs the application object. The exception leaves before the first subscription is
    // made, and runActivationStep() turns it into a trace line.
    if (!app)
        throw std::logic_error("no application object");
    DataManager::subscribe(this, C::C_V_HTTP_CONNECT_EXCEPTION);
    // The feed takes the quotes, depth, trade range and news, and listens for the profile
    // changes and the rows' depth events.
    m_parts->feed.activate();
    // This must follow feed.activate(), which takes the quotes; done earlier, the unsubscription
    // would be undone by it.
    if (isProfileEditMode()) // edit rows take no quotes
        DataManager::unsubscribe(&m_parts->feed, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    m_parts->feed.addListeners(app->stage.data());
    // Without a stage the chart listener is left out; removeListeners() makes the same test before
    // it takes the listener away.
    if (QObject *stage = app->stage.data())
        EventTarget::addEventListener(stage, CustomEvent::CHARTS, this, &MarketWatchCB::btnCharts_clickHandler);
    m_parts->orderEntry.listenForNewOrder(true);
    bKeysListening = true;
    app->addEventListener(CustomEvent::FOCUS_CHANGE, this, &MarketWatchCB::onFocusChange);
    // The panel gives up its registrations before it takes them, so a repeated activation goes
    // through the same two steps as the first. Both calls do nothing without a panel.
    m_parts->books.deactivatePanel();
    m_parts->books.reactivatePanel();
}

// Takes back the stage listeners, the listening for new orders and the keys, and lets the
// connection part drop its network handlers. The subscription to C_V_HTTP_CONNECT_EXCEPTION is
// left alone here; the destructor ends it.
void MarketWatchCB::removeListeners()
{
    m_parts->feed.removeListeners();
    TavixCB *app = MarketWatchParts::application();
    // When the screen is destroyed late, the application or its stage may already be gone, so both
    // are tested.
    if (app && app->stage)
        EventTarget::removeEventListener(app->stage.data(), CustomEvent::CHARTS, this,
                                         &MarketWatchCB::btnCharts_clickHandler);
    m_parts->orderEntry.listenForNewOrder(false);
    m_parts->connection.removeNetworkHandlers();
    bKeysListening = false;
}

// ---------------------------------------------------------------- the watch-list feed

void MarketWatchCB::setProfileSelector(DropdownCB *oSelector)
{
    if (oSelector == m_ddlProfile)
        return;
    m_ddlProfile = oSelector;
    // The feed gets the selector before the signal, so a slot of containersChanged() finds it in
    // both places. A null selector is passed on like any other.
    m_parts->feed.setProfileSelector(oSelector);
    emit containersChanged();
}

// Closes the item menu, the best five and the news of every row view found below the list. The
// search goes level by level through a queue: with two rows it starts with the list's own
// children, takes out the content item, adds that item's children, and then meets the two row
// views. Without a list the queue is empty and nothing happens.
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
            // The children of a row view are not queued, so the search does not go on inside a
            // row.
            continue;
        }
        pending.append(item->childItems());
    }
}

// Runs as a slot of the feed's activationRequested. Qt does not support exceptions that leave a
// slot, so a std::exception from viewActivate() is caught and traced here. Steps done before the
// throw stay done.
void MarketWatchCB::runActivationStep()
{
    try {
        viewActivate();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("runActivationStep"), QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------- forwards to the parts

bool MarketWatchCB::btnRefreshVisible() const
{
    // This getter and those after it keep no copy but read the part each time. A view learns when
    // to read again from the signals the constructor passes on, here refreshChanged.
    return m_parts->feed.isRefreshVisible();
}

bool MarketWatchCB::busyRefresh() const
{
    return m_parts->feed.isBusyRefresh();
}

bool MarketWatchCB::chartsVisible() const
{
    return m_parts->charts.isVisible();
}

bool MarketWatchCB::actionBarShown() const
{
    // The opposite of chartsVisible() and taken from the same source, so exactly one of the two is
    // true at any time.
    return !m_parts->charts.isVisible();
}

bool MarketWatchCB::confirmerOpen() const
{
    return m_parts->menu.isConfirmerOpen();
}

QString MarketWatchCB::placeHolderHeading() const
{
    return m_parts->detailPane.heading();
}

QString MarketWatchCB::reportsHeading() const
{
    return m_parts->reports.reportsHeading();
}

bool MarketWatchCB::messagesListVisible() const
{
    return m_parts->reports.messagesListVisible();
}

QStringList MarketWatchCB::messageTypes() const
{
    return m_parts->reports.messageTypes();
}

int MarketWatchCB::messagesIndex() const
{
    return m_parts->reports.messagesIndex();
}

bool MarketWatchCB::tradeBookShown() const
{
    return m_parts->books.isTradeBookShown();
}

QString MarketWatchCB::bookTitle() const
{
    return m_parts->books.bookTitle();
}

QString MarketWatchCB::toggleOrdsLabel() const
{
    return m_parts->books.toggleOrdsLabel();
}

QQuickItem *MarketWatchCB::orderBookPanel() const
{
    return m_parts->books.orderBookPanel();
}

QQuickItem *MarketWatchCB::indexInfoStrip() const
{
    return m_parts->indexStrip.strip();
}

bool MarketWatchCB::isProfileEditMode() const
{
    // viewActivate() asks this to decide whether the feed keeps its quotes, so it must give the
    // editor's present mode.
    return m_parts->editor.isProfileEditMode();
}

bool MarketWatchCB::isScripDeleteMode() const
{
    return m_parts->editor.isScripDeleteMode();
}

bool MarketWatchCB::isScripReOrderMode() const
{
    return m_parts->editor.isScripReOrderMode();
}

bool MarketWatchCB::isLinkLive() const
{
    return m_parts->connection.isLinkLive();
}

QString MarketWatchCB::linkStatusText() const
{
    return m_parts->connection.linkStatusText();
}

QAbstractItemModel *MarketWatchCB::watchListModel()
{
    return m_parts->feed.rows();
}

// The part is a member of m_parts, so the pointer is good only as long as this screen. The same
// holds for the references the next getters give.
MarketWatchFeed *MarketWatchCB::feed()
{
    return &m_parts->feed;
}

MarketWatchConnection &MarketWatchCB::connection()
{
    return m_parts->connection;
}

WatchListEditor &MarketWatchCB::editor()
{
    return m_parts->editor;
}

MarketWatchOrderEntry &MarketWatchCB::orderEntry()
{
    return m_parts->orderEntry;
}

MarketWatchReports &MarketWatchCB::reports()
{
    return m_parts->reports;
}

MarketWatchDetailPane &MarketWatchCB::detailPane()
{
    return m_parts->detailPane;
}

MarketWatchCharts &MarketWatchCB::charts()
{
    return m_parts->charts;
}

void MarketWatchCB::setScreenFactory(PaneScreens::Factory factory)
{
    // The factory came by value and is moved on, which saves a second copy of it.
    m_parts->screens.setFactory(std::move(factory));
}

MarketWatchWebRequests &MarketWatchCB::webRequests()
{
    return m_parts->requests;
}

PopupCB *MarketWatchCB::symbolLookupPopup() const
{
    return m_parts->lookup.popup();
}

// The QVariant is ignored here and in the click handlers that follow. It is there because the
// table in the constructor needs this signature; a handler without it could not be entered.
void MarketWatchCB::btnMarketWatch_clickHandler(const QVariant &)
{
    m_parts->menu.btnMarketWatch_clickHandler();
}

void MarketWatchCB::btnOrderBook_clickHandler(const QVariant &)
{
    m_parts->menu.btnOrderBook_clickHandler();
}

void MarketWatchCB::btnReports_clickHandler(const QVariant &)
{
    m_parts->menu.btnReports_clickHandler();
}

void MarketWatchCB::btnAbout_clickHandler(const QVariant &)
{
    m_parts->menu.btnAbout_clickHandler();
}

void MarketWatchCB::btnLinks_clickHandler(const QVariant &)
{
    m_parts->menu.btnLinks_clickHandler();
}

void MarketWatchCB::btnPG_clickHandler(const QVariant &)
{
    m_parts->menu.btnPG_clickHandler();
}

void MarketWatchCB::btnMyAccounts_clickHandler(const QVariant &)
{
    m_parts->menu.btnMyAccounts_clickHandler();
}

void MarketWatchCB::btnDP_clickHandler(const QVariant &)
{
    m_parts->menu.btnDP_clickHandler();
}

void MarketWatchCB::btnMembershipDetails_clickHandler(const QVariant &)
{
    m_parts->menu.btnMembershipDetails_clickHandler();
}

void MarketWatchCB::btnUserSettings_clickHandler(const QVariant &)
{
    m_parts->menu.btnUserSettings_clickHandler();
}

void MarketWatchCB::btnHelp_clickHandler(const QVariant &)
{
    m_parts->menu.btnHelp_clickHandler();
}

void MarketWatchCB::btnLogout_clickHandler(const QVariant &)
{
    m_parts->menu.btnLogout_clickHandler();
}

// From here on the clicks go to the reports part and not to the menu part. They are not in the
// constructor's table, so a menu target does not reach them.
void MarketWatchCB::btnMarketStatus_clickHandler(const QVariant &)
{
    m_parts->reports.btnMarketStatus_clickHandler();
}

void MarketWatchCB::btnMessages_clickHandler(const QVariant &)
{
    m_parts->reports.btnMessages_clickHandler();
}

void MarketWatchCB::btnNetPosition_clickHandler(const QVariant &)
{
    m_parts->reports.btnNetPosition_clickHandler();
}

void MarketWatchCB::btnFundsView_clickHandler(const QVariant &)
{
    m_parts->reports.btnFundsView_clickHandler();
}

void MarketWatchCB::btnStockView_clickHandler(const QVariant &)
{
    m_parts->reports.btnStockView_clickHandler();
}

void MarketWatchCB::btnSecurityInfo_clickHandler(const QVariant &)
{
    m_parts->reports.btnSecurityInfo_clickHandler();
}

void MarketWatchCB::btnFairValue_clickHandler(const QVariant &)
{
    m_parts->reports.btnFairValue_clickHandler();
}

void MarketWatchCB::btnOptionCalculator_clickHandler(const QVariant &)
{
    m_parts->reports.btnOptionCalculator_clickHandler();
}

void MarketWatchCB::btnHoldings_clickHandler(const QVariant &)
{
    m_parts->reports.btnHoldings_clickHandler();
}

void MarketWatchCB::btnExchangeMaster_clickHandler(const QVariant &)
{
    m_parts->reports.btnExchangeMaster_clickHandler();
}

void MarketWatchCB::btnPurchasePower_clickHandler(const QVariant &)
{
    m_parts->reports.btnPurchasePower_clickHandler();
}

void MarketWatchCB::btnNews_clickHandler(const QVariant &)
{
    m_parts->reports.btnNews_clickHandler();
}

void MarketWatchCB::btnTradeHistory_clickHandler(const QVariant &)
{
    m_parts->reports.btnTradeHistory_clickHandler();
}

void MarketWatchCB::btnReportsBack_clickHandler(const QVariant &)
{
    m_parts->reports.btnReportsBack_clickHandler();
}

void MarketWatchCB::ddlMessages_changeHandler(const QString &sText)
{
    m_parts->reports.ddlMessages_changeHandler(sText);
}

void MarketWatchCB::removeReportGroup()
{
    m_parts->reports.removeReportGroup();
}

void MarketWatchCB::poppulateMessagesDDL()
{
    m_parts->reports.poppulateMessagesDDL();
}

// The part calls back into this screen before it returns: its bookChanged signal is passed on by
// the constructor's connect, and then it calls refresh() here.
void MarketWatchCB::toggleShownBook()
{
    m_parts->books.toggleShownBook();
}

// The button and refresh() start the same run, so a press and a call from a part such as the books
// do not differ.
void MarketWatchCB::btnRefresh_clickHandler(const QVariant &)
{
    m_parts->refresh.refresh();
}

void MarketWatchCB::refresh()
{
    m_parts->refresh.refresh();
}

// Added to the stage for CHARTS in viewActivate(). removeListeners() names this same method to
// take it off again, so both places must change together.
void MarketWatchCB::btnCharts_clickHandler(EventBase &event)
{
    m_parts->charts.open(event);
}

void MarketWatchCB::btnChartsBack_clickHandler()
{
    m_parts->charts.close();
}

void MarketWatchCB::onActivateComplete(bool bByActivationEvent)
{
    m_parts->connection.onActivateComplete(bByActivationEvent);
}

void MarketWatchCB::onDeActivateComplete()
{
    m_parts->connection.onDeActivateComplete();
}

void MarketWatchCB::onActivateCallToWebSite()
{
    m_parts->connection.onActivateCallToWebSite();
}

void MarketWatchCB::reConnect()
{
    m_parts->connection.reConnect();
}

void MarketWatchCB::networkNotFoundMW(EventBase &event)
{
    m_parts->connection.networkNotFoundMW(event);
}

void MarketWatchCB::networkAvailableMW(EventBase &event)
{
    m_parts->connection.networkAvailableMW(event);
}

void MarketWatchCB::socketDisconnect()
{
    m_parts->connection.socketDisconnect();
}

// The success and fail answers belong to the menu part, while retry and close below belong to the
// connection part.
void MarketWatchCB::confrimSuccessCallback()
{
    m_parts->menu.confrimSuccessCallback();
}

void MarketWatchCB::confrimFailCallback()
{
    m_parts->menu.confrimFailCallback();
}

void MarketWatchCB::confrimRetryCallback()
{
    m_parts->connection.confrimRetryCallback();
}

void MarketWatchCB::confrimCloseCallback()
{
    m_parts->connection.confrimCloseCallback();
}

// The only message code this screen subscribes to for itself reports a failed HTTP connection, so
// the text goes to the connection part. The feed has its own subscriptions.
void MarketWatchCB::processMessage(const QString &sMessage)
{
    m_parts->connection.processMessage(sMessage);
}

// A new choice goes to the editor part, although setProfileSelector() hands the selector itself to
// the feed.
void MarketWatchCB::ddlProfile_changeHandler()
{
    m_parts->editor.ddlProfile_changeHandler();
}

void MarketWatchCB::btnProfileManagement()
{
    m_parts->editor.btnProfileManagement();
}

// The event goes on by reference, here and in the other event handlers, so the part works on the
// sender's own object and not on a copy.
void MarketWatchCB::createNewProfile(CustomEvent &event)
{
    m_parts->editor.createNewProfile(event);
}

void MarketWatchCB::editProfile()
{
    m_parts->editor.editProfile();
}

void MarketWatchCB::btnAddScrip_clickHandler()
{
    m_parts->editor.btnAddScrip_clickHandler();
}

void MarketWatchCB::onAddScripMarketWatch(CustomEvent &event)
{
    m_parts->editor.onAddScripMarketWatch(event);
}

// The view learns of a new mode through editModeChanged, which the constructor passes on from the
// editor.
void MarketWatchCB::DeleteScripToggle()
{
    m_parts->editor.DeleteScripToggle();
}

void MarketWatchCB::ReorderScripToggle()
{
    m_parts->editor.ReorderScripToggle();
}

void MarketWatchCB::deleteScrip(CustomEvent &event)
{
    m_parts->editor.deleteScrip(event);
}

void MarketWatchCB::moveScrip(int iFrom, int iTo)
{
    m_parts->editor.moveScrip(iFrom, iTo);
}

void MarketWatchCB::UpdateChangesToProfile()
{
    m_parts->editor.UpdateChangesToProfile();
}

void MarketWatchCB::canceSaveProfileChanges()
{
    m_parts->editor.canceSaveProfileChanges();
}

// The editor part handles both the button and the event in onAddScripMarketWLookup(), while the
// popup that symbolLookupPopup() gives is held by the lookup part.
void MarketWatchCB::btnMarketLookup_clickHandler()
{
    m_parts->editor.btnMarketLookup_clickHandler();
}

void MarketWatchCB::onAddScripMarketWLookup(CustomEvent &event)
{
    m_parts->editor.onAddScripMarketWLookup(event);
}

void MarketWatchCB::btnOrderEntry_clickHandler(CustomEvent &event)
{
    m_parts->orderEntry.btnOrderEntry_clickHandler(event);
}

void MarketWatchCB::changeScripOrderEntry(CustomEvent &event)
{
    m_parts->orderEntry.changeScripOrderEntry(event);
}

void MarketWatchCB::onAddScripOrderEntry(CustomEvent &event)
{
    m_parts->orderEntry.onAddScripOrderEntry(event);
}

void MarketWatchCB::modifyOrder(CustomEvent &event)
{
    m_parts->orderEntry.modifyOrder(event);
}

void MarketWatchCB::newOrderSubmitHandler(CustomEvent &event)
{
    m_parts->orderEntry.newOrderSubmitHandler(event);
}

// This and the next question are answered by the order entry part at each call. The constructor
// connects no signal of that part, so a caller has to ask again to see a change.
bool MarketWatchCB::ifADXDFM() const
{
    return m_parts->orderEntry.ifADXDFM();
}

bool MarketWatchCB::ifDGCXGBOT() const
{
    return m_parts->orderEntry.ifDGCXGBOT();
}
