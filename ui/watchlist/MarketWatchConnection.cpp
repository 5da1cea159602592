// The market-watch screen's activation, deactivation, resume probe, socket re-login, reconnect
// check, network loss and return, and a lost trading link's recovery.
//
// A lost trading link in streaming mode is mended here: the communicator tells of each sign (a
// socket closed by its server, a socket failing after its login, a keep-alive that found its
// socket not connected); one loss runs one recovery (SocketLinkRecovery), which logs the sockets
// in again as the return from the background does, and the watch list shows the link as not live
// until the first quote after that. The network's loss and return, and the resume, keep their own
// paths and take over from a recovery under way.
#include "ui/watchlist/MarketWatchConnection.h"

#include <QPointer>

#include <exception>

#include "app/TavixCB.h"
#include "ui/components/AlertsCB.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "common/ReplyCode.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/Communicator.h"
#include "communication/NetworkMonitor.h"
#include "ui/components/TimerSource.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchParts.h"
#include "ui/watchlist/SocketLinkRecovery.h"
#include "common/InitFirst.h"

const QString MarketWatchConnection::MsgReconnecting TAVIX_INIT_FIRST = QStringLiteral("Reconnecting\u2026");
const QString MarketWatchConnection::MsgConnectionBroken TAVIX_INIT_FIRST =
    QStringLiteral("Connection broken. Kindly re-login");

namespace {

using C = Constants;

const QString kClass = QStringLiteral("MarketWatchConnection");
const QString kActivationFailed = QStringLiteral("Failed to send MarketWatch request");
const QString kConnectionLost = QStringLiteral("Connection lost.");
const QString kConnectionBack = QStringLiteral("Connection available. Re-establishing connection.");
const QString kNoProfiles = QStringLiteral("No Profiles Found");

// Stopping comes first so that no timeout fires before the deferred deletion. The pointer is
// cleared at once, so checks on it, and the comparison that sendProbeRequest() makes, count the
// timer as gone from here on. A null timer is accepted.
void stopAndForget(QPointer<ShellTimer> &timer)
{
    if (timer) {
        timer->stop();
        timer->deleteLater();
    }
    timer.clear();
}

} // namespace

MarketWatchConnection::MarketWatchConnection(MarketWatchCB &screen, MarketWatchParts &parts)
    : m_screen(screen), m_parts(parts)
{
}

MarketWatchConnection::~MarketWatchConnection() = default;

bool MarketWatchConnection::isReconnectCheckArmed() const
{
    return reConnectTimer && reConnectTimer->isActive();
}

// False while the first probe request is still waiting, because the timer is created with the
// probe but started only after its first failure.
bool MarketWatchConnection::isProbeTimerRunning() const
{
    return tHTTPcallTimer && tHTTPcallTimer->isActive();
}

// ---------------------------------------------------------------- activation

