#pragma once

#include <memory>

class Communicator;
class EventBase;

// What the common and network layers need of the application above them: where HTTP failures
// and session expiry go, where network-state events are raised, the application mode sent with
// each web request, and the application's communicator slot. The application installs itself at
// start-up; without one installed the failures and events go nowhere and the slot stays empty.
// Everything runs on the event-loop thread.
class ApplicationLink
{
public:
    // The installed application, or nullptr.
    static ApplicationLink *installed();
    static void install(ApplicationLink *link);
    // Leaves the slot as it is unless `link` is the installed one.
    static void uninstall(ApplicationLink *link);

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
