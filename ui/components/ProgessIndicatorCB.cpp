#include "ui/components/ProgessIndicatorCB.h"

#include "common/Constants.h"
#include "ui/components/PopupManager.h"
#include "ui/components/TimerSource.h"

ProgessIndicatorCB::ProgessIndicatorCB(QQuickItem *parent) : PopupCB(parent) {}

void ProgessIndicatorCB::setTimerSource(TimerSource &source)
{
    if (!m_refreshTimer)
        m_timerSource = &source;
}

ProgessIndicatorCB *ProgessIndicatorCB::display(PopupManager &popups, TimerSource &timers, const QString &message)
{
    auto *popup = qobject_cast<ProgessIndicatorCB *>(
        popups.open<ProgessIndicatorCB>(QStringLiteral("ProgessIndicator"), {{QStringLiteral("message"), message}}, {},
                                        [&](ProgessIndicatorCB &form) { form.setTimerSource(timers); }));
    if (popup)
        popup->setMessage(message);
    return popup;
}

void ProgessIndicatorCB::setMessageText(const QString &message)
{
    if (message == m_sMessage)
        return;
    m_sMessage = message;
    emit messageChanged();
}

void ProgessIndicatorCB::setMessage(const QString &message)
{
    ShellTimer *timer = refreshTimer();
    timer->stop();
    m_sMessage = message;
    emit messageChanged();
    timer->start(Constants::BusyIndicator_Timeout, false);
}

ShellTimer *ProgessIndicatorCB::refreshTimer()
{
    if (!m_refreshTimer) {
        TimerSource &source = m_timerSource ? *m_timerSource : TimerSource::system();
        m_refreshTimer = source.createTimer(this);
        connect(m_refreshTimer, &ShellTimer::timeout, this, &PopupCB::closePopUp);
    }
    return m_refreshTimer;
}

bool ProgessIndicatorCB::isTimerRunning() const
{
    return m_refreshTimer && m_refreshTimer->isActive();
}

int ProgessIndicatorCB::busyIndicatorSizeForDpi(int dpi)
{
    if (dpi <= 260)
        return 40;
    if (dpi <= 360)
        return 60;
    return 80;
}

void ProgessIndicatorCB::applyDensity(int dpi)
{
    const int size = busyIndicatorSizeForDpi(dpi);
    if (size == m_iBusyIndicatorSize)
        return;
    m_iBusyIndicatorSize = size;
    emit busyIndicatorSizeChanged();
}
