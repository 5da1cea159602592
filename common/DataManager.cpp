/*
 * Carries received message texts from a queue to the listeners registered for their code.
 * addResponse, directly or through addHTTPResponse, fills the queue; handleResponse empties it,
 * reads the code of each text and passes both to deliver, which walks the registry. Queue,
 * registry and counters share one process-wide Bus that takes no lock, so its users must not run
 * concurrently. Listeners run synchronously inside handleResponse and may change the bus from
 * there, so no registry pointer or iterator may be used after a listener call.
 */
#include "common/DataManager.h"

#include <QQueue>
#include <algorithm>
#include <exception>
#include <vector>

#include "common/ApplicationLink.h"
#include "common/Constants.h"
#include "common/Parser.h"
#include "common/ResponseListener.h"
#include "common/SubscriptionObject.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"

namespace {

// A registration with the place it took in the registry. Places only grow, so a delivery can
// find its next registration by place even after entries before or after it were removed.
struct Registration
{
    SubscriptionObject subscription;
    quint64 place = 0;
};

struct QueuedMessage
{
    QString sMessage;
    bool bMayHoldHttpHeader = true;
};

struct Bus
{
    QQueue<QueuedMessage> vResponse;
    std::vector<Registration> vEventRegister; // ascending place = order of subscription
    // Starts at 1 so that the 0 with which deliver begins lies before every registration.
    quint64 nextPlace = 1;
    quint64 clearCount = 0; // a delivery started before the last Clear is over
};

// Never destroyed, so that listeners outliving static destruction can still unsubscribe.
Bus &bus()
{
    static Bus *const instance = new Bus;
    return *instance;
}

// The iterator is valid only until the registry next changes, so callers use it at once.
auto findRegistration(const SubscriptionObject &subscription)
{
    auto &registry = bus().vEventRegister;
    return std::find_if(registry.begin(), registry.end(),
                        [&](const Registration &r) { return r.subscription == subscription; });
}

// The first registration for the code placed after `after`, or null.
const Registration *nextRegistration(QStringView sEvent, quint64 after)
{
    const auto &registry = bus().vEventRegister;
    // The binary search relies on ascending places: with places 1, 3 and 5 and `after` 3 it lands
    // on 5, and still does if 3 has been removed meanwhile.
    auto it = std::upper_bound(registry.begin(), registry.end(), after,
                               [](quint64 place, const Registration &r) { return place < r.place; });
    for (; it != registry.end(); ++it) {
        if (it->subscription.sEvent == sEvent)
            return &*it;
    }
    return nullptr;
}

// The code is a view into the message: nothing is made per message to find its listeners.
void deliver(const QString &sMessage, QStringView sEvent)
{
    // Compared after each listener call; a difference means that Clear ran inside the listener.
    const quint64 clearCount = bus().clearCount;
    quint64 reached = 0;
    while (const Registration *registration = nextRegistration(sEvent, reached)) {
        // Place and listener are copied out before the call, because a listener that subscribes or
        // unsubscribes can move the vector's elements and leave `registration` dangling.
        reached = registration->place;
        ResponseListener *listener = registration->subscription.oListener;
        try {
            listener->processMessage(sMessage);
        } catch (const std::exception &e) {
            Utilities::writeTrace(lcCommon(), QStringLiteral("DataManager"), QStringLiteral("handleResponse"),
                                  QString::fromUtf8(e.what()));
        } catch (...) {
            Utilities::writeTrace(lcCommon(), QStringLiteral("DataManager"), QStringLiteral("handleResponse"),
                                  QStringLiteral("unknown exception"));
        }
        // Clear does not reset nextPlace, so a registration made after it would have a higher
        // place and, without this test, would receive the old message.
        if (bus().clearCount != clearCount)
            return;
    }
}

} // namespace

