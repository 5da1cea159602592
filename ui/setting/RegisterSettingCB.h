#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/components/BaseViewCB.h"

// The broker registration screen's logic; the first view when nothing tells the program which
// broker it serves.
class RegisterSettingCB : public BaseViewCB
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RegisterSettingCB(QQuickItem *parent = nullptr);
};
