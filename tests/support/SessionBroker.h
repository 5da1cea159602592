#pragma once

#include <QString>
#include <QStringList>

#include <QHash>

#include <deque>
#include <optional>

#include "support/BrokerStandIn.h"
#include "support/LoginReplyFixture.h"

namespace standin {

// The broker stand-in scripted for whole sessions: its web server answers the login 101 with the
// login reply of `loginReply`, whose endpoint row points at the two socket stand-ins; the
// interactive socket answers the socket login 255 and the broadcast socket the broadcast login
// 101. Answers queued for a message code come first, in order: login replies for 101 and the force
// logoff 257, any reply for other codes (-86, -32, -38, -39, ...). Everything else gets no scripted
// answer (the web server answers "0"). Every request is recorded by the server that received it.
class SessionBroker : public BrokerStandIn
{
public:
    explicit SessionBroker(QObject *parent = nullptr);

    // Listens on free loopback ports and scripts the three servers.
    bool start();

    // The reply the web server gives to a login; its endpoints are set at each login.
    LoginReplyFixture loginReply;
    // The status of the interactive socket-login reply, and of the broadcast one.
    QString socketLoginStatus = QStringLiteral("10000");
    QString broadcastLoginStatus = QStringLiteral("10000");
    // A port to give for the interactive socket instead of the stand-in's, e.g. one nothing
    // listens on.
    std::optional<int> iInteractivePortOverride;
    // The keep-alive period of the broker's settings, in milliseconds.
    int iKeepAlivePeriod = 200;

    // One answer to the next web-server request with the code: a login reply (its endpoints set
    // when it is sent) or any scripted reply.
    void queueLoginReply(const QString &sCode, const LoginReplyFixture &reply) { queuedLogins[sCode].push_back(reply); }
    void queueWebReply(const QString &sCode, const ScriptedReply &reply) { queuedReplies[sCode].push_back(reply); }
    // Enciphered text, as the web server answers.
    void queueWebReply(const QString &sCode, const QString &sText) { queueWebReply(sCode, ScriptedReply::enciphered(sText)); }

    // The web-server requests with the message code, as deciphered texts.
    QStringList webRequests(const QString &sCode);
    // The requests of one socket stand-in with the message code.
    static QStringList socketRequests(const FrameSocketStandIn &server, const QString &sCode);

private:
    QString loginReplyText(LoginReplyFixture &reply);
    std::optional<ScriptedReply> queuedFor(const QString &sText);

    QHash<QString, std::deque<LoginReplyFixture>> queuedLogins;
    QHash<QString, std::deque<ScriptedReply>> queuedReplies;
};

} // namespace standin
