/*
 * Shows one order for confirmation and runs the callback of the button pressed, provided the popup
 * is still open.
 */
#include "ui/components/ConfirmationOrderCB.h"

ConfirmationOrderCB::ConfirmationOrderCB(QQuickItem *parent) : PopupCB(parent) {}

void ConfirmationOrderCB::setMessage(const QVariant &oOrder, std::function<void()> onYes, std::function<void()> onNo)
{
    // A variant that holds no map gives an empty one.
    m_oOrderObject = oOrder.toMap();
    SuccessCallback = std::move(onYes);
    FailCallback = std::move(onNo);
    emit orderObjectChanged();
}

void ConfirmationOrderCB::btnYes_clickHandler()
{
    closeAndRun(SuccessCallback);
}

void ConfirmationOrderCB::btnNo_clickHandler()
{
    closeAndRun(FailCallback);
}

// Taken by value, so the callback outlives its member should closing destroy or refill the popup.
void ConfirmationOrderCB::closeAndRun(std::function<void()> callback)
{
    if (!isOpen())
        return; // a second tap while the popup leaves must not place the order twice
    closePopUp();
    if (callback)
        callback();
}
