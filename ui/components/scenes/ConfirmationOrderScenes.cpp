// Screenshot scenes of the order confirmation, opened over the login view with an ADX order.
#include "SceneRegistry.h"

#include "app/TavixCB.h"

// Adds two scenes for each density, one per look. The name joins the theme and the density's
// suffix, as in "confirmationorder_vorn" plus suffix, so the names differ as long as the suffixes
// do.
TAVIX_SCENES(table)
{
    const QString overLogin = sceneFile("ui/components/scenes/ShellPopupScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme = look == ThemeLook::Vorn ? QStringLiteral("vorn") : QStringLiteral("default");
            // The empty braces fill the place where the kit's menu scenes pass their settings
            // function; this scene needs no settings of its own.
            table.push_back({QStringLiteral("confirmationorder_") + theme + d.suffix(),
                             overLogin,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             withApplication([](TavixCB &app) {
                                 // The record is plain text and nothing here is calculated: 100 at
                                 // 12.500 makes 1250.000, while Value is given as 1260.000.
                                 const QVariantMap record{{"Side", "BUY"},       {"ScripDescription", "EMAAR PROPERTIES EQ"},
                                                          {"Qty", "100"},        {"Price", "12.500"},
                                                          {"Value", "1260.000"}, {"Type", "RL"},
                                                          {"Validity", "DAY"},   {"Fill", "AT BEST"}};
                                 // Both callbacks are empty, since the scene only opens the popup.
                                 app.displayOrderConfirmation(
                                     record, [] {}, [] {});
                             })});
        }
    }
}
