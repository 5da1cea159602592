#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The broker registration screen's logic; the first view when nothing tells the program which
// broker it serves.
class RegisterSettingCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RegisterSettingCB(QQuickItem *parent = nullptr);
};
