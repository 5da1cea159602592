// Screenshot scenes of the application object's popups, opened over the login view.
#include "SceneRegistry.h"

#include "app/TavixCB.h"
#include "common/Constants.h"

// These popups are taken in the default look only, so their names carry no theme: "shell_alert"
// plus the density's suffix. Each density gives seven scenes.
TAVIX_SCENES(table)
{
    const QString overLogin = sceneFile("ui/components/scenes/ShellPopupScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        // Captures the density, the table and the file path by reference. That holds because the
        // lambda is called only within the same pass of the loop; the opening function itself is
        // moved into the scene.
        const auto add = [&](const char *name, std::function<void(TavixCB &)> open) {
            table.push_back({QStringLiteral("shell_") + QLatin1String(name) + d.suffix(),
                             overLogin,
                             ThemeLook::Default,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             withApplication(std::move(open))});
        };
        add("alert", [](TavixCB &app) { app.displayPopup(QStringLiteral("Your order has been placed successfully."), 1); });
        // Passes a code instead of a text, so the wording shown comes from the application's own
        // error handling.
        add("alert_error", [](TavixCB &app) { app.handleHTTPException(-102); });
        add("alert_scrollable", [](TavixCB &app) {
            QString terms;
            // Builds a text of fourteen numbered lines, "1. Orders placed..." to "14. Orders
            // placed...", to give the scrollable popup a long content.
            for (int i = 1; i <= 14; ++i)
                terms += QStringLiteral("%1. Orders placed outside market hours are queued and sent when the "
                                        "exchange opens.\n")
                             .arg(i);
            app.displayPopupScrollable(terms, 1);
        });
        add("confirmation", [](TavixCB &app) { app.displayConfirmation(QStringLiteral("Do you want to logout?")); });
        add("confirmation_retry", [](TavixCB &app) {
            // The two empty braces stand in for arguments this scene does not use, so that the
            // button captions after them can be given.
            app.displayConfirmation(Constants::C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS, {}, {},
                                    Constants::C_S_MSGCODES_BTNRETRY_CAPTION, Constants::C_S_MSGCODES_BTNCLOSE_CAPTION);
        });
        add("busy", [](TavixCB &app) { app.displayIndicator(QStringLiteral("Please wait...")); });
        add("triggered_alerts", [](TavixCB &app) {
            app.ShowTriggeredAlert(QStringLiteral("Price alert: NIFTY last traded price >= 22000"));
            app.ShowTriggeredAlert(QStringLiteral("Order 1201 of SBIN fully executed at 812.40"));
        });
    }
}
