#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>

#include <optional>

#include "support/BrokerStandIn.h"
#include "support/LoginReplyFixture.h"

namespace standin {

// The broker stand-in scripted for whole sessions: its web server answers the login 101 with the
// login reply of `loginReply`, whose endpoint row points at the two socket stand-ins; the
// interactive socket answers the socket login 255 and the broadcast socket the broadcast login
// 101. A login that carries a new password (tag 69) is answered with `passwordChangeStatus`. The
// session's other web-server requests get the reply of their message code: a queued one first,
// then the standing one of `replies`; a code without either gets "0". Every request is recorded
// by the server that received it.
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
    // The login status of a login with a new password: 10006 logs on, 10013 (the new password
    // repeats an old one) refuses.
    QString passwordChangeStatus = QStringLiteral("10006");
    // Standing replies by message code: -33, 271, -35, -64, -65, -37 and -34 have one.
    QHash<QString, QString> replies;
    // One reply for the next request of the code, before the standing one.
    void queueReply(const QString &sCode, const QString &sText) { queued[sCode].push_back(sText); }

    // The web-server requests with the message code, as deciphered texts.
    QStringList webRequests(const QString &sCode);
    // The requests of one socket stand-in with the message code.
    static QStringList socketRequests(const FrameSocketStandIn &server, const QString &sCode);

private:
    QString loginReplyText();
    QString passwordChangeLoginText();
    QString replyTo(const QString &sRequest);

    QHash<QString, std::deque<QString>> queued;
};

} // namespace standin
