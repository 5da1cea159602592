// The market-watch screen's activation, deactivation, resume probe, socket re-login, reconnect
// check, network loss and return, and the end of the session from it.
#include <QPointer>

#include "TavixCB.h"
#include "bl/trading/OrderListManager.h"
#include "bl/user/ApplicationSessionLink.h"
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
#include "ui/trading/MarketWatchCB.h"

namespace {

using C = Constants;

const QString kClass = QStringLiteral("MarketWatchCB");
const QString kActivationFailed = QStringLiteral("Failed to send MarketWatch request");
const QString kConnectionBroken = QStringLiteral("Connection broken. Kindly re-login");
const QString kConnectionLost = QStringLiteral("Connection lost.");
const QString kConnectionBack = QStringLiteral("Connection available. Re-establishing connection.");
const QString kNoProfiles = QStringLiteral("No Profiles Found");

// Uses deleteLater rather than delete because it can run inside the timer's own timeout slot, as
// in reconnectTimer(). Clearing the pointer takes effect at once: the armed and running checks
// turn false, and probe callbacks that compare against this timer stop matching. A null timer is
// accepted.
void stopAndForget(QPointer<ShellTimer> &timer)
{
    if (timer) {
        timer->stop();
        timer->deleteLater();
    }
    timer.clear();
}

} // namespace

User *MarketWatchCB::sessionUser() const
{
    return ApplicationSessionLink::instance().currentUser();
}

// With no session user this is false, so callers take the non-streaming branch or return.
bool MarketWatchCB::isStreaming() const
{
    const User *oUser = sessionUser();
    return oUser && oUser->getLoginMode() == C::VAL_MODE_STREAMING;
}

bool MarketWatchCB::isReconnectCheckArmed() const
{
    return reConnectTimer && reConnectTimer->isActive();
}

// The probe timer object exists from the first request on, but it runs only during the wait before
// the second one. So this is false while the first request is still out.
bool MarketWatchCB::isProbeTimerRunning() const
{
    return tHTTPcallTimer && tHTTPcallTimer->isActive();
}

// ---------------------------------------------------------------- activation

void MarketWatchCB::onActivateComplete(bool bByActivationEvent)
{
    TavixCB *app = application();
    User *oUser = sessionUser();
    if (!app || !oUser || !oUser->isLogonSuccess())
        return; // the session has ended; nothing to bring back
    // Reads bLoggedIntoMarketWatch before the end of this method clears it; the argument is true
    // for a resume and false for the first activation after login.
    watchTradingLink(!bLoggedIntoMarketWatch);
    // While this is set, reConnect() and networkAvailableMW() start no further activation. A
    // message in processMessage(), a network loss or a deactivation clears it.
    bReconnectStarted = true;
    // Arms the check once between deactivations. reconnectTimer() sets iAttempts to 1 before it
    // activates again through reConnect(), so that nested activation gets no new timer.
    // onDeActivateComplete() puts the count back to 0.
    if (iAttempts == 0) {
        stopAndForget(reConnectTimer);
        reConnectTimer = app->timerSource().createTimer(this);
        connect(reConnectTimer, &ShellTimer::timeout, this, &MarketWatchCB::reconnectTimer);
        reConnectTimer->start(ReconnectCheckMs, false);
    }
    if (isStreaming()) {
        setRefreshVisible(false);
    } else {
        // The old timer is dropped first, so repeated activations don't leave several connected to
        // the same handler. The new one is created and connected here but not started.
        stopAndForget(refreshTimer);
        refreshTimer = app->timerSource().createTimer(this);
        connect(refreshTimer, &ShellTimer::timeout, this, &MarketWatchCB::refreshtimerHandler);
    }
    // A failure here is traced and shown, and activation then goes on with the profile list and
    // the network listeners.
    try {
        viewActivate();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("onActivateComplete"), QString::fromUtf8(e.what()));
        app->displayPopup(kActivationFailed, AlertsCB::ALERTYPE_INFO);
    }
    sNoProfile = kNoProfiles;
    emit noProfileChanged();

    // The first activation after login trusts the fresh session: it sends a keep-alive and loads
    // the default profile. Later ones must first find out through the probe whether the session
    // still answers, and they reload the profile that was selected.
    if (bLoggedIntoMarketWatch) {
        app->sendKeepAliveRequest();
        loadProfileList(oUser->getDefaultProfileId(), true);
        // The popup's callback can run after this method has returned, so it holds a guarded
        // pointer instead of the raw one.
        const QPointer<TavixCB> application(app);
        app->displayPopup(oUser->getAuthMsg(), AlertsCB::ALERTYPE_INFO, [application](QObject *) {
            if (application)
                application->ShowAddendumsNotice();
        });
    } else {
        onActivateCallToWebSite();
        if (!isProfileEditMode())  // the edits stay; saving or cancelling reloads
            loadProfileList(oFeed.selectedProfileId(), true);
    }
    // From here on each activation takes the probe path. It must stay below the two reads of the
    // flag above.
    bLoggedIntoMarketWatch = false;

    // Activations started from within this file pass false, because networkAvailableMW() has
    // already set its listeners. The removal comes first since the listenFor methods add nothing
    // while the application still has a listener for the event.
    if (bByActivationEvent) {
        removeNetworkHandlers();
        listenForNetworkLost();
        listenForNetworkAvailable();
    }
}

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
    // Must follow oFeed.activate(), since it takes back a subscription made there.
    if (isProfileEditMode())  // edit rows take no quotes
        DataManager::unsubscribe(&oFeed, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    oFeed.addListeners(app->stage.data());
    if (QObject *stage = app->stage.data())
        EventTarget::addEventListener(stage, CustomEvent::CHARTS, this, &MarketWatchCB::btnCharts_clickHandler);
    listenForNewOrder(true);
    bKeysListening = true;
    app->addEventListener(CustomEvent::FOCUS_CHANGE, this, &MarketWatchCB::onFocusChange);
    // Deactivating first means the panel always restarts from its stopped state, even if it was
    // already active. probeAnswered() uses the same pair.
    deactivateOrderBookPanel();
    reactivateOrderBookPanel();
}

