/*
 * Carries the session code's calls to the application object and to the communicator held by the
 * installed ApplicationLink. The request and socket calls need a communicator in place, as
 * replaceCommunicator() or ensureCommunicator() provides, and throw std::logic_error without one.
 * Calls on the application object throw in the same way when there is none, while currentUser()
 * and loginReplySections() answer null.
 */
#include "app/ApplicationSessionLink.h"

#include <stdexcept>

#include "app/TavixCB.h"
#include "bl/user/MessageManager.h"
#include "bl/user/User.h"
#include "common/ApplicationLink.h"
#include "common/SessionUser.h"
#include "communication/Communicator.h"

namespace {

// The keep-alive of whoever is the application's user when the timer fires.
void buildKeepAlivesForTheCurrentUser(Communicator &communicator)
{
    communicator.setKeepAliveBuilder([] { return User::CreateKeepAliveRequest(); });
}

} // namespace

ApplicationSessionLink &ApplicationSessionLink::instance()
{
    static ApplicationSessionLink link;
    return link;
}

TavixCB &ApplicationSessionLink::application()
{
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        throw std::logic_error("no application object");
    return *app;
}

ApplicationLink &ApplicationSessionLink::applicationLink()
{
    ApplicationLink *link = ApplicationLink::installed();
    if (!link)
        throw std::logic_error("no application object");
    return *link;
}

// The local shared pointer ends with this call, so the reference stays valid only as long as the
// link keeps its own. Use it at once and look it up again for the next request.
Communicator &ApplicationSessionLink::communicator() const
{
    const std::shared_ptr<Communicator> comm = applicationLink().communicator();
    if (!comm)
        throw std::logic_error("no communicator");
    // The application holds it.
    return *comm;
}

void ApplicationSessionLink::replaceCommunicator(const QString &sWebServerUrl)
{
    ApplicationLink &link = applicationLink();
    auto replacement = std::make_shared<Communicator>(sWebServerUrl);
    buildKeepAlivesForTheCurrentUser(*replacement);
    // This copy keeps the old communicator alive once setCommunicator() has put the new one in its
    // place. Closing comes last, so anything that asks the link for a communicator meanwhile
    // already gets the replacement.
    const std::shared_ptr<Communicator> previous = link.communicator();
    link.setCommunicator(replacement);
    // The sockets of an earlier attempt must not go on delivering into the new session; its web
    // requests (a links refresh that saving the settings started) still finish.
    if (previous)
        previous->closeLettingRequestsFinish();
}

void ApplicationSessionLink::ensureCommunicator(const QString &sWebServerUrl)
{
    ApplicationLink &link = applicationLink();
    // A communicator already held is kept even if it was made for another address: sWebServerUrl
    // counts only when a new one is created.
    if (link.communicator())
        return;
    auto comm = std::make_shared<Communicator>(sWebServerUrl);
    buildKeepAlivesForTheCurrentUser(*comm);
    link.setCommunicator(std::move(comm));
}

void ApplicationSessionLink::sendHTTPRequest(const QString &sRequest, ResultCallback onResult, FailureCallback onFailure)
{
    communicator().sendHTTPRequest(sRequest, std::move(onResult), std::move(onFailure));
}

void ApplicationSessionLink::sendInteractiveRequest(const QString &sRequest)
{
    communicator().sendInteractiveRequest(sRequest);
}

void ApplicationSessionLink::sendBroadcastRequest(const QString &sRequest)
{
    communicator().sendBroadcastRequest(sRequest);
}

void ApplicationSessionLink::initiateSocketCH(const SocketEndpoints &endpoints, SocketCallback onConnect,
                                              SocketCallback onIOError, SocketCallback onBroadcastConnect,
                                              SocketCallback onBroadcastIOError)
{
    // The socket's error text does not matter to the session.
    auto ignoringText = [](SocketCallback callback) -> Communicator::IOErrorCallback {
        // An empty callback must stay empty. Wrapped in the lambda below it would look set to the
        // communicator, and the first error would then call an empty function.
        if (!callback)
            return {};
        return [callback = std::move(callback)](const QString &) { callback(); };
    };
    communicator().initiateSocketCH(endpoints.sInteractiveAddress, endpoints.iInteractivePort, endpoints.sBroadcastAddress,
                                    endpoints.iBroadcastPort, endpoints.iLoginMode, endpoints.bMultiServer,
                                    endpoints.bReinitiate, std::move(onConnect), ignoringText(std::move(onIOError)),
                                    std::move(onBroadcastConnect), ignoringText(std::move(onBroadcastIOError)));
}

void ApplicationSessionLink::setInteractiveLogin(bool bLoggedIn, const QString &sSessionKey)
{
    communicator().setInteractiveLogin(bLoggedIn, sSessionKey);
}

void ApplicationSessionLink::setBroadCastLogin(bool bLoggedIn, const QString &sSessionKey)
{
    communicator().setBroadCastLogin(bLoggedIn, sSessionKey);
}

User *ApplicationSessionLink::currentUser() const
{
    TavixCB *app = TavixCB::getInstance();
    // The cast gives null when the slot is empty and also when the registered ApplicationUser is
    // not a User, so callers need a single null check for all cases.
    return app ? dynamic_cast<User *>(app->user.get()) : nullptr;
}

void ApplicationSessionLink::registerUser(User *oUser)
{
    // Asked for before ownership is taken: if this throws, oUser still belongs to the caller.
    TavixCB &app = application();
    // From here the application's shared pointer owns oUser. The caller must not delete it, nor
    // register the same pointer again, because a second shared pointer made from it would delete
    // it twice.
    app.user = std::shared_ptr<ApplicationUser>(oUser);
    SessionUser::setCurrent(oUser);
}

void ApplicationSessionLink::setMessageManager(std::unique_ptr<MessageManager> oMessageManager)
{
    application().MessageMgr = std::move(oMessageManager);
}

LoginReplySections *ApplicationSessionLink::loginReplySections() const
{
    TavixCB *app = TavixCB::getInstance();
    // The pointer is only lent, since the application object keeps ownership. Null means no
    // application object or no parsers set on it.
    return app ? app->oLoginReplySections.get() : nullptr;
}

void ApplicationSessionLink::fetchNoticeDetails()
{
    application().FetchNoticeDetails();
}

void ApplicationSessionLink::downloadLinks()
{
    application().downloadLinks();
}

void ApplicationSessionLink::showTriggeredAlert(const QString &sMessage)
{
    application().ShowTriggeredAlert(sMessage);
}

void ApplicationSessionLink::sendLogoutRequest()
{
    application().sendLogoutRequest();
}
