#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <optional>

#include "support/BrokerStandIn.h"
#include "support/ChartServerStandIn.h"
#include "support/ConversionDesk.h"
#include "support/IndexDesk.h"
#include "support/LoginReplyFixture.h"
#include "support/NewsPageStandIn.h"
#include "support/OrderDesk.h"

namespace standin {

// The broker stand-in scripted for whole sessions: its web server answers the login 101 with the
// login reply of `loginReply`, whose endpoint row points at the two socket stand-ins; the
// interactive socket answers the socket login 255 and the broadcast socket the broadcast login
// 101 (a login that carries a new password, tag 69, is answered with `passwordChangeStatus`).
// Answers queued for a message code come first, in order: login replies for 101 and the force
// logoff 257, any reply for other codes (-86, -32, -38, -39, ...); then the standing replies of
// `webReplies`; everything else gets "0". Every request is recorded by the server that received it.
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
    // The login status of a login with a new password: 10006 logs on, 10013 (the new password
    // repeats an old one) refuses.
    QString passwordChangeStatus = QStringLiteral("10006");

    // One answer to the next web-server request with the code: a login reply (its endpoints set
    // when it is sent) or any scripted reply.
    void queueLoginReply(const QString &sCode, const LoginReplyFixture &reply) { queuedLogins[sCode].push_back(reply); }
    void queueWebReply(const QString &sCode, const ScriptedReply &reply) { queuedReplies[sCode].push_back(reply); }
    // Enciphered text, as the web server answers.
    void queueWebReply(const QString &sCode, const QString &sText)
    {
        queueWebReply(sCode, ScriptedReply::enciphered(sText));
    }
    // Every web-server request with one of these codes is dropped unanswered, however often the
    // network layer sends it again (how often it does depends on its connections' state).
    QSet<QString> droppedWebCodes;

    // The web-server requests with the message code, as deciphered texts.
    QStringList webRequests(const QString &sCode);
    // The requests of one socket stand-in with the message code.
    static QStringList socketRequests(const FrameSocketStandIn &server, const QString &sCode);

    // --- Enciphered socket frames: when set, the socket logins hand this key over (tag 394) and
    // each socket sends in its logged-in form after its login reply. Set the frame form of both
    // socket stand-ins (and the client's globals) before the login.
    std::optional<QByteArray> sessionKey;
    void setSocketFormat(const FrameFormat &format);

    // --- Streams. A touchline start (206, operation 1) subscribes its entries ("1=<seg>$7=<token>")
    // on the socket that received it; every `iStreamPeriod` ms that socket gets one 209 with a
    // record per subscribed entry, joined by "#", until a stop (operation 2) removes them. A
    // best-five start (127) gets one 128 and one 155, an index start (1002) one 222. In Lite mode
    // the web server answers each such start once: 209, 128 or 222.
    struct Subscription
    {
        int iOperation = 0; // 1 start, 2 stop
        QString sTokenList;
        bool bBroadcastSocket = false;
    };
    QList<Subscription> touchlineSubscriptions;
    int iStreamPeriod = 60;
    // When set, a socket's new connection starts without subscriptions, as a trading server's
    // does; by default they outlive the connection that made them.
    bool bSubscriptionsPerConnection = false;
    // Entries subscribed now on one socket.
    QStringList subscribedEntries(const FrameSocketStandIn &server) const;
    // One 209 record of an entry (quote with the best levels, then the "11=1" bid and "11=2" ask
    // levels); `iTick` moves the prices.
    static QString touchlineRecord(const QString &sEntry, int iTick);
    static QString touchlineMessage(const QStringList &aEntries, int iTick);
    static QString bestFiveReply(const QString &sSegment, const QString &sToken);
    static QString tradeExecutionRange(const QString &sSegment, const QString &sToken);
    static QString indexValue(const QString &sIndexToken);
    // A market-status message 110 pushed now on the interactive socket.
    void pushMarketStatus(const QString &sMessage);
    // Any message pushed now on the broadcast socket.
    void pushBroadcast(const QString &sMessage);
    // The news-history page, served from start().
    NewsPageStandIn newsPage;
    // Messages in the frame form the socket stand-in sends (plain frames carry their length).
    static QStringList forServer(const FrameSocketStandIn &server, QStringList aMessages);

    // --- Web server. The lookup (125) pages through `lookupRecords` (record-form texts,
    // `iLookupPageSize` a page): "39=<page>|40=<pages>|36=<n>|" and the records. The other
    // instrument requests and the market-status request answer from `webReplies` by code
    // (-13, -11, -12, -54, -47, -55).
    QStringList lookupRecords;
    int iLookupPageSize = 2;
    QHash<QString, QString> webReplies;
    // The chart server under the web server's host.
    ChartServerStandIn chartServer;
    // The profile save (-15) answers "0^^" and the saved row (the request's profile fields, a new
    // profile under "S<n>"); "1" when the version fields are not where they belong. The remove
    // (-14) answers "0".
    QString savedProfileReply(const QString &sRequest);
    int iSavedProfiles = 0;
    static QString lookupPage(const QStringList &aRecords, int iPageSize, int iPage);

    // --- Orders: the 121 by either channel, its pushed events and the downloads -23 and -24.
    OrderDesk orderDesk;
    // --- Position conversions 250 on the interactive socket, and trade pushes.
    ConversionDesk conversionDesk;
    // --- Index subscriptions 1002 of either channel and their 222 answers.
    IndexDesk indexDesk;

private:
    QString loginReplyText(LoginReplyFixture &reply);
    QString passwordChangeLoginText();
    std::optional<ScriptedReply> queuedFor(const QString &sText);
    QString socketLoginReply(const QString &sText, FrameSocketStandIn &server);
    QStringList subscriptionAnswer(FrameSocketStandIn &server, const QString &sRequest);
    std::optional<QString> webAnswer(const QString &sRequest);
    void streamTick();

    QHash<const FrameSocketStandIn *, QStringList> subscribed;
    // The connection (by its count) that made each socket's subscriptions.
    QHash<const FrameSocketStandIn *, int> subscribedOn;
    QStringList &subscriptionsOf(const FrameSocketStandIn &server);
    QTimer streamTimer;
    int iTick = 0;

    QHash<QString, std::deque<LoginReplyFixture>> queuedLogins;
    QHash<QString, std::deque<ScriptedReply>> queuedReplies;
};

} // namespace standin
