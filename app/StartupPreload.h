#pragma once

#include <QFont>
#include <QList>
#include <QUrl>

#include <memory>
#include <vector>

class QQmlApplicationEngine;
class QQmlComponent;
class QQmlEngine;
class Theme;

// The start-up's two long jobs, done side by side: the engine's loader thread compiles the first
// view's and the window's files while this thread reads the font database and makes the text
// faces that the views' texts ask for. One after the other, they were most of the time to the
// first frame.
class StartupPreload
{
public:
    // Loads the window as the program starts: the first view's file and the window's compile on
    // the loader thread while this thread makes the kit's text faces; the window then waits only
    // for what is left. The compiled files stay with the engine, not with the preload.
    static void loadWindow(QQmlApplicationEngine &engine, const QUrl &windowFile, const QUrl &firstView);

    // Starts compiling the files on the loader thread, in this order. A file that fails reports
    // its errors again where it is loaded for use.
    StartupPreload(QQmlEngine &engine, const QList<QUrl> &files);
    ~StartupPreload();
    StartupPreload(const StartupPreload &) = delete;
    StartupPreload &operator=(const StartupPreload &) = delete;

    // Makes each face's font engine; the first also reads the font database.
    static void makeTextFaces(const QList<QFont> &faces);
    // The application font at the kit's text sizes (11 to 17 dp), regular and bold.
    static QList<QFont> kitTextFaces(const Theme &theme);

private:
    std::vector<std::unique_ptr<QQmlComponent>> m_compiles;
};
