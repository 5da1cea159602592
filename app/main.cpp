#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlFileSelector>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "app/FirstFrameProbe.h"
#include "app/StartupPreload.h"
#include "app/TavixMobile.h"
#include "app/ApplicationServices.h"
#include "ui/components/QmlForms.h"

Q_IMPORT_QML_PLUGIN(TavixPlugin)

int main(int argc, char *argv[])
{
    // A widgets application: the chart views of the charting module crash without one.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavix"));
    QApplication::setApplicationName(QStringLiteral("Tavix"));

    // Start-up work that nothing shows (the network probe) waits for the first frame.
    ApplicationServices &services = ApplicationServices::platform();
    services.holdUntilFirstFrame();
    // Before the window: the application object is the singleton that every view reaches.
    TavixMobile application(services);

    QQmlApplicationEngine engine;
    // The module's qmldir lies at qrc:/Tavix: QML files then see the module's QML types of every folder.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    StartupPreload::loadWindow(engine, QUrl(QStringLiteral("qrc:/Tavix/Main.qml")),
                               QmlForms::locate(application.firstViewName()));
    // The engine sets up its file selector with its first file. The selector looks for "+selector"
    // variants of every file loaded after, a dozen resource look-ups each; the application has
    // none, so the views load without it.
    delete engine.findChild<QQmlFileSelector *>(QString(), Qt::FindDirectChildrenOnly);
    // The benchmark's report first: the frame has been swapped before the held work runs.
    QQuickWindow *window = loadedWindow(engine);
    quitAfterFirstFrameWhenAsked(window);
    services.releaseOnFirstFrame(window);
    return app.exec();
}
