#pragma once

#include <memory>

#include "common/InstalledLink.h"

class Communicator;
class EventBase;

// What every layer below the application needs of it: where HTTP failures and session expiry
// go, where network-state events are raised, the application mode sent with each web request,
// and the application's communicator slot. Where the business logic's seams (SessionLink,
// TradingSession) overlap with it, the application's forms of them answer through it. The
// application installs itself at start-up;
// without one installed the failures and events go nowhere and the slot stays empty.
// Everything runs on the event-loop thread.
class ApplicationLink : public InstalledLink<ApplicationLink>
{
public:
    virtual void reportHTTPException(int iCode) = 0;
    virtual void reportSessionExpiry() = 0;
    // Raises a network-state event on the application object.
    virtual void raiseNetworkEvent(EventBase &event) = 0;
    virtual int applicationMode() const = 0;
    virtual std::shared_ptr<Communicator> communicator() const = 0;
    virtual void setCommunicator(std::shared_ptr<Communicator> oCommunicator) = 0;

protected:
    ~ApplicationLink() = default;
};
