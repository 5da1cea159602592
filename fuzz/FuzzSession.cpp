/*
 * Holds the one application and the one link that parser bodies share within a process. The first
 * call of application() sets up Qt, the store folder and the services before building the object
 * on them. After an input, tidyUp() empties both again so that the next input starts without its
 * leftovers.
 */
#include "FuzzSession.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "app/TavixCB.h"
#include "bl/trading/OrderListManager.h"
#include "bl/user/MessageManager.h"
#include "bl/user/User.h"
#include "common/LocalStore.h"
#include "app/ApplicationServices.h"
#include "ui/components/PopupManager.h"

namespace FuzzSession {

namespace {

// The program's services, but the application never probes the network.
class OfflineServices : public ApplicationServices
{
public:
    void startHttpMonitor() override {}
};

void ensureQtApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps referring to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "tavix-fuzz";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives as long as the process
}

} // namespace

QuietLink::~QuietLink()
{
    reset();
}

void QuietLink::registerUser(User *user)
{
    // The link takes ownership, and a user registered earlier is deleted here.
    oUser.reset(user);
}

void QuietLink::setMessageManager(std::unique_ptr<MessageManager> manager)
{
    oMessageManager = std::move(manager);
}

LoginReplySections *QuietLink::loginReplySections() const
{
    return FuzzSession::application().oLoginReplySections.get();
}

void QuietLink::reset()
{
    oMessageManager.reset();
    oUser.reset();
    iSocketInitiations = 0;
}

TavixCB &application()
{
    static TavixCB *app = [] {
        ensureQtApplication();
        static QTemporaryDir stores;
        LocalStore::setDirectoryForTests(stores.path());
        static OfflineServices services;
        return new TavixCB(services); // lives as long as the process
    }();
    return *app;
}

QuietLink &link()
{
    static QuietLink *quiet = new QuietLink; // outlives the application's last use of it
    return *quiet;
}

void tidyUp()
{
    TavixCB &app = application();
    app.popupManager().closeAll();
    app.oOrderList.reset();
    app.hMarketStatus.reset();
    app.alMarketStatus.clear();
    link().reset();
    // Comes last so that deletions deferred by the steps above happen now and do not reach into
    // the next input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace FuzzSession
