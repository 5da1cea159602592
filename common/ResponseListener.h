#pragma once

#include <QString>

// A subscriber of the message bus. Its registrations end with it: the destructor removes every
// one of them, so the bus never calls a destroyed listener.
class ResponseListener
{
public:
    virtual ~ResponseListener();

    // One received message of a subscribed code, as the bus delivers it.
    virtual void processMessage(const QString &sMessage) = 0;

protected:
    ResponseListener() = default;
    // A copy is a new listener with no registrations of its own.
    ResponseListener(const ResponseListener &) = default;
    ResponseListener &operator=(const ResponseListener &) = default;
};
