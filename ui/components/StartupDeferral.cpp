#include "ui/components/StartupDeferral.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include "app/ApplicationServices.h"

StartupDeferral::StartupDeferral(int iGracePeriodMs)
{
    oGrace.setSingleShot(true);
    oGrace.setInterval(iGracePeriodMs);
    connect(&oGrace, &QTimer::timeout, this, &StartupDeferral::release);
}

void StartupDeferral::releaseOnFirstFrame(QQuickWindow *window)
{
    if (!window) {
        release();
        return;
    }
    // The swap may be reported from the render thread: the held work runs on this thread, after
    // the frame's own handling has finished.
    connect(window, &QQuickWindow::frameSwapped, this, &StartupDeferral::release,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    oGrace.start();
}

void StartupDeferral::release()
{
    oGrace.stop();
    bHolding = false;
    // Held work may hold more work, which then runs at once.
    std::vector<std::function<void()>> aWork;
    aWork.swap(aHeld);
    for (const std::function<void()> &work : aWork)
        work();
}

void StartupDeferral::run(std::function<void()> work)
{
    if (bHolding)
        aHeld.push_back(std::move(work));
    else
        work();
}

// ---------------------------------------------------------------- ApplicationServices

void ApplicationServices::holdUntilFirstFrame()
{
    if (oDeferral && oDeferral->isHolding())
        return;
    oDeferral = std::make_shared<StartupDeferral>();
    // Its timer goes with the event loop, not after it; work still held at the end never runs.
    if (QCoreApplication *application = QCoreApplication::instance())
        QObject::connect(
            application, &QCoreApplication::aboutToQuit, oDeferral.get(), [this] { oDeferral.reset(); },
            Qt::SingleShotConnection);
}

void ApplicationServices::releaseOnFirstFrame(QQuickWindow *window)
{
    if (oDeferral)
        oDeferral->releaseOnFirstFrame(window);
}

void ApplicationServices::runAfterFirstFrame(std::function<void()> work)
{
    if (oDeferral && oDeferral->isHolding())
        oDeferral->run(std::move(work));
    else
        work();
}
