#include "bl/user/SessionLink.h"

#include <stdexcept>

#include "bl/user/MessageManager.h"
#include "communication/Communicator.h"

namespace {

// Answers through the installed link at each call, so that an object made before the
// application installed its link (or kept after it ended) follows it. Without one there is no
// user and no login-reply sections, and a call that needs the application fails.
class CurrentLink final : public SessionLink
{
public:
    void replaceCommunicator(const QString &sWebServerUrl) override { link().replaceCommunicator(sWebServerUrl); }
    void ensureCommunicator(const QString &sWebServerUrl) override { link().ensureCommunicator(sWebServerUrl); }
    void sendHTTPRequest(const QString &sRequest, ResultCallback onResult, FailureCallback onFailure) override
    {
        link().sendHTTPRequest(sRequest, std::move(onResult), std::move(onFailure));
    }
    void sendDetachedHTTPRequest(const QString &sUrl, const QString &sRequest) override
    {
        if (SessionLink *installedLink = installed())
            installedLink->sendDetachedHTTPRequest(sUrl, sRequest);
        else
            SessionLink::sendDetachedHTTPRequest(sUrl, sRequest);
    }
    void sendInteractiveRequest(const QString &sRequest) override { link().sendInteractiveRequest(sRequest); }
    void sendBroadcastRequest(const QString &sRequest) override { link().sendBroadcastRequest(sRequest); }
    void initiateSocketCH(const SocketEndpoints &endpoints, SocketCallback onConnect, SocketCallback onIOError,
                          SocketCallback onBroadcastConnect, SocketCallback onBroadcastIOError) override
    {
        link().initiateSocketCH(endpoints, std::move(onConnect), std::move(onIOError), std::move(onBroadcastConnect),
                                std::move(onBroadcastIOError));
    }
    void setInteractiveLogin(bool bLoggedIn, const QString &sSessionKey) override
    {
        link().setInteractiveLogin(bLoggedIn, sSessionKey);
    }
    void setBroadCastLogin(bool bLoggedIn, const QString &sSessionKey) override
    {
        link().setBroadCastLogin(bLoggedIn, sSessionKey);
    }

    User *currentUser() const override
    {
        const SessionLink *installedLink = installed();
        return installedLink ? installedLink->currentUser() : nullptr;
    }
    void registerUser(User *oUser) override { link().registerUser(oUser); }
    void setMessageManager(std::unique_ptr<MessageManager> oMessageManager) override
    {
        link().setMessageManager(std::move(oMessageManager));
    }
    LoginReplySections *loginReplySections() const override
    {
        const SessionLink *installedLink = installed();
        return installedLink ? installedLink->loginReplySections() : nullptr;
    }

    void fetchNoticeDetails() override { link().fetchNoticeDetails(); }
    void downloadLinks() override { link().downloadLinks(); }
    void showTriggeredAlert(const QString &sMessage) override { link().showTriggeredAlert(sMessage); }
    void sendLogoutRequest() override { link().sendLogoutRequest(); }

private:
    static SessionLink &link()
    {
        SessionLink *installedLink = installed();
        if (!installedLink)
            throw std::logic_error("no application object");
        return *installedLink;
    }
};

} // namespace

SessionLink &SessionLink::application()
{
    static CurrentLink current;
    return current;
}

void SessionLink::sendDetachedHTTPRequest(const QString &sUrl, const QString &sRequest)
{
    const auto oComm = std::make_shared<Communicator>(sUrl);
    // The request in flight keeps its communicator alive; whichever callback ends the request
    // lets it go, after that callback has returned.
    auto inFlight = std::make_shared<std::shared_ptr<Communicator>>(oComm);
    auto release = [inFlight] { Communicator::releaseLater(std::exchange(*inFlight, nullptr)); };
    oComm->sendHTTPRequest(
        sRequest, [release](const QString &) { release(); }, release);
}
