// The yardstick of the start-up benchmark: a Qt Quick window with one text, started and timed
// the way the application is.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "FirstFrameProbe.h"

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window { visible: true; width: 360; height: 640; Text { text: \"Tavix\" } }");
    quitAfterFirstFrameWhenAsked(engine);
    return app.exec();
}
