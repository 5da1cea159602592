#pragma once

#include <QObject>
#include <QPointer>

class QWindow;
class ViewStack;

// Tells the view stack when the application goes to the background and returns: the platform's
// application state Suspended or Hidden, or on the desktop the window minimised. Losing the
// keyboard focus to another window (the state Inactive) is no background.
class ForegroundWatch : public QObject
{
    Q_OBJECT
public:
    explicit ForegroundWatch(ViewStack &stack, QObject *parent = nullptr);

    // Follows the running application's state and, when given, the window's.
    void watchApplication();
    void watchWindow(QWindow *window);

    void onApplicationState(Qt::ApplicationState state);
    void onWindowState(Qt::WindowStates states);

private:
    void update();

    ViewStack &m_stack;
    QPointer<QWindow> m_window;
    bool m_bApplicationAway = false;
    bool m_bWindowMinimised = false;
};