void MarketWatchCB::onFocusChange(EventBase &)
{
    focusChangeHandler();
}

// ---------------------------------------------------------------- resume probe

void MarketWatchCB::onActivateCallToWebSite()
{
    TavixCB *app = application();
    if (!app)
        return;
    // Here true means that the one retry is still unused, not that a request has failed. Trace:
    // the first failure finds true and starts the 2,000 ms wait; the timeout sets false and sends
    // again; a second failure finds false and gives up.
    bHttpFailed = true;
    bConnected = false;
    stopAndForget(tHTTPcallTimer);
    tHTTPcallTimer = app->timerSource().createTimer(this);
    connect(tHTTPcallTimer, &ShellTimer::timeout, this, &MarketWatchCB::onActivationWebsiteResponseTimerEnd);
    // The first request has no limit but the web-request time-out: a slow server is waited for,
    // and the 2,000 ms wait starts at its first failure.
    const QPointer<MarketWatchCB> self(this);
    // The timer doubles as the probe's identity. A reply counts only if its captured timer is
    // still the current one, so replies to a replaced or stopped probe are dropped.
    const QPointer<ShellTimer> probe(tHTTPcallTimer);
    try {
        m_requests.periodicities(
            [self, probe](const QString &sReply) {
                if (self && probe && probe == self->tHTTPcallTimer)
                    self->successOnActivateWebsiteHttpCall(sReply);
            },
            [self, probe] {
                if (self && probe && probe == self->tHTTPcallTimer)
                    self->failBack();
            });
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("onActivateCallToWebSite"), QString::fromUtf8(e.what()));
        stopAndForget(tHTTPcallTimer);
    }
}

void MarketWatchCB::successOnActivateWebsiteHttpCall(const QString &sReply)
{
    TavixCB *app = application();
    if (!app || !sessionUser() || bConnected)
        return; // the session has ended, or the probe has had its answer
    // An empty optional equals none of the codes below, so a reply without a code counts as an
    // answer from the server.
    const std::optional<int> code = ReplyCode::of(sReply);
    if (code == C::C_V_WEBSERVER_EXCEPTION) {
        app->handleHTTPException(C::C_V_WEBSERVER_EXCEPTION);
        // Stopping the probe before the logout makes any late reply fail the timer comparison, so
        // the session is not ended twice.
        stopProbeTimer();
        app->sendLogoutRequest();
        return;
    }
    if (code == C::C_V_SESSION_EXPIRE) {
        stopProbeTimer();
        app->sessionExpired();
        return;
    }
    if (code == C::C_V_HTTP_CONNECT_EXCEPTION)
        NetworkMonitor::setMonitor();
    probeAnswered();
}

