// Loads each registered scene (SceneRegistry: the `scenes/` folders beside the screens) into an
// offscreen window at a fixed density, theme and state, and writes one PNG per scene.
// Usage: tavix_screenshots [output folder] [scene-name filter]
#include <QApplication>
#include <QDir>
#include <QQuickView>
#include <QSet>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "SceneRegistry.h"
#include "support/ChartSeriesLink.h"

Q_IMPORT_QML_PLUGIN(TavixPlugin)
TAVIX_LINK_CHART_SERIES();

namespace {

bool render(const Scene &scene, const QDir &out)
{
    QQuickView view; // a fresh engine per scene, so the singletons read this scene's density and theme
    if (!stageScene(scene, view))
        return false;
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
