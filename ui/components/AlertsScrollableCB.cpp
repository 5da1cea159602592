#include "ui/components/AlertsScrollableCB.h"

AlertsScrollableCB::AlertsScrollableCB(QQuickItem *parent) : AlertsCB(parent) {}

void AlertsScrollableCB::setMessage(const QString &message, int type, Callback callback, QObject *component)
{
    AlertsCB::setMessage(message, type, std::move(callback), component);
}