void MarketWatchCB::probeAnswered()
{
    TavixCB *app = application();
    User *oUser = sessionUser();
    // Set before anything else so that a later reply or failure returns early in its handler.
    bConnected = true;
    bHttpFailed = false;
    stopProbeTimer();
    if (isStreaming()) {
        // Subscribes before the sockets reconnect, so that the login replies reach
        // handleSocketLogin(), which unsubscribes when the last one is in.
        DataManager::subscribe(this, C::C_V_MSGCODES_LOGON_RESPONSE);
        oUser->reconnectSocket();
    } else {
        // No sockets to log in again: the index strip restarts now, as streaming restarts it
        // after its socket logins, so it does not show its old value as current.
        emit feedRequested(QStringLiteral("restartBroadcast"));
    }
    downloadBooks();
    deactivateOrderBookPanel();
    reactivateOrderBookPanel();
    // A working connection gives the user the full number of Retry offers again for the next
    // network loss.
    app->iNoOfAttempts = 0;
    if (lstScrips)
        lstScrips->forceActiveFocus();
}

void MarketWatchCB::failBack()
{
    if (!sessionUser() || bConnected)
        return;
    if (bHttpFailed) {
        // The first failure: one more request 2,000 ms from now.
        if (tHTTPcallTimer)
            tHTTPcallTimer->start(ProbeRetryMs, true);
        return;
    }
    probeGivenUp();
}

void MarketWatchCB::onActivationWebsiteResponseTimerEnd()
{
    if (!sessionUser()) {
        stopProbeTimer();
        return;
    }
    if (bHttpFailed) {
        // Cleared before the request goes out, so that its failure leads failBack() to give up
        // instead of waiting again.
        bHttpFailed = false;
        const QPointer<MarketWatchCB> self(this);
        const QPointer<ShellTimer> probe(tHTTPcallTimer);
        try {
            m_requests.periodicities(
                [self, probe](const QString &sReply) {
                    if (self && probe && probe == self->tHTTPcallTimer)
                        self->successOnActivateWebsiteHttpCall(sReply);
                },
                [self, probe] {
                    if (self && probe && probe == self->tHTTPcallTimer)
                        self->failBack();
                });
        } catch (const std::exception &e) {
            Utilities::writeTrace(lcUi(), kClass, QStringLiteral("onActivationWebsiteResponseTimerEnd"),
                                  QString::fromUtf8(e.what()));
        }
        return;
    }
    // Reached when the timer fires with the retry already used and no answer recorded.
    if (!bConnected)
        probeGivenUp();
}

void MarketWatchCB::probeGivenUp()
{
    // Comes first so that replies still on their way no longer match the timer and cannot revive
    // or repeat the ending.
    stopProbeTimer();
    TavixCB *app = application();
    if (!app)
        return;
    app->displayPopup(kConnectionBroken, AlertsCB::ALERTYPE_INFO);
    app->sendLogoutRequest();
}

void MarketWatchCB::stopProbeTimer()
{
    stopAndForget(tHTTPcallTimer);
}

// ---------------------------------------------------------------- messages and socket re-login

void MarketWatchCB::processMessage(const QString &sMessage)
{
    // The code is compared as text, which is why the numeric HTTP constant is converted below.
    const QString sCode = Utilities::FindValueInString(sMessage, C::C_V_TAG_MSGCODE);
    if (sCode == C::C_V_MSGCODES_LOGON_RESPONSE) {
        handleSocketLogin(sMessage);
    } else if (sCode == QString::number(C::C_V_HTTP_CONNECT_EXCEPTION)) {
        if (TavixCB *app = application())
            app->handleHTTPException(C::C_V_HTTP_CONNECT_EXCEPTION);
    }
    // Any message, whatever its code, ends the reconnect phase and lets reConnect() or a returning
    // network activate the screen again.
    bReconnectStarted = false;
}

void MarketWatchCB::handleSocketLogin(const QString &sMessage)
{
    User *oUser = sessionUser();
    TavixCB *app = application();
    if (!oUser || !app || !oUser->isLogonSuccess())
        return;
    const bool bInteractive = oUser->isIntractivePortConnect();
    const bool bBroadcast = oUser->isBroadcastPortConnect();
    if (bInteractive && bBroadcast)
        return;
    // The port is told from the user's state, not from the message: interactive logs in first,
    // broadcast second. With neither connected the reply is taken as interactive; with interactive
    // connected and broadcast not, it is taken as broadcast; with both connected it has been
    // ignored above.
    const bool bForBroadcast = bInteractive;
    oUser->processSocketLoginResponse(sMessage, bForBroadcast);
    const QPointer<MarketWatchCB> self(this);
    if (!self || sessionUser() != oUser)
        return;
    // Success is read back from the port's state after the reply was processed; a refused login on
    // either port ends the session.
    const bool bLoggedIn = bForBroadcast ? oUser->isBroadcastPortConnect() : oUser->isIntractivePortConnect();
    if (!bLoggedIn) {
        app->displayPopup(kConnectionBroken, AlertsCB::ALERTYPE_INFO);
        app->sendLogoutRequest();
        return;
    }
    if (!bForBroadcast)
        app->sendKeepAliveRequest();
    // With a broadcast server its login reply comes next; the user object has sent it.
    if (!bForBroadcast && oUser->getUserInfo().isMultiQJ())
        return;
    // Reached once all logins are done: after the broadcast reply, or after the interactive one if
    // there is no broadcast server. Only now may quotes be requested again; edit rows are left
    // alone.
    DataManager::unsubscribe(this, C::C_V_MSGCODES_LOGON_RESPONSE);
    if (!isProfileEditMode())
        loadProfile();
    emit feedRequested(QStringLiteral("restartBroadcast"));
    tradingLinkReloggedIn();
}