void MarketWatchConnection::onActivateComplete(bool bByActivationEvent)
{
    TavixCB *app = MarketWatchParts::application();
    User *oUser = MarketWatchParts::sessionUser();
    if (!app || !oUser || !oUser->isLogonSuccess())
        return; // the session has ended; nothing to bring back
    // The flag marks the activation that follows a login and is lowered further down, so its
    // negation tells a resume or reconnection from a first activation.
    watchTradingLink(!bLoggedIntoMarketWatch);
    // Marks an activation as under way, so that reConnect() and networkAvailableMW() do not start
    // a second one. The next processed message, a network loss or the deactivation lowers it.
    bReconnectStarted = true;
    // Arms one check per activation cycle. When the check finds too little data it sets iAttempts
    // to 1, so the activation it may start does not arm another; deactivation sets it back to 0.
    if (iAttempts == 0) {
        stopAndForget(reConnectTimer);
        reConnectTimer = app->timerSource().createTimer(this);
        connect(reConnectTimer, &ShellTimer::timeout, this, &MarketWatchConnection::reconnectTimer);
        reConnectTimer->start(ReconnectCheckMs, false);
    }
    if (MarketWatchParts::isStreaming())
        m_parts.refresh.setVisible(false);
    else
        m_parts.refresh.renewTimer();
    // Only the view's own request is guarded: after a failure the profile load, the probe and the
    // network listeners below still go ahead.
    try {
        m_screen.viewActivate();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("onActivateComplete"), QString::fromUtf8(e.what()));
        app->displayPopup(kActivationFailed, AlertsCB::ALERTYPE_INFO);
    }
    m_screen.setNoProfileText(kNoProfiles);

    MarketWatchFeed &feed = m_parts.feed;
    if (bLoggedIntoMarketWatch) {
        app->sendKeepAliveRequest();
        feed.loadProfileList(oUser->getDefaultProfileId(), true);
        // The popup's callback can run much later, so it holds the application weakly. Asking for
        // the notice from there makes it follow the authentication message.
        const QPointer<TavixCB> application(app);
        app->displayPopup(oUser->getAuthMsg(), AlertsCB::ALERTYPE_INFO, [application](QObject *) {
            if (application)
                application->ShowAddendumsNotice();
        });
    } else {
        // On a return, the web server is asked first, and the sockets are logged in again only
        // once it has answered.
        onActivateCallToWebSite();
        if (!m_parts.editor.isProfileEditMode()) // the edits stay; saving or cancelling reloads
            feed.loadProfileList(feed.selectedProfileId(), true);
    }
    // Lowered only now, because both watchTradingLink() and the branch above needed the old value.
    bLoggedIntoMarketWatch = false;

    if (bByActivationEvent) {
        // Both handlers are removed first because the listen functions add nothing while a
        // listener of that type exists. Reconnections pass false and leave the listeners as the
        // network handlers have set them.
        removeNetworkHandlers();
        listenForNetworkLost();
        listenForNetworkAvailable();
    }
}

// ---------------------------------------------------------------- resume probe

void MarketWatchConnection::onActivateCallToWebSite()
{
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    // While bHttpFailed is up, one retry is left. Traced: the first request fails and failBack()
    // starts the timer; its timeout lowers the flag and sends the second request; if that fails
    // too, failBack() finds the flag down and gives up. bConnected records an accepted answer,
    // after which late results are ignored.
    bHttpFailed = true;
    bConnected = false;
    stopAndForget(tHTTPcallTimer);
    // Created but not started. Until the first failure it serves only as the identity of this
    // probe for the reply callbacks.
    tHTTPcallTimer = app->timerSource().createTimer(this);
    connect(tHTTPcallTimer, &ShellTimer::timeout, this, &MarketWatchConnection::onActivationWebsiteResponseTimerEnd);
    // The first request has no limit but the web-request time-out: a slow server is waited for,
    // and the 2,000 ms wait starts at its first failure.
    if (!sendProbeRequest(QStringLiteral("onActivateCallToWebSite")))
        stopAndForget(tHTTPcallTimer);
}

bool MarketWatchConnection::sendProbeRequest(const QString &sMethod)
{
    // Each callback remembers the timer of its own probe. A newer probe replaces tHTTPcallTimer
    // and a finished one clears it, so a late reply no longer matches and is dropped. The separate
    // test of probe matters: once the timer is deleted and the member cleared, two null pointers
    // would compare equal.
    const QPointer<MarketWatchConnection> self(this);
    const QPointer<ShellTimer> probe(tHTTPcallTimer);
    try {
        m_parts.requests.periodicities(
            [self, probe](const QString &sReply) {
                if (self && probe && probe == self->tHTTPcallTimer)
                    self->successOnActivateWebsiteHttpCall(sReply);
            },
            [self, probe] {
                if (self && probe && probe == self->tHTTPcallTimer)
                    self->failBack();
            });
        // True means only that the request went out; the answer comes through one of the two
        // callbacks.
        return true;
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, sMethod, QString::fromUtf8(e.what()));
        return false;
    }
}

