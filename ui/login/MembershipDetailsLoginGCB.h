#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "ui/components/BaseViewCB.h"

// The membership details before login: it hosts the membership list, which fetches its own rows.
class MembershipDetailsLoginGCB : public BaseViewCB
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MembershipDetailsLoginGCB(QQuickItem *parent = nullptr);
    Q_INVOKABLE void btnBack_clickHandler();
};
