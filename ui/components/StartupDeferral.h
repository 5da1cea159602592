#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

class QQuickWindow;

// Work held back while the first frame is being made, run in the order it came once the window
// has shown that frame, or after a grace period when no frame comes (a window never exposed).
class StartupDeferral : public QObject
{
    Q_OBJECT
public:
    static constexpr int kGracePeriodMs = 2000;

    explicit StartupDeferral(int iGracePeriodMs = kGracePeriodMs);

    // Held work runs on the first frame of this window; without a window it runs now.
    void releaseOnFirstFrame(QQuickWindow *window);
    // Runs the held work now; later work runs at once.
    void release();
    void run(std::function<void()> work);
    bool isHolding() const { return bHolding; }

private:
    bool bHolding = true;
    std::vector<std::function<void()>> aHeld;
    QTimer oGrace;
};
