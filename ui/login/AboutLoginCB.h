#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "ui/components/BaseViewCB.h"

// The About screen before login: the product texts of the broker's settings and Back.
class AboutLoginCB : public BaseViewCB
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AboutLoginCB(QQuickItem *parent = nullptr);
    Q_INVOKABLE void btnBack_clickHandler();
};
