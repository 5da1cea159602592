#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "bl/trading/Market.h"
#include "common/InstalledLink.h"

class OrderListManager;

// What the order submission, the books and the market status need of the running session: the
// logged-in user's values, the communicator's two ways out, the order book and the market-status
// table, and the application's popups and session end. The application's form reads the
// application object each time it is asked, so a callback that runs after the session ended
// finds no user and no book.
class TradingSession : public InstalledLink<TradingSession>
{
public:
    using ResultCallback = std::function<void(const QString &)>;
    using FailureCallback = std::function<void()>;

    virtual ~TradingSession() = default;

    virtual bool isLoggedIn() const = 0;
    virtual int getLoginMode() const = 0;
    virtual bool isIntractivePortConnect() const = 0;
    virtual bool getHttpConnectivity() const = 0;
    virtual QString getUserCode() const = 0;
    virtual QString getQJToken() const = 0;
    virtual QString getQJProfileDBConString() const = 0;
    virtual QString getQJTransactionDBConString() const = 0;
    virtual QString getOMConString() const = 0;
    virtual QString getOrderDetailsMessage() const = 0;
    virtual OrderListManager *orderBook() const = 0;
    // None without an application.
    virtual std::optional<MarketStatusTable> marketStatus() = 0;

    virtual void sendHTTPRequest(const QString &sRequest, ResultCallback onResult, FailureCallback onIOError) = 0;
    virtual void sendInteractiveRequest(const QString &sRequest) = 0;

    virtual void sessionExpired() = 0;
    virtual void handleHTTPException(int iCode) = 0;
    virtual void displayInfoPopup(const QString &sMessage) = 0;
    virtual void displayWarningPopup(const QString &sMessage) = 0;
    virtual void ShowTriggeredAlert(const QString &sText) = 0;

    // The session that answers through the installed one (the application's) at each call; while
    // none is installed nobody is logged in, there is no book and no table, and nothing is sent
    // or shown.
    static TradingSession &application();
};
