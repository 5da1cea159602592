#pragma once

#include <QString>

#include <memory>

#include "bl/user/SessionLink.h"

class TavixCB;

// What the parser bodies run inside: one application object with the program's own services
// (except the network monitor), stores in a folder of their own, and a session link that sends
// nothing. Made once per process; the bodies put back what one input left behind.
namespace FuzzSession {

// A link that keeps nothing but the slots the login parse fills.
class QuietLink : public SessionLink
{
public:
    ~QuietLink() override;

    void replaceCommunicator(const QString &) override {}
    void ensureCommunicator(const QString &) override {}
    void sendHTTPRequest(const QString &, ResultCallback, FailureCallback) override {}
    void sendDetachedHTTPRequest(const QString &, const QString &) override {}
    void sendInteractiveRequest(const QString &) override {}
    void sendBroadcastRequest(const QString &) override {}
    void initiateSocketCH(const SocketEndpoints &, SocketCallback, SocketCallback, SocketCallback, SocketCallback) override
    {
        ++iSocketInitiations;
    }
    void setInteractiveLogin(bool, const QString &) override {}
    void setBroadCastLogin(bool, const QString &) override {}

    User *currentUser() const override { return oUser.get(); }
    void registerUser(User *user) override;
    void setMessageManager(std::unique_ptr<MessageManager> manager) override;
    LoginReplySections *loginReplySections() const override;

    void fetchNoticeDetails() override {}
    void downloadLinks() override {}
    void showTriggeredAlert(const QString &) override {}
    void sendLogoutRequest() override {}

    // Drops the user and the message manager of the last input.
    void reset();

    std::unique_ptr<User> oUser;
    std::unique_ptr<MessageManager> oMessageManager;
    int iSocketInitiations = 0;
};

// The application object (made on first use, after a Qt application exists).
TavixCB &application();
QuietLink &link();

// After each input: popups closed, deferred deletions run, the order book and market status of
// the application dropped, the link emptied.
void tidyUp();

} // namespace FuzzSession
