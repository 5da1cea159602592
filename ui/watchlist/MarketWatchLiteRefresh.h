#pragma once

#include <QPointer>

class MarketWatchCB;
class ShellTimer;

// The market-watch screen's refresh button of a lite-mode session: one refresh asks the shown
// rows, an open chart, the books and the market status again, and the button stays away until
// the busy limit has passed. A streaming session has no refresh.
class MarketWatchLiteRefresh
{
public:
    explicit MarketWatchLiteRefresh(MarketWatchCB &screen) : m_screen(screen) {}

    void refresh();
    void setVisible(bool bVisible);
    void showUnlessBusy();
    // The busy limit, made afresh at each activation.
    void renewTimer();

private:
    void refreshtimerHandler();

    MarketWatchCB &m_screen;
    QPointer<ShellTimer> refreshTimer;
};
