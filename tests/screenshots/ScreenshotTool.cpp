// Loads each registered scene (SceneRegistry: the `scenes/` folders beside the screens) into an
// offscreen window at a fixed density, theme and state, and writes one PNG per scene.
// Usage: tavix_screenshots [output folder] [scene-name filter]
#include <QDir>
#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "SceneRegistry.h"
#include "common/Constants.h"
#include "ui/components/Customization.h"
#include "ui/components/CustomizationImages.h"
#include "ui/components/DPITestClass.h"

Q_IMPORT_QML_PLUGIN(TavixPlugin)

namespace {

QString editionOf(ThemeLook look)
{
    return look == ThemeLook::Vorn ? Constants::CLIENT_VORN
         : look == ThemeLook::Tarsk ? Constants::CLIENT_TARSK : Constants::CLIENT_TAVIX;
}

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool render(const Scene &scene, const QDir &out)
{
    DPITestClass::setRuntimeDPI(scene.densityClass);
    DPITestClass::setScreenDPI(scene.dpi);
    DPITestClass::setDeviceOS(DeviceOSFamily::Android);
    Customization::writeTheme(scene.look);
    CustomizationImages32::setCustomizationImages32(scene.look);
    CustomizationImages48::setCustomizationImages48(scene.look);
    CustomizationImages72::setCustomizationImages72(scene.look);
    CustomizationImages114::setCustomizationImages114(scene.look);
    if (scene.setup)
        scene.setup();

    QQuickView view; // a fresh engine per scene, so the singletons read this scene's density and theme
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
    const QString path = out.filePath(scene.name + QStringLiteral(".png"));
    if (!view.grabWindow().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QT_QUICK_BACKEND", QByteArray("software"));
    // The chart views need a widgets application, as in the product.
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QDir out(args.size() > 1 ? args.at(1) : QStringLiteral("screenshots"));
    const QString filter = args.size() > 2 ? args.at(2) : QString();
    QDir().mkpath(out.absolutePath());

    int failures = 0;
    const std::vector<Scene> scenes = SceneRegistry::all();
    QSet<QString> names;
    for (const Scene &scene : scenes) {
        // Scenes are declared in many folders; two of one name would overwrite each other's picture.
        if (names.contains(scene.name)) {
            std::fprintf(stderr, "two scenes named %s\n", qPrintable(scene.name));
            ++failures;
        }
        names.insert(scene.name);
    }
    for (const Scene &scene : scenes) {
        if (!filter.isEmpty() && !scene.name.contains(filter))
            continue;
        if (!render(scene, out))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
