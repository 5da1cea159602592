/*
 * Keeps the one registered application object and raises its events and signals. The constructor
 * puts the object in a static slot, getInstance() hands it out and the destructor empties the
 * slot.
 */
#include "TavixCB.h"

#include "ui/trading/CustomEvent.h"

TavixCB *TavixCB::s_instance = nullptr;

TavixCB::TavixCB(QObject *parent) : QObject(parent)
{
    s_instance = this;
}

TavixCB::~TavixCB()
{
    // When a second object has taken the slot, destroying the earlier one must leave it alone.
    if (s_instance == this)
        s_instance = nullptr;
}

TavixCB *TavixCB::getInstance()
{
    return s_instance;
}

bool TavixCB::dispatchEvent(EventBase &event)
{
    return EventTarget::dispatchEvent(this, event, EventTarget::Reach::TargetOnly);
}

bool TavixCB::removeEventListener(const EventListenerToken &token)
{
    // A token of another target answers false here, and its listener stays registered.
    return token.target() == this && EventTarget::removeEventListener(token);
}

bool TavixCB::hasEventListener(const QString &type) const
{
    return EventTarget::hasEventListener(this, type);
}

void TavixCB::popUpCallBack()
{
    CustomEvent event(CustomEvent::FOCUS_CHANGE);
    dispatchEvent(event);
}

void TavixCB::handleHTTPException(int code)
{
    emit httpExceptionRaised(code);
}

void TavixCB::sessionExpired()
{
    emit sessionExpiryRaised();
}

void TavixCB::downloadLinks()
{
    // The links download lands with the links screen; until then the list stays as it is.
}
