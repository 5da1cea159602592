/*
 * Reports a move's start offset, then its end offset when a single-shot timer fires.
 */
#include "ui/components/MoveEffect.h"

MoveEffect::MoveEffect(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MoveEffect::land);
}

void MoveEffect::start()
{
    emit valueChanged(m_from);
    if (m_duration <= 0) {
        // An earlier, longer move may still be pending.
        m_timer.stop();
        land();
        return;
    }
    m_timer.start(m_duration);
}

void MoveEffect::land()
{
    emit valueChanged(m_to);
    emit finished();
}
