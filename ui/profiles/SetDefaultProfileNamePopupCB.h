#pragma once

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "ui/components/PopupCB.h"
#include "ui/components/PopupForms.h"

// The name prompt for saving the system-defined profile's instruments as a new profile. Ok hands
// the name as typed to the callback; upper-casing and the reserved name are the caller's.
class SetDefaultProfileNamePopupCB : public PopupCB, public ProfileNameForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtProfileName READ profileNameText WRITE setProfileNameText NOTIFY txtProfileNameChanged)
    // The input, which a refused name gives the focus back to.
    Q_PROPERTY(QObject *nameField READ nameField WRITE setNameField NOTIFY nameFieldChanged)

public:
    static const QString MsgInvalidName;

    explicit SetDefaultProfileNamePopupCB(QQuickItem *parent = nullptr);

    void setCallback(std::function<void(const QString &)> callback) override { m_callback = std::move(callback); }

    QString profileNameText() const { return m_sProfileName; }
    void setProfileNameText(const QString &value);
    QObject *nameField() const { return m_nameField; }
    void setNameField(QObject *value);

    Q_INVOKABLE void btnOk_clickHandler();
    Q_INVOKABLE void btnCancel_clickHandler();

signals:
    void txtProfileNameChanged();
    void nameFieldChanged();

private:
    QString m_sProfileName;
    QPointer<QObject> m_nameField;
    std::function<void(const QString &)> m_callback;
};
