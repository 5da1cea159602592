#include "skins/Theme.h"

#include <cmath>

#include "ui/components/DPITestClass.h"

Theme::Theme(QObject *parent) : Theme(DPITestClass::runtimeDPI(), parent) {}

Theme::Theme(int densityClass, QObject *parent) : QObject(parent), m_densityClass(densityClass) {}

int Theme::dp(double length) const
{
    return int(std::lround(length * density()));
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
