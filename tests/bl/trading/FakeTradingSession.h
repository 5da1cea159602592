/*
 * Stands in for a live session so that tests decide when and how each web request ends. A sent
 * request joins a queue with its two callbacks, and nothing runs until the test answers or fails
 * the oldest one. Interactive requests, popups, alerts, HTTP errors and session expiries are only
 * recorded, in public members that a test reads afterwards. The login mode and connection flags
 * are public too and are read afresh on each call.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "bl/trading/OrderListManager.h"
#include "bl/trading/TradingSession.h"
#include "common/Constants.h"

// A session whose web requests wait until the test answers them, and which records what the
// application would have shown.
class FakeTradingSession : public TradingSession
{
public:
    struct PendingRequest
    {
        QString sText;
        ResultCallback onResult;
        FailureCallback onIOError;
    };

    bool isLoggedIn() const override { return true; }
    int getLoginMode() const override { return iLoginMode; }
    bool isIntractivePortConnect() const override { return bSocketLoggedIn; }
    bool getHttpConnectivity() const override { return bNetwork; }
    QString getUserCode() const override { return QStringLiteral("UC7"); }
    QString getQJToken() const override { return QStringLiteral("TOKEN"); }
    QString getQJProfileDBConString() const override { return QStringLiteral("PCON"); }
    QString getQJTransactionDBConString() const override { return QStringLiteral("TCON"); }
    QString getOMConString() const override { return QStringLiteral("OMCON"); }
    QString getOrderDetailsMessage() const override { return sOrderDetailsMessage; }
    // Null until startBook() has run; the session keeps ownership.
    OrderListManager *orderBook() const override { return book.get(); }
    std::optional<MarketStatusTable> marketStatus() override { return std::nullopt; }

    void sendHTTPRequest(const QString &sRequest, ResultCallback onResult, FailureCallback onIOError) override
    {
        // Appending here and taking from the front keeps the requests in the order they were sent.
        http.push_back({sRequest, std::move(onResult), std::move(onIOError)});
    }
    void sendInteractiveRequest(const QString &sRequest) override { interactive.append(sRequest); }
    void sessionExpired() override { ++iSessionsExpired; }
    void handleHTTPException(int iCode) override { httpExceptions.append(iCode); }
    void displayInfoPopup(const QString &sMessage) override { popups.append(sMessage); }
    void displayWarningPopup(const QString &sMessage) override { warnings.append(sMessage); }
    void ShowTriggeredAlert(const QString &sText) override { alerts.append(sText); }

    // The manager is made after the mode is set, as the login does.
    OrderListManager &startBook()
    {
        // A second call replaces the book and destroys the earlier one, so references from an
        // earlier call must not be used again.
        book = std::make_unique<OrderListManager>(*this);
        return *book;
    }
    // Answers the oldest request still waiting.
    void answer(const QString &sReply)
    {
        // The request leaves the queue before its callback runs. A callback may therefore send
        // another request, which joins the end of the queue and waits for its own answer.
        PendingRequest request = takeFirst();
        request.onResult(sReply);
    }
    void failIO()
    {
        PendingRequest request = takeFirst();
        request.onIOError();
    }

    int iLoginMode = Constants::VAL_MODE_STREAMING;
    bool bSocketLoggedIn = true;
    bool bNetwork = true;
    QString sOrderDetailsMessage = QStringLiteral("Thank you");
    std::unique_ptr<OrderListManager> book;
    std::vector<PendingRequest> http;
    QStringList interactive;
    QStringList popups;
    QStringList warnings;
    QStringList alerts;
    QList<int> httpExceptions;
    int iSessionsExpired = 0;

private:
    PendingRequest takeFirst()
    {
        // Needs at least one waiting request, since front() of an empty vector is undefined; a
        // test that is unsure checks http first.
        PendingRequest request = std::move(http.front());
        http.erase(http.begin());
        return request;
    }
};