void DataManager::subscribe(ResponseListener *oListener, const QString &sEvent)
{
    if (!oListener || sEvent.isEmpty())
        return;
    const SubscriptionObject subscription{oListener, sEvent};
    if (findRegistration(subscription) != bus().vEventRegister.end())
        return;
    // Appending with a growing number keeps the vector sorted by place, which nextRegistration's
    // search needs.
    bus().vEventRegister.push_back(Registration{subscription, bus().nextPlace++});
}

void DataManager::subscribe(ResponseListener *oListener, int iMessageCode)
{
    subscribe(oListener, QString::number(iMessageCode));
}

void DataManager::unsubscribe(ResponseListener *oListener, const QString &sEvent)
{
    if (!oListener || sEvent.isEmpty())
        return;
    const auto it = findRegistration(SubscriptionObject{oListener, sEvent});
    if (it != bus().vEventRegister.end())
        bus().vEventRegister.erase(it);
}

void DataManager::unsubscribe(ResponseListener *oListener, int iMessageCode)
{
    unsubscribe(oListener, QString::number(iMessageCode));
}

void DataManager::unsubscribeAll(const ResponseListener *oListener)
{
    std::erase_if(bus().vEventRegister,
                  [oListener](const Registration &r) { return r.subscription.oListener == oListener; });
}

bool DataManager::isSubscribed(const ResponseListener *oListener, const QString &sEvent)
{
    const auto &registry = bus().vEventRegister;
    return std::any_of(registry.begin(), registry.end(), [&](const Registration &r) {
        return r.subscription.oListener == oListener && r.subscription.sEvent == sEvent;
    });
}

void DataManager::addResponse(QString sMessage, bool bMayHoldHttpHeader)
{
    bus().vResponse.append(QueuedMessage{std::move(sMessage), bMayHoldHttpHeader}); // enqueue would copy it
}

bool DataManager::addHTTPResponse(const QString &sResponse)
{
    // May be null; an error reply is then still swallowed and answered with false, just without a
    // report.
    ApplicationLink *application = ApplicationLink::installed();
    if (sResponse == QString::number(Constants::C_V_SERVER_NOT_FOUND)) {
        if (application)
            application->reportHTTPException(Constants::C_V_SERVER_NOT_FOUND);
        return false;
    }
    if (sResponse == QString::number(Constants::C_V_WEBSERVER_EXCEPTION)) {
        if (application)
            application->reportHTTPException(Constants::C_V_WEBSERVER_EXCEPTION);
        return false;
    }
    if (sResponse == QString::number(Constants::C_V_SESSION_EXPIRE)) {
        if (application)
            application->reportSessionExpiry();
        return false;
    }
    addResponse(sResponse);
    return true;
}

void DataManager::handleResponse()
{
    static constexpr auto codeTag = Constants::fieldKey(Constants::C_V_TAG_MSGCODE);
    const QLatin1StringView codeTagText(codeTag.chars, codeTag.size - 1); // without its "="
    // The queue is tested afresh on each pass, so messages that listeners add during delivery go
    // out in this same call.
    while (!bus().vResponse.isEmpty()) {
        // Taken off the queue before delivery, so a nested handleResponse or a Clear in a listener
        // cannot deliver it twice or destroy it.
        QueuedMessage queued = bus().vResponse.dequeue();
        // This local owns the characters that sEvent points into and must outlive the deliver
        // call.
        const QString message =
            queued.bMayHoldHttpHeader ? Utilities::removeHTTPHeader(std::move(queued.sMessage)) : std::move(queued.sMessage);
        if (message.isEmpty())
            continue;
        const QStringView sEvent = Parser::FindValueView(message, codeTagText);
        if (sEvent.isEmpty())
            continue;
        deliver(message, sEvent);
    }
}

void DataManager::Clear()
{
    bus().vEventRegister.clear();
    bus().vResponse.clear();
    // Emptying the registry alone would not end a running delivery, since a listener may subscribe
    // again before it returns.
    ++bus().clearCount;
}

qsizetype DataManager::queuedCount()
{
    return bus().vResponse.size();
}
