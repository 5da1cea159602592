#pragma once

#include <QColor>

#include "ui/components/Edition.h"

// The few decisions the skins make: sizes by density, drawings by edition, tinting by colour.
class SkinMetrics
{
public:
    SkinMetrics() = delete;

    // Default height of a popup button: below 240 dpi 35, below 320 dpi 75, otherwise 95.
    static constexpr int popUpsButtonHeight(double dpi) { return dpi < 240 ? 35 : dpi < 320 ? 75 : 95; }

    // The popup chromes and the panel border draw their gradient alternative in the Vorn
    // edition and their solid one in every other edition.
    static bool showsGradientChrome(ThemeLook look) { return look == ThemeLook::Vorn; }
};

// The fill of a popup button: drawn in #282E38 until the chrome colour differs, then recoloured to
// it, and untinted again when the colour returns to #282E38.
class PopUpsButtonTint
{
public:
    static inline const QColor kDefaultFill = QColor(0x28, 0x2E, 0x38);

    // Reads the chrome colour before a drawing; answers the fill to draw.
    QColor fillFor(const QColor &chromeColor)
    {
        if (chromeColor != kDefaultFill || m_tinted)
            m_tinted = chromeColor != kDefaultFill;
        return m_tinted ? chromeColor : kDefaultFill;
    }
    bool isTinted() const { return m_tinted; }

private:
    bool m_tinted = false;
};
