// Screenshot scenes of the time selector, opened over the login view as the order entry screen
// opens it.
#include "SceneRegistry.h"

#include "app/TavixCB.h"

// Adds the scene in two looks for each density, named like "timeselector_default" plus the
// density's suffix. The name test below knows only Vorn, so a third look in the list would also be
// called "default".
TAVIX_SCENES(table)
{
    const QString overLogin = sceneFile("ui/components/scenes/ShellPopupScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme = look == ThemeLook::Vorn ? QStringLiteral("vorn") : QStringLiteral("default");
            table.push_back({QStringLiteral("timeselector_") + theme + d.suffix(),
                             overLogin,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             withApplication([](TavixCB &app) {
                                 // The parts of the time are texts, which keeps the leading zeros
                                 // of "09" and "05". The callback ignores the time it is given.
                                 app.displayTimeSelector(QStringLiteral("09"), QStringLiteral("05"), QStringLiteral("00"),
                                                         [](const QString &) {});
                             })});
        }
    }
}
