#pragma once

#include <QString>
#include <functional>

// What the application object asks of the logged-in user when a session ends, when notices are
// fetched and when keep-alive starts. The session's user class implements it.
class ApplicationUser
{
public:
    virtual ~ApplicationUser() = default;

    virtual bool isLogonSuccess() const = 0;
    // VAL_MODE_LITE (1) or VAL_MODE_STREAMING (2).
    virtual int getLoginMode() const = 0;
    // Sends the logout request (108) without callbacks; nothing waits for its reply.
    virtual void sendLogoutRequest() = 0;
    // Sends the notices request (-64); the result receives the reply text.
    virtual void getNoticeDetails(std::function<void(const QString &)> onResult, std::function<void()> onFailure) = 0;
};
