/*
 * Starts the three loopback servers in order; a failed listen leaves the later ones unstarted.
 */
#include "support/BrokerStandIn.h"

namespace standin {

BrokerStandIn::BrokerStandIn(QObject *parent) : QObject(parent) {}

bool BrokerStandIn::start()
{
    return httpServer.listen() && interactiveServer.listen() && broadcastServer.listen();
}

} // namespace standin
