#pragma once

#include "bl/trading/TradingSession.h"

// The trading session of the running program. It holds nothing: every answer is read from the
// application object when asked. The user comes from the application's session link; the
// communicator, the session end and the HTTP failures from its application link.
class ApplicationTradingSession final : public TradingSession
{
public:
    static ApplicationTradingSession &instance();

    bool isLoggedIn() const override;
    int getLoginMode() const override;
    bool isIntractivePortConnect() const override;
    bool getHttpConnectivity() const override;
    QString getUserCode() const override;
    QString getQJToken() const override;
    QString getQJProfileDBConString() const override;
    QString getQJTransactionDBConString() const override;
    QString getOMConString() const override;
    QString getOrderDetailsMessage() const override;
    OrderListManager *orderBook() const override;
    std::optional<MarketStatusTable> marketStatus() override;

    void sendHTTPRequest(const QString &sRequest, ResultCallback onResult, FailureCallback onIOError) override;
    void sendInteractiveRequest(const QString &sRequest) override;

    void sessionExpired() override;
    void handleHTTPException(int iCode) override;
    void displayInfoPopup(const QString &sMessage) override;
    void displayWarningPopup(const QString &sMessage) override;
    void ShowTriggeredAlert(const QString &sText) override;

private:
    ApplicationTradingSession() = default;
};
