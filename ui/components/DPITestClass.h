#pragma once

#include <QString>

// The operating-system families that the style sheet and the view base tell apart.
enum class DeviceOSFamily
{
    Android,
    IOS,
    Other
};

// The density provider. runtimeDPI answers the platform's density class (120, 160, 240, 320,
// 480 or 640); screenDPI the raw dots per inch that pictures and sizes are picked by.
// Tests and screenshots pin any of the three answers, by setter or by the environment
// variables TAVIX_DENSITY_CLASS, TAVIX_SCREEN_DPI and TAVIX_DEVICE_OS ("ios", "android", "other").
class DPITestClass
{
public:
    DPITestClass() = delete;

    static int runtimeDPI();
    // Unrounded: the picture and size thresholds compare the density as the platform reports it.
    static double screenDPI();
    static DeviceOSFamily deviceOS();

    // 0 (or DeviceOSFamily overrides reset by resetOverrides) returns to the platform's answer.
    static void setRuntimeDPI(int densityClass);
    static void setScreenDPI(double dpi);
    static void setDeviceOS(DeviceOSFamily os);
    static void resetOverrides();

    // The density class of a raw density, by the platform's bucket limits.
    static int densityClassForDpi(double dpi);

private:
    static double platformScreenDPI();
};
