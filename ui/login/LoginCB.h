#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/components/BaseViewCB.h"

// The login screen's logic. The session issue builds its requests and handlers; the shell only
// needs a view of this name to start with and to return to.
class LoginCB : public BaseViewCB
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LoginCB(QQuickItem *parent = nullptr);
};
