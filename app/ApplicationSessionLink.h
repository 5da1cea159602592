#pragma once

#include "bl/user/SessionLink.h"

class ApplicationLink;
class Communicator;
class TavixCB;

// The session link of the running program: the application object's communicator (through its
// application link), session slots and popups. It holds nothing of its own; every call reaches
// the application object in place.
class ApplicationSessionLink : public SessionLink
{
public:
    static ApplicationSessionLink &instance();

    void replaceCommunicator(const QString &sWebServerUrl) override;
    void ensureCommunicator(const QString &sWebServerUrl) override;
    void sendHTTPRequest(const QString &sRequest, ResultCallback onResult, FailureCallback onFailure) override;
    void sendInteractiveRequest(const QString &sRequest) override;
    void sendBroadcastRequest(const QString &sRequest) override;
    void initiateSocketCH(const SocketEndpoints &endpoints, SocketCallback onConnect, SocketCallback onIOError,
                          SocketCallback onBroadcastConnect, SocketCallback onBroadcastIOError) override;
    void setInteractiveLogin(bool bLoggedIn, const QString &sSessionKey) override;
    void setBroadCastLogin(bool bLoggedIn, const QString &sSessionKey) override;

    User *currentUser() const override;
    void registerUser(User *oUser) override;
    void setMessageManager(std::unique_ptr<MessageManager> oMessageManager) override;
    LoginReplySections *loginReplySections() const override;

    void fetchNoticeDetails() override;
    void downloadLinks() override;
    void showTriggeredAlert(const QString &sMessage) override;
    void sendLogoutRequest() override;

private:
    ApplicationSessionLink() = default;
    // The application's communicator; a request without one fails.
    Communicator &communicator() const;
    static ApplicationLink &applicationLink();
    static TavixCB &application();
};
