#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/components/BaseViewCB.h"

// The login screen's logic: the view the application starts on once a broker is known, and the
// one it returns to when a session ends.
class LoginCB : public BaseViewCB
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LoginCB(QQuickItem *parent = nullptr);
};
