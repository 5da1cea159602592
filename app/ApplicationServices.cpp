#include "app/ApplicationServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QScopeGuard>
#include <QSysInfo>

#include <stdexcept>

#include "app/TavixCB.h"
#include "bl/trading/ReportsBL.h"
#include "common/Constants.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/Communicator.h"
#include "ui/components/Customization.h"
#include "ui/components/CustomizationImages.h"
#include "ui/components/DPITestClass.h"

ApplicationServices::~ApplicationServices() = default;

void ApplicationServices::initialiseConstants()
{
    Constants::initialise();
}

void ApplicationServices::setCustomizationConstants()
{
    Customization::setCustomizationConstants();
}

void ApplicationServices::setCustomizationImages32()
{
    CustomizationImages32::setCustomizationImages32();
}

void ApplicationServices::setCustomizationImages48()
{
    CustomizationImages48::setCustomizationImages48();
}

void ApplicationServices::setCustomizationImages72()
{
    CustomizationImages72::setCustomizationImages72();
}

void ApplicationServices::setCustomizationImages114()
{
    CustomizationImages114::setCustomizationImages114();
}

void ApplicationServices::startHttpMonitor()
{
    // Its first answer comes over the network, long after the first frame: the probe's set-up
    // (TLS back-end, proxy and name look-up) need not delay that frame.
    runAfterFirstFrame([] { Communicator::startHttpMonitor(); });
}

QString ApplicationServices::runtimeVersion() const
{
    return QSysInfo::productType().toUpper() + QLatin1Char(' ') + QSysInfo::productVersion();
}

const EditionDetails *ApplicationServices::edition() const
{
    return EditionTable::currentEdition();
}

int ApplicationServices::runtimeDPI() const
{
    return DPITestClass::runtimeDPI();
}

void ApplicationServices::setStageAspectRatio(const QString &) {}

void ApplicationServices::quitApplication()
{
    QCoreApplication::quit();
}

bool ApplicationServices::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void ApplicationServices::closeConnection(TavixCB &app)
{
    if (!app.Comm)
        return;
    // Let go after the current event: the session may be ending inside one of the
    // communicator's own callbacks (an expired reply on its channel).
    std::shared_ptr<Communicator> oComm = std::move(app.Comm);
    const auto release = qScopeGuard([&oComm] { Communicator::releaseLater(std::move(oComm)); });
    oComm->closeConnection();
}

void ApplicationServices::sendLinksRequest(TavixCB &app, std::function<void(const QString &)> onReply,
                                           std::function<void()> onFailure)
{
    // The reply may come after the application object has gone (at exit).
    const QPointer<TavixCB> application(&app);
    auto guardedReply = [application, onReply = std::move(onReply)](const QString &sReply) {
        if (application && onReply)
            onReply(sReply);
    };
    auto guardedFailure = [application, onFailure] {
        if (application && onFailure)
            onFailure();
    };
    try {
        ReportsBL::getLinksValues(std::move(guardedReply), std::move(guardedFailure));
    } catch (const std::logic_error &) {
        // No application object to hold a communicator: the links stay as they are.
        if (onFailure)
            onFailure();
    }
}

void ApplicationServices::sendKeepAliveRequest(TavixCB &app)
{
    if (!app.Comm) {
        Utilities::writeTrace(lcUi(), QStringLiteral("ApplicationServices"), QStringLiteral("sendKeepAliveRequest"),
                              QStringLiteral("no communicator"));
        return;
    }
    app.Comm->sendKeepAliveRequest();
}

ApplicationServices &ApplicationServices::platform()
{
    static ApplicationServices services;
    return services;
}
