#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ShellTimer;
class TimerSource;

// An opacity fade from one value to another in equal steps over a duration, run on a shell timer,
// so that it ends whether or not frames are drawn (offscreen included). The layout binds the
// opacity of the faded item to `alpha`.
class FadeEffect : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the screen it fades")
    Q_PROPERTY(double alpha READ alpha NOTIFY alphaChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)

public:
    static constexpr int STEP_MS = 30;

    // Timers come from `timers` when given, else from the application object's source.
    FadeEffect(double from, double to, int durationMs, QObject *parent = nullptr, TimerSource *timers = nullptr);

    double alpha() const { return m_alpha; }
    bool isPlaying() const;
    // Restarts the fade from its first value.
    void play();

signals:
    void alphaChanged();
    void playingChanged();
    void finished();

private:
    void step();
    void setAlpha(double value);

    double m_from;
    double m_to;
    int m_steps;
    int m_done = 0;
    double m_alpha;
    ShellTimer *m_timer = nullptr;
};
