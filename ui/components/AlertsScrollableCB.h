#pragma once

#include "ui/components/AlertsCB.h"

// The message popup whose text scrolls; it keeps the default OK caption.
class AlertsScrollableCB : public AlertsCB
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AlertsScrollableCB(QQuickItem *parent = nullptr);

    void setMessage(const QString &message, int type, Callback callback = {}, QObject *component = nullptr);
    // Opens a scrolling message popup of the form "AlertsScrollable" above the others.
    static AlertsScrollableCB *display(PopupManager &popups, const QString &message, int type, Callback callback = {},
                                       QObject *component = nullptr);
};
