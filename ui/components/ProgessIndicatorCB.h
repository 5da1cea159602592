#pragma once

#include <QPointer>
#include <QString>

#include "ui/components/PopupCB.h"

class PopupManager;
class ShellTimer;
class TimerSource;

// The busy popup over a running request: a text and a spinner, no button. It closes itself,
// silently, a fixed time after its text was last set; otherwise it is closed from outside.
class ProgessIndicatorCB : public PopupCB
{
    Q_OBJECT
    QML_ELEMENT
    // Writable so that the form receives it as its required initial property; the time-out
    // starts with setMessage.
    Q_PROPERTY(QString message READ message WRITE setMessageText NOTIFY messageChanged)
    Q_PROPERTY(int busyIndicatorSize READ busyIndicatorSize NOTIFY busyIndicatorSizeChanged)

public:
    explicit ProgessIndicatorCB(QQuickItem *parent = nullptr);

    // The timer comes from this source; the event loop's timers unless set before setMessage.
    void setTimerSource(TimerSource &source);
    // Sets the text and starts the full time-out again.
    void setMessage(const QString &message);

    static int busyIndicatorSizeForDpi(int dpi);
    Q_INVOKABLE void applyDensity(int dpi) override;
    // Opens a busy popup of the form "ProgessIndicator" whose time-out runs on `timers`.
    static ProgessIndicatorCB *display(PopupManager &popups, TimerSource &timers, const QString &message);
    void setMessageText(const QString &message);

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
