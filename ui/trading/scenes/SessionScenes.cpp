// Screenshot scene of the market-watch screen as the login leaves it.
#include "SceneRegistry.h"

TAVIX_SCENES(table)
{
    for (const SceneDensity &d : SceneRegistry::densities()) {
        const QString suffix = QStringLiteral("_default") + d.suffix();
        table.push_back({QStringLiteral("marketwatch") + suffix, viewSceneFile(), ThemeLook::Default, d.densityClass,
                         d.dpi, d.size, {}, withView("ui/trading/MarketWatch.qml")});
    }
}