// ---------------------------------------------------------------- reconnect check

void MarketWatchCB::reconnectTimer()
{
    TavixCB *app = application();
    if (!app || !isStreaming())
        return;
    // Fewer than two received counts as a silent feed: 0 or 1 triggers the restart, 2 only drops
    // the timer.
    if (oFeed.dataReceived() < 2 && iAttempts == 0) {
        // Must be set before reConnect(), or the nested activation would arm a new timer that the
        // last line here would then stop.
        iAttempts = 1;
        sendTouchLineStartRequest();
        reConnect();
    }
    stopAndForget(reConnectTimer);
}

void MarketWatchCB::reConnect()
{
    // Needs both an unavailable network and no activation already waiting for its first message.
    if (!NetworkMonitor::isAvailable() && !bReconnectStarted)
        onActivateComplete(false);
}

// ---------------------------------------------------------------- network loss and return

void MarketWatchCB::listenForNetworkLost()
{
    TavixCB *app = application();
    // The guard avoids a double registration, but it looks at the application as a whole, so a
    // listener from elsewhere also keeps this one from being added.
    if (app && !app->hasEventListener(CustomEvent::NETWORK_NOT_AVAILABLE))
        app->addEventListener(CustomEvent::NETWORK_NOT_AVAILABLE, this, &MarketWatchCB::networkNotFoundMW);
}

void MarketWatchCB::listenForNetworkAvailable()
{
    TavixCB *app = application();
    if (app && !app->hasEventListener(CustomEvent::NETWORK_AVAILABLE))
        app->addEventListener(CustomEvent::NETWORK_AVAILABLE, this, &MarketWatchCB::networkAvailableMW);
}

void MarketWatchCB::removeNetworkHandlers()
{
    if (TavixCB *app = application()) {
        app->removeEventListener(CustomEvent::NETWORK_NOT_AVAILABLE, this, &MarketWatchCB::networkNotFoundMW);
        app->removeEventListener(CustomEvent::NETWORK_AVAILABLE, this, &MarketWatchCB::networkAvailableMW);
    }
}

