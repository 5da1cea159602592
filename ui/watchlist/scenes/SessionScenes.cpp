// Screenshot scenes of the market-watch screen: its main menu open, its reports menu, and a tool
// of the reports menu in the report pane.
#include "SceneRegistry.h"
#include "ui/indices/scenes/IndexSelectionScenes.h"

#include <QMetaObject>

#include "common/Constants.h"
#include "ui/components/BaseViewCB.h"

namespace {

// Every optional row of the main menu shown.
void fullMenuSettings()
{
    // These are shared statics, not properties of a view, so the function needs no view and can
    // run as part of a scene's setup.
    Constants::C_S_TAVIX_PELMO_URL = QStringLiteral("https://pelmo.example/");
    Constants::C_S_FUND_MGMT = QStringLiteral("Funds Transfer");
    Constants::C_S_TRANSFER_FUND = QStringLiteral("transfer");
    Constants::C_V_DP_ALLOWED_MOBILE = true;
    Constants::C_S_DP_GATEWAY = QStringLiteral("DP Gateway");
    // The two SSO switches are strings holding "1", unlike the plain bool C_V_DP_ALLOWED_MOBILE
    // above.
    Constants::C_S_SSO_MENU_ALLOWED = QStringLiteral("1");
    Constants::C_S_SSO1_ALLOWED = QStringLiteral("1");
    Constants::C_S_SSO_MENU_TITLE = QStringLiteral("My Accounts");
}

// Builds a scene step that sizes the view, then invokes the named methods on it in the order
// given, each with one empty argument.
std::function<void(QQuickItem *)> calling(std::initializer_list<const char *> methods)
{
    // The array behind an initializer_list does not outlive the call, while the lambda runs later.
    // The vector is captured by value, and the pointers in it stay valid because the callers pass
    // string literals.
    const std::vector<const char *> steps(methods);
    return withView("ui/watchlist/MarketWatch.qml", [steps](TavixCB &, QQuickItem *view) {
        // The menu's metrics of the pictured screen, not of the machine's.
        if (auto *base = qobject_cast<BaseViewCB *>(view)) {
            base->setScreenSize(view->size().toSize());
            base->onCreationComplete();
        }
        for (const char *method : steps) {
            // The lookup is by name at run time, so a renamed handler still compiles and shows up
            // only as this message; the remaining steps run regardless. The empty QVariant fills
            // the single untyped parameter of a QML function.
            if (!QMetaObject::invokeMethod(view, method, Q_ARG(QVariant, QVariant())))
                std::fprintf(stderr, "scene: cannot call %s on the market watch\n", method);
        }
    });
}

} // namespace

TAVIX_SCENES(table)
{
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            table.push_back({QStringLiteral("marketwatch_mainmenu") + theme, viewSceneFile(), look, d.densityClass, d.dpi,
                             d.size,
                             [] {
                                 // The table entry takes one setup callable, so the lambda joins
                                 // both steps. The reports scenes below pass storeChosenIndices
                                 // alone, as they don't need the optional main menu rows.
                                 storeChosenIndices();
                                 fullMenuSettings();
                             },
                             calling({"menuButton_clickHandler"})});
            table.push_back({QStringLiteral("marketwatch_reportsmenu") + theme, viewSceneFile(), look, d.densityClass, d.dpi,
                             d.size, &storeChosenIndices, calling({"btnReports_clickHandler"})});
        }
        // Sits outside the look loop, so it is added once per density with the default look, and
        // "_default" is written into the name. The reports handler comes first, then the one for
        // the calculator.
        table.push_back({QStringLiteral("marketwatch_optioncalculator_default") + d.suffix(), viewSceneFile(),
                         ThemeLook::Default, d.densityClass, d.dpi, d.size, &storeChosenIndices,
                         calling({"btnReports_clickHandler", "btnOptionCalculator_clickHandler"})});
    }
}