void MarketWatchConnection::successOnActivateWebsiteHttpCall(const QString &sReply)
{
    TavixCB *app = MarketWatchParts::application();
    if (!app || !MarketWatchParts::sessionUser() || bConnected)
        return; // the session has ended, or the probe has had its answer
    // An empty optional compares unequal to every code, so a reply from which no code could be
    // read passes the tests below and counts as an answer.
    const std::optional<int> code = ReplyCode::of(sReply);
    if (code == C::C_V_WEBSERVER_EXCEPTION) {
        app->handleHTTPException(C::C_V_WEBSERVER_EXCEPTION);
        stopProbeTimer();
        app->sendLogoutRequest();
        return;
    }
    if (code == C::C_V_SESSION_EXPIRE) {
        stopProbeTimer();
        app->sessionExpired();
        return;
    }
    // This code does not take the retry path: the monitor is set and the probe still ends as
    // answered.
    if (code == C::C_V_HTTP_CONNECT_EXCEPTION)
        NetworkMonitor::setMonitor();
    probeAnswered();
}

// Expects a live application and session user, which the caller has just checked.
void MarketWatchConnection::probeAnswered()
{
    TavixCB *app = MarketWatchParts::application();
    User *oUser = MarketWatchParts::sessionUser();
    // Raised before anything else, since the success, failure and timeout handlers all test it to
    // ignore what comes later.
    bConnected = true;
    bHttpFailed = false;
    stopProbeTimer();
    if (MarketWatchParts::isStreaming()) {
        // Subscribed before the sockets reconnect, so that a login reply cannot arrive while
        // nobody listens for it.
        DataManager::subscribe(&m_screen, C::C_V_MSGCODES_LOGON_RESPONSE);
        oUser->reconnectSocket();
    } else {
        // No sockets to log in again: the index strip restarts now, as streaming restarts it
        // after its socket logins, so it does not show its old value as current.
        m_parts.indexStrip.restartBroadcast();
    }
    MarketWatchBooks &books = m_parts.books;
    books.downloadBooks();
    books.deactivatePanel();
    books.reactivatePanel();
    // With the server reached again, the next network loss starts with the full number of Retry
    // prompts.
    app->iNoOfAttempts = 0;
    // Key events follow the active focus, so the list takes it back after the resume. The list is
    // null if the layout has not assigned it.
    if (QQuickItem *list = m_screen.scripList())
        list->forceActiveFocus();
}

void MarketWatchConnection::failBack()
{
    if (!MarketWatchParts::sessionUser() || bConnected)
        return;
    if (bHttpFailed) {
        // The first failure: one more request 2,000 ms from now.
        if (tHTTPcallTimer)
            tHTTPcallTimer->start(ProbeRetryMs, true);
        return;
    }
    // The flag is already down, so this is the failure of the second request.
    probeGivenUp();
}

// A timeout has two meanings. With bHttpFailed still up, the wait after the first failure is over
// and the second request is due; with it down, the retry has gone out and is still unanswered, so
// the probe gives up.
void MarketWatchConnection::onActivationWebsiteResponseTimerEnd()
{
    if (!MarketWatchParts::sessionUser()) {
        stopProbeTimer();
        return;
    }
    if (bHttpFailed) {
        bHttpFailed = false;
        sendProbeRequest(QStringLiteral("onActivationWebsiteResponseTimerEnd"));
        return;
    }
    if (!bConnected)
        probeGivenUp();
}

void MarketWatchConnection::probeGivenUp()
{
    // Clearing the timer first also makes an outstanding reply stale, so the user is not told
    // twice.
    stopProbeTimer();
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    app->displayPopup(MsgConnectionBroken, AlertsCB::ALERTYPE_INFO);
    app->sendLogoutRequest();
}

void MarketWatchConnection::stopProbeTimer()
{
    stopAndForget(tHTTPcallTimer);
}

// ---------------------------------------------------------------- messages and socket re-login

void MarketWatchConnection::processMessage(const QString &sMessage)
{
    const QString sCode = Utilities::FindValueInString(sMessage, C::C_V_TAG_MSGCODE);
    if (sCode == C::C_V_MSGCODES_LOGON_RESPONSE) {
        handleSocketLogin(sMessage);
    } else if (sCode == QString::number(C::C_V_HTTP_CONNECT_EXCEPTION)) {
        if (TavixCB *app = MarketWatchParts::application())
            app->handleHTTPException(C::C_V_HTTP_CONNECT_EXCEPTION);
    }
    // Whatever its code, a message ends the activation under way, so the next return of the
    // network may start a new one.
    bReconnectStarted = false;
}

