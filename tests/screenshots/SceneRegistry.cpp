/*
 * Gathers the scene rows that the scene files declare and turns one row into a shown, settled
 * QQuickView. Registration only stores function pointers during static initialisation; the rows
 * are built later, when all() runs each function on one table. stageScene writes the process-wide
 * density, theme, icon sets and store folder before it loads the QML, so that the scene is created
 * under them. The remaining functions build rows or arrange steps; withView wraps withApplication,
 * so a view is requested only after its application object exists.
 */
#include "SceneRegistry.h"

#include <QEventLoop>
#include <QQuickView>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/ApplicationServices.h"
#include "app/TavixCB.h"
#include "common/Constants.h"
#include "common/LocalStore.h"
#include "ui/components/CustomizationImages.h"
#include "ui/components/DPITestClass.h"

namespace {

// A local static is constructed on first use, so add() can run from another file's static
// initialiser whatever the initialisation order; a namespace-scope vector could still be
// unconstructed then.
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

QString editionOf(ThemeLook look)
{
    return look == ThemeLook::Vorn    ? Constants::CLIENT_VORN
           : look == ThemeLook::Tarsk ? Constants::CLIENT_TARSK
                                      : Constants::CLIENT_TAVIX;
}

void settle(int milliseconds)
{
    // A nested event loop keeps timers, animations and queued calls running during the wait; a
    // plain sleep would hold them up.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

bool SceneRegistry::add(Declare declare)
{
    declarations().push_back(declare);
    return true;
}

// Rows come in registration order, which C++ leaves unspecified between source files, so a caller
// cannot count on the order of scenes from different folders.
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

bool stageScene(const Scene &scene, QQuickView &view)
{
    DPITestClass::setRuntimeDPI(scene.densityClass);
    DPITestClass::setScreenDPI(scene.dpi);
    DPITestClass::setDeviceOS(DeviceOSFamily::Android);
    Customization::writeTheme(scene.look);
    CustomizationImages32::setCustomizationImages32(scene.look);
    CustomizationImages48::setCustomizationImages48(scene.look);
    CustomizationImages72::setCustomizationImages72(scene.look);
    CustomizationImages114::setCustomizationImages114(scene.look);
    // Each scene starts from empty stores of its own: what it shows never depends on the scenes
    // staged before it, nor on the user's own stores.
    static std::unique_ptr<QTemporaryDir> stores;
    // The new folder is created before the old one is removed, and the static keeps it on disk
    // after this function returns, while the view is still in use.
    stores = std::make_unique<QTemporaryDir>();
    LocalStore::setDirectoryForTests(stores->path());
    // Runs once the theme and stores are in place, so a setup can fill the fresh stores or
    // override a global, and still before the load.
    if (scene.setup)
        scene.setup();

    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.rootContext()->setContextProperty(QStringLiteral("sceneSize"), scene.size);
    view.rootContext()->setContextProperty(QStringLiteral("sceneEdition"), editionOf(scene.look));
    view.resize(scene.size);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    const QString &file = scene.qmlFile;
    view.setSource(file.startsWith(QLatin1String("qrc:")) ? QUrl(file) : QUrl::fromLocalFile(file));
    if (view.status() != QQuickView::Ready || !view.rootObject()) {
        for (const QQmlError &error : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return false;
    }
    view.show();
    settle(50);
    if (scene.arrange)
        scene.arrange(view.rootObject());
    settle(150);
    return true;
}

QString sceneFile(const char *pathFromSourceTop)
{
    return QStringLiteral(TAVIX_SOURCE_DIR "/") + QString::fromUtf8(pathFromSourceTop);
}

// Two densities times two looks give four rows a screen: one named "login" becomes
// login_default_160, login_vorn_160, login_default_320 and login_vorn_320. ThemeLook::Tarsk gets
// no row here.
void addInEveryLook(std::vector<Scene> &table, std::initializer_list<ScreenScene> screens)
{
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            for (const ScreenScene &screen : screens) {
                Scene scene{QString::fromUtf8(screen.name) + theme,
                            sceneFile(screen.file),
                            look,
                            d.densityClass,
                            d.dpi,
                            d.size,
                            {},
                            {}};
                if (screen.setup)
                    scene.setup = screen.setup;
                if (screen.arrange)
                    scene.arrange = screen.arrange;
                table.push_back(std::move(scene));
            }
        }
    }
}

void invokeOn(QQuickItem *root, const char *childName, const char *method)
{
    // findChild looks only at descendants, so the root's own name is compared first.
    QObject *target = root->objectName() == QLatin1String(childName) ? root : root->findChild<QObject *>(childName);
    if (!target || !QMetaObject::invokeMethod(target, method))
        std::fprintf(stderr, "scene: cannot call %s on %s\n", method, childName);
}

// `open` is copied into the returned step, which runs only after the scene has loaded. The
// services object is static because the application it is handed to outlives the call.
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

// The lookup of "view" follows the two property writes with no event loop between them, so the
// scene file has to create the item as soon as `ready` turns true. A moduleFile of
// "ui/login/Login.qml" gives qrc:/Tavix/ui/login/Login.qml.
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
