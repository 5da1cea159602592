#pragma once

#include <QString>

class ResponseListener;

// The message bus: one process-wide queue of received message texts and one registry of
// (listener, message code) registrations. Each queued message goes, in arrival order, to every
// listener registered for its code (tag 64), in the order of registration.
//
// The registry is live while a message is delivered: a registration added meanwhile is reached
// by the same delivery, one removed before it is reached is skipped, and removing one never
// makes the delivery pass over another. Clear ends the delivery in progress. Delivery is
// re-entrant: a listener may queue messages and call handleResponse, which delivers the whole
// queue before the outer delivery goes on.
class DataManager
{
public:
    DataManager() = delete;

    // Appends the registration; nothing for a null listener, an empty code or a pair already
    // registered.
    static void subscribe(ResponseListener *oListener, const QString &sEvent);
    static void subscribe(ResponseListener *oListener, int iMessageCode);
    // Removes the registration of the pair, if there is one.
    static void unsubscribe(ResponseListener *oListener, const QString &sEvent);
    static void unsubscribe(ResponseListener *oListener, int iMessageCode);
    // Removes every registration of the listener; a listener's destructor calls it.
    static void unsubscribeAll(const ResponseListener *oListener);
    static bool isSubscribed(const ResponseListener *oListener, const QString &sEvent);

    // Queues a received message. A reader that has looked at every character of the message
    // already says whether it may hold Utilities::HttpHeaderLead: when not, it is delivered as it
    // is, without a look for a header.
    static void addResponse(QString sMessage, bool bMayHoldHttpHeader = true);
    // A reply of the interactive HTTP channel. The whole replies "404" and "-101" go to the
    // application's handleHTTPException and "-100" to its sessionExpired; they are not queued
    // and the answer is false. Any other text is queued and the answer is true.
    static bool addHTTPResponse(const QString &sResponse);
    // Delivers every queued message. A listener that throws is traced and passed over; the
    // message still reaches the listeners after it and the queue is delivered to its end.
    static void handleResponse();

    // Drops every registration and every queued message.
    static void Clear();

    static qsizetype queuedCount();
};
