/*
 * Simulates timers on a counter of milliseconds that moves only in advance(). Each timer keeps its
 * own absolute due time, and advance() repeatedly fires the earliest one within its span.
 */
#include "FakeClock.h"

class FakeTimer final : public ShellTimer
{
public:
    FakeTimer(FakeClock &clock, QObject *parent) : ShellTimer(parent), m_clock(clock) {}
    void start(int ms, bool repeating) override
    {
        // At least 1 ms, since a repeating interval of 0 would keep advance() looping for ever.
        m_interval = qMax(1, ms);
        m_repeating = repeating;
        m_due = m_clock.now() + m_interval;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    qint64 due() const { return m_due; }
    void fire()
    {
        // Rescheduled before the signal, so a slot that calls stop() or start() has the last word.
        if (m_repeating)
            m_due += m_interval;
        else
            m_active = false;
        emit timeout();
    }

private:
    FakeClock &m_clock;
    int m_interval = 1;
    bool m_repeating = false;
    bool m_active = false;
    qint64 m_due = 0;
};

ShellTimer *FakeClock::createTimer(QObject *parent)
{
    auto *timer = new FakeTimer(*this, parent);
    m_timers.append(timer);
    return timer;
}

void FakeClock::advance(int ms)
{
    const qint64 until = m_now + ms;
    for (;;) {
        FakeTimer *next = nullptr;
        // Scanned afresh after each firing, because slots may create, stop or delete timers. A
        // repeating 10 ms timer fires at 10 and 20 in advance(25).
        for (const QPointer<ShellTimer> &timer : m_timers) {
            auto *fake = static_cast<FakeTimer *>(timer.data());
            if (fake && fake->isActive() && fake->due() <= until && (!next || fake->due() < next->due()))
                next = fake;
        }
        if (!next)
            break;
        m_now = next->due();
        next->fire();
    }
    m_now = until;
}

int FakeClock::activeTimers() const
{
    int count = 0;
    for (const QPointer<ShellTimer> &timer : m_timers)
        count += (timer && timer->isActive()) ? 1 : 0;
    return count;
}
