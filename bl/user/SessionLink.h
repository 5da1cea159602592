#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "common/InstalledLink.h"

class LoginReplySections;
class MessageManager;
class User;

// Where the sockets of a session are and how to open them; what Communicator::initiateSocketCH takes.
struct SocketEndpoints
{
    QString sInteractiveAddress;
    int iInteractivePort = 0;
    QString sBroadcastAddress;
    int iBroadcastPort = 0;
    int iLoginMode = 1;
    bool bMultiServer = false;
    bool bReinitiate = false;
};

// What the session objects need of the application around them: its communicator, its session
// slots and its popups. The application installs the one in use; tests provide a recording one.
// Everything runs on the event-loop thread.
class SessionLink : public InstalledLink<SessionLink>
{
public:
    using ResultCallback = std::function<void(const QString &sResponse)>;
    using FailureCallback = std::function<void()>;
    // A socket's connect or I/O-error notice; its contents do not matter to the session.
    using SocketCallback = std::function<void()>;

    virtual ~SessionLink() = default;

    // The link that answers through the installed one (the application's) at each call; while
    // none is installed there is no user and no login-reply sections, and a call that needs the
    // application fails.
    static SessionLink &application();

    // --- The communicator ---
    // A new communicator on the address becomes the application's, after the channels of the one
    // it replaces have been closed.
    virtual void replaceCommunicator(const QString &sWebServerUrl) = 0;
    // A communicator on the address when the application holds none; the existing one otherwise.
    virtual void ensureCommunicator(const QString &sWebServerUrl) = 0;
    // Without onResult the reply, its status and a missing network are all ignored.
    virtual void sendHTTPRequest(const QString &sRequest, ResultCallback onResult = {}, FailureCallback onFailure = {}) = 0;
    // A request without callbacks that must get out although the session's channels may close
    // right after it (the logout): it goes on an HTTP channel of its own to the address, which
    // lives until the request has ended. Its reply and every failure are ignored. It needs
    // nothing of the application.
    virtual void sendDetachedHTTPRequest(const QString &sUrl, const QString &sRequest);
    virtual void sendInteractiveRequest(const QString &sRequest) = 0;
    virtual void sendBroadcastRequest(const QString &sRequest) = 0;
    // An empty I/O-error callback leaves the communicator's own (the synthetic message -103).
    virtual void initiateSocketCH(const SocketEndpoints &endpoints, SocketCallback onConnect, SocketCallback onIOError,
                                  SocketCallback onBroadcastConnect, SocketCallback onBroadcastIOError) = 0;
    virtual void setInteractiveLogin(bool bLoggedIn, const QString &sSessionKey) = 0;
    virtual void setBroadCastLogin(bool bLoggedIn, const QString &sSessionKey) = 0;

    // --- The application's session slots ---
    // The current user, or nullptr.
    virtual User *currentUser() const = 0;
    // The user becomes the application's current one; the application owns it from then on.
    virtual void registerUser(User *oUser) = 0;
    virtual void setMessageManager(std::unique_ptr<MessageManager> oMessageManager) = 0;
    // The parsers of the login-reply sections that later subsystems own, or nullptr while none
    // has been provided.
    virtual LoginReplySections *loginReplySections() const = 0;

    // --- Application services ---
    // Starts the download of the addendum notices that the login reply announced.
    virtual void fetchNoticeDetails() = 0;
    // Refreshes the application's links list, after the broker settings were stored.
    virtual void downloadLinks() = 0;
    // The self-closing warning of a triggered alert or administrator message.
    virtual void showTriggeredAlert(const QString &sMessage) = 0;
    // Logout through the application: the logout request when a user is logged on, then the
    // way back to the login screen.
    virtual void sendLogoutRequest() = 0;
};
