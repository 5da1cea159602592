/*
 * Turns the current look and the density into colours and pixel sizes for QML layouts. Named
 * getters pick a member of one of two palettes through colourOf(). The look is asked of the Skins
 * member at each call, whereas the density class is fixed at construction.
 */
#include "skins/Theme.h"

#include <cmath>

#include "ui/components/DPITestClass.h"

Theme::Theme(QObject *parent) : Theme(DPITestClass::runtimeDPI(), parent) {}

Theme::Theme(int densityClass, QObject *parent) : QObject(parent), m_densityClass(densityClass) {}

int Theme::dp(double length) const
{
    // Halves round away from zero: at 240 dpi, 11 becomes 16.5 and then 17.
    return int(std::lround(length * density()));
}

const Theme::Palette &Theme::palette(bool light)
{
#define TAVIX_THEME_DARK(name, dark, light) dark,
#define TAVIX_THEME_LIGHT(name, dark, light) light,
    // Values are matched to fields by position, which holds because the same list also declares
    // the fields.
    static const Palette darkSurfaces{TAVIX_THEME_COLOURS(TAVIX_THEME_DARK)};
    static const Palette lightSurfaces{TAVIX_THEME_COLOURS(TAVIX_THEME_LIGHT)};
#undef TAVIX_THEME_DARK
#undef TAVIX_THEME_LIGHT
    return light ? lightSurfaces : darkSurfaces;
}

QColor Theme::colourOf(QRgb Palette::*slot) const
{
    // fromRgba() keeps the alpha that the translucent scrims and shades need.
    return QColor::fromRgba(palette(m_skins.blueTheme()).*slot);
}

QColor Theme::viewBackground() const
{
    return m_skins.blueTheme() ? QColor(0xF4, 0xF5, 0xF8) : m_skins.pairColor(QStringLiteral("COLOR_ALT_ARR"), 0);
}

QColor Theme::actionBarText() const
{
    return m_skins.blueTheme() ? blueInk() : textOnDark();
}

QColor Theme::actionBarLine() const
{
    return m_skins.blueTheme() ? blueInk() : lineDark();
}

QColor Theme::listText() const
{
    return m_skins.blueTheme() ? blueInk() : textOnDark();
}

bool Theme::lightChrome() const
{
    return m_skins.blueTheme() && !m_skins.gradientChrome();
}

QColor Theme::chromeTitle() const
{
    return lightChrome() ? blueInk() : textOnDark();
}

QColor Theme::chromeCaption() const
{
    return lightChrome() ? QColor(0x4B, 0x4B, 0x4B) : QColor(0xD8, 0xD8, 0xD8);
}

QColor Theme::chromeButtonText() const
{
    if (lightChrome())
        return QColor(0x15, 0x65, 0xC0);
    // Without a blue theme, popupButtonText() comes from the dark palette.
    return m_skins.blueTheme() ? blueInkLight() : popupButtonText();
}
