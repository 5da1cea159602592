// The yardsticks of the start-up benchmark, started and timed the way the application is: a Qt
// Quick window with one text, and (MINIMAL_VIEW_STACK) the least the application's window is
// made of: a Qt Quick Controls window whose view stack shows one text.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "app/FirstFrameProbe.h"

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
#ifdef MINIMAL_VIEW_STACK
    engine.loadData("import QtQuick\nimport QtQuick.Controls\n"
                    "ApplicationWindow { visible: true; width: 480; height: 800\n"
                    "  StackView { anchors.fill: parent; initialItem: Text { text: \"Tavix\" } } }");
#else
    engine.loadData("import QtQuick\n"
                    "Window { visible: true; width: 480; height: 800; Text { text: \"Tavix\" } }");
#endif
    quitAfterFirstFrameWhenAsked(loadedWindow(engine));
    return app.exec();
}
