// Screenshot scenes of the two calculators: the option calculator with its example typed, on its
// input face and submitted on its result face, and a computed fair value.
#include "SceneRegistry.h"

#include <QEventLoop>
#include <QTimer>
#include <cstdio>

#include "ui/reports/FairValueGCB.h"
#include "ui/reports/OptionCalculatorGCB.h"

namespace {

// The search goes through the whole tree below the root and takes the first match. A scene whose
// layout lacks the pane gets a line on stderr and a null pointer; callers test for it and leave
// the scene as loaded instead of crashing the run.
template <typename Pane>
Pane *paneOf(QQuickItem *root)
{
    Pane *pane = root->findChild<Pane *>();
    if (!pane)
        std::fprintf(stderr, "scene: no %s\n", Pane::staticMetaObject.className());
    return pane;
}

// Both calculator scenes type the same values through this one function, so the result face
// belongs to the inputs shown on the other picture.
void typeExample(OptionCalculatorGCB &pane)
{
    pane.setInputs(QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("30"), QStringLiteral("10"),
                   QStringLiteral("0"), QStringLiteral("30"));
}

// The faces cross-fade on timers; the picture is taken once they have ended.
void waitForFades()
{
    // A nested event loop keeps timers and animations running while this function waits; a plain
    // sleep would block them, and the fade would not advance at all.
    QEventLoop loop;
    // The timer has to be started before exec(), which returns only after quit(). The 400 ms must
    // stay longer than the fades, so lengthen it together with them.
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TAVIX_SCENES(table)
{
    const QString options = sceneFile("ui/reports/scenes/OptionCalculatorScene.qml");
    const QString fairValue = sceneFile("ui/reports/scenes/FairValueScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            // The look and density parts keep the names of the entries apart: the Vorn look gives
            // "optioncalculator_input_vorn" followed by the density's suffix.
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            table.push_back({QStringLiteral("optioncalculator_input") + theme,
                             options,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) {
                                 // The callback captures nothing and gets the scene's root when it
                                 // runs, so it does not depend on the loop variables.
                                 if (auto *pane = paneOf<OptionCalculatorGCB>(root))
                                     typeExample(*pane);
                             }});
            table.push_back({QStringLiteral("optioncalculator_result") + theme,
                             options,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) {
                                 if (auto *pane = paneOf<OptionCalculatorGCB>(root)) {
                                     typeExample(*pane);
                                     // The example has to be typed before the submit, and the wait
                                     // has to follow it, since the submit is what starts the
                                     // change of face.
                                     pane->submit_clickHandler();
                                     waitForFades();
                                 }
                             }});
            table.push_back({QStringLiteral("fairvalue") + theme,
                             fairValue,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             [](QQuickItem *root) {
                                 if (auto *pane = paneOf<FairValueGCB>(root)) {
                                     // The inputs go in before the click handler is called; the
                                     // lambda then returns without waiting for any fade.
                                     pane->setInputs(QStringLiteral("18000"), QStringLiteral("7"), QStringLiteral("25"),
                                                     QStringLiteral("30"));
                                     pane->calculate_clickHandler();
                                 }
                             }});
        }
    }
}
