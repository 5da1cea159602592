#include "common/CustomEvent.h"

CustomEvent::CustomEvent(const QString &type) : EventBase(type, bubblesByDefault(type), cancelableByDefault(type)) {}

CustomEvent::CustomEvent(const QString &type, bool bubbles, bool cancelable) : EventBase(type, bubbles, cancelable) {}

// The network events go to the application object alone, and a screen may stop them there.
static bool isNetworkEvent(const QString &type)
{
    return type == CustomEvent::NETWORK_AVAILABLE || type == CustomEvent::NETWORK_NOT_AVAILABLE;
}

bool CustomEvent::bubblesByDefault(const QString &type)
{
    return !isNetworkEvent(type);
}

bool CustomEvent::cancelableByDefault(const QString &type)
{
    return isNetworkEvent(type);
}
