#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/components/PopupCB.h"

// The modal popup that hosts the in-session change-password form; it has no fields of its own.
class ChangePWDPopupCB : public PopupCB
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ChangePWDPopupCB(QQuickItem *parent = nullptr);
};
