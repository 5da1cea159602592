/*
 * Answers the trading code's questions about the session and passes on its requests, looking up
 * the user, communicator or application object afresh at each call. A missing one is no error
 * here: queries answer false, 0, null, nullopt or an empty string, and requests, reports and
 * popups are dropped. An empty string can therefore mean no user as well as an empty value.
 */
#include "app/ApplicationTradingSession.h"

#include <memory>

#include "app/ApplicationSessionLink.h"
#include "app/TavixCB.h"
#include "bl/trading/OrderListManager.h"
#include "bl/user/User.h"
#include "common/ApplicationLink.h"
#include "communication/Communicator.h"
#include "ui/components/AlertsCB.h"

namespace {

const User *user()
{
    return ApplicationSessionLink::instance().currentUser();
}

// Null when no link is installed or the link holds no communicator, where the session link's own
// lookup would throw. The pointer is borrowed, so it is for use within the current call.
Communicator *communicator()
{
    const ApplicationLink *link = ApplicationLink::installed();
    return link ? link->communicator().get() : nullptr;
}

// One null check serves the string queries on User: userValue(&User::getUserCode) gives the user's
// code, or an empty string without a user. The getter's reference is copied into the result, which
// may therefore outlive the user.
QString userValue(const QString &(User::*getter)() const)
{
    const User *u = user();
    return u ? (u->*getter)() : QString();
}

QString infoValue(const QString &(UserInfo::*getter)() const)
{
    const User *u = user();
    return u ? (u->getUserInfo().*getter)() : QString();
}

} // namespace

ApplicationTradingSession &ApplicationTradingSession::instance()
{
    static ApplicationTradingSession session;
    return session;
}

bool ApplicationTradingSession::isLoggedIn() const
{
    // Tells only that a user is registered; the state of the connections has queries of its own.
    return user() != nullptr;
}

int ApplicationTradingSession::getLoginMode() const
{
    const User *u = user();
    return u ? u->getLoginMode() : 0;
}

bool ApplicationTradingSession::isIntractivePortConnect() const
{
    const User *u = user();
    return u && u->isIntractivePortConnect();
}

bool ApplicationTradingSession::getHttpConnectivity() const
{
    const Communicator *comm = communicator();
    return comm && comm->getHttpConnectivity();
}

QString ApplicationTradingSession::getUserCode() const
{
    return userValue(&User::getUserCode);
}

QString ApplicationTradingSession::getQJToken() const
{
    return userValue(&User::getQJToken);
}

QString ApplicationTradingSession::getQJProfileDBConString() const
{
    return infoValue(&UserInfo::getQJProfileDBConString);
}

QString ApplicationTradingSession::getQJTransactionDBConString() const
{
    return infoValue(&UserInfo::getQJTransactionDBConString);
}

QString ApplicationTradingSession::getOMConString() const
{
    return infoValue(&UserInfo::getOMConString);
}

QString ApplicationTradingSession::getOrderDetailsMessage() const
{
    return userValue(&User::getOrderDetailsMessage);
}

OrderListManager *ApplicationTradingSession::orderBook() const
{
    TavixCB *app = TavixCB::getInstance();
    return app ? app->oOrderList.get() : nullptr;
}

std::optional<MarketStatusTable> ApplicationTradingSession::marketStatus()
{
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return std::nullopt;
    // An application object without any market status still yields a table, so callers must check
    // its contents too; nullopt says only that there is no application object.
    return MarketStatusTable{app->hMarketStatus, app->alMarketStatus, app->stage};
}

void ApplicationTradingSession::sendHTTPRequest(const QString &sRequest, ResultCallback onResult, FailureCallback onIOError)
{
    // Without a communicator neither callback runs, onIOError included.
    if (Communicator *comm = communicator())
        comm->sendHTTPRequest(sRequest, std::move(onResult), std::move(onIOError));
}

void ApplicationTradingSession::sendInteractiveRequest(const QString &sRequest)
{
    if (Communicator *comm = communicator())
        comm->sendInteractiveRequest(sRequest);
}

void ApplicationTradingSession::sessionExpired()
{
    if (ApplicationLink *link = ApplicationLink::installed())
        link->reportSessionExpiry();
}

void ApplicationTradingSession::handleHTTPException(int iCode)
{
    if (ApplicationLink *link = ApplicationLink::installed())
        link->reportHTTPException(iCode);
}

void ApplicationTradingSession::displayInfoPopup(const QString &sMessage)
{
    // Both popup methods share displayPopup() and differ only in the alert type they pass.
    if (TavixCB *app = TavixCB::getInstance())
        app->displayPopup(sMessage, AlertsCB::ALERTYPE_INFO);
}

void ApplicationTradingSession::displayWarningPopup(const QString &sMessage)
{
    if (TavixCB *app = TavixCB::getInstance())
        app->displayPopup(sMessage, AlertsCB::ALERTYPE_WARNING);
}

void ApplicationTradingSession::ShowTriggeredAlert(const QString &sText)
{
    if (TavixCB *app = TavixCB::getInstance())
        app->ShowTriggeredAlert(sText);
}
