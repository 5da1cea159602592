#pragma once

#include "ui/components/Edition.h"

// The edition colour theme: writes the style names, colours, colour pairs, flags and the login
// title of the build's theme into Constants, once, before any view exists.
class Customization
{
public:
    Customization() = delete;

    static void setCustomizationConstants();
    // The writer of one theme; the build's edition picks which one setCustomizationConstants runs.
    static void writeTheme(ThemeLook look);
    // The theme that the globals now hold, as the look-dependent controls read it.
    static ThemeLook writtenLook();
};
