#pragma once

#include <QString>
#include <QStringView>

// The build's edition, a build setting (define TAVIX_EDITION as a text), and the look it takes.
#ifndef TAVIX_EDITION
#define TAVIX_EDITION "TAVIX"
#endif

enum class ThemeLook { Default, Vorn, Tarsk };

class Edition
{
public:
    Edition() = delete;

    static inline const QString C_S_EDITION_TAVIX = QStringLiteral("TAVIX");
    static inline const QString C_S_EDITION_VORN = QStringLiteral("VORN");
    static inline const QString C_S_EDITION_TARSK = QStringLiteral("TARSK");

    static QString buildCode() { return QStringLiteral(TAVIX_EDITION); }

    static ThemeLook lookOf(QStringView editionCode)
    {
        if (editionCode == C_S_EDITION_VORN)
            return ThemeLook::Vorn;
        if (editionCode == C_S_EDITION_TARSK)
            return ThemeLook::Tarsk;
        return ThemeLook::Default;
    }

    static ThemeLook buildLook() { return lookOf(buildCode()); }
    static bool isBlue(ThemeLook look) { return look != ThemeLook::Default; }
};
