#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "support/HttpStandIn.h"

namespace standin {

// One step of what the desk does with an order request, in the order the steps are scripted.
struct DeskStep
{
    enum Kind
    {
        Acknowledge,  // 123; with a reason, the request is refused (tag 19)
        Respond,      // 122 with the order as the desk holds it
        Reject1300,   // 122 refusing a modification or cancellation (456 = 1300)
        Trade,        // 124 filling `iQuantity`
        RespondTrade, // 122 whose totals hold a fill of `iQuantity`, then that fill's 124
        RepeatTrade,  // the last 124 of the order once more
        StopLoss,     // 150: the stop-loss order became a limit order
        Hold,         // what follows waits for the next interactive socket login
    };
    Kind kind = Acknowledge;
    int iQuantity = 0;
    QString sReason;

    static DeskStep ack() { return {Acknowledge, 0, {}}; }
    static DeskStep refuse(const QString &sReason) { return {Acknowledge, 0, sReason}; }
    static DeskStep respond() { return {Respond, 0, {}}; }
    static DeskStep reject1300() { return {Reject1300, 0, {}}; }
    static DeskStep trade(int iQuantity) { return {Trade, iQuantity, {}}; }
    static DeskStep respondTrade(int iQuantity) { return {RespondTrade, iQuantity, {}}; }
    static DeskStep repeatTrade() { return {RepeatTrade, 0, {}}; }
    static DeskStep stopLoss() { return {StopLoss, 0, {}}; }
    static DeskStep hold() { return {Hold, 0, {}}; }
};

// An order as the desk's book holds it, with the wire codes of the request.
struct DeskOrder
{
    QString sGatewayOrderNo;
    QString sExchangeOrderNo;
    int iClientOrderNo = 0;
    QString sInstrument; // the instrument fields of the request, as a record's
    int iSegment = 0;
    int iSide = 0;
    int iQuantity = 0;
    int iDisclosed = 0;
    QString sPrice;
    QString sTrigger;
    int iOrderType = 0;
    int iValidity = 0;
    QString sDays;
    QString sProduct;
    int iTraded = 0;
    int iStatus = 0;
    QString sReason;
    qint64 iOrderTime = 0;
    QStringList trades; // its trade records, oldest first

    int pending() const { return iQuantity - iTraded; }
};

// The broker's order desk behind the web server and the interactive socket. It takes each order
// request 121, books it under the next gateway number ("GW90001" on, exchange number "EX90001" on) and runs
// the next queued script (or the default: acknowledge, then respond), changing its book step by
// step and pushing the messages 123, 122, 124 and 150 on the interactive socket. Pushes that find
// no logged-in socket, or follow a Hold, wait for the next socket login and go then, in order.
// The web server answers a 121 with the next queued answer ("0" when none); only an answer "0",
// or a drop scripted as taken, books the order. The downloads -23 and -24 get the standing
// records (the login reply's) and then the desk's own.
class OrderDesk
{
public:
    // Sends messages on the interactive socket; false when no client is logged in there.
    using Push = std::function<bool(const QStringList &)>;

    struct WebAnswer
    {
        ScriptedReply reply;
        bool bTaken = false; // the desk books the order all the same (a drop after arrival)
    };

    void setPush(Push push) { this->push = std::move(push); }

    // The script of the next order request; later requests take later scripts.
    void queueScript(const QList<DeskStep> &aSteps) { scripts.push_back(aSteps); }
    // The next order request on the interactive socket is read, then the socket is closed; the
    // desk books it (its messages wait for the next socket login) or loses it.
    void queueSocketClose(bool bKept) { socketCloses.push_back(bKept); }
    // True once after an order request that a queued close follows; the broker closes then.
    bool takeCloseRequest() { return std::exchange(bClosePending, false); }
    // The web server's answer to the next order request that comes by HTTP.
    void queueWebAnswer(const WebAnswer &answer) { webAnswers.push_back(answer); }
    void queueWebAnswer(const QString &sText) { queueWebAnswer({ScriptedReply::enciphered(sText), false}); }

    // The web server's answer to a 121, -23 or -24 (the standing records are the login reply's);
    // none for other requests.
    std::optional<ScriptedReply> answerWeb(const QString &sRequest, const QStringList &aStandingOrders,
                                           const QStringList &aStandingTrades);
    // True when the socket request was an order request, which the desk took.
    bool takeSocketRequest(const QString &sRequest);
    // The interactive socket logged in: held messages go out.
    void socketLoggedIn();
    // Runs steps on a booked order now, as the answer to a request of `iRequestType` taken earlier
    // (a fill that comes a while after its order); false when no order has the gateway number.
    bool runSteps(const QString &sGatewayOrderNo, const QList<DeskStep> &aSteps, int iRequestType = 1);
    // The booked order of a gateway number, for a broker that changes it between requests (a market
    // order given the price it fills at); null when there is none.
    DeskOrder *bookedOrder(const QString &sGatewayOrderNo) { return orderFor(sGatewayOrderNo); }

    QString orderBookReply(const QStringList &aStandingOrders) const;
    QString tradeBookReply(const QStringList &aStandingTrades) const;

    const QList<DeskOrder> &orders() const { return book; }
    const DeskOrder *order(const QString &sGatewayOrderNo) const;
    // Every order request received, by either channel, as received.
    const QStringList &requests() const { return received; }
    // Every message pushed so far, in the order it went.
    const QStringList &pushed() const { return sent; }
    qsizetype heldCount() const { return qsizetype(held.size()); }
    int tradeCount() const;

private:
    void take(const QString &sRequest);
    void run(DeskOrder &order, int iRequestType, const std::optional<DeskOrder> &modified, const QList<DeskStep> &aSteps);
    void send(const QStringList &aMessages, bool bHoldAll);
    QString fill(DeskOrder &order, int iQuantity);
    QString record(const DeskOrder &order) const;
    DeskOrder *orderFor(const QString &sGatewayOrderNo);

    Push push;
    std::deque<QList<DeskStep>> scripts;
    std::deque<WebAnswer> webAnswers;
    std::deque<bool> socketCloses;
    bool bClosePending = false;
    QList<DeskOrder> book;
    QStringList received;
    QStringList sent;
    std::deque<QString> held;
    int iTrades = 0;
};

} // namespace standin
