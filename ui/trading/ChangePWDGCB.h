#pragma once

#include <QJSValue>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "ui/components/BaseViewCB.h"

// The in-session change-password form, hosted in its popup. For now it offers Cancel only, which
// closes the popup; the password change itself comes with its own form.
class ChangePWDGCB : public BaseViewCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QJSValue closeCallback READ closeCallback WRITE setCloseCallback NOTIFY closeCallbackChanged)

public:
    explicit ChangePWDGCB(QQuickItem *parent = nullptr);

    QJSValue closeCallback() const { return m_jsClose; }
    void setCloseCallback(const QJSValue &callback);
    void setCloseCallback(std::function<void()> callback);

    Q_INVOKABLE void btnCancel_clickHandler();

signals:
    void closeCallbackChanged();

private:
    QJSValue m_jsClose;
    std::function<void()> m_close;
};
