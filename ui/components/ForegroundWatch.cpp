/*
 * Joins the application state and the window state into one decision: the stack goes to the
 * background while either flag is set and returns when both are clear. Each notification ends in a
 * call to the stack, even when the outcome is the same as before.
 */
#include "ui/components/ForegroundWatch.h"

#include <QGuiApplication>
#include <QWindow>

#include "ui/components/ViewStack.h"

ForegroundWatch::ForegroundWatch(ViewStack &stack, QObject *parent) : QObject(parent), m_stack(stack) {}

void ForegroundWatch::watchApplication()
{
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this, &ForegroundWatch::onApplicationState,
                Qt::UniqueConnection);
}

void ForegroundWatch::watchWindow(QWindow *window)
{
    if (m_window == window)
        return;
    // The old window is let go first, or its state changes would still set the flag.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window)
        connect(window, &QWindow::windowStateChanged, this,
                [this](Qt::WindowState state) { onWindowState(Qt::WindowStates(state)); });
}

void ForegroundWatch::onApplicationState(Qt::ApplicationState state)
{
    // Inactive alters nothing: after Suspended the flag stays set until Active arrives.
    if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
        m_bApplicationAway = true;
    else if (state == Qt::ApplicationActive)
        m_bApplicationAway = false;
    update();
}

void ForegroundWatch::onWindowState(Qt::WindowStates states)
{
    m_bWindowMinimised = states.testFlag(Qt::WindowMinimized);
    update();
}

void ForegroundWatch::update()
{
    if (m_bApplicationAway || m_bWindowMinimised)
        m_stack.moveToBackground();
    else
        m_stack.returnToForeground();
}
