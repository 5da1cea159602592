// The market-watch screen mends a lost trading link in streaming mode: the communicator tells of
// each sign (a socket closed by its server, a socket failing after its login, a keep-alive that
// found its socket not connected); one loss runs one recovery (SocketLinkRecovery), which logs the
// sockets in again as the return from the background does, and the watch list shows the link as
// not live until the first quote after that. The network's loss and return, and the resume, keep
// their own paths and take over from a recovery under way.
#include <QPointer>

#include <exception>

#include "app/TavixCB.h"
#include "ui/components/AlertsCB.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/Communicator.h"
#include "ui/trading/MarketWatchCB.h"
#include "ui/components/TimerSource.h"
#include "ui/trading/SocketLinkRecovery.h"

namespace {

using C = Constants;

const QString kClass = QStringLiteral("MarketWatchCB");

} // namespace

bool MarketWatchCB::isLinkLive() const
{
    return !m_linkRecovery || m_linkRecovery->isLive();
}

QString MarketWatchCB::linkStatusText() const
{
    return isLinkLive() ? QString() : MsgReconnecting;
}

bool MarketWatchCB::isLinkRecovering() const
{
    return m_linkRecovery && m_linkRecovery->isRecovering();
}

int MarketWatchCB::linkRecoveryAttempts() const
{
    return m_linkRecovery ? m_linkRecovery->attemptsMade() : 0;
}

SocketLinkRecovery &MarketWatchCB::linkRecovery()
{
    if (!m_linkRecovery) {
        TavixCB *app = application();
        const QPointer<MarketWatchCB> self(this);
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
        m_linkRecovery = new SocketLinkRecovery(app ? app->timerSource() : TimerSource::system(), std::move(steps),
                                                this);
        connect(m_linkRecovery, &SocketLinkRecovery::liveChanged, this, &MarketWatchCB::linkStateChanged);
        connect(&oFeed, &MarketWatchFeed::touchlineReceived, m_linkRecovery, &SocketLinkRecovery::quoteReceived);
    }
    return *m_linkRecovery;
}

void MarketWatchCB::watchTradingLink(bool bLaterActivation)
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
    TavixCB *app = application();
    if (!app || !app->Comm || !isStreaming())
        return;
    const QPointer<MarketWatchCB> self(this);
    app->Comm->setLinkLostHandler([self] {
        if (self)
            self->tradingLinkLost();
    });
}

void MarketWatchCB::unwatchTradingLink()
{
    if (TavixCB *app = application(); app && app->Comm)
        app->Comm->setLinkLostHandler({});
    if (m_linkRecovery)
        m_linkRecovery->stop();
}

void MarketWatchCB::networkTakesOverTradingLink(bool bLost)
{
    bNetworkLost = bLost;
    if (bLost && m_linkRecovery)
        m_linkRecovery->stop();
}

void MarketWatchCB::tradingLinkLost()
{
    User *oUser = sessionUser();
    // While the connection-failed prompt is up the network path owns the sockets.
    if (!oUser || !oUser->isLogonSuccess() || !isStreaming() || bNetworkLost)
        return;
    linkRecovery().linkLost();
}

void MarketWatchCB::takeTradingLinkDown()
{
    TavixCB *app = application();
    if (!app)
        return;
    app->stopKeepAliveTimer();
    if (User *oUser = sessionUser())
        oUser->changeSocketToDisconnect();
    if (app->Comm)
        app->Comm->closeSocket();
    app->dataReceived = 0;
}

void MarketWatchCB::attemptTradingRelogin()
{
    TavixCB *app = application();
    User *oUser = sessionUser();
    if (!app || !app->Comm || !oUser || !oUser->isLogonSuccess()) {
        linkRecovery().stop();  // the session has ended
        return;
    }
    // The replies go through the socket re-login steps of the resume.
    DataManager::subscribe(this, C::C_V_MSGCODES_LOGON_RESPONSE);
    const QPointer<MarketWatchCB> self(this);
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

void MarketWatchCB::tradingLinkReloggedIn()
{
    if (!m_linkRecovery)
        return;
    const bool bRecovered = m_linkRecovery->isRecovering();
    m_linkRecovery->reloggedIn();
    if (bRecovered) {
        // What went out just before the loss: its fate is in the books, and their rows are
        // replaced by what the broker holds, so nothing is listed twice.
        downloadBooks();
        deactivateOrderBookPanel();
        reactivateOrderBookPanel();
    }
    // Edit rows and an empty list get no quote to wait for.
    if (isProfileEditMode() || oFeed.rows()->count() == 0)
        m_linkRecovery->quoteReceived();
}

void MarketWatchCB::tradingLinkBroken()
{
    TavixCB *app = application();
    if (!app || !sessionUser())
        return;
    app->displayPopup(MsgConnectionBroken, AlertsCB::ALERTYPE_INFO);
    app->sendLogoutRequest();
}
