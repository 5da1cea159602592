#include "ui/components/ApplicationServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include "common/Constants.h"

ApplicationServices::~ApplicationServices() = default;

void ApplicationServices::initialiseConstants()
{
    Constants::initialise();
}

void ApplicationServices::setCustomizationConstants() {}
void ApplicationServices::setCustomizationImages32() {}
void ApplicationServices::setCustomizationImages48() {}
void ApplicationServices::setCustomizationImages72() {}
void ApplicationServices::setCustomizationImages114() {}
void ApplicationServices::startHttpMonitor() {}

QString ApplicationServices::runtimeVersion() const
{
    return QSysInfo::productType().toUpper() + QLatin1Char(' ') + QSysInfo::productVersion();
}

int ApplicationServices::runtimeDPI() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->physicalDotsPerInch()) : 160;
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

ApplicationServices &ApplicationServices::platform()
{
    static ApplicationServices services;
    return services;
}
