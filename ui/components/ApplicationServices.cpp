/*
 * Gathers the application's calls to the platform, the build's constants and the server connection
 * behind one object, which platform() shares. Most methods forward to a single static function or
 * Qt call. The connection methods work on the communicator held by the application object passed
 * in, and sendKeepAliveRequest checks that it exists, since closeConnection leaves it empty.
 */
#include "ui/components/ApplicationServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSysInfo>

#include "TavixCB.h"
#include "common/Constants.h"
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
void ApplicationServices::startHttpMonitor() {}

// Joins the system's name in capitals and its version: "android" and "14" give "ANDROID 14".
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
    // Asks the event loop to end and returns at once, so code after this call still runs.
    QCoreApplication::quit();
}

bool ApplicationServices::openUrl(const QUrl &url)
{
    // True means that the desktop accepted the address, not that the page has loaded.
    return QDesktopServices::openUrl(url);
}

// The links request is traced until the report requests provide it.
void ApplicationServices::closeConnection(TavixCB &app)
{
    // The connection is closed while the communicator still exists, and then the communicator is
    // released. A repeated call finds it empty and does nothing more.
    if (app.Comm)
        app.Comm->closeConnection();
    app.Comm.reset();
}

void ApplicationServices::sendLinksRequest(TavixCB &, std::function<void(const QString &)>, std::function<void()>)
{
    Utilities::writeTrace(QStringLiteral("ApplicationServices"), QStringLiteral("sendLinksRequest"),
                          QStringLiteral("no communicator"));
}

void ApplicationServices::sendKeepAliveRequest(TavixCB &app)
{
    // After closeConnection there is no communicator, so a late keep-alive ends in a trace line
    // instead of a null access.
    if (!app.Comm) {
        Utilities::writeTrace(QStringLiteral("ApplicationServices"), QStringLiteral("sendKeepAliveRequest"),
                              QStringLiteral("no communicator"));
        return;
    }
    app.Comm->sendKeepAliveRequest();
}

ApplicationServices &ApplicationServices::platform()
{
    // Created on the first call and kept until the program ends; callers receive a reference and
    // do not own it.
    static ApplicationServices services;
    return services;
}
