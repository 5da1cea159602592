// Screenshot scenes of the market-watch screen as the login leaves it, and of the in-session
// change-password popup.
#include "SceneRegistry.h"

#include "TavixCB.h"

TAVIX_SCENES(table)
{
    const QString overLogin = sceneFile("ui/components/scenes/ShellPopupScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        const QString suffix = QStringLiteral("_default") + d.suffix();
        table.push_back({QStringLiteral("marketwatch") + suffix, viewSceneFile(), ThemeLook::Default, d.densityClass,
                         d.dpi, d.size, {}, withView("ui/trading/MarketWatch.qml")});
        table.push_back({QStringLiteral("changepwdpopup") + suffix, overLogin, ThemeLook::Default, d.densityClass,
                         d.dpi, d.size, {}, withApplication([](TavixCB &app) { app.displayChangePWDPopup(); })});
    }
}
