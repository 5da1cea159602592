#pragma once

#include <QPointer>
#include <QString>

#include "ui/components/PopupCB.h"

class ShellTimer;
class TimerSource;

// The busy popup over a running request: a text and a spinner, no button. It closes itself,
// silently, a fixed time after its text was last set; otherwise it is closed from outside.
class ProgessIndicatorCB : public PopupCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(int busyIndicatorSize READ busyIndicatorSize NOTIFY busyIndicatorSizeChanged)

public:
    explicit ProgessIndicatorCB(QQuickItem *parent = nullptr);

    // The timer comes from this source; the event loop's timers unless set before setMessage.
    void setTimerSource(TimerSource &source);
    // Sets the text and starts the full time-out again.
    void setMessage(const QString &message);

    static int busyIndicatorSizeForDpi(int dpi);
    Q_INVOKABLE void applyDensity(int dpi);

    QString message() const { return m_sMessage; }
    int busyIndicatorSize() const { return m_iBusyIndicatorSize; }
    bool isTimerRunning() const;

signals:
    void messageChanged();
    void busyIndicatorSizeChanged();

private:
    ShellTimer *refreshTimer();

    QString m_sMessage;
    int m_iBusyIndicatorSize = 60;
    TimerSource *m_timerSource = nullptr;
    QPointer<ShellTimer> m_refreshTimer;
};