void MarketWatchConnection::handleSocketLogin(const QString &sMessage)
{
    User *oUser = MarketWatchParts::sessionUser();
    TavixCB *app = MarketWatchParts::application();
    if (!oUser || !app || !oUser->isLogonSuccess())
        return;
    // Which socket a reply belongs to is worked out from the ports already connected. With neither
    // connected, the reply is taken as the interactive one; with only the interactive port
    // connected, as the broadcast one; with both connected, it is ignored.
    const bool bInteractive = oUser->isIntractivePortConnect();
    const bool bBroadcast = oUser->isBroadcastPortConnect();
    if (bInteractive && bBroadcast)
        return;
    const bool bForBroadcast = bInteractive;
    oUser->processSocketLoginResponse(sMessage, bForBroadcast);
    const QPointer<MarketWatchConnection> self(this);
    if (!self || MarketWatchParts::sessionUser() != oUser)
        return;
    // The flags are read again because processing the reply is what changes them; a flag that is
    // still down means the login was refused or failed.
    const bool bLoggedIn = bForBroadcast ? oUser->isBroadcastPortConnect() : oUser->isIntractivePortConnect();
    if (!bLoggedIn) {
        app->displayPopup(MsgConnectionBroken, AlertsCB::ALERTYPE_INFO);
        app->sendLogoutRequest();
        return;
    }
    // The keep-alive belongs to the interactive login and does not wait for a broadcast login that
    // may follow.
    if (!bForBroadcast)
        app->sendKeepAliveRequest();
    // With a broadcast server its login reply comes next; the user object has sent it.
    if (!bForBroadcast && oUser->getUserInfo().isMultiQJ())
        return;
    // Reached only after the last expected reply. The return above keeps the subscription, since
    // the broadcast reply has to come through it.
    DataManager::unsubscribe(&m_screen, C::C_V_MSGCODES_LOGON_RESPONSE);
    if (!m_parts.editor.isProfileEditMode())
        m_parts.feed.loadSelectedProfile();
    m_parts.indexStrip.restartBroadcast();
    tradingLinkReloggedIn();
}

// ---------------------------------------------------------------- reconnect check

void MarketWatchConnection::reconnectTimer()
{
    TavixCB *app = MarketWatchParts::application();
    if (!app || !MarketWatchParts::isStreaming())
        return;
    MarketWatchFeed &feed = m_parts.feed;
    // A count of 0 or 1 is taken as a stream that has not come up, so quotes are requested again
    // and a reconnection is tried; with 2 or more, the check just ends.
    if (feed.dataReceived() < 2 && iAttempts == 0) {
        // Set before reConnect(), because an activation that finds 0 here would arm a fresh check.
        iAttempts = 1;
        feed.sendTouchLineStartRequest(feed.touchlineList());
        reConnect();
    }
    stopAndForget(reConnectTimer);
}

void MarketWatchConnection::reConnect()
{
    // Does nothing while the network is reported as available or an activation is already under
    // way.
    if (!NetworkMonitor::isAvailable() && !bReconnectStarted)
        onActivateComplete(false);
}

// ---------------------------------------------------------------- network loss and return

void MarketWatchConnection::listenForNetworkLost()
{
    TavixCB *app = MarketWatchParts::application();
    // The question goes by event type alone, so an existing listener of this type, whoever added
    // it, keeps this one from being added.
    if (app && !app->hasEventListener(CustomEvent::NETWORK_NOT_AVAILABLE))
        app->addEventListener(CustomEvent::NETWORK_NOT_AVAILABLE, &m_screen, &MarketWatchCB::networkNotFoundMW);
}

void MarketWatchConnection::listenForNetworkAvailable()
{
    TavixCB *app = MarketWatchParts::application();
    if (app && !app->hasEventListener(CustomEvent::NETWORK_AVAILABLE))
        app->addEventListener(CustomEvent::NETWORK_AVAILABLE, &m_screen, &MarketWatchCB::networkAvailableMW);
}

