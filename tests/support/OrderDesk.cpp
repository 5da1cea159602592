/*
 * Plays the broker's order desk: a request arrives by web or socket, is parsed into an order, and
 * is booked or matched to a booked one. A list of steps then changes the book and produces the
 * messages for the client. Scripts, web answers and socket closes are queues used up from the
 * front, with defaults when they are empty. Messages that cannot go out wait in order until the
 * next socket login, while the book replies already show their effect.
 */
#include "support/OrderDesk.h"

#include <algorithm>

namespace standin {

namespace {

// Orders booked later are newer: their times (seconds since 1980) grow by a minute.
constexpr qint64 kFirstOrderTime = 1078000000;

// Reads only the first record: "64=121|22=1^^64=5" gives "64=121" and "22=1".
QStringList fieldsOf(const QString &sRequest)
{
    const qsizetype end = sRequest.indexOf(QStringLiteral("^^"));
    return (end < 0 ? sRequest : sRequest.first(end)).split(u'|');
}

// The "=" in the key keeps tag 1 from matching "10=" or "12=". The first match wins, and a missing
// tag gives an empty string, which the callers' toInt turns into 0.
QString valueOf(const QStringList &aFields, const QString &sTag)
{
    const QString key = sTag + u'=';
    for (const QString &field : aFields) {
        if (field.startsWith(key))
            return field.mid(key.size());
    }
    return {};
}

// Compares whole fields, so code "12" does not match "64=121".
bool hasCode(const QString &sRequest, const char *code)
{
    return fieldsOf(sRequest).contains(QStringLiteral("64=") + QLatin1StringView(code));
}

// The instrument fields of an order request as a record carries them: 43 holds the instrument
// name (tag 29 of the request, which is not empty for equities).
QString instrumentOf(const QStringList &aFields)
{
    // Gives ten fields in a fixed order; a tag missing from the request still appears, with an
    // empty value.
    QStringList parts;
    for (const char *tag : {"1", "7", "31", "32", "33", "34", "35", "47", "48"})
        parts << QLatin1StringView(tag) + u'=' + valueOf(aFields, QLatin1StringView(tag));
    parts << QStringLiteral("43=") + valueOf(aFields, QStringLiteral("29"));
    return parts.join(u'|');
}

// A refusal shifts the type by 3: a refused new order (1) is answered as 4, a modification (2) as
// 5, a cancellation (3) as 6.
int responseTypeOf(int iRequestType, bool bRefused)
{
    return bRefused ? iRequestType + 3 : iRequestType;
}

} // namespace

// Returns nullopt for a request that is none of the order book, the trade book or an order,
// leaving the caller to answer it.
std::optional<ScriptedReply> OrderDesk::answerWeb(const QString &sRequest, const QStringList &aStandingOrders,
                                                  const QStringList &aStandingTrades)
{
    if (hasCode(sRequest, "-23"))
        return ScriptedReply::enciphered(orderBookReply(aStandingOrders));
    if (hasCode(sRequest, "-24"))
        return ScriptedReply::enciphered(tradeBookReply(aStandingTrades));
    if (!hasCode(sRequest, "121"))
        return std::nullopt;
    // With no scripted answer the order is taken and the reply is "0".
    WebAnswer answer{ScriptedReply::enciphered(QStringLiteral("0")), true};
    if (!webAnswers.empty()) {
        answer = webAnswers.front();
        webAnswers.pop_front();
    }
    // An order that is not taken is still recorded as received but never reaches the book. take
    // records the request itself, so it is listed once either way.
    if (answer.bTaken)
        take(sRequest);
    else
        received.append(sRequest);
    return answer.reply;
}

// The result tells whether this was an order request, not whether it was booked: a request lost to
// a scripted close also gives true.
bool OrderDesk::takeSocketRequest(const QString &sRequest)
{
    if (!hasCode(sRequest, "121"))
        return false;
    if (socketCloses.empty()) {
        take(sRequest);
        return true;
    }
    // The queued flag decides what the close does to the order: true books it with its messages
    // held, false drops it after recording it.
    const bool bKept = socketCloses.front();
    socketCloses.pop_front();
    bClosePending = true;
    if (!bKept) {
        received.append(sRequest);
        return true;
    }
    // Booked, but nothing reaches the client before it logs in again.
    QList<DeskStep> steps = {DeskStep::ack(), DeskStep::respond()};
    if (!scripts.empty()) {
        steps = scripts.front();
        scripts.pop_front();
    }
    // The hold goes before the script this request would have used, and the result returns to the
    // front of the queue for take to pick up: acknowledge, respond becomes hold, acknowledge,
    // respond.
    steps.prepend(DeskStep::hold());
    scripts.push_front(steps);
    take(sRequest);
    return true;
}

void OrderDesk::take(const QString &sRequest)
{
    received.append(sRequest);
    const QStringList fields = fieldsOf(sRequest);
    const int iRequestType = valueOf(fields, QStringLiteral("22")).toInt();
    QList<DeskStep> steps = {DeskStep::ack(), DeskStep::respond()};
    // The script is used up before the request is examined, so a modification naming an unknown
    // order consumes one too.
    if (!scripts.empty()) {
        steps = scripts.front();
        scripts.pop_front();
    }

    DeskOrder request;
    request.sInstrument = instrumentOf(fields);
    request.iSegment = valueOf(fields, QStringLiteral("1")).toInt();
    request.iSide = valueOf(fields, QStringLiteral("11")).toInt();
    request.iQuantity = valueOf(fields, QStringLiteral("12")).toInt();
    request.iDisclosed = valueOf(fields, QStringLiteral("13")).toInt();
    request.sPrice = valueOf(fields, QStringLiteral("14"));
    request.sTrigger = valueOf(fields, QStringLiteral("15"));
    request.iValidity = valueOf(fields, QStringLiteral("16")).toInt();
    request.sDays = valueOf(fields, QStringLiteral("21"));
    request.iOrderType = valueOf(fields, QStringLiteral("72")).toInt();
    request.sProduct = valueOf(fields, QStringLiteral("368"));
    request.iClientOrderNo = valueOf(fields, QStringLiteral("10")).toInt();

    if (iRequestType == 1) {
        // Numbers follow the size of the book: the first order is GW90001 and EX90001 with time
        // 1078000060, the second GW90002 with 1078000120.
        const qsizetype n = book.size() + 1;
        request.sGatewayOrderNo = QStringLiteral("GW%1").arg(90000 + n);
        request.sExchangeOrderNo = QStringLiteral("EX%1").arg(90000 + n);
        request.iStatus = 5;
        request.iOrderTime = kFirstOrderTime + 60 * n;
        book.append(request);
        run(book.last(), iRequestType, std::nullopt, steps);
        return;
    }
    // Modifications and cancellations name their order by the gateway number in tag 28; an unknown
    // number or another request type produces no message.
    DeskOrder *order = orderFor(valueOf(fields, QStringLiteral("28")));
    if (!order || (iRequestType != 2 && iRequestType != 3))
        return;
    // The change is prepared on a copy and handed to run, so a refusal leaves the booked order's
    // terms as they were.
    DeskOrder modified = *order;
    if (iRequestType == 2) {
        for (auto member : {&DeskOrder::iQuantity, &DeskOrder::iDisclosed, &DeskOrder::iValidity, &DeskOrder::iOrderType})
            modified.*member = request.*member;
        modified.sPrice = request.sPrice;
        modified.sTrigger = request.sTrigger;
        modified.sDays = request.sDays;
        modified.sProduct = request.sProduct;
    } else {
        // A cancellation cuts the quantity to what has traded: 100 ordered with 40 traded becomes
        // 40.
        modified.iStatus = 6;
        modified.iQuantity = modified.iTraded;
    }
    run(*order, iRequestType, modified, steps);
}

// The book changes step by step as the messages are made; only their sending can wait.
void OrderDesk::run(DeskOrder &order, int iRequestType, const std::optional<DeskOrder> &modified,
                    const QList<DeskStep> &aSteps)
{
    QStringList now;
    QStringList later;
    bool bHolding = false;
    bool bRefused = false;
    std::optional<DeskOrder> change = modified;
    // Puts the prepared change into the book at most once, whichever step gets there first; after
    // the reset further calls do nothing.
    const auto apply = [&] {
        if (!change)
            return;
        // A fill may come between the copy and this point, so the live trades and traded quantity
        // are kept across the overwrite, or that fill would vanish.
        const QStringList trades = order.trades;
        const int iTraded = order.iTraded;
        order = *change;
        order.trades = trades;
        order.iTraded = iTraded;
        // A modification that leaves nothing pending completes the order (7), while a cancelled
        // one keeps its 6.
        if (order.iStatus != 6 && order.pending() <= 0)
            order.iStatus = 7;
        change.reset();
    };
    for (const DeskStep &step : aSteps) {
        QString message;
        switch (step.kind) {
        case DeskStep::Hold:
            // Makes no message itself; it diverts those of the steps after it, and nothing in the
            // loop turns it off.
            bHolding = true;
            continue;
        case DeskStep::Acknowledge:
            // A reason means refusal: the change is dropped and later responses carry the refused
            // type. Only a new order takes status 9 and the reason; a refused modification or
            // cancellation leaves the booked order untouched.
            if (!step.sReason.isEmpty()) {
                bRefused = true;
                change.reset();
                if (iRequestType == 1) {
                    order.iStatus = 9;
                    order.sReason = step.sReason;
                }
            } else {
                apply();
            }
            message = QStringLiteral("64=123|23=%1|10=%2|28=%3|19=%4")
                          .arg(iRequestType)
                          .arg(order.iClientOrderNo)
                          .arg(order.sGatewayOrderNo, step.sReason);
            break;
        case DeskStep::Respond:
            // Applied before the record is made, so the response carries the new values even when
            // the script has no acknowledgement.
            if (!bRefused)
                apply();
            message = QStringLiteral("64=122|23=%1|").arg(responseTypeOf(iRequestType, bRefused)) + record(order);
            break;
        case DeskStep::Reject1300:
            // Refuses in the response instead of the acknowledgement, and uses the refused type
            // even if an earlier step accepted the request.
            bRefused = true;
            change.reset();
            message = QStringLiteral("64=122|23=%1|456=1300|").arg(responseTypeOf(iRequestType, true)) + record(order);
            break;
        case DeskStep::Trade:
            message = QStringLiteral("64=124|") + fill(order, step.iQuantity);
            break;
        case DeskStep::RespondTrade: {
            // The fill is booked first so that the response, which goes out before the trade
            // message, already shows the traded quantity.
            const QString trade = fill(order, step.iQuantity);
            (bHolding ? later : now)
                .append(QStringLiteral("64=122|23=%1|").arg(responseTypeOf(iRequestType, bRefused)) + record(order));
            message = QStringLiteral("64=124|") + trade;
            break;
        }
        case DeskStep::RepeatTrade:
            // Sends the last trade again under its old number without booking it, so quantities
            // and the trade count stay the same; with no trade yet the step is skipped.
            if (order.trades.isEmpty())
                continue;
            message = QStringLiteral("64=124|") + order.trades.last();
            break;
        case DeskStep::StopLoss:
            // The booked order changes as well, so later records show type 1 and trigger 0.
            order.iOrderType = 1;
            order.sTrigger = QStringLiteral("0");
            message = QStringLiteral("64=150|28=%1|1=%2|14=%3|18=%4|254=%5|368=%6")
                          .arg(order.sGatewayOrderNo)
                          .arg(order.iSegment)
                          .arg(order.sPrice, order.sExchangeOrderNo)
                          .arg(order.iOrderTime)
                          .arg(order.sProduct);
            break;
        }
        (bHolding ? later : now).append(message);
    }
    // A script without an acknowledgement or response still changes the book, as long as no step
    // refused.
    if (!bRefused)
        apply();
    send(now, false);
    send(later, true);
}

// The trade record of a fill, booked on the order.
QString OrderDesk::fill(DeskOrder &order, int iQuantity)
{
    // Never fills more than is pending: 80 asked with 60 left trades 60.
    iQuantity = std::min(iQuantity, order.pending());
    order.iTraded += iQuantity;
    if (order.pending() == 0)
        order.iStatus = 7;
    // One counter serves all orders, which keeps trade numbers unique and spreads the trade times:
    // T1 is stamped 100001 and one second after its order's time.
    ++iTrades;
    const QString trade = QStringLiteral("25=T%1|28=%2|10=%3|18=%4|%5|11=%6|12=%7|14=%8|368=%9")
                              .arg(iTrades)
                              .arg(order.sGatewayOrderNo)
                              .arg(order.iClientOrderNo)
                              .arg(order.sExchangeOrderNo, order.sInstrument)
                              .arg(order.iSide)
                              .arg(iQuantity)
                              .arg(order.sPrice, order.sProduct) +
                          QStringLiteral("|254=%1|71=2014-03-05 10%2|101=%3")
                              .arg(order.iOrderTime + iTrades)
                              .arg(iTrades, 4, 10, QLatin1Char('0'))
                              .arg(qint64(iQuantity) * order.sPrice.toLongLong());
    order.trades.append(trade);
    return trade;
}

void OrderDesk::send(const QStringList &aMessages, bool bHoldAll)
{
    for (const QString &message : aMessages) {
        // Nothing overtakes what waits already.
        if (bHoldAll || !held.empty() || !push || !push({message})) {
            // One failed push holds the rest too: if the second of three messages fails, the
            // second and third wait and only the first counts as sent.
            held.push_back(message);
            continue;
        }
        sent.append(message);
    }
}

void OrderDesk::socketLoggedIn()
{
    // Emptying held first separates the backlog from anything that is added while it is being
    // pushed.
    std::deque<QString> waiting;
    waiting.swap(held);
    while (!waiting.empty()) {
        if (!push || !push({waiting.front()})) {
            // The unsent remainder returns ahead of newer entries, so the order survives until the
            // next login.
            held.insert(held.begin(), waiting.begin(), waiting.end());
            return;
        }
        sent.append(waiting.front());
        waiting.pop_front();
    }
}

// Runs steps on a booked order without a request from the client, such as a later fill;
// iRequestType only shapes the messages and refusals. Gives false for an unknown number.
bool OrderDesk::runSteps(const QString &sGatewayOrderNo, const QList<DeskStep> &aSteps, int iRequestType)
{
    DeskOrder *order = orderFor(sGatewayOrderNo);
    if (!order)
        return false;
    run(*order, iRequestType, std::nullopt, aSteps);
    return true;
}

QString OrderDesk::record(const DeskOrder &order) const
{
    // The disclosed quantity is capped by what is pending: 50 disclosed with 30 left is reported
    // as 30.
    return QStringLiteral("28=%1|10=%2|18=%3|%4|11=%5|12=%6|250=%7|253=%8|13=%9")
               .arg(order.sGatewayOrderNo)
               .arg(order.iClientOrderNo)
               .arg(order.sExchangeOrderNo, order.sInstrument)
               .arg(order.iSide)
               .arg(order.iQuantity)
               .arg(order.pending())
               .arg(order.iTraded)
               .arg(std::min(order.iDisclosed, order.pending())) +
           QStringLiteral("|14=%1|15=%2|16=%3|21=%4|72=%5|368=%6|20=%7|254=%8|19=%9")
               .arg(order.sPrice, order.sTrigger)
               .arg(order.iValidity)
               .arg(order.sDays)
               .arg(order.iOrderType)
               .arg(order.sProduct)
               .arg(order.iStatus)
               .arg(order.iOrderTime)
               .arg(order.sReason);
}

QString OrderDesk::orderBookReply(const QStringList &aStandingOrders) const
{
    // Standing records come first, then the desk's own in booking order; with neither, the reply
    // is empty.
    QStringList records = aStandingOrders;
    for (const DeskOrder &order : book)
        records.append(record(order));
    return records.join(QStringLiteral("^^"));
}

QString OrderDesk::tradeBookReply(const QStringList &aStandingTrades) const
{
    QStringList records = aStandingTrades;
    // Trades are grouped by order, so they are not necessarily in the sequence they were made.
    for (const DeskOrder &order : book)
        records += order.trades;
    return records.join(QStringLiteral("^^"));
}

DeskOrder *OrderDesk::orderFor(const QString &sGatewayOrderNo)
{
    // The pointer leads into the book and may go stale when another order is added.
    const auto found = std::find_if(book.begin(), book.end(),
                                    [&](const DeskOrder &order) { return order.sGatewayOrderNo == sGatewayOrderNo; });
    return found == book.end() ? nullptr : &*found;
}

const DeskOrder *OrderDesk::order(const QString &sGatewayOrderNo) const
{
    return const_cast<OrderDesk *>(this)->orderFor(sGatewayOrderNo);
}

int OrderDesk::tradeCount() const
{
    // Counts trades booked on the desk's orders; repeated messages and standing trades are not
    // included.
    int n = 0;
    for (const DeskOrder &order : book)
        n += int(order.trades.size());
    return n;
}

} // namespace standin
