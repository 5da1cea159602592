// Screenshot scenes of the broker registration screen in edit mode, in the default and the blue
// Vorn look.
#include "SceneRegistry.h"

#include "app/TavixCB.h"
#include "ui/setting/RegisterSettingCB.h"

TAVIX_SCENES(table)
{
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString name = QStringLiteral("registersetting_") +
                                 (look == ThemeLook::Vorn ? QStringLiteral("vorn") : QStringLiteral("default")) + d.suffix();
            table.push_back({name,
                             viewSceneFile(),
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             withView("ui/setting/RegisterSetting.qml", [](TavixCB &app, QQuickItem *view) {
                                 // The scene has no network monitor: no "Checking for network" over the form.
                                 app.closeIndicator();
                                 if (auto *screen = qobject_cast<RegisterSettingCB *>(view)) {
                                     screen->btnUpdate_clickHandler();
                                     screen->setTxtBrokerIPOrDNS(QStringLiteral("trade.broker.example"));
                                     screen->setTxtBrokerVDir(QStringLiteral("mobile"));
                                     screen->setTxtBrokerCode(QStringLiteral("1042"));
                                 }
                             })});
        }
    }
}
