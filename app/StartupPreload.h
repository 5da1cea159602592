#pragma once

#include <QFont>
#include <QList>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QQmlApplicationEngine;
class QQmlComponent;
class QQmlEngine;
class Theme;

// The start-up's two long jobs, done side by side: the engine's loader thread compiles the first
// view's and the window's files while this thread makes the text faces that the views' texts ask
// for and lays text out in them. One after the other, they were most of the time to the first frame.
class StartupPreload
{
public:
    // Loads the window as the program starts: the first view's file and the window's compile on
    // the loader thread while this thread decodes the action bar's logo and warms the text faces;
    // the window then loads from the compiled files. The compiled files stay with the engine, not
    // with the preload.
    static void loadWindow(QQmlApplicationEngine &engine, const QUrl &windowFile, const QUrl &firstView);

    // Starts compiling the files on the loader thread, in this order. A file that fails reports
    // its errors again where it is loaded for use.
    StartupPreload(QQmlEngine &engine, const QList<QUrl> &files);
    ~StartupPreload();
    StartupPreload(const StartupPreload &) = delete;
    StartupPreload &operator=(const StartupPreload &) = delete;

    bool isCompiling() const;
    // Runs the event loop until no file is compiling, doing the next job whenever the loop has
    // nothing else to do: the loader's calls to this thread are answered between two jobs. The
    // jobs not done by then are dropped; they only fill caches that the first view would fill.
    void waitForCompiles(QList<std::function<void()>> jobs) const;

    // The faces' engines first (the first one also reads the font database), then in each face a
    // short text drawn, which sets up its shaping; with the software scene graph, then the
    // printable ASCII characters drawn at each quarter-pixel step, the commonest first.
    static QList<std::function<void()>> textWarmUps(const QList<QFont> &faces);
    // The application font at the kit's text sizes (11 to 17 dp), regular and bold, and at the
    // sizes of the first views' headings; then the style sheet's family at the kit's first size.
    static QList<QFont> startupTextFaces(const Theme &theme);

private:
    std::vector<std::unique_ptr<QQmlComponent>> m_compiles;
};
