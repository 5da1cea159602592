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
        if (field.startsWith(QLatin1String("64=")))
            return field.mid(3);
    }
    return {};
}

bool hasField(const QString &sText, const QString &sTag)
{
    const QString key = sTag + u'=';
    for (const QString &field : sText.split(u'|')) {
        if (field.startsWith(key))
            return true;
    }
    return false;
}

} // namespace

SessionBroker::SessionBroker(QObject *parent) : BrokerStandIn(parent)
{
    replies = {
        {QStringLiteral("-33"), QStringLiteral("0")},
        {QStringLiteral("271"), QStringLiteral("0|Password changed successfully")},
        {QStringLiteral("-35"), QStringLiteral("0|PTN changed successfully")},
        {QStringLiteral("-64"), QStringLiteral("N1~Risk disclosure~<b>Read</b> this.~0~~0~|"
                                               "N2~Margin rules~New margin rules.~1~You will be logged off.~1~I agree")},
        {QStringLiteral("-65"), QStringLiteral("0")},
        {QStringLiteral("-37"), QStringLiteral("NSE$CASH$09:15$15:30$Normal market|BSE$CASH$09:15$15:30$Normal market|")},
        {QStringLiteral("-34"), QStringLiteral("NSE$CASH$INZ000012345|BSE$CASH$INZ000067890|MCX$COMMODITY$INZ000011111|")},
    };
}

QString SessionBroker::replyTo(const QString &sRequest)
{
    const QString sCode = codeOf(sRequest);
    auto queue = queued.find(sCode);
    if (queue != queued.end() && !queue->empty()) {
        const QString sText = queue->front();
        queue->pop_front();
        return sText;
    }
    return replies.value(sCode, QStringLiteral("0"));
}

QString SessionBroker::passwordChangeLoginText()
{
    const int iStatus = passwordChangeStatus.toInt();
    if (iStatus != 10000 && iStatus != 10006)
        return QStringLiteral("64=102|70=%1|19=New password matches an earlier one").arg(passwordChangeStatus);
    LoginReplyFixture reply = loginReply;
    loginReply.status.replace(QStringLiteral("|70=10000|"), QStringLiteral("|70=%1|").arg(passwordChangeStatus));
    const QString sText = loginReplyText();
    loginReply = reply;
    return sText;
}

bool SessionBroker::start()
{
    if (!BrokerStandIn::start())
        return false;
    setWebServerResponder([this](const RecordedRequest &request) {
        const QString sText = request.text();
        if (hasCode(sText, QStringLiteral("101")))
            return ScriptedReply::enciphered(hasField(sText, QStringLiteral("69")) ? passwordChangeLoginText()
                                                                                   : loginReplyText());
        return ScriptedReply::enciphered(replyTo(sText));
    });
    interactive().setResponder([this](const QString &sRequest) -> QStringList {
        if (hasCode(sRequest, QStringLiteral("255")))
            return {QStringLiteral("64=102|70=%1|19=Socket login|326= 05-03-2014 09:07:03 ").arg(socketLoginStatus)};
        return {};
    });
    broadcast().setResponder([this](const QString &sRequest) -> QStringList {
        if (hasCode(sRequest, QStringLiteral("101")))
            return {QStringLiteral("64=102|70=%1|19=Broadcast login").arg(socketLoginStatus)};
        return {};
    });
    return true;
}

QString SessionBroker::loginReplyText()
{
    loginReply.endpoints[8] = FrameSocketStandIn::host();
    loginReply.endpoints[9] = FrameSocketStandIn::host();
    loginReply.endpoints[10] = QString::number(iInteractivePortOverride.value_or(interactive().port()));
    loginReply.endpoints[11] = QString::number(broadcast().port());
    return loginReply.text();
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
