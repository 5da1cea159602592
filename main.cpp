#include <QApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

#include "FirstFrameProbe.h"
#include "TavixCB.h"

Q_IMPORT_QML_PLUGIN(TavixPlugin)

int main(int argc, char *argv[])
{
    // A widgets application: the chart views of the charting module crash without one.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavix"));
    QApplication::setApplicationName(QStringLiteral("Tavix"));

    // Before the window: the application object is the singleton that every view reaches.
    TavixMobile application;

    QQmlApplicationEngine engine;
    // The module's qmldir lies at qrc:/Tavix: QML files then see the module's QML types of every folder.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Tavix/Main.qml")));
    quitAfterFirstFrameWhenAsked(engine);
    return app.exec();
}
