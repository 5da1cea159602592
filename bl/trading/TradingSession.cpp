/*
 * Hands out one long-lived TradingSession that keeps no state of its own, so callers can hold a
 * reference to it while the real session comes and goes. The const getters pass through the read()
 * helper, which is given the member to call and the answer to use when no session is installed.
 * The remaining calls test installed() themselves. The object from application() must not itself
 * be installed, because its calls would then lead back to it without end.
 */
#include "bl/trading/TradingSession.h"

namespace {

// Answers through the installed session at each call, so that an object made before the
// application installed its session (or kept after it ended) follows it. Without one: nobody
// logged in, no book, no table, and nothing is sent or shown.
class CurrentSession final : public TradingSession
{
public:
    bool isLoggedIn() const override { return read(&TradingSession::isLoggedIn, false); }
    int getLoginMode() const override { return read(&TradingSession::getLoginMode, 0); }
    bool isIntractivePortConnect() const override { return read(&TradingSession::isIntractivePortConnect, false); }
    bool getHttpConnectivity() const override { return read(&TradingSession::getHttpConnectivity, false); }
    QString getUserCode() const override { return read(&TradingSession::getUserCode, QString()); }
    QString getQJToken() const override { return read(&TradingSession::getQJToken, QString()); }
    QString getQJProfileDBConString() const override { return read(&TradingSession::getQJProfileDBConString, QString()); }
    QString getQJTransactionDBConString() const override
    {
        return read(&TradingSession::getQJTransactionDBConString, QString());
    }
    QString getOMConString() const override { return read(&TradingSession::getOMConString, QString()); }
    QString getOrderDetailsMessage() const override { return read(&TradingSession::getOrderDetailsMessage, QString()); }
    // The cast is needed because read() deduces its type from both arguments, and a bare nullptr
    // would not match the pointer type of the getter.
    OrderListManager *orderBook() const override
    {
        return read(&TradingSession::orderBook, static_cast<OrderListManager *>(nullptr));
    }
    // Not const, so it does not fit the const member pointer that read() takes and makes the same
    // test by hand.
    std::optional<MarketStatusTable> marketStatus() override
    {
        TradingSession *session = installed();
        return session ? session->marketStatus() : std::nullopt;
    }

    // Without a session neither callback runs, so a caller must not count on an answer.
    void sendHTTPRequest(const QString &sRequest, ResultCallback onResult, FailureCallback onIOError) override
    {
        if (TradingSession *session = installed())
            session->sendHTTPRequest(sRequest, std::move(onResult), std::move(onIOError));
    }
    void sendInteractiveRequest(const QString &sRequest) override
    {
        if (TradingSession *session = installed())
            session->sendInteractiveRequest(sRequest);
    }

    void sessionExpired() override
    {
        if (TradingSession *session = installed())
            session->sessionExpired();
    }
    void handleHTTPException(int iCode) override
    {
        if (TradingSession *session = installed())
            session->handleHTTPException(iCode);
    }
    void displayInfoPopup(const QString &sMessage) override
    {
        if (TradingSession *session = installed())
            session->displayInfoPopup(sMessage);
    }
    void displayWarningPopup(const QString &sMessage) override
    {
        if (TradingSession *session = installed())
            session->displayWarningPopup(sMessage);
    }
    void ShowTriggeredAlert(const QString &sText) override
    {
        if (TradingSession *session = installed())
            session->ShowTriggeredAlert(sText);
    }

private:
    // The member pointer names a virtual function, so the call reaches the installed session's own
    // override.
    template <typename T>
    static T read(T (TradingSession::*getter)() const, T none)
    {
        const TradingSession *session = installed();
        return session ? (session->*getter)() : none;
    }
};

} // namespace

TradingSession &TradingSession::application()
{
    // Created on the first call, once even with several threads, and kept until the program ends.
    static CurrentSession current;
    return current;
}
