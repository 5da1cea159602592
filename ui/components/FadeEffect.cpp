/*
 * Derives the opacity from a count of timer ticks, not from the last value, so rounding errors do
 * not add up. play sets the first value and starts the timer; the last step lands exactly on the
 * end value.
 */
#include "ui/components/FadeEffect.h"

#include <algorithm>

#include "app/TavixCB.h"
#include "ui/components/TimerSource.h"

// A duration of 300 ms gives 10 steps, and one below 30 ms still gives 1.
FadeEffect::FadeEffect(double from, double to, int durationMs, QObject *parent, TimerSource *timers)
    : QObject(parent), m_from(from), m_to(to), m_steps(std::max(1, durationMs / STEP_MS)), m_alpha(to)
{
    TavixCB *application = TavixCB::getInstance();
    TimerSource &source = timers ? *timers : application ? application->timerSource() : TimerSource::system();
    m_timer = source.createTimer(this);
    connect(m_timer, &ShellTimer::timeout, this, &FadeEffect::step);
}

bool FadeEffect::isPlaying() const
{
    return m_timer->isActive();
}

void FadeEffect::play()
{
    m_done = 0;
    setAlpha(m_from);
    const bool wasPlaying = isPlaying();
    m_timer->start(STEP_MS, true);
    if (!wasPlaying)
        emit playingChanged();
}

void FadeEffect::step()
{
    ++m_done;
    if (m_done < m_steps) {
        setAlpha(m_from + (m_to - m_from) * m_done / m_steps);
        return;
    }
    // Stopped first, so that handlers of the signals below already find the fade not playing.
    m_timer->stop();
    setAlpha(m_to);
    emit playingChanged();
    emit finished();
}

void FadeEffect::setAlpha(double value)
{
    if (value == m_alpha)
        return;
    m_alpha = value;
    emit alphaChanged();
}
