// Screenshot scene of the broker-settings view.
#include "SceneRegistry.h"

TAVIX_SCENES(table)
{
    for (const SceneDensity &d : SceneRegistry::densities())
        table.push_back({QStringLiteral("shell_registersetting") + d.suffix(),
                         QStringLiteral("qrc:/Tavix/ui/setting/RegisterSetting.qml"), ThemeLook::Default,
                         d.densityClass, d.dpi, d.size, {}, {}});
}
