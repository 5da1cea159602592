#include "ui/components/AlertsCB.h"

AlertsCB::AlertsCB(QQuickItem *parent) : PopupCB(parent) {}

void AlertsCB::setMessage(const QString &message, int type, Callback callback, QObject *component,
                          const QString &okCaption)
{
    if (!okCaption.isEmpty() && okCaption != m_sOkCaption) {
        m_sOkCaption = okCaption;
        emit okCaptionChanged();
    }
    m_sMessage = message;
    m_iType = type;
    m_callback = std::move(callback);
    m_component = component;
    emit messageChanged();
}

void AlertsCB::okClicked()
{
    if (!isOpen())
        return; // a second press while the popup leaves runs nothing twice
    // Taken before closing: the popup is released once it has closed.
    Callback callback = m_callback;
    QPointer<QObject> component = m_component;
    const bool hadComponent = !component.isNull();
    closePopUp();
    if (!callback)
        return;
    if (hadComponent && !component)
        return; // the control died meanwhile; there is nothing to focus
    callback(component.data());
}

int AlertsCB::okButtonHeightForDpi(int dpi)
{
    if (dpi <= 240)
        return 45;
    if (dpi <= 320)
        return 55;
    return 75;
}

void AlertsCB::applyDensity(int dpi)
{
    setOkButtonHeight(okButtonHeightForDpi(dpi));
}

void AlertsCB::setOkButtonHeight(int height)
{
    if (height == m_iOkButtonHeight)
        return;
    m_iOkButtonHeight = height;
    emit okButtonHeightChanged();
}
