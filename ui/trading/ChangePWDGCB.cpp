#include "ui/trading/ChangePWDGCB.h"

ChangePWDGCB::ChangePWDGCB(QQuickItem *parent) : BaseViewCB(parent)
{
    setHostedInPopup(true);
}

void ChangePWDGCB::setCloseCallback(const QJSValue &callback)
{
    m_jsClose = callback;
    emit closeCallbackChanged();
}

void ChangePWDGCB::setCloseCallback(std::function<void()> callback)
{
    m_close = std::move(callback);
    emit closeCallbackChanged();
}

void ChangePWDGCB::btnCancel_clickHandler()
{
    if (m_close)
        m_close();
    else if (m_jsClose.isCallable())
        m_jsClose.call();
}