void MarketWatchCB::networkNotFoundMW(EventBase &event)
{
    event.stopImmediatePropagation();
    networkTakesOverTradingLink(true);
    // The two handlers swap places: after a loss only the return is awaited, and after a return
    // only the next loss. Repeated loss events therefore don't stack up dialogs.
    removeNetworkHandlers();
    listenForNetworkAvailable();
    // Left set, this would make networkAvailableMW() return before it re-establishes the
    // connection.
    bReconnectStarted = false;
    socketDisconnect();
    TavixCB *app = application();
    if (!app)
        return;
    const QPointer<MarketWatchCB> self(this);
    if (!C::IS_NO_OF_ATTEMPTS_ENABLE) {
        app->displayPopup(kConnectionLost, AlertsCB::ALERTYPE_INFO);
        return;
    }
    // With a limit of 3, for example, counts 0, 1 and 2 offer Retry, and at 3 only Close is left.
    // The count rises when the dialog is shown, not when Retry is pressed.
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

void MarketWatchCB::networkAvailableMW(EventBase &event)
{
    event.stopImmediatePropagation();
    networkTakesOverTradingLink(false);
    removeNetworkHandlers();
    listenForNetworkLost();
    if (bReconnectStarted)
        return;
    if (TavixCB *app = application())
        app->displayPopup(kConnectionBack, AlertsCB::ALERTYPE_INFO);
    // Passes false to keep the loss listener that was just set.
    onActivateComplete(false);
}

void MarketWatchCB::socketDisconnect()
{
    TavixCB *app = application();
    User *oUser = sessionUser();
    // Without streaming there is no socket to close, and the received count stays as it is.
    if (!app || !oUser || !app->Comm || !isStreaming())
        return;
    oUser->changeSocketToDisconnect();
    app->Comm->closeSocket();
    app->dataReceived = 0;
}

void MarketWatchCB::confrimRetryCallback()
{
    // The loss listener was removed when the network went; it must be back before the monitor
    // starts, so that another failure is heard and prompts again.
    listenForNetworkLost();
    NetworkMonitor::setMonitor();
}

void MarketWatchCB::confrimCloseCallback()
{
    TavixCB *app = application();
    if (!app)
        return;
    // Closing uses up the remaining attempts, so a further loss offers no Retry until a probe is
    // answered.
    app->iNoOfAttempts = C::C_V_NO_OF_ATTEMPTS;
    const QPointer<MarketWatchCB> self(this);
    app->redirectToLoginPage();
    // The redirect may destroy this screen, so its members are touched only if it still exists.
    if (!self)
        return;
    bConfirmerOpen = false;
    emit confirmerChanged();
    deactivateOrderBookPanel();
    app->confirmSuccessCallback();
    DataManager::unsubscribe(this, C::C_V_MSGCODES_INDEXINFO);
    DataManager::unsubscribe(this, C::C_V_HTTP_CONNECT_EXCEPTION);
}

// ---------------------------------------------------------------- logout

void MarketWatchCB::confrimSuccessCallback()
{
    bConfirmerOpen = false;
    emit confirmerChanged();
    TavixCB *app = application();
    if (!app)
        return;
    app->confirmSuccessCallback();
    DataManager::unsubscribe(this, C::C_V_HTTP_CONNECT_EXCEPTION);
    app->sendLogoutRequest();
}

void MarketWatchCB::confrimFailCallback()
{
    // Same closing steps as the success callback, but the session and the subscription stay.
    bConfirmerOpen = false;
    emit confirmerChanged();
    if (TavixCB *app = application())
        app->confirmSuccessCallback();
}

// ---------------------------------------------------------------- deactivation

void MarketWatchCB::onDeActivateComplete()
{
    TavixCB *app = application();
    User *oUser = sessionUser();
    const bool bLoggedOn = oUser && oUser->isLogonSuccess();
    unwatchTradingLink();
    bReconnectStarted = false;
    if (app)
        app->dataReceived = 0;
    // Lets the next activation arm the reconnect check again.
    iAttempts = 0;
    stopAndForget(reConnectTimer);
    // Requests to the server are sent only while logged on; the local clean-up around them runs
    // either way, so a screen closed after logout still releases its listeners.
    if (bLoggedOn) {
        emit feedRequested(QStringLiteral("stopBroadcast"));
        oFeed.stopTouchline();
    }
    deactivateOrderBookPanel();
    if (bLoggedOn && app && app->Comm && isStreaming()) {
        oUser->changeSocketToDisconnect();
        app->Comm->closeSocket();
        // Unlike socketDisconnect(), leaving the screen also stops the keep-alive.
        app->stopKeepAliveTimer();
    }
    DataManager::unsubscribe(this, C::C_V_HTTP_CONNECT_EXCEPTION);
    oFeed.deactivate();
    removeListeners();
}

void MarketWatchCB::removeListeners()
{
    oFeed.removeListeners();
    TavixCB *app = application();
    if (app && app->stage)
        EventTarget::removeEventListener(app->stage.data(), CustomEvent::CHARTS, this, &MarketWatchCB::btnCharts_clickHandler);
    listenForNewOrder(false);
    removeNetworkHandlers();
    bKeysListening = false;
}

// ---------------------------------------------------------------- order and trade books

void MarketWatchCB::downloadBooks()
{
    TavixCB *app = application();
    User *oUser = sessionUser();
    if (!app || !app->oOrderList || !oUser)
        return;
    const UserInfo &info = oUser->getUserInfo();
    app->oOrderList->downloadOrderDetails(oUser->getUserCode(), oUser->getQJToken(), info.getQJProfileDBConString(),
                                          info.getQJTransactionDBConString());
    app->oOrderList->downloadTradeDetails(oUser->getUserCode(), oUser->getQJToken(), info.getQJProfileDBConString(),
                                          info.getQJTransactionDBConString());
}

void MarketWatchCB::deactivateOrderBookPanel()
{
    // The panel's method is called by name. With the default connection type Qt runs it directly
    // when the panel lives in the calling thread, so deactivate has finished before a following
    // reactivate. No panel means nothing to do.
    if (grpOrderBookMain)
        QMetaObject::invokeMethod(grpOrderBookMain, "deactivate");
}

void MarketWatchCB::reactivateOrderBookPanel()
{
    if (grpOrderBookMain)
        QMetaObject::invokeMethod(grpOrderBookMain, "reactivate");
}
