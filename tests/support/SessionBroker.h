#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "support/BrokerStandIn.h"
#include "support/LoginReplyFixture.h"

namespace standin {

// The broker stand-in scripted for whole sessions: its web server answers the login 101 with the
// login reply of `loginReply`, whose endpoint row points at the two socket stand-ins; the
// interactive socket answers the socket login 255 and the broadcast socket the broadcast login
// 101. Everything else gets no scripted answer (the web server answers "0"). Every request is
// recorded by the server that received it.
class SessionBroker : public BrokerStandIn
{
public:
    explicit SessionBroker(QObject *parent = nullptr);

    // Listens on free loopback ports and scripts the three servers.
    bool start();

    // The reply the web server gives to a login; its endpoints are set at each login.
    LoginReplyFixture loginReply;
    // The status of the socket-login replies.
    QString socketLoginStatus = QStringLiteral("10000");
    // A port to give for the interactive socket instead of the stand-in's, e.g. one nothing
    // listens on.
    std::optional<int> iInteractivePortOverride;
    // The keep-alive period of the broker's settings, in milliseconds.
    int iKeepAlivePeriod = 200;

    // The web-server requests with the message code, as deciphered texts.
    QStringList webRequests(const QString &sCode);
    // The requests of one socket stand-in with the message code.
    static QStringList socketRequests(const FrameSocketStandIn &server, const QString &sCode);

private:
    QString loginReplyText();
};

} // namespace standin
