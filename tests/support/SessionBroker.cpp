#include "support/SessionBroker.h"

namespace standin {

namespace {

bool hasCode(const QString &sText, const QString &sCode)
{
    const QString key = QStringLiteral("64=") + sCode;
    for (const QString &field : sText.split(u'|')) {
        if (field == key)
            return true;
    }
    return false;
}

QString codeOf(const QString &sText)
{
    for (const QString &field : sText.split(u'|')) {
        if (field.startsWith(QStringLiteral("64=")))
            return field.mid(3);
    }
    return QString();
}

} // namespace

SessionBroker::SessionBroker(QObject *parent) : BrokerStandIn(parent) {}

bool SessionBroker::start()
{
    if (!BrokerStandIn::start())
        return false;
    setWebServerResponder([this](const RecordedRequest &request) {
        const QString sText = request.text();
        if (std::optional<ScriptedReply> queued = queuedFor(sText))
            return *queued;
        if (hasCode(sText, QStringLiteral("101")))
            return ScriptedReply::enciphered(loginReplyText(loginReply));
        return ScriptedReply::enciphered(QStringLiteral("0"));
    });
    interactive().setResponder([this](const QString &sRequest) -> QStringList {
        if (hasCode(sRequest, QStringLiteral("255")))
            return {QStringLiteral("64=102|70=%1|19=Socket login|326= 05-03-2014 09:07:03 ").arg(socketLoginStatus)};
        return {};
    });
    broadcast().setResponder([this](const QString &sRequest) -> QStringList {
        if (hasCode(sRequest, QStringLiteral("101")))
            return {QStringLiteral("64=102|70=%1|19=Broadcast login").arg(broadcastLoginStatus)};
        return {};
    });
    return true;
}

QString SessionBroker::loginReplyText(LoginReplyFixture &reply)
{
    reply.endpoints[8] = FrameSocketStandIn::host();
    reply.endpoints[9] = FrameSocketStandIn::host();
    reply.endpoints[10] = QString::number(iInteractivePortOverride.value_or(interactive().port()));
    reply.endpoints[11] = QString::number(broadcast().port());
    return reply.text();
}

std::optional<ScriptedReply> SessionBroker::queuedFor(const QString &sText)
{
    const QString sCode = codeOf(sText);
    if (auto logins = queuedLogins.find(sCode); logins != queuedLogins.end() && !logins->empty()) {
        LoginReplyFixture reply = logins->front();
        logins->pop_front();
        return ScriptedReply::enciphered(loginReplyText(reply));
    }
    if (auto replies = queuedReplies.find(sCode); replies != queuedReplies.end() && !replies->empty()) {
        ScriptedReply reply = replies->front();
        replies->pop_front();
        return reply;
    }
    return std::nullopt;
}

QStringList SessionBroker::webRequests(const QString &sCode)
{
    QStringList texts;
    for (const RecordedRequest &request : http().requestsTo(WebServerPath)) {
        if (hasCode(request.text(), sCode))
            texts.append(request.text());
    }
    return texts;
}

QStringList SessionBroker::socketRequests(const FrameSocketStandIn &server, const QString &sCode)
{
    QStringList texts;
    for (const QString &message : server.messages()) {
        if (hasCode(message, sCode))
            texts.append(message);
    }
    return texts;
}

} // namespace standin
