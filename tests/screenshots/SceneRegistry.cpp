#include "SceneRegistry.h"

#include <cstdio>

#include "app/TavixCB.h"
#include "app/ApplicationServices.h"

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

QString viewSceneFile()
{
    return sceneFile("ui/components/scenes/ViewScene.qml");
}

std::function<void(QQuickItem *)> withView(const char *moduleFile, std::function<void(TavixCB &, QQuickItem *)> arrange)
{
    const QString source = QStringLiteral("qrc:/Tavix/") + QString::fromLatin1(moduleFile);
    return [source, arrange](QQuickItem *root) {
        withApplication([root, source, arrange](TavixCB &app) {
            root->setProperty("view", QUrl(source));
            root->setProperty("ready", true);
            auto *view = root->findChild<QQuickItem *>(QStringLiteral("view"));
            if (!view)
                std::fprintf(stderr, "scene: no view made of %s\n", qPrintable(source));
            else if (arrange)
                arrange(app, view);
        })(root);
    };
}
