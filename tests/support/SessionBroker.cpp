/*
 * Plays the server side of a trading session with one responder for web requests and one for each
 * of the two sockets, which read the broker's members when a request arrives. A web request is
 * offered to the queued replies, the order desk, the login and webAnswer() in that order, and the
 * first answer ends the search. Touchline requests on a socket change its subscription list, and
 * streamTick() sends quotes from these lists on a timer. Messages for a socket with plain frames
 * go through forServer() to get their length.
 */
#include "support/SessionBroker.h"

#include "common/Utilities.h"

namespace standin {

namespace {

// Compares whole fields, so code "-1" does not match a request that carries "64=-13".
bool hasCode(const QString &sText, const QString &sCode)
{
    const QString key = QStringLiteral("64=") + sCode;
    for (const QString &field : sText.split(u'|')) {
        if (field == key)
            return true;
    }
    return false;
}

// Takes the first code field of the text and returns an empty string when there is none.
QString codeOf(const QString &sText)
{
    for (const QString &field : sText.split(u'|')) {
        if (field.startsWith(QLatin1String("64=")))
            return field.mid(3);
    }
    return {};
}

// The "=" belongs to the key, so tag "69" does not match "691=x". A field with an empty value
// still counts as present.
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
    // The market-status row as the market-status messages carry it: BSE cash normal open, AMO
    // closed; NSE cash normal open.
    loginReply.marketStatus = QStringLiteral("1=3|38=1$85=1|38=7$85=2|1=1|38=1$85=1");
    // The reverse of the BSE row in the login reply (normal closed, AMO open), so a test can tell
    // which of the two a screen has taken its status from.
    webReplies.insert(QStringLiteral("-13"), QStringLiteral("1=3|38=1$85=2|38=7$85=1"));
    webReplies.insert(QStringLiteral("-11"), QStringLiteral("Symbol$SBIN|ISIN$INE062A01020|Face Value$1"));
    webReplies.insert(QStringLiteral("-12"), QStringLiteral("Symbol$NIFTY|Expiry$28MAR2013|Lot$50"));
    webReplies.insert(QStringLiteral("-54"), QStringLiteral("1|0|100|200|90|210"));
    webReplies.insert(QStringLiteral("-47"), QStringLiteral("1|0"));
    webReplies.insert(QStringLiteral("-55"), QStringLiteral("0"));
    // The timer is only connected here; it runs from start() on, once the sockets listen.
    connect(&streamTimer, &QTimer::timeout, this, &SessionBroker::streamTick);
    // Standing replies of the password, PTN, notice, timings and membership requests.
    webReplies.insert(QStringLiteral("-33"), QStringLiteral("0"));
    webReplies.insert(QStringLiteral("271"), QStringLiteral("0|Password changed successfully"));
    webReplies.insert(QStringLiteral("-35"), QStringLiteral("0|PTN changed successfully"));
    // Both notices have seven "~" fields. The first has 0 flags with empty texts behind them, the
    // second has 1 flags with the texts filled, so both cases are covered.
    webReplies.insert(QStringLiteral("-64"),
                      QStringLiteral("N1~Risk disclosure~<b>Read</b> this.~0~~0~|"
                                     "N2~Margin rules~New margin rules.~1~You will be logged off.~1~I agree"));
    webReplies.insert(QStringLiteral("-65"), QStringLiteral("0"));
    webReplies.insert(QStringLiteral("-37"),
                      QStringLiteral("NSE$CASH$09:15$15:30$Normal market|BSE$CASH$09:15$15:30$Normal market|"));
    webReplies.insert(QStringLiteral("-34"),
                      QStringLiteral("NSE$CASH$INZ000012345|BSE$CASH$INZ000067890|MCX$COMMODITY$INZ000011111|"));
}

// A status other than 10000 or 10006, or one that is not a number (toInt() gives 0), yields a
// short refusal. Otherwise the text is a full login reply with its status swapped, by default
// "|70=10000|" to "|70=10006|". The swap is made in loginReply itself and undone from the copy, so
// later logins without a new password keep their own status.
QString SessionBroker::passwordChangeLoginText()
{
    const int iStatus = passwordChangeStatus.toInt();
    if (iStatus != 10000 && iStatus != 10006)
        return QStringLiteral("64=102|70=%1|19=New password matches an earlier one").arg(passwordChangeStatus);
    LoginReplyFixture reply = loginReply;
    loginReply.status.replace(QStringLiteral("|70=10000|"), QStringLiteral("|70=%1|").arg(passwordChangeStatus));
    const QString sText = loginReplyText(loginReply);
    loginReply = reply;
    return sText;
}

bool SessionBroker::start()
{
    // The servers have to be up first: the code below hooks into them, and a failed start leaves
    // them unscripted.
    if (!BrokerStandIn::start())
        return false;
    chartServer.attach(http());
    setWebServerResponder([this](const RecordedRequest &request) {
        const QString sText = request.text();
        // Queued and dropped codes come before everything else, so a test can override even the
        // order desk and the login for one request.
        if (std::optional<ScriptedReply> queued = queuedFor(sText))
            return *queued;
        if (std::optional<ScriptedReply> desk = orderDesk.answerWeb(sText, loginReply.orders, loginReply.trades))
            return *desk;
        if (hasCode(sText, QStringLiteral("101")))
            return ScriptedReply::enciphered(hasField(sText, QStringLiteral("69")) ? passwordChangeLoginText()
                                                                                   : loginReplyText(loginReply));
        // An empty string is an answer too, as for a touchline stop; only std::nullopt falls
        // through to the "0" below.
        if (const std::optional<QString> answer = webAnswer(sText))
            return ScriptedReply::enciphered(*answer);
        return ScriptedReply::enciphered(QStringLiteral("0"));
    });
    orderDesk.setPush([this](const QStringList &aMessages) {
        // The result tells the order desk whether there was a client to send to.
        if (!interactive().hasClient())
            return false;
        interactive().sendMessages(forServer(interactive(), aMessages));
        return true;
    });
    interactive().setResponder([this](const QString &sRequest) -> QStringList {
        if (orderDesk.takeSocketRequest(sRequest)) {
            // The close waits for the event loop, so the connection is not torn down while its own
            // request is still being handled.
            if (orderDesk.takeCloseRequest())
                QTimer::singleShot(0, this, [this] { interactive().closeClient(); });
            return {};
        }
        if (std::optional<QStringList> answer = conversionDesk.answerSocket(sRequest))
            return forServer(interactive(), *answer);
        if (hasCode(sRequest, QStringLiteral("255"))) {
            // Deferred, so the order desk learns of the login after this responder has returned
            // the login reply.
            QTimer::singleShot(0, this, [this] { orderDesk.socketLoggedIn(); });
            return {socketLoginReply(
                QStringLiteral("64=102|70=%1|19=Socket login|326= 05-03-2014 09:07:03 ").arg(socketLoginStatus),
                interactive())};
        }
        return subscriptionAnswer(interactive(), sRequest);
    });
    broadcast().setResponder([this](const QString &sRequest) -> QStringList {
        if (hasCode(sRequest, QStringLiteral("101")))
            return {
                socketLoginReply(QStringLiteral("64=102|70=%1|19=Broadcast login").arg(broadcastLoginStatus), broadcast())};
        return subscriptionAnswer(broadcast(), sRequest);
    });
    // pushMarketStatus() sends whatever text it gets on the interactive socket, so it serves for
    // conversion messages as well.
    conversionDesk.setPush([this](const QString &sMessage) { pushMarketStatus(sMessage); });
    newsPage.install(http());
    // The period is read once here; a test has to set iStreamPeriod before start().
    streamTimer.start(iStreamPeriod);
    return true;
}

void SessionBroker::setSocketFormat(const FrameFormat &format)
{
    interactive().setFormat(format);
    broadcast().setFormat(format);
}

QString SessionBroker::socketLoginReply(const QString &sText, FrameSocketStandIn &server)
{
    // Without a session key the frame form does not change at login, and the reply is prepared
    // like other messages.
    if (!sessionKey)
        return forServer(server, {sText}).first();
    // The reply still goes in the pre-login form; what follows uses the session key.
    QTimer::singleShot(0, &server, [&server] {
        FrameFormat format = server.format();
        format.bLoggedIn = true;
        server.setFormat(format);
    });
    // fromLatin1() turns each key byte into one character, so bytes above 127 are kept as they
    // are.
    return sText + QStringLiteral("|394=") + QString::fromLatin1(*sessionKey);
}

namespace {

// Cuts the request at the first "^^"; without one, the whole text is the first row.
QString firstRow(const QString &sRequest)
{
    const qsizetype end = sRequest.indexOf(QStringLiteral("^^"));
    return end < 0 ? sRequest : sRequest.first(end);
}

// A missing tag and an empty value both come back as an empty string, which toInt() turns into 0.
QString valueOf(const QString &sRequest, const QString &sTag)
{
    for (const QString &field : firstRow(sRequest).split(u'|')) {
        if (field.startsWith(sTag + u'='))
            return field.mid(sTag.size() + 1);
    }
    return QString();
}

// The "1=<seg>$7=<token>" entries of a touchline request.
QStringList entriesOf(const QString &sRequest)
{
    QStringList entries;
    // The "$" marks an entry: "64=206|230=1|1=1$7=22" gives the one entry "1=1$7=22".
    for (const QString &field : firstRow(sRequest).split(u'|')) {
        if (field.contains(u'$'))
            entries.append(field);
    }
    return entries;
}

// Splits at "$", which valueOf() does not: for "1=1$7=22" tag "7" gives "22" here, while valueOf()
// sees a single field with tag "1".
QString entryValue(const QString &sEntry, const QString &sTag)
{
    for (const QString &part : sEntry.split(u'$')) {
        if (part.startsWith(sTag + u'='))
            return part.mid(sTag.size() + 1);
    }
    return QString();
}

} // namespace

QStringList SessionBroker::forServer(const FrameSocketStandIn &server, QStringList aMessages)
{
    // Plain frames have no length: a message ends at the next separator or at its own length
    // (tag 65), so each carries one, right after its code.
    if (server.format().bCompression || server.format().bEncryption)
        return aMessages;
    // Expects the code as the first field: "64=209|1=1" becomes "64=209|65=#|1=1" before the
    // length is set. A message without "|" stays as it is.
    for (QString &message : aMessages) {
        const qsizetype codeEnd = message.indexOf(u'|');
        if (codeEnd > 0)
            message = Utilities::setMessageLength(message.insert(codeEnd + 1, QStringLiteral("65=#|")));
    }
    return aMessages;
}

// An operation other than "1", or none, counts as a stop. The return value holds the immediate
// messages for this socket; an empty list sends nothing.
QStringList SessionBroker::subscriptionAnswer(FrameSocketStandIn &server, const QString &sRequest)
{
    const bool bStart = valueOf(sRequest, QStringLiteral("230")) == QStringLiteral("1");
    if (hasCode(sRequest, QStringLiteral("206"))) {
        const QStringList entries = entriesOf(sRequest);
        // Logs the request as received, even if it repeats a start or stops an entry that is not
        // subscribed; the list below holds an entry once.
        touchlineSubscriptions.append({bStart ? 1 : 2, entries.join(u'|'), &server == &broadcast()});
        QStringList &now = subscriptionsOf(server);
        for (const QString &entry : entries) {
            if (bStart && !now.contains(entry))
                now.append(entry);
            else if (!bStart)
                now.removeAll(entry);
        }
        // No direct answer: the first quote comes with the next streamTick().
        return {};
    }
    if (hasCode(sRequest, QStringLiteral("127")) && bStart) {
        const QString sSegment = valueOf(sRequest, QStringLiteral("1"));
        const QString sToken = valueOf(sRequest, QStringLiteral("7"));
        return forServer(server, {bestFiveReply(sSegment, sToken), tradeExecutionRange(sSegment, sToken)});
    }
    if (hasCode(sRequest, QStringLiteral("1002"))) {
        const QString sAnswer = indexDesk.answer(sRequest, false);
        return sAnswer.isEmpty() ? QStringList() : forServer(server, {sAnswer});
    }
    return {};
}

std::optional<QString> SessionBroker::webAnswer(const QString &sRequest)
{
    const bool bStart = valueOf(sRequest, QStringLiteral("230")) == QStringLiteral("1");
    // Lite mode: the interactive channel is this web server; each start is answered once.
    if (hasCode(sRequest, QStringLiteral("206"))) {
        touchlineSubscriptions.append({bStart ? 1 : 2, entriesOf(sRequest).join(u'|'), false});
        // Uses the current tick without advancing it, so two starts within one stream period get
        // the same prices. The entries are not added to the socket lists, so nothing is streamed
        // for them.
        return bStart ? touchlineMessage(entriesOf(sRequest), iTick) : QString();
    }
    if (hasCode(sRequest, QStringLiteral("127")))
        return bStart ? bestFiveReply(valueOf(sRequest, QStringLiteral("1")), valueOf(sRequest, QStringLiteral("7")))
                      : QString();
    if (hasCode(sRequest, QStringLiteral("1002")))
        return indexDesk.answer(sRequest, true);
    // A request without tag 39 gets page 0, the first one.
    if (hasCode(sRequest, QStringLiteral("125")))
        return lookupPage(lookupRecords, iLookupPageSize, valueOf(sRequest, QStringLiteral("39")).toInt());
    if (hasCode(sRequest, QStringLiteral("-15")))
        return savedProfileReply(sRequest);
    // Codes handled above do not reach this loop, so a webReplies entry for 206, 127, 1002, 125 or
    // -15 has no effect; queue a reply for those instead. The hash has no fixed order, which does
    // not matter while a request carries one code.
    for (auto it = webReplies.cbegin(); it != webReplies.cend(); ++it) {
        if (hasCode(sRequest, it.key()))
            return it.value();
    }
    return std::nullopt;
}

QString SessionBroker::savedProfileReply(const QString &sRequest)
{
    // The profile's fields follow the version fields; a new profile ("-1") gets the next server id.
    QStringList fields = sRequest.split(u'|');
    const qsizetype iRemarks = fields.indexOf(QStringLiteral("-141=WITHSSO"));
    if (iRemarks < 0)
        return QStringLiteral("1");
    // Keeps what follows the version fields: "...|-141=WITHSSO|83=-1|x" is answered with
    // "0^^83=S1|x", the next new profile gets S2, and an existing id is returned unchanged.
    fields = fields.mid(iRemarks + 1);
    for (QString &field : fields) {
        if (field == QStringLiteral("83=-1"))
            field = QStringLiteral("83=S%1").arg(++iSavedProfiles);
    }
    return QStringLiteral("0^^") + fields.join(u'|');
}

QString SessionBroker::lookupPage(const QStringList &aRecords, int iPageSize, int iPage)
{
    // Rounds up: 5 records at 2 a page give (5 + 1) / 2 = 3 pages, the last with one record. A
    // page size of 0 gives 0 pages instead of a division by zero.
    const int iPages = iPageSize > 0 ? int((aRecords.size() + iPageSize - 1) / iPageSize) : 0;
    // Pages count from 0. A negative page or one past the end is empty and reports "36=0".
    const QStringList page = iPage >= 0 ? aRecords.mid(qsizetype(iPage) * iPageSize, iPageSize) : QStringList();
    QString sText = QStringLiteral("39=%1|40=%2|36=%3").arg(iPage).arg(iPages).arg(page.size());
    for (const QString &record : page)
        sText += u'|' + record;
    return sText;
}

// Hides entries made on an earlier connection without deleting them; subscriptionsOf() clears them
// at the next touchline request.
QStringList SessionBroker::subscribedEntries(const FrameSocketStandIn &server) const
{
    if (bSubscriptionsPerConnection && subscribedOn.value(&server) != server.connectionCount())
        return {};
    return subscribed.value(&server);
}

// The comparison has to come before the new connection count is stored, or old entries would look
// current. The count is stored even when the flag is off, so the flag can be set later. Use the
// reference before another insert into `subscribed`, which may move its values.
QStringList &SessionBroker::subscriptionsOf(const FrameSocketStandIn &server)
{
    QStringList &entries = subscribed[&server];
    if (bSubscriptionsPerConnection && subscribedOn.value(&server) != server.connectionCount())
        entries.clear();
    subscribedOn[&server] = server.connectionCount();
    return entries;
}

QString SessionBroker::touchlineRecord(const QString &sEntry, int iTick)
{
    const QString sSegment = entryValue(sEntry, QStringLiteral("1"));
    const QString sToken = entryValue(sEntry, QStringLiteral("7"));
    // At tick 3 the price is 250003, the bids are 249998 and 249993, the asks 250008 and 250013.
    // The arg() calls fill the lowest free place number first, so their order must follow %3 to
    // %8.
    const int iPrice = 250000 + iTick;
    // The best levels also as tags 2, 3, 5 and 6, as a quote that fills an order's price carries them.
    return QStringLiteral("1=%1|7=%2|8=%3|9=10|79=%4|2=100|3=%5|5=200|6=%7|11=1|12=100$14=%5|12=90$14=%6|11=2|"
                          "12=200$14=%7|12=80$14=%8")
        .arg(sSegment, sToken)
        .arg(iPrice)
        .arg(1000 + iTick)
        .arg(iPrice - 5)
        .arg(iPrice - 10)
        .arg(iPrice + 5)
        .arg(iPrice + 10);
}

QString SessionBroker::touchlineMessage(const QStringList &aEntries, int iTick)
{
    QStringList records;
    for (const QString &entry : aEntries)
        records.append(touchlineRecord(entry, iTick));
    return QStringLiteral("64=209|") + records.join(u'#');
}

// The levels are fixed and equal those of touchlineRecord() at tick 0.
QString SessionBroker::bestFiveReply(const QString &sSegment, const QString &sToken)
{
    return QStringLiteral("64=128|1=%1|7=%2|9=10|81=500|82=600|11=1|12=100$14=249995|12=90$14=249990"
                          "|11=2|12=200$14=250005|12=80$14=250010")
        .arg(sSegment, sToken);
}

QString SessionBroker::tradeExecutionRange(const QString &sSegment, const QString &sToken)
{
    return QStringLiteral("64=155|1=%1|7=%2|499=2400.00-2600.00").arg(sSegment, sToken);
}

QString SessionBroker::indexValue(const QString &sIndexToken)
{
    return QStringLiteral("64=222|1=-1|7=%1|27=2212345|41=2200000").arg(sIndexToken);
}

void SessionBroker::pushMarketStatus(const QString &sMessage)
{
    interactive().sendMessages(forServer(interactive(), {sMessage}));
}

void SessionBroker::pushBroadcast(const QString &sMessage)
{
    broadcast().sendMessages(forServer(broadcast(), {sMessage}));
}

void SessionBroker::streamTick()
{
    // Counts on even with no subscriber, and both sockets get the same tick, so an entry
    // subscribed on both shows equal prices.
    ++iTick;
    for (FrameSocketStandIn *server : {&interactive(), &broadcast()}) {
        const QStringList entries = subscribedEntries(*server);
        // Without entries touchlineMessage() would give a bare "64=209|", so such a socket is
        // skipped, as is one without a client.
        if (!entries.isEmpty() && server->hasClient())
            server->sendMessages(forServer(*server, {touchlineMessage(entries, iTick)}));
    }
}

// Writes the endpoints into the given fixture just before the text is built, because the ports are
// free ones known only after start(). A changed iInteractivePortOverride therefore applies from
// the next login.
QString SessionBroker::loginReplyText(LoginReplyFixture &reply)
{
    reply.endpoints[8] = FrameSocketStandIn::host();
    reply.endpoints[9] = FrameSocketStandIn::host();
    reply.endpoints[10] = QString::number(iInteractivePortOverride.value_or(interactive().port()));
    reply.endpoints[11] = QString::number(broadcast().port());
    return reply.text();
}

// A dropped code leaves its queued replies untouched. Queued login replies go before other replies
// for the same code, and one queued for 101 also answers a login with a new password.
std::optional<ScriptedReply> SessionBroker::queuedFor(const QString &sText)
{
    const QString sCode = codeOf(sText);
    if (droppedWebCodes.contains(sCode))
        return ScriptedReply::dropped();
    // A used-up queue stays in the hash as an empty deque, hence the empty() check before front().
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
    // Counts requests to the web server path alone; those to other paths of the same HTTP server
    // are left out.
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
