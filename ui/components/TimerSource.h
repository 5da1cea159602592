#pragma once

#include <QObject>

// A timer the shell's popups and keep-alive run on. Behind an interface so that tests can drive
// time by hand instead of waiting for it.
class ShellTimer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~ShellTimer() override;

    // Starts (or restarts) the timer: one timeout after `ms`, or one every `ms` when repeating.
    virtual void start(int ms, bool repeating) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void timeout();
};

// Where timers come from. The application object hands its source to every popup it opens.
class TimerSource
{
public:
    virtual ~TimerSource();
    // A new, stopped timer owned by `parent`.
    virtual ShellTimer *createTimer(QObject *parent) = 0;

    // The event loop's own timers.
    static TimerSource &system();
};
