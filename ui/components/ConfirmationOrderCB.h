#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "ui/components/PopupCB.h"
#include "ui/components/PopupForms.h"

// The order confirmation: the order's main values (side, instrument, quantity, price, value with
// brokerage, type, validity, fill) and Yes or No. Either button closes the popup first and then
// runs its own callback, if one was given.
class ConfirmationOrderCB : public PopupCB, public OrderConfirmationForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap oOrderObject READ orderObject NOTIFY orderObjectChanged)

public:
    explicit ConfirmationOrderCB(QQuickItem *parent = nullptr);

    void setMessage(const QVariant &oOrder, std::function<void()> onYes, std::function<void()> onNo) override;
    QVariantMap orderObject() const { return m_oOrderObject; }

    Q_INVOKABLE void btnYes_clickHandler();
    Q_INVOKABLE void btnNo_clickHandler();

signals:
    void orderObjectChanged();

private:
    void closeAndRun(std::function<void()> callback);

    QVariantMap m_oOrderObject;
    std::function<void()> SuccessCallback;
    std::function<void()> FailCallback;
};
