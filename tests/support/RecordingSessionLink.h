/*
 * Stands in for the application behind the session objects: calls that would reach the network or
 * the screen are appended to public lists, and callbacks are kept for the test to fire. It also
 * owns the user and the message manager handed to it, so their lifetime ends with the link.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "bl/user/LoginReplySections.h"
#include "bl/user/MessageManager.h"
#include "bl/user/SessionLink.h"
#include "bl/user/User.h"

namespace standin {

// A session link that records what the session objects ask of the application and answers
// nothing by itself. Tests read the records and call the stored socket callbacks.
class RecordingSessionLink : public SessionLink
{
public:
    // One request as handed over, on whichever channel; the single list keeps the order across
    // channels.
    struct Sent
    {
        enum Channel
        {
            Http,
            Interactive,
            Broadcast
        } channel;
        QString text;
        // True when at least one of the two callbacks was given; detached and socket requests
        // leave it false.
        bool bWithCallbacks = false;
    };
    struct SocketInitiation
    {
        SocketEndpoints endpoints;
        SocketCallback onConnect, onIOError, onBroadcastConnect, onBroadcastIOError;
    };

    // The message manager goes before the user, and both go while the records are still alive, so
    // calls they make back into the link can still be recorded. During the user's destruction
    // currentUser() already gives nullptr.
    ~RecordingSessionLink() override
    {
        oMessageManager.reset();
        oUser.reset();
    }

    void replaceCommunicator(const QString &sUrl) override
    {
        events.append(QStringLiteral("replaceCommunicator ") + sUrl);
        bHasCommunicator = true;
    }
    // Logs only when no communicator exists yet: two calls in a row leave one event, and a call
    // after replaceCommunicator leaves none.
    void ensureCommunicator(const QString &sUrl) override
    {
        if (!bHasCommunicator)
            events.append(QStringLiteral("createCommunicator ") + sUrl);
        bHasCommunicator = true;
    }
    void sendHTTPRequest(const QString &sRequest, ResultCallback onResult, FailureCallback onFailure) override
    {
        // The callbacks must be tested before the moves below empty them. Only the latest pair is
        // kept, so a test has to fire or copy it before the next request with callbacks overwrites
        // it.
        sent.append({Sent::Http, sRequest, bool(onResult) || bool(onFailure)});
        lastResult = std::move(onResult);
        lastFailure = std::move(onFailure);
    }
    void sendDetachedHTTPRequest(const QString &sUrl, const QString &sRequest) override
    {
        sent.append({Sent::Http, sRequest, false});
        // Holds detached requests only, so its indexes do not line up with those of `sent`.
        detachedUrls.append(sUrl);
    }
    void sendInteractiveRequest(const QString &sRequest) override { sent.append({Sent::Interactive, sRequest}); }
    void sendBroadcastRequest(const QString &sRequest) override { sent.append({Sent::Broadcast, sRequest}); }
    void initiateSocketCH(const SocketEndpoints &endpoints, SocketCallback onConnect, SocketCallback onIOError,
                          SocketCallback onBroadcastConnect, SocketCallback onBroadcastIOError) override
    {
        // Thrown before the append, so a failed initiation leaves no entry in `initiations`.
        if (bFailSocketInitiation)
            throw std::runtime_error("channels cannot be opened");
        initiations.append({endpoints, std::move(onConnect), std::move(onIOError), std::move(onBroadcastConnect),
                            std::move(onBroadcastIOError)});
    }
    void setInteractiveLogin(bool bLoggedIn, const QString &sKey) override
    {
        events.append(QStringLiteral("setInteractiveLogin %1 %2").arg(bLoggedIn).arg(sKey));
    }
    void setBroadCastLogin(bool bLoggedIn, const QString &sKey) override
    {
        events.append(QStringLiteral("setBroadCastLogin %1 %2").arg(bLoggedIn).arg(sKey));
    }

    User *currentUser() const override { return oUser.get(); }
    // Takes ownership; a user registered earlier is destroyed.
    void registerUser(User *user) override { oUser.reset(user); }
    void setMessageManager(std::unique_ptr<MessageManager> manager) override { oMessageManager = std::move(manager); }
    LoginReplySections *loginReplySections() const override { return sections; }

    void fetchNoticeDetails() override { events.append(QStringLiteral("fetchNoticeDetails")); }
    void downloadLinks() override { events.append(QStringLiteral("downloadLinks")); }
    void showTriggeredAlert(const QString &sMessage) override { alerts.append(sMessage); }
    // The recorded text differs from the method's name, so tests must look for
    // "applicationLogout".
    void sendLogoutRequest() override { events.append(QStringLiteral("applicationLogout")); }

    // The requests sent with the message code, by the value of their tag 64.
    QList<Sent> sentWithCode(const QString &sCode) const
    {
        QList<Sent> matching;
        for (const Sent &request : sent) {
            const QStringList fields = request.text.split(QLatin1Char('|'));
            for (const QString &field : fields) {
                // The whole field is compared, so code 12 does not match "64=121". The break keeps
                // a request from being listed twice.
                if (field == QStringLiteral("64=") + sCode) {
                    matching.append(request);
                    break;
                }
            }
        }
        return matching;
    }

    QList<Sent> sent;
    QList<SocketInitiation> initiations;
    QStringList events;
    QStringList alerts;
    QStringList detachedUrls;
    ResultCallback lastResult;
    FailureCallback lastFailure;
    bool bHasCommunicator = false;
    bool bFailSocketInitiation = false;
    // Not owned: whoever sets it must keep it alive while the link is in use. Null until then.
    LoginReplySections *sections = nullptr;
    std::unique_ptr<User> oUser;
    std::unique_ptr<MessageManager> oMessageManager;
};

} // namespace standin
