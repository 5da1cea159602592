#pragma once

#include <QObject>
#include <QTimer>

// A vertical move of the menu holder from one offset to another over a duration. A move of 0 ms
// lands at once, inside start(); a longer one lands when its time has passed, whether or not
// frames are being drawn, and then announces its end.
class MoveEffect : public QObject
{
    Q_OBJECT

public:
    explicit MoveEffect(QObject *parent = nullptr);

    void setFrom(double from) { m_from = from; }
    void setTo(double to) { m_to = to; }
    void setDuration(int milliseconds) { m_duration = milliseconds; }
    double from() const { return m_from; }
    double to() const { return m_to; }
    int duration() const { return m_duration; }
    bool isPlaying() const { return m_timer.isActive(); }

    void start();

signals:
    void valueChanged(double value);
    void finished();

private:
    void land();

    double m_from = 0;
    double m_to = 0;
    int m_duration = 0;
    QTimer m_timer;
};