// Each network handler calls this and then listens only for the opposite event, so a repeated loss
// or return does not run the same handler again.
void MarketWatchConnection::removeNetworkHandlers()
{
    if (TavixCB *app = MarketWatchParts::application()) {
        app->removeEventListener(CustomEvent::NETWORK_NOT_AVAILABLE, &m_screen, &MarketWatchCB::networkNotFoundMW);
        app->removeEventListener(CustomEvent::NETWORK_AVAILABLE, &m_screen, &MarketWatchCB::networkAvailableMW);
    }
}

void MarketWatchConnection::networkNotFoundMW(EventBase &event)
{
    event.stopImmediatePropagation();
    // Comes before the sockets are closed: with the recovery stopped and bNetworkLost up,
    // tradingLinkLost() ignores any sign of loss that closing them gives.
    networkTakesOverTradingLink(true);
    removeNetworkHandlers();
    listenForNetworkAvailable();
    // Lowered so that networkAvailableMW() will start an activation even if the loss cut an
    // earlier one short.
    bReconnectStarted = false;
    socketDisconnect();
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    const QPointer<MarketWatchConnection> self(this);
    if (!C::IS_NO_OF_ATTEMPTS_ENABLE) {
        app->displayPopup(kConnectionLost, AlertsCB::ALERTYPE_INFO);
        return;
    }
    // Counts the Retry prompts since the last answered probe. If the limit were 3, counts 0, 1 and
    // 2 would offer Retry, and a count of 3 would leave only Close.
    if (app->iNoOfAttempts < C::C_V_NO_OF_ATTEMPTS) {
        app->displayConfirmation(
            C::C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS,
            [self] {
                if (self)
                    self->confrimRetryCallback();
            },
            [self] {
                if (self)
                    self->confrimCloseCallback();
            },
            C::C_S_MSGCODES_BTNRETRY_CAPTION, C::C_S_MSGCODES_BTNCLOSE_CAPTION);
        ++app->iNoOfAttempts;
        return;
    }
    app->displayPopup(
        C::C_S_NO_NW_CONNECTIVITY_MSG_WITHOUT_ATTEMPTS, AlertsCB::ALERTYPE_INFO,
        [self](QObject *) {
            if (self)
                self->confrimCloseCallback();
        },
        nullptr, C::C_S_MSGCODES_BTNCLOSE_CAPTION);
}

void MarketWatchConnection::networkAvailableMW(EventBase &event)
{
    event.stopImmediatePropagation();
    // Only lowers the flag; the activation below does the logging in, not the link recovery.
    networkTakesOverTradingLink(false);
    removeNetworkHandlers();
    listenForNetworkLost();
    // An activation is already bringing the session back, and a second one would log the sockets
    // in twice.
    if (bReconnectStarted)
        return;
    if (TavixCB *app = MarketWatchParts::application())
        app->displayPopup(kConnectionBack, AlertsCB::ALERTYPE_INFO);
    onActivateComplete(false);
}

void MarketWatchConnection::socketDisconnect()
{
    TavixCB *app = MarketWatchParts::application();
    User *oUser = MarketWatchParts::sessionUser();
    if (!app || !oUser || !app->Comm || !MarketWatchParts::isStreaming())
        return;
    // The user's port state is reset along with the sockets, because handleSocketLogin() ignores
    // replies while both ports count as connected.
    oUser->changeSocketToDisconnect();
    app->Comm->closeSocket();
    app->dataReceived = 0;
}

void MarketWatchConnection::confrimRetryCallback()
{
    // The listener for the network's return is still in place from networkNotFoundMW(). Adding the
    // one for its loss lets a further failure bring up the prompt again, while the monitor finds
    // out which of the two applies.
    listenForNetworkLost();
    NetworkMonitor::setMonitor();
}

void MarketWatchConnection::confrimCloseCallback()
{
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    // Set to the limit, so a further loss offers no Retry until a probe has been answered.
    app->iNoOfAttempts = C::C_V_NO_OF_ATTEMPTS;
    const QPointer<MarketWatchConnection> self(this);
    app->redirectToLoginPage();
    // Going to the login page may destroy this screen and its parts, so no member is touched
    // before this test.
    if (!self)
        return;
    m_parts.menu.setConfirmerOpen(false);
    m_parts.books.deactivatePanel();
    app->confirmSuccessCallback();
    DataManager::unsubscribe(&m_screen, C::C_V_MSGCODES_INDEXINFO);
    DataManager::unsubscribe(&m_screen, C::C_V_HTTP_CONNECT_EXCEPTION);
}

