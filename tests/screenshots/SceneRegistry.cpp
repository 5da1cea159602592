#include "SceneRegistry.h"

#include <cstdio>

#include "TavixCB.h"
#include "ui/components/ApplicationServices.h"

namespace {

std::vector<SceneRegistry::Declare> &declarations()
{
    static std::vector<SceneRegistry::Declare> list; // filled before main by the scene files
    return list;
}

// The application object of a popup scene: it leaves the scene's theme and icons as they are,
// and a scene needs no network monitor.
class SceneServices : public ApplicationServices
{
public:
    void startHttpMonitor() override {}
    void setCustomizationConstants() override {}
    void setCustomizationImages32() override {}
    void setCustomizationImages48() override {}
    void setCustomizationImages72() override {}
    void setCustomizationImages114() override {}
};

} // namespace

bool SceneRegistry::add(Declare declare)
{
    declarations().push_back(declare);
    return true;
}

std::vector<Scene> SceneRegistry::all()
{
    std::vector<Scene> table;
    for (Declare declare : declarations())
        declare(table);
    return table;
}

const std::vector<SceneDensity> &SceneRegistry::densities()
{
    static const std::vector<SceneDensity> list = {{160, 160, {360, 640}}, {320, 320, {720, 1280}}};
    return list;
}

QString sceneFile(const char *pathFromSourceTop)
{
    return QStringLiteral(TAVIX_SOURCE_DIR "/") + QString::fromUtf8(pathFromSourceTop);
}

void invokeOn(QQuickItem *root, const char *childName, const char *method)
{
    QObject *target = root->objectName() == QLatin1String(childName) ? root : root->findChild<QObject *>(childName);
    if (!target || !QMetaObject::invokeMethod(target, method))
        std::fprintf(stderr, "scene: cannot call %s on %s\n", method, childName);
}

std::function<void(QQuickItem *)> withApplication(std::function<void(TavixCB &)> open)
{
    return [open](QQuickItem *root) {
        static SceneServices services;
        auto *app = new TavixCB(services, root);
        app->notifyCreationComplete(root);
        open(*app);
    };
}
