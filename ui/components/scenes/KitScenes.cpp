// Screenshot scenes of the UI kit: the view base with its menu open, an open drop-down and the
// date picker, in the themes that differ.
#include "SceneRegistry.h"

#include "common/Constants.h"

namespace {

// Writes to the shared Constants, not to the scene's own state. Nothing here puts the old values
// back, so code that reads them later in the same process finds these until something else sets
// them.
void fullMenuSettings()
{
    Constants::C_S_TAVIX_PELMO_URL = QStringLiteral("https://backoffice.example");
    Constants::C_S_FUND_MGMT = QStringLiteral("Fund Transfer");
    Constants::C_S_TRANSFER_FUND = QStringLiteral("Transfer");
    Constants::C_V_DP_ALLOWED_MOBILE = true;
    Constants::C_S_DP_GATEWAY = QStringLiteral("DP Gateway");
    Constants::C_S_SSO_MENU_ALLOWED = QStringLiteral("1");
    Constants::C_S_SSO1_ALLOWED = QStringLiteral("1");
    Constants::C_S_SSO_MENU_TITLE = QStringLiteral("My Accounts");
}

// The result becomes part of the scene names. A look without its own branch comes out as
// "default", so a new one needs a branch here or its scenes would share names with the default
// theme's.
QString themeName(ThemeLook look)
{
    return look == ThemeLook::Vorn    ? QStringLiteral("vorn")
           : look == ThemeLook::Tarsk ? QStringLiteral("tarsk")
                                      : QStringLiteral("default");
}

} // namespace

TAVIX_SCENES(table)
{
    const QString baseView = sceneFile("ui/components/scenes/BaseViewScene.qml");
    const QString dropdown = sceneFile("ui/components/scenes/DropdownScene.qml");
    const QString datePicker = sceneFile("ui/components/scenes/DatePickerScene.qml");
    // The item and its handler are given as text, so the compiler does not notice when either is
    // renamed in the QML or the class.
    const auto openMenu = [](QQuickItem *root) { invokeOn(root, "view", "menuButton_clickHandler"); };
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn, ThemeLook::Tarsk}) {
            const QString theme = themeName(look) + d.suffix();
            // Added before the Tarsk check below, because the menu is taken in all three looks.
            // Each density thus gives seven scenes: three menus, two drop-downs and two date
            // pickers.
            table.push_back({QStringLiteral("baseview_menu_") + theme, baseView, look, d.densityClass, d.dpi, d.size,
                             fullMenuSettings, openMenu});
            if (look == ThemeLook::Tarsk)
                continue; // the controls look as in the default theme
            // No settings function is passed here; only the menu scenes depend on the values of
            // fullMenuSettings.
            table.push_back({QStringLiteral("dropdown_open_") + theme,
                             dropdown,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { invokeOn(root, "exchangeDropdown", "openList"); }});
            table.push_back({QStringLiteral("datepicker_") + theme,
                             datePicker,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) { invokeOn(root, "fromDate", "show"); }});
        }
    }
}