// ---------------------------------------------------------------- deactivation

void MarketWatchConnection::onDeActivateComplete()
{
    TavixCB *app = MarketWatchParts::application();
    User *oUser = MarketWatchParts::sessionUser();
    // Read once at the start. Without a logged-on session, the stop requests and the socket
    // closing are skipped, but timers, subscriptions and listeners are still cleaned up.
    const bool bLoggedOn = oUser && oUser->isLogonSuccess();
    // Comes before the sockets are closed, so that closing them on purpose is not taken for a lost
    // link.
    unwatchTradingLink();
    bReconnectStarted = false;
    if (app)
        app->dataReceived = 0;
    // Lets the next activation arm its reconnect check again.
    iAttempts = 0;
    stopAndForget(reConnectTimer);
    MarketWatchFeed &feed = m_parts.feed;
    if (bLoggedOn) {
        // The streams are stopped while the sockets are still open, because they are closed
        // further down.
        m_parts.indexStrip.stopBroadcast();
        feed.stopTouchline();
    }
    m_parts.books.deactivatePanel();
    if (bLoggedOn && app && app->Comm && MarketWatchParts::isStreaming()) {
        oUser->changeSocketToDisconnect();
        app->Comm->closeSocket();
        app->stopKeepAliveTimer();
    }
    DataManager::unsubscribe(&m_screen, C::C_V_HTTP_CONNECT_EXCEPTION);
    feed.deactivate();
    m_screen.removeListeners();
}

// ---------------------------------------------------------------- a lost trading link

bool MarketWatchConnection::isLinkLive() const
{
    // No recovery object means no loss has been handled yet, so the link counts as live.
    return !m_linkRecovery || m_linkRecovery->isLive();
}

QString MarketWatchConnection::linkStatusText() const
{
    return isLinkLive() ? QString() : MsgReconnecting;
}

bool MarketWatchConnection::isLinkRecovering() const
{
    return m_linkRecovery && m_linkRecovery->isRecovering();
}

int MarketWatchConnection::linkRecoveryAttempts() const
{
    return m_linkRecovery ? m_linkRecovery->attemptsMade() : 0;
}

// Builds the recovery on the first loss and returns the same object afterwards. It is a child of
// this object and is destroyed with it; its steps hold this object weakly, so a late step does
// nothing.
SocketLinkRecovery &MarketWatchConnection::linkRecovery()
{
    if (!m_linkRecovery) {
        TavixCB *app = MarketWatchParts::application();
        const QPointer<MarketWatchConnection> self(this);
        SocketLinkRecovery::Steps steps;
        steps.takeDown = [self] {
            if (self)
                self->takeTradingLinkDown();
        };
        steps.attempt = [self] {
            if (self)
                self->attemptTradingRelogin();
        };
        steps.giveUp = [self] {
            if (self)
                self->tradingLinkBroken();
        };
        m_linkRecovery = new SocketLinkRecovery(app ? app->timerSource() : TimerSource::system(), std::move(steps), this);
        connect(m_linkRecovery, &SocketLinkRecovery::liveChanged, this, &MarketWatchConnection::linkStateChanged);
        // A quote from the feed is the proof that data flows again, which a completed login alone
        // does not give.
        connect(&m_parts.feed, &MarketWatchFeed::touchlineReceived, m_linkRecovery, &SocketLinkRecovery::quoteReceived);
    }
    return *m_linkRecovery;
}

void MarketWatchConnection::watchTradingLink(bool bLaterActivation)
{
    // The activation path is the network's way back: its prompt is over.
    if (bLaterActivation)
        bNetworkLost = false;
    if (bLaterActivation && isLinkRecovering()) {
        // The activation's own re-login starts from closed sockets, as after the background.
        if (m_linkRecovery->isAttempting())
            takeTradingLinkDown();
        m_linkRecovery->stop();
    }
    TavixCB *app = MarketWatchParts::application();
    // Without streaming there are no trading sockets, so no handler is set.
    if (!app || !app->Comm || !MarketWatchParts::isStreaming())
        return;
    const QPointer<MarketWatchConnection> self(this);
    app->Comm->setLinkLostHandler([self] {
        if (self)
            self->tradingLinkLost();
    });
}

