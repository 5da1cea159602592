#include "bl/user/ProfileList.h"

bool ProfileList::removeEventListener(const EventListenerToken &token)
{
    return token.target() == this && EventTarget::removeEventListener(token);
}

bool ProfileList::dispatchEvent(EventBase &event)
{
    return EventTarget::dispatchEvent(this, event, EventTarget::Reach::TargetOnly);
}

bool ProfileList::hasEventListener(const QString &type) const
{
    return EventTarget::hasEventListener(this, type);
}
