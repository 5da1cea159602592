#pragma once

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

// The window of the engine's main file, or null when it failed to load.
inline QQuickWindow *loadedWindow(const QQmlApplicationEngine &engine)
{
    const QList<QObject *> roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
}

// Test-only switch of the start-up benchmark: with TAVIX_QUIT_AFTER_FIRST_FRAME set, the process
// writes "first-frame" to its standard output once its window has shown its first frame, and
// quits. Without the variable nothing changes.
inline void quitAfterFirstFrameWhenAsked(QQuickWindow *window)
{
    if (!window || !qEnvironmentVariableIsSet("TAVIX_QUIT_AFTER_FIRST_FRAME"))
        return;
    // The swap may be reported from the render thread: the report and the quit run on the GUI thread.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, QCoreApplication::instance(),
        [] {
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
            QCoreApplication::quit();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}