void MarketWatchConnection::unwatchTradingLink()
{
    // An empty handler replaces the old one, so later signs of loss no longer reach this object.
    if (TavixCB *app = MarketWatchParts::application(); app && app->Comm)
        app->Comm->setLinkLostHandler({});
    if (m_linkRecovery)
        m_linkRecovery->stop();
}

void MarketWatchConnection::networkTakesOverTradingLink(bool bLost)
{
    // A loss also ends a recovery under way, since its attempts could not succeed and would
    // compete with the network prompt. A return changes only the flag.
    bNetworkLost = bLost;
    if (bLost && m_linkRecovery)
        m_linkRecovery->stop();
}

void MarketWatchConnection::tradingLinkLost()
{
    User *oUser = MarketWatchParts::sessionUser();
    // While the connection-failed prompt is up the network path owns the sockets.
    if (!oUser || !oUser->isLogonSuccess() || !MarketWatchParts::isStreaming() || bNetworkLost)
        return;
    linkRecovery().linkLost();
}

void MarketWatchConnection::takeTradingLinkDown()
{
    TavixCB *app = MarketWatchParts::application();
    if (!app)
        return;
    // The keep-alive stops first: a tick that found its socket closed would itself be reported as
    // a lost link.
    app->stopKeepAliveTimer();
    if (User *oUser = MarketWatchParts::sessionUser())
        oUser->changeSocketToDisconnect();
    if (app->Comm)
        app->Comm->closeSocket();
    // Counting starts over, so data from the old link is not taken for data from the new one.
    app->dataReceived = 0;
}

void MarketWatchConnection::attemptTradingRelogin()
{
    TavixCB *app = MarketWatchParts::application();
    User *oUser = MarketWatchParts::sessionUser();
    if (!app || !app->Comm || !oUser || !oUser->isLogonSuccess()) {
        linkRecovery().stop(); // the session has ended
        return;
    }
    // The replies go through the socket re-login steps of the resume.
    DataManager::subscribe(&m_screen, C::C_V_MSGCODES_LOGON_RESPONSE);
    // A failure comes back through this callback, a success through the login replies and
    // handleSocketLogin(). The weak pointer covers a screen that has gone by then.
    const QPointer<MarketWatchConnection> self(this);
    try {
        oUser->reconnectSocket([self] {
            if (self && self->m_linkRecovery)
                self->m_linkRecovery->attemptFailed();
        });
    } catch (const std::exception &e) {
        // The attempt runs out its time limit and counts as failed.
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("attemptTradingRelogin"), QString::fromUtf8(e.what()));
    }
}

// Runs after every completed socket login, so after a plain resume as well; without an earlier
// loss there is no recovery object and nothing to do.
void MarketWatchConnection::tradingLinkReloggedIn()
{
    if (!m_linkRecovery)
        return;
    // Read before reloggedIn(), which moves the recovery on. Only a real recovery downloads the
    // books below, because a resume has already done so in probeAnswered().
    const bool bRecovered = m_linkRecovery->isRecovering();
    m_linkRecovery->reloggedIn();
    if (bRecovered) {
        // What went out just before the loss: its fate is in the books, and their rows are
        // replaced by what the broker holds, so nothing is listed twice.
        MarketWatchBooks &books = m_parts.books;
        books.downloadBooks();
        books.deactivatePanel();
        books.reactivatePanel();
    }
    // Edit rows and an empty list get no quote to wait for.
    if (m_parts.editor.isProfileEditMode() || m_parts.feed.rows()->count() == 0)
        m_linkRecovery->quoteReceived();
}

// Final step of a recovery that has given up. It ends as a failed probe does, with the message and
// a logout, and does nothing if the session is already gone.
void MarketWatchConnection::tradingLinkBroken()
{
    TavixCB *app = MarketWatchParts::application();
    if (!app || !MarketWatchParts::sessionUser())
        return;
    app->displayPopup(MsgConnectionBroken, AlertsCB::ALERTYPE_INFO);
    app->sendLogoutRequest();
}
