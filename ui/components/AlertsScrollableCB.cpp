/*
 * Opens the scrolling form of the message popup and passes its text, type and callback on to
 * AlertsCB, which handles OK and closing.
 */
#include "ui/components/AlertsScrollableCB.h"

#include "ui/components/PopupManager.h"

AlertsScrollableCB::AlertsScrollableCB(QQuickItem *parent) : AlertsCB(parent) {}

// Hides the base method rather than overriding it, since that one is not virtual. No caption is
// passed on, so the base receives an empty one and leaves the caption alone.
void AlertsScrollableCB::setMessage(const QString &message, int type, Callback callback, QObject *component)
{
    AlertsCB::setMessage(message, type, std::move(callback), component);
}

AlertsScrollableCB *AlertsScrollableCB::display(PopupManager &popups, const QString &message, int type, Callback callback,
                                                QObject *component)
{
    PopupCB *popup = popups.open<AlertsScrollableCB>(
        QStringLiteral("AlertsScrollable"), {{QStringLiteral("message"), message}}, {},
        [&](AlertsScrollableCB &form) { form.setMessage(message, type, std::move(callback), component); });
    return qobject_cast<AlertsScrollableCB *>(popup);
}
