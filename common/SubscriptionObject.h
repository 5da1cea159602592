#pragma once

#include <QString>

class ResponseListener;

// One registration on the message bus: a listener and the message code, as decimal text,
// that it receives. Two registrations are equal when they name the same listener object and
// the same code text.
struct SubscriptionObject
{
    ResponseListener *oListener = nullptr;
    QString sEvent;

    friend bool operator==(const SubscriptionObject &a, const SubscriptionObject &b)
    {
        return a.oListener == b.oListener && a.sEvent == b.sEvent;
    }
};
