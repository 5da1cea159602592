/*
 * Turns a scripted session broker into a live demo with moving prices, filled orders and news.
 * start() loads the broker with data and installs the responders; after that, requests arrive
 * through settingsAnswer, webAnswer and onSocketRequest, while two timers drive streamTick and
 * pushNews. What the demo does not answer itself stays with the session broker. Quotes, depth and
 * market fills read the same walks, so they agree on prices. Orders from either channel meet in
 * takeOrderRequest, which looks them up after the desk has booked them and schedules fillOrder.
 */
#include "DemoBroker.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QSettings>

#include <algorithm>
#include <chrono>
#include <exception>

#include "DemoTables.h"
#include "communication/AES.h"
#include "support/ChartBarsFixture.h"
#include "support/MarketWatchBrokerScript.h"
#include "support/MessageDesk.h"
#include "support/ReportDesk.h"
#include "support/TradeHistoryDesk.h"

namespace demo {

namespace {

using standin::DeskOrder;
using standin::DeskStep;
using standin::ScriptedReply;

// The fields of a request's first row (a web request's trailer follows "^^").
QStringList fieldsOf(const QString &sText)
{
    const qsizetype iEnd = sText.indexOf(QStringLiteral("^^"));
    return (iEnd < 0 ? sText : sText.first(iEnd)).split(u'|');
}

QString valueOf(const QString &sText, const QString &sTag)
{
    // The "=" is part of the key, so tag 7 does not match a field such as "71=5". The first match
    // wins, and a missing tag gives an empty string just as an empty value does.
    const QString sKey = sTag + u'=';
    for (const QString &field : fieldsOf(sText)) {
        if (field.startsWith(sKey))
            return field.mid(sKey.size());
    }
    return QString();
}

QString codeOf(const QString &sText)
{
    return valueOf(sText, QStringLiteral("64"));
}

// A password as the terminal protects it in a field: "|" and "=" travel as characters 17 and 18.
QString unprotected(QString sText)
{
    return sText.replace(QChar(0x11), u'|').replace(QChar(0x12), u'=');
}

// The broker code of a settings request: enciphered while the terminal enciphers its requests.
QString plainBrokerCode(const QString &sCode)
{
    // No value, an empty result and an exception all lead to the code as it was sent, so a code
    // that was never enciphered can still be compared.
    try {
        if (const std::optional<QString> plain = AES::decryptString(sCode); plain && !plain->isEmpty())
            return *plain;
    } catch (const std::exception &) {
        // A key of the wrong length: the code is taken as sent.
    }
    return sCode;
}

QString sideText(int iSide)
{
    return iSide == 1 ? QStringLiteral("BUY") : QStringLiteral("SELL");
}

bool isMarketOrder(int iOrderType)
{
    // Type 4 is in this test and in the stop-loss test below, so in fillOrder such an order both
    // takes the last price and gets the stop-loss step.
    return iOrderType == 2 || iOrderType == 4;
}

bool isStopLossOrder(int iOrderType)
{
    return iOrderType == 3 || iOrderType == 4;
}

QString fillsText(Fills eFills, int iDelayMs)
{
    switch (eFills) {
    case Fills::Full:
        return QStringLiteral("orders fill in full after %1 ms").arg(iDelayMs);
    case Fills::Partial:
        return QStringLiteral("half of each order fills after %1 ms").arg(iDelayMs);
    case Fills::None:
        return QStringLiteral("orders stay open");
    }
    // Reached only by a value outside the enumerators; the switch has no default, which lets a
    // compiler warn when a new enumerator is not handled.
    return QString();
}

} // namespace

// A given seed repeats the same random sequence from run to run; otherwise the steady clock
// supplies one. The timers are only connected here and stay idle until start() sets them going.
DemoBroker::DemoBroker(DemoOptions options, Log log, QObject *parent)
    : QObject(parent), options(std::move(options)), log(std::move(log)),
      random(this->options.seed.value_or(quint32(std::chrono::steady_clock::now().time_since_epoch().count())))
{
    // The parameter with the same name has been moved from, so this->options is the one that holds
    // the instruments. Walks are keyed by token alone: of two instruments with the same token, the
    // first keeps the place.
    for (const DemoInstrument &instrument : this->options.instruments)
        walks.emplace(instrument.iToken, QuoteWalk(instrument));
    for (const DemoTables::Index &index : DemoTables::indices())
        indexWalks.emplace(index.sToken, IndexWalk(index.sToken, index.iValue, index.iClose));
    connect(&streamTimer, &QTimer::timeout, this, &DemoBroker::streamTick);
    connect(&newsTimer, &QTimer::timeout, this, &DemoBroker::pushNews);
}

bool DemoBroker::start()
{
    // The session broker's own stream (one price for every instrument) gives way to the walks.
    broker.iStreamPeriod = 24 * 60 * 60 * 1000;
    DemoTables::shapeLoginReply(broker.loginReply, options.instruments);
    for (const DemoInstrument &instrument : options.instruments)
        broker.lookupRecords.append(instrument.record());
    // webAnswer cuts its own lookup pages with this same size, so both channels page alike.
    broker.iLookupPageSize = 20;
    standin::ReportDesk::install(broker);
    standin::MessageDesk::install(broker);
    standin::TradeHistoryDesk::install(broker);
    // The desk starts with the values of the walks, so an index asked for before the first tick
    // already has its figures.
    for (const auto &[token, walk] : indexWalks)
        broker.indexDesk.values.insert(token, {walk.value(), walk.close()});
    // On failure nothing below has run: no responder is installed and no timer is started.
    if (!broker.start())
        return false;

    standin::HttpStandIn &http = broker.http();
    http.setReply(ProbePath, ScriptedReply::plain(QString()));
    broker.setSettingsResponder([this](const standin::RecordedRequest &request) { return settingsAnswer(request); });
    // Fetched before webAnswer is installed further down, because webAnswer passes on to it each
    // request that it does not answer itself.
    sessionWebServer = http.responderFor(standin::BrokerStandIn::WebServerPath);
    // The desk's pushes as the session broker sends them, with the times of now.
    broker.orderDesk.setPush([this](const QStringList &aMessages) {
        standin::FrameSocketStandIn &server = broker.interactive();
        // The result tells the desk whether there was a client to send to; with none connected the
        // messages are not rewritten either, so their times are not fixed yet.
        if (!server.hasClient())
            return false;
        QStringList messages;
        for (const QString &sMessage : aMessages)
            messages << bookTimes.rewrite(sMessage, QDateTime::currentDateTime());
        server.sendMessages(standin::SessionBroker::forServer(server, messages));
        return true;
    });
    broker.setWebServerResponder([this](const standin::RecordedRequest &request) { return webAnswer(request); });

    const QDate today = QDate::currentDate();
    // Minutes since 9:15, held between 30 and 375. At 10:00 this gives 45; before the opening the
    // difference is negative and becomes 30, so the charts still have bars; from 15:30 on it stays
    // at 375.
    const int iMinutesOpen = std::clamp(QTime(9, 15).secsTo(QTime::currentTime()) / 60, 30, 375);
    for (const DemoInstrument &instrument : options.instruments) {
        broker.chartServer.setIntradayBars(
            instrument.iSegment, instrument.iToken,
            standin::ChartBarsFixture::intradayBars(iMinutesOpen, today, instrument.iBasePrice));
        broker.chartServer.setHistoricalBars(
            instrument.iSegment, instrument.iToken,
            standin::ChartBarsFixture::historicalBars(120, today.addDays(-170), instrument.iBasePrice));
    }
    broker.newsPage.stories = DemoTables::newsStories(today);

    watchSocket(broker.interactive(), QStringLiteral("interactive"));
    watchSocket(broker.broadcast(), QStringLiteral("broadcast"));
    // The period in milliseconds is 1000 divided by the rate, with a floor of 20: 4 a second gives
    // 250, while 100 a second would give 10 and is held at 20, or 50 ticks a second. A rate of
    // zero leaves the stream off.
    if (options.iQuotesPerSecond > 0)
        streamTimer.start(std::max(20, 1000 / options.iQuotesPerSecond));
    if (options.iNewsSeconds > 0)
        newsTimer.start(options.iNewsSeconds * 1000);
    return true;
}

QString DemoBroker::settingsUrl() const
{
    return broker.settingsUrl().toString();
}

QString DemoBroker::probeUrl()
{
    return broker.http().url(ProbePath).toString();
}

QStringList DemoBroker::summary()
{
    QStringList symbols;
    for (const DemoInstrument &instrument : options.instruments)
        symbols << instrument.sSymbol;
    return {
        QStringLiteral("Tavix demo broker"),
        QStringLiteral("  settings page       %1 (broker code %2)").arg(settingsUrl(), options.sBrokerCode),
        QStringLiteral("  web server          %1").arg(broker.webServerUrl().toString()),
        QStringLiteral("  interactive socket  %1:%2")
            .arg(standin::FrameSocketStandIn::host())
            .arg(broker.interactive().port()),
        QStringLiteral("  broadcast socket    %1:%2")
            .arg(standin::FrameSocketStandIn::host())
            .arg(broker.broadcast().port()),
        QStringLiteral("  reachability probe  %1").arg(probeUrl()),
        QStringLiteral("  demo user id        %1").arg(options.sUserId),
        QStringLiteral("  demo password       %1").arg(options.sPassword),
        QStringLiteral("  instruments         %1").arg(symbols.join(QStringLiteral(", "))),
        QStringLiteral("  quotes              %1 a second per instrument").arg(options.iQuotesPerSecond),
        QStringLiteral("  fills               %1").arg(fillsText(options.eFills, options.iFillDelayMs)),
    };
}

bool DemoBroker::writeConfig(const QString &sDir)
{
    // mkpath also succeeds when the directory already exists, so the method can be run again on
    // the same place.
    if (!QDir().mkpath(sDir))
        return false;
    QSettings config(QDir(sDir).filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
    config.setValue(QStringLiteral("SettingsUrl"), settingsUrl());
    config.setValue(QStringLiteral("BrokerCode"), options.sBrokerCode);
    config.setValue(QStringLiteral("C_V_HTTP_MONITOR_URL"), probeUrl());
    // setValue may only change the settings in memory; sync writes them out, so that the status
    // checked next includes errors in writing the file.
    config.sync();
    return config.status() == QSettings::NoError;
}

// ---------------------------------------------------------------- settings page and web server

ScriptedReply DemoBroker::settingsAnswer(const standin::RecordedRequest &request) const
{
    const QString sText = request.text();
    const QString sCode = plainBrokerCode(valueOf(sText, QStringLiteral("BrokerCode")));
    // The answer to an unknown broker code; a matching code replaces it with the full settings.
    QString sReply = QStringLiteral("1");
    if (sCode == options.sBrokerCode) {
        log(QStringLiteral("settings sent for broker code %1").arg(sCode));
        sReply = DemoTables::settingsReply(broker.webServerUrl().toString(), broker.newsPage.configuredUrl().toString())
                     .join(u'|');
    } else {
        log(QStringLiteral("settings refused: unknown broker code %1").arg(sCode));
    }
    // The answer goes the way the request came.
    return request.decryptedBody ? ScriptedReply::enciphered(sReply) : ScriptedReply::plain(sReply);
}

// Branches that return answer from the demo's own data. An accepted login, a logout, an order, a
// request to stop quotes or depth, and a depth request for an unknown instrument all run on to the
// session broker at the end.
ScriptedReply DemoBroker::webAnswer(const standin::RecordedRequest &request)
{
    const QString sText = request.text();
    const QString sCode = codeOf(sText);
    const bool bStart = valueOf(sText, QStringLiteral("230")) == QStringLiteral("1");
    if (sCode == QStringLiteral("101")) {
        const QString sUser = valueOf(sText, QStringLiteral("67"));
        // The password is restored to plain characters before the comparison, since one that
        // contains "|" or "=" arrives with substitutes and would not match otherwise.
        if (sUser != options.sUserId || unprotected(valueOf(sText, QStringLiteral("68"))) != options.sPassword) {
            log(QStringLiteral("login refused for user %1").arg(sUser));
            return ScriptedReply::enciphered(DemoTables::refusedLogin());
        }
        // Looked at only after the old password has matched. The new one replaces the option in
        // memory, so the next login needs it and summary() shows it; writeConfig does not store
        // it.
        if (const QString sNew = unprotected(valueOf(sText, QStringLiteral("69"))); !sNew.isEmpty()) {
            options.sPassword = sNew;
            log(QStringLiteral("password of %1 changed").arg(sUser));
        }
        // Stamped before the request is passed on, so that the reply built by the session broker
        // can carry the current time.
        DemoTables::stampLoginReply(broker.loginReply, QDateTime::currentDateTime());
        log(QStringLiteral("login %1").arg(sUser));
    } else if (sCode == QStringLiteral("108")) {
        log(QStringLiteral("logout %1").arg(valueOf(sText, QStringLiteral("67"))));
    } else if (sCode == QStringLiteral("206") && bStart) {
        // Lite mode asks for the quotes each time it refreshes.
        QStringList entries;
        for (const QString &field : fieldsOf(sText)) {
            // Only the instrument entries hold a "$", which tells them from the ordinary tag
            // fields of the request.
            if (field.contains(u'$'))
                entries << field;
        }
        return ScriptedReply::enciphered(quoteMessages(entries));
    } else if (sCode == QStringLiteral("127") && bStart) {
        if (QuoteWalk *walk = walkOf(valueOf(sText, QStringLiteral("1")), valueOf(sText, QStringLiteral("7")))) {
            // One web reply has to carry both parts, so the range's fields from tag 499 on are
            // appended to the depth message. On a socket the two go out as separate messages.
            const QString sRange = walk->rangeMessage();
            return ScriptedReply::enciphered(walk->depthMessage() + sRange.mid(sRange.indexOf(QStringLiteral("|499="))));
        }
    } else if (sCode == QStringLiteral("125")) {
        const QString sTyped = valueOf(sText, QStringLiteral("30")).trimmed();
        QStringList records;
        for (const DemoInstrument &instrument : options.instruments) {
            // Matches the start of the symbol in either case. Empty text is a prefix of every
            // symbol, so it lists all instruments.
            if (instrument.sSymbol.startsWith(sTyped, Qt::CaseInsensitive))
                records << instrument.record();
        }
        return ScriptedReply::enciphered(standin::SessionBroker::lookupPage(records, broker.iLookupPageSize,
                                                                            valueOf(sText, QStringLiteral("39")).toInt()));
    } else if (sCode == QStringLiteral("-11")) {
        // Asked by the mapped segment id: the token alone names the instrument here.
        if (const auto found = walks.find(valueOf(sText, QStringLiteral("7")).toInt()); found != walks.end())
            return ScriptedReply::enciphered(DemoTables::securityInfo(found->second.instrument()));
    }
    // The plain "0" answer applies only when no earlier responder was found; calling an empty
    // std::function would throw.
    ScriptedReply reply = sessionWebServer ? sessionWebServer(request) : ScriptedReply::enciphered(QStringLiteral("0"));
    // These replies pass through the same bookTimes as the desk's pushes, so an order shows one
    // time whether it is pushed or downloaded.
    if (sCode == QStringLiteral("-23") || sCode == QStringLiteral("-24") || sCode == QStringLiteral("121"))
        reply.body = bookTimes.rewriteRecords(QString::fromUtf8(reply.body), QDateTime::currentDateTime()).toUtf8();
    // A Lite order: the desk has booked it while answering.
    if (sCode == QStringLiteral("121"))
        takeOrderRequest(sText);
    return reply;
}

// ---------------------------------------------------------------- trading sockets

void DemoBroker::watchSocket(standin::FrameSocketStandIn &server, const QString &sName)
{
    // Seen before the session broker answers it.
    connect(&server, &standin::FrameSocketStandIn::frameReceived, this,
            [this, &server, sName](const standin::ReceivedFrame &frame) {
                const QString sCode = codeOf(frame.text);
                if (sCode == QStringLiteral("255") || sCode == QStringLiteral("101"))
                    log(QStringLiteral("%1 socket logged in").arg(sName));
                // Runs for every frame, logins included; codes that onSocketRequest does not know
                // fall through it without effect.
                onSocketRequest(server, frame.text);
            });
}

// Only adds to what the session broker does with the same frame. Work that must follow the
// broker's answer goes into a zero-delay timer, which fires once control is back in the event
// loop. Since this object is the timer's context, a pending call is dropped if the object is
// destroyed first.
void DemoBroker::onSocketRequest(standin::FrameSocketStandIn &server, const QString &sRequest)
{
    const QString sCode = codeOf(sRequest);
    const bool bStart = valueOf(sRequest, QStringLiteral("230")) == QStringLiteral("1");
    if (sCode == QStringLiteral("121")) {
        // The desk books it right after this, when the session broker answers.
        QTimer::singleShot(0, this, [this, sRequest] { takeOrderRequest(sRequest); });
    } else if (sCode == QStringLiteral("127")) {
        const QString sSegment = valueOf(sRequest, QStringLiteral("1"));
        const QString sToken = valueOf(sRequest, QStringLiteral("7"));
        // The same "segment|token" form is taken apart again in streamTick, so both places must
        // change together.
        const QString sKey = sSegment + u'|' + sToken;
        if (!bStart) {
            depthWatchers[&server].remove(sKey);
            return;
        }
        // Kept per socket, because depth goes only to the socket that asked for it. Asking twice
        // for an instrument still leaves one entry and so one message per tick.
        depthWatchers[&server].insert(sKey);
        // After the session broker's fixed answer, the instrument's own depth and range.
        QTimer::singleShot(0, this, [this, &server, sSegment, sToken] {
            // The client may have disconnected between the request and this call, so its presence
            // is checked at the moment of sending.
            if (QuoteWalk *walk = walkOf(sSegment, sToken); walk && server.hasClient())
                server.sendMessages(standin::SessionBroker::forServer(server, {walk->depthMessage(), walk->rangeMessage()}));
        });
    } else if (sCode == QStringLiteral("1002")) {
        const QString sToken = valueOf(sRequest, QStringLiteral("Index"));
        if (bStart) {
            // The desk gets the walk's present value at once, ahead of the session broker's
            // answer. indexWalk creates a walk for an unknown token, so any requested index can be
            // streamed.
            const IndexWalk &walk = indexWalk(sToken);
            broker.indexDesk.values.insert(sToken, {walk.value(), walk.close()});
            startedIndices.insert(sToken);
        } else {
            startedIndices.remove(sToken);
        }
    }
}

void DemoBroker::streamTick()
{
    const QString sNow = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // All walks move before anything is sent, so both sockets see the same prices within a tick.
    // They also move with no client connected, so a later login finds prices that have gone on
    // changing.
    for (auto &[token, walk] : walks)
        walk.step(random, sNow);
    for (auto &[token, walk] : indexWalks) {
        walk.step(random);
        broker.indexDesk.values.insert(token, {walk.value(), walk.close()});
    }
    for (standin::FrameSocketStandIn *server : {&broker.interactive(), &broker.broadcast()}) {
        if (!server->hasClient())
            continue;
        QStringList messages;
        for (const QString &sEntry : broker.subscribedEntries(*server)) {
            // An entry has two parts around "$", each with a two-character prefix that is cut off:
            // "1=1$7=22" gives segment "1" and token "22". value() yields an empty string for a
            // missing part, which walkOf then rejects.
            const QStringList parts = sEntry.split(u'$');
            const QString sSegment = parts.value(0).mid(2);
            const QString sToken = parts.value(1).mid(2);
            if (QuoteWalk *walk = walkOf(sSegment, sToken))
                messages << QStringLiteral("64=209|") + walk->touchlineRecord();
        }
        // value() gives an empty set for a socket without watchers and, unlike operator[], adds no
        // entry.
        for (const QString &sKey : depthWatchers.value(server)) {
            const QStringList parts = sKey.split(u'|');
            if (QuoteWalk *walk = walkOf(parts.value(0), parts.value(1)))
                messages << walk->depthMessage();
        }
        if (!messages.isEmpty())
            server->sendMessages(standin::SessionBroker::forServer(*server, messages));
    }
    // Index values go out on one socket only: the broadcast one when it has a client, otherwise
    // the interactive one.
    standin::FrameSocketStandIn &streams = broker.broadcast().hasClient() ? broker.broadcast() : broker.interactive();
    if (!startedIndices.isEmpty() && streams.hasClient()) {
        QStringList messages;
        // as_const keeps the range loop from detaching, and so copying, the shared Qt container.
        for (const QString &sToken : std::as_const(startedIndices))
            messages << indexWalk(sToken).message();
        streams.sendMessages(standin::SessionBroker::forServer(streams, messages));
    }
}

void DemoBroker::pushNews()
{
    // Also guards the modulo below, which would divide by zero on an empty list.
    if (options.instruments.isEmpty())
        return;
    const QStringList headlines = DemoTables::headlines();
    // One counter walks both lists, each with its own length: with 5 headlines and 3 instruments,
    // count 4 takes the headline at index 4 and the instrument at index 1.
    const QString sHeadline = headlines.at(iNextHeadline % headlines.size());
    const DemoInstrument &instrument = options.instruments.at(iNextHeadline % options.instruments.size());
    // Counted before the check for clients, so the news moves on even while nobody is connected.
    ++iNextHeadline;
    if (!broker.broadcast().hasClient() && !broker.interactive().hasClient())
        return;
    standin::MarketWatchBrokerScript(broker).pushNews(QString::number(instrument.iSegment),
                                                      QString::number(instrument.iToken), sHeadline);
}

QString DemoBroker::quoteMessages(const QStringList &aEntries)
{
    QStringList records;
    for (const QString &sEntry : aEntries) {
        const QStringList parts = sEntry.split(u'$');
        if (QuoteWalk *walk = walkOf(parts.value(0).mid(2), parts.value(1).mid(2)))
            records << walk->touchlineRecord();
    }
    // One header serves all records, which are joined by "#". Entries without a walk are left out,
    // and if none has one, only the header is returned.
    return QStringLiteral("64=209|") + records.join(u'#');
}

QuoteWalk *DemoBroker::walkOf(const QString &sSegment, const QString &sToken)
{
    // toInt gives 0 for text that is no number, so the flag is needed to keep such text from
    // finding an instrument with token 0.
    bool bNumber = false;
    const int iToken = sToken.toInt(&bNumber);
    const auto found = walks.find(iToken);
    // The token finds the walk, but the segment has to agree as well; otherwise the caller gets a
    // null pointer and must check for it.
    if (!bNumber || found == walks.end() || QString::number(found->second.instrument().iSegment) != sSegment)
        return nullptr;
    return &found->second;
}

IndexWalk &DemoBroker::indexWalk(const QString &sToken)
{
    auto found = indexWalks.find(sToken);
    // Unlike walkOf this never fails: an unknown token gets a walk of its own, with value and
    // close both starting at 1000000, and later calls find that same walk.
    if (found == indexWalks.end())
        found = indexWalks.emplace(sToken, IndexWalk(sToken, 1000000, 1000000)).first;
    return found->second;
}

// ---------------------------------------------------------------- orders

void DemoBroker::takeOrderRequest(const QString &sRequest)
{
    const int iRequestType = valueOf(sRequest, QStringLiteral("22")).toInt();
    const QList<DeskOrder> &book = broker.orderDesk.orders();
    const DeskOrder *order = nullptr;
    // A new order is looked up by the client's own number, as tag 28 is read only for the other
    // request types. The search runs from the end of the book, so if the number occurs twice, the
    // latest booking is taken.
    if (iRequestType == 1) {
        const int iClientOrderNo = valueOf(sRequest, QStringLiteral("10")).toInt();
        const auto found = std::find_if(book.crbegin(), book.crend(),
                                        [&](const DeskOrder &booked) { return booked.iClientOrderNo == iClientOrderNo; });
        order = found == book.crend() ? nullptr : &*found;
    } else {
        order = broker.orderDesk.order(valueOf(sRequest, QStringLiteral("28")));
    }
    // Without a booked order there is nothing to report or fill, and the request ends here without
    // a log line.
    if (!order)
        return;
    const QuoteWalk *walk = walkOf(QString::number(order->iSegment), valueOf(order->sInstrument, QStringLiteral("7")));
    // An instrument without a walk is logged by its token instead of its symbol.
    const QString sSymbol = walk ? walk->instrument().sSymbol : valueOf(order->sInstrument, QStringLiteral("7"));
    const QString sPrice = isMarketOrder(order->iOrderType) ? QStringLiteral("market")
                                                            : QStringLiteral("at ") + priceText(order->sPrice.toLongLong());
    const QString sGateway = order->sGatewayOrderNo;
    switch (iRequestType) {
    case 1:
        log(QStringLiteral("order %1: %2 %3 %4 %5")
                .arg(sGateway, sideText(order->iSide))
                .arg(order->iQuantity)
                .arg(sSymbol, sPrice));
        break;
    case 2:
        log(QStringLiteral("order %1 modified: %2 %3 %4").arg(sGateway).arg(order->iQuantity).arg(sSymbol, sPrice));
        break;
    case 3:
        log(QStringLiteral("order %1 cancelled").arg(sGateway));
        return;
    default:
        return;
    }
    // The timer captures the order number and not the pointer, since the book may change before it
    // fires. A modification schedules a further fill next to the first one; whichever comes second
    // is sorted out by the checks in fillOrder.
    if (options.eFills != Fills::None)
        QTimer::singleShot(options.iFillDelayMs, this, [this, sGateway] { fillOrder(sGateway); });
}

void DemoBroker::fillOrder(const QString &sGatewayOrderNo)
{
    DeskOrder *order = broker.orderDesk.bookedOrder(sGatewayOrderNo);
    // Cancelled, refused or filled meanwhile: nothing more to fill.
    if (!order || order->iStatus == 6 || order->iStatus == 9 || order->pending() <= 0)
        return;
    // In partial mode an order is filled once only, so a second timer after a modification does
    // not trade half of the remainder.
    if (options.eFills == Fills::Partial && order->iTraded > 0)
        return;
    // Integer halving with a floor of one: 5 pending trade 2, and 1 pending trades 1 instead of 0.
    const int iQuantity = options.eFills == Fills::Partial ? std::max(1, order->pending() / 2) : order->pending();
    const QuoteWalk *walk = walkOf(QString::number(order->iSegment), valueOf(order->sInstrument, QStringLiteral("7")));
    // A market order fills at the last price.
    if (isMarketOrder(order->iOrderType) && walk)
        order->sPrice = QString::number(walk->last());
    QList<DeskStep> steps;
    // The stop-loss step is listed ahead of the trade; other orders get the trade step alone.
    if (isStopLossOrder(order->iOrderType))
        steps << DeskStep::stopLoss();
    steps << DeskStep::respondTrade(iQuantity);
    const QString sSymbol = walk ? walk->instrument().sSymbol : QString();
    // The text is made after a market order has taken the last price, and before the steps run, so
    // the log line needs nothing from the order pointer afterwards.
    const QString sPrice = priceText(order->sPrice.toLongLong());
    if (broker.orderDesk.runSteps(sGatewayOrderNo, steps))
        log(QStringLiteral("order %1 filled: %2 %3 at %4").arg(sGatewayOrderNo).arg(iQuantity).arg(sSymbol, sPrice));
}

} // namespace demo
