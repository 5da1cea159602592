#pragma once

#include "app/ApplicationServices.h"

namespace standin {

// The program's own services, except that the application object does not start the network
// monitor: a test's application must never probe the public reachability address. Tests that
// need the monitor point it at a stand-in first (NetworkProbeStandIn) and start it themselves.
class OfflineServices : public ApplicationServices
{
public:
    void startHttpMonitor() override {}
};

inline ApplicationServices &offlineServices()
{
    static OfflineServices services;
    return services;
}

} // namespace standin
