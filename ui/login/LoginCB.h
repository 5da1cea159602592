#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The login screen's logic: the view the application starts on once a broker is known, and the
// one it returns to when a session ends.
class LoginCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LoginCB(QQuickItem *parent = nullptr);
};
