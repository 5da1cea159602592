#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/components/BaseViewCB.h"

// A screen that the login screen pushes and that returns to it with a plain pop from its Back.
class PreLoginPageCB : public BaseViewCB
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the pre-login screens")
public:
    explicit PreLoginPageCB(QQuickItem *parent = nullptr);

    Q_INVOKABLE void btnBack_clickHandler();
};

// The pre-login About screen.
class AboutLoginCB : public PreLoginPageCB
{
    Q_OBJECT
    QML_ELEMENT
public:
    using PreLoginPageCB::PreLoginPageCB;
};

// The pre-login exchange timings screen.
class ExchangeTiimingsGCB : public PreLoginPageCB
{
    Q_OBJECT
    QML_ELEMENT
public:
    using PreLoginPageCB::PreLoginPageCB;
};

// The pre-login membership details screen.
class MembershipDetailsLoginGCB : public PreLoginPageCB
{
    Q_OBJECT
    QML_ELEMENT
public:
    using PreLoginPageCB::PreLoginPageCB;
};
