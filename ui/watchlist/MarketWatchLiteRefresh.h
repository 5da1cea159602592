#pragma once

#include <QPointer>

class MarketWatchCB;
struct MarketWatchParts;
class ShellTimer;

// The market-watch screen's refresh button of a lite-mode session: one refresh asks the shown
// rows, an open chart, the books and the market status again, and the button stays away until
// the busy limit has passed. A streaming session has no refresh.
class MarketWatchLiteRefresh
{
public:
    MarketWatchLiteRefresh(MarketWatchCB &screen, MarketWatchParts &parts) : m_screen(screen), m_parts(parts) {}

    void refresh();
    void setVisible(bool bVisible);
    void showUnlessBusy();
    // The busy limit, made afresh at each activation.
    void renewTimer();

private:
    void refreshtimerHandler();

    MarketWatchCB &m_screen;
    MarketWatchParts &m_parts;
    QPointer<ShellTimer> refreshTimer;
};
