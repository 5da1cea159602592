/*
 * Sends the menu name request for a module through the application's communicator and passes both
 * callbacks on to it.
 */
#include "common/AllowedLists.h"

#include "common/Constants.h"
#include "communication/Communicator.h"

void AllowedLists::getMenuName(const QString &sModule, std::function<void(const QString &sResponse)> onResult,
                               std::function<void()> onFailure)
{
    const std::shared_ptr<Communicator> oComm = Communicator::ensureApplicationCommunicator(Constants::C_S_WEBSERVER_URL);
    if (!oComm) {
        // Without a communicator nothing is sent; an empty callback is skipped, since calling it
        // would throw.
        if (onFailure)
            onFailure();
        return;
    }
    oComm->sendHTTPRequest(getMenuNameRequest(sModule), std::move(onResult), std::move(onFailure));
}
