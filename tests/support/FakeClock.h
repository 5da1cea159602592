#pragma once

#include <QList>
#include <QPointer>

#include "ui/components/TimerSource.h"

// A hand-driven clock for the shell's timers: nothing fires until advance() moves time on.
class FakeClock : public TimerSource
{
public:
    ShellTimer *createTimer(QObject *parent) override;

    // Moves time on by `ms`, firing every timer that falls due, in due order.
    void advance(int ms);
    qint64 now() const { return m_now; }
    int activeTimers() const;

private:
    friend class FakeTimer;
    QList<QPointer<ShellTimer>> m_timers;
    qint64 m_now = 0;
};
