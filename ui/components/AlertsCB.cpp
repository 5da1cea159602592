/*
 * Fills message popups, opens them through the PopupManager and runs the caller's callback once OK
 * has closed them. Both static openers pass the text as an initial property and then complete the
 * form in a setup lambda that calls setMessage. The timed variant adds a timer which closes the
 * popup by itself, and its callback stops that timer when OK comes first.
 */
#include "ui/components/AlertsCB.h"

#include "ui/components/PopupManager.h"
#include "ui/components/TimerSource.h"

AlertsCB::AlertsCB(QQuickItem *parent) : PopupCB(parent) {}

void AlertsCB::setMessage(const QString &message, int type, Callback callback, QObject *component, const QString &okCaption)
{
    // An empty caption means "keep the present one", so a form that was given no caption shows the
    // default.
    if (!okCaption.isEmpty() && okCaption != m_sOkCaption) {
        m_sOkCaption = okCaption;
        emit okCaptionChanged();
    }
    m_sMessage = message;
    m_iType = type;
    m_callback = std::move(callback);
    m_component = component;
    // Sent even when the text is unchanged, because messageType shares this signal.
    emit messageChanged();
}

AlertsCB *AlertsCB::display(PopupManager &popups, const QString &message, int type, Callback callback, QObject *component,
                            const QString &okCaption)
{
    // The setup lambda refers to this call's arguments and moves the callback out, so it is good
    // for one run while open is still working.
    PopupCB *popup =
        popups.open<AlertsCB>(QStringLiteral("Alerts"), {{QStringLiteral("message"), message}}, {}, [&](AlertsCB &form) {
            form.setMessage(message, type, std::move(callback), component, okCaption);
        });
    return qobject_cast<AlertsCB *>(popup);
}

AlertsCB *AlertsCB::displayTriggered(PopupManager &popups, TimerSource &timers, const QString &text, int timeoutMs)
{
    // Declared outside the setup lambda, so that the timer made inside it can be started after
    // open returns. It stays null if the setup did not run.
    QPointer<ShellTimer> timer;
    PopupCB *popup =
        popups.open<AlertsCB>(QStringLiteral("Alerts"), {{QStringLiteral("message"), text}}, {}, [&](AlertsCB &form) {
            // Each alert owns its timer, so alerts that stack close independently.
            timer = timers.createTimer(&form);
            QPointer<AlertsCB> self = &form;
            connect(timer, &ShellTimer::timeout, &form, [self] {
                if (self && self->isOpen())
                    self->closePopUp(); // alertTimerEnd
            });
            form.setMessage(text, ALERTYPE_WARNING, [timer](QObject *) {
                if (timer)
                    timer->stop(); // alertOkClicked
            });
        });
    if (timer)
        timer->start(timeoutMs, false);
    return qobject_cast<AlertsCB *>(popup);
}

void AlertsCB::setMessageText(const QString &message)
{
    if (message == m_sMessage)
        return;
    m_sMessage = message;
    emit messageChanged();
}

// The order is to copy the callback and component, close, then call. A component that was given
// but destroyed during closing cancels the callback; with no component from the start, the
// callback still runs and receives null.
void AlertsCB::okClicked()
{
    if (!isOpen())
        return; // a second press while the popup leaves runs nothing twice
    // Taken before closing: the popup is released once it has closed.
    Callback callback = m_callback;
    QPointer<QObject> component = m_component;
    const bool hadComponent = !component.isNull();
    closePopUp();
    if (!callback)
        return;
    if (hadComponent && !component)
        return; // the control died meanwhile; there is nothing to focus
    callback(component.data());
}

// For example, 240 gives 45, 241 and 320 give 55, and 321 gives 75.
int AlertsCB::okButtonHeightForDpi(int dpi)
{
    if (dpi <= 240)
        return 45;
    if (dpi <= 320)
        return 55;
    return 75;
}

void AlertsCB::applyDensity(int dpi)
{
    setOkButtonHeight(okButtonHeightForDpi(dpi));
}

void AlertsCB::setOkButtonHeight(int height)
{
    // The height starts at 55, so a density from 241 to 320 causes no change signal on a fresh
    // form.
    if (height == m_iOkButtonHeight)
        return;
    m_iOkButtonHeight = height;
    emit okButtonHeightChanged();
}
