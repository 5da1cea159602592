/*
 * Supplies timers backed by QTimer through one process-wide source, behind the ShellTimer and
 * TimerSource interfaces.
 */
#include "ui/components/TimerSource.h"

#include <QTimer>

ShellTimer::~ShellTimer() = default;
TimerSource::~TimerSource() = default;

namespace {

class SystemTimer final : public ShellTimer
{
public:
    explicit SystemTimer(QObject *parent) : ShellTimer(parent)
    {
        // Qt's default coarse timers may be off by about 5 percent of the interval.
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &ShellTimer::timeout);
    }
    void start(int ms, bool repeating) override
    {
        // Set before every start, because the mode of the previous run would otherwise persist.
        m_timer.setSingleShot(!repeating);
        m_timer.start(ms);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class SystemTimerSource final : public TimerSource
{
public:
    // The parent owns the timer; with a null parent the caller must delete it.
    ShellTimer *createTimer(QObject *parent) override { return new SystemTimer(parent); }
};

} // namespace

TimerSource &TimerSource::system()
{
    static SystemTimerSource source;
    return source;
}
