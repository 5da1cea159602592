#include "bl/trading/TradingSession.h"

#include <memory>

#include "app/TavixCB.h"
#include "bl/trading/OrderListManager.h"
#include "bl/user/User.h"
#include "communication/Communicator.h"
#include "ui/components/AlertsCB.h"

namespace {

// Holds nothing: every answer is read from the application object when asked.
class ApplicationTradingSession final : public TradingSession
{
public:
    bool isLoggedIn() const override { return user() != nullptr; }
    int getLoginMode() const override
    {
        const User *u = user();
        return u ? u->getLoginMode() : 0;
    }
    bool isIntractivePortConnect() const override
    {
        const User *u = user();
        return u && u->isIntractivePortConnect();
    }
    bool getHttpConnectivity() const override
    {
        const Communicator *comm = communicator();
        return comm && comm->getHttpConnectivity();
    }
    QString getUserCode() const override { return userValue(&User::getUserCode); }
    QString getQJToken() const override { return userValue(&User::getQJToken); }
    QString getQJProfileDBConString() const override { return infoValue(&UserInfo::getQJProfileDBConString); }
    QString getQJTransactionDBConString() const override
    {
        return infoValue(&UserInfo::getQJTransactionDBConString);
    }
    QString getOMConString() const override { return infoValue(&UserInfo::getOMConString); }
    QString getOrderDetailsMessage() const override { return userValue(&User::getOrderDetailsMessage); }
    OrderListManager *orderBook() const override
    {
        TavixCB *app = TavixCB::getInstance();
        return app ? app->oOrderList.get() : nullptr;
    }

    void sendHTTPRequest(const QString &sRequest, ResultCallback onResult, FailureCallback onIOError) override
    {
        if (Communicator *comm = communicator())
            comm->sendHTTPRequest(sRequest, std::move(onResult), std::move(onIOError));
    }
    void sendInteractiveRequest(const QString &sRequest) override
    {
        if (Communicator *comm = communicator())
            comm->sendInteractiveRequest(sRequest);
    }

    void sessionExpired() override
    {
        if (TavixCB *app = TavixCB::getInstance())
            app->sessionExpired();
    }
    void handleHTTPException(int iCode) override
    {
        if (TavixCB *app = TavixCB::getInstance())
            app->handleHTTPException(iCode);
    }
    void displayInfoPopup(const QString &sMessage) override
    {
        if (TavixCB *app = TavixCB::getInstance())
            app->displayPopup(sMessage, AlertsCB::ALERTYPE_INFO);
    }
    void ShowTriggeredAlert(const QString &sText) override
    {
        if (TavixCB *app = TavixCB::getInstance())
            app->ShowTriggeredAlert(sText);
    }

private:
    static User *user()
    {
        TavixCB *app = TavixCB::getInstance();
        return app ? dynamic_cast<User *>(app->user.get()) : nullptr;
    }
    static Communicator *communicator()
    {
        TavixCB *app = TavixCB::getInstance();
        return app ? app->Comm.get() : nullptr;
    }
    static QString userValue(const QString &(User::*getter)() const)
    {
        const User *u = user();
        return u ? (u->*getter)() : QString();
    }
    static QString infoValue(const QString &(UserInfo::*getter)() const)
    {
        const User *u = user();
        return u ? (u->getUserInfo().*getter)() : QString();
    }
};

} // namespace

TradingSession &TradingSession::application()
{
    static ApplicationTradingSession session;
    return session;
}
