#pragma once

#include <QString>

#include <functional>

class OrderEntryGCB;
struct OrderEntryContext;
struct OrderEntryParts;

// The order entry screen's loading. Once the layout is complete and the host has handed the
// order: the selector heights, the locator, the banned-instrument query and the pre-open query
// where they apply, then the instrument's locator, the market readers, the lists, the selections
// and the first layout.
class OrderEntryLoader
{
public:
    // Who sends the two preliminary queries (-55 banned status, -47 pre-open status): the
    // instrument requests by default, stand-ins in tests.
    using QuerySender =
        std::function<void(const QString &sMessageCode, std::function<void(const QString &)>, std::function<void()>)>;

    OrderEntryLoader(OrderEntryGCB &screen, OrderEntryParts &parts);

    void setQuerySender(QuerySender sender) { m_querySender = std::move(sender); }
    // The host handed the order; a creation that waited for it runs on the event loop.
    void orderHanded();

    void createCompleteHandler();
    void sBannedScripSuccessCallback(const QString &sReply);
    void sBannedScripFailCallback();
    void sPPreOpenSuccessCallback(const QString &sReply);
    void sPPreOpenFailCallback();
    void loadScreen();

    bool isBanned() const { return bIsBanned; }

private:
    // The loading's steps; loadScreen shows their failure.
    void loadSteps();
    void sendQuery(const QString &sMessageCode, std::function<void(const QString &)> onResult,
                   std::function<void()> onFailure);

    OrderEntryGCB &m_screen;
    OrderEntryParts &m_parts;
    OrderEntryContext &m_context;
    QuerySender m_querySender;
    bool m_bCreationPending = false;
    bool bIsBanned = false;
};
