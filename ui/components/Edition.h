#pragma once

#include <QString>
#include <QStringView>

#include "common/Constants.h"

// The look that an edition takes: the Vorn and Tarsk editions have the two blue themes, every
// other edition the default one.
enum class ThemeLook
{
    Default,
    Vorn,
    Tarsk
};

class Edition
{
public:
    Edition() = delete;

    static QString buildCode() { return Constants::C_S_EDITION_CODE; }

    static ThemeLook lookOf(QStringView editionCode)
    {
        if (editionCode == Constants::CLIENT_VORN)
            return ThemeLook::Vorn;
        if (editionCode == Constants::CLIENT_TARSK)
            return ThemeLook::Tarsk;
        return ThemeLook::Default;
    }

    static ThemeLook buildLook() { return lookOf(buildCode()); }
    static bool isBlue(ThemeLook look) { return look != ThemeLook::Default; }
};
