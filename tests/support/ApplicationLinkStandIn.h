#pragma once

#include <QList>
#include <functional>
#include <memory>
#include <utility>

#include "common/ApplicationLink.h"
#include "common/Constants.h"
#include "communication/Communicator.h"

namespace standin {

// The application as the layers below it see it, without an application object: installed while
// it lives, a communicator slot, the application mode, and a record of the session ends, HTTP
// failures and network events that reach it; a test that looks into the events listens with
// onNetworkEvent.
class ApplicationLinkStandIn final : public ApplicationLink
{
public:
    ApplicationLinkStandIn() { install(this); }
    ~ApplicationLinkStandIn() { uninstall(this); }
    ApplicationLinkStandIn(const ApplicationLinkStandIn &) = delete;
    ApplicationLinkStandIn &operator=(const ApplicationLinkStandIn &) = delete;

    void reportHTTPException(int iCode) override { httpExceptions.append(iCode); }
    void reportSessionExpiry() override { ++iSessionsExpired; }
    void raiseNetworkEvent(EventBase &event) override
    {
        ++iNetworkEvents;
        if (onNetworkEvent)
            onNetworkEvent(event);
    }
    int applicationMode() const override { return iAppMode; }
    std::shared_ptr<Communicator> communicator() const override { return oComm; }
    void setCommunicator(std::shared_ptr<Communicator> oCommunicator) override { oComm = std::move(oCommunicator); }

    // The program's own mode unless a test sets another.
    int iAppMode = Constants::TAVIX_HALVO_MOBILE;
    std::shared_ptr<Communicator> oComm;
    QList<int> httpExceptions;
    int iSessionsExpired = 0;
    int iNetworkEvents = 0;
    std::function<void(EventBase &)> onNetworkEvent;
};

} // namespace standin
