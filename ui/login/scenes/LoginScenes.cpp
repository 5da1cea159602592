// Screenshot scene of the login view.
#include "SceneRegistry.h"

TAVIX_SCENES(table)
{
    for (const SceneDensity &d : SceneRegistry::densities())
        table.push_back({QStringLiteral("shell_login") + d.suffix(), QStringLiteral("qrc:/Tavix/ui/login/Login.qml"),
                         ThemeLook::Default, d.densityClass, d.dpi, d.size, {}, {}});
}
