/*
 * Answers density and operating-system questions from three sources in a fixed order: a value
 * pinned by a setter, then an environment variable, then the platform. runtimeDPI ends by sorting
 * the result of screenDPI into a class, so pinning only the raw density to 300 also gives class
 * 320. The setters and getters share one function-local object of overrides.
 */
#include "ui/components/DPITestClass.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <optional>

#include "common/GlobalRegistry.h"

namespace {
// Test hooks only: the platform's answers never change while the application runs.
struct Overrides
{
    int densityClass = 0;
    double screenDpi = 0;
    // Optional rather than a special value, because Other is itself an answer that can be pinned.
    std::optional<DeviceOSFamily> os;
};

// Built on first use, so the registration below can reach it during static initialisation.
Overrides &overrides()
{
    static Overrides values;
    return values;
}

[[maybe_unused]] const bool bJoinedGlobalRegistry = GlobalRegistry::join("DPITestClass overrides", overrides());

// An unset or unreadable variable gives 0, which the caller takes as no answer.
int envInt(const char *name)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : 0;
}
} // namespace

// Each limit lies midway between two classes and belongs to the lower one: 140, between 120 and
// 160, gives 120, while 401 gives 480.
int DPITestClass::densityClassForDpi(double dpi)
{
    if (dpi <= 140)
        return 120;
    if (dpi <= 200)
        return 160;
    if (dpi <= 280)
        return 240;
    if (dpi <= 400)
        return 320;
    if (dpi <= 560)
        return 480;
    return 640;
}

double DPITestClass::platformScreenDPI()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->physicalDotsPerInch() : 160;
}

int DPITestClass::runtimeDPI()
{
    if (overrides().densityClass > 0)
        return overrides().densityClass;
    if (const int fromEnv = envInt("TAVIX_DENSITY_CLASS"); fromEnv > 0)
        return fromEnv;
    return densityClassForDpi(screenDPI());
}

double DPITestClass::screenDPI()
{
    if (overrides().screenDpi > 0)
        return overrides().screenDpi;
    if (const double fromEnv = qEnvironmentVariable("TAVIX_SCREEN_DPI").toDouble(); fromEnv > 0)
        return fromEnv;
    return platformScreenDPI();
}

DeviceOSFamily DPITestClass::deviceOS()
{
    if (overrides().os)
        return *overrides().os;
    const QString fromEnv = qEnvironmentVariable("TAVIX_DEVICE_OS").toLower();
    const QString product = fromEnv.isEmpty() ? QSysInfo::productType() : fromEnv;
    if (product == QLatin1String("ios"))
        return DeviceOSFamily::IOS;
    if (product == QLatin1String("android"))
        return DeviceOSFamily::Android;
    return DeviceOSFamily::Other;
}

void DPITestClass::setRuntimeDPI(int densityClass)
{
    overrides().densityClass = densityClass;
}

void DPITestClass::setScreenDPI(double dpi)
{
    overrides().screenDpi = dpi;
}

void DPITestClass::setDeviceOS(DeviceOSFamily os)
{
    overrides().os = os;
}

void DPITestClass::resetOverrides()
{
    overrides() = Overrides{};
}
